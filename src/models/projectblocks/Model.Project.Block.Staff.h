#pragma once
// The project card's block of the staff working on the project: the block loads
// its data itself.
#include "models/projectblocks/Model.Project.Block.Base.h"

class TProjectBlockStaff : public TProjectBlockOf<TProjectBlockType::Staff>
{
    CORVANTA_DATA_CLASS(TProjectBlockStaff)
};
