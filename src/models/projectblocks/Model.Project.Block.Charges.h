#pragma once
// The project card's block of the project's charges: the block loads
// its data itself.
#include "models/projectblocks/Model.Project.Block.Base.h"

class TProjectBlockCharges : public TProjectBlockOf<TProjectBlockType::Charges>
{
    CORVANTA_DATA_CLASS(TProjectBlockCharges)
};
