#pragma once
// The project card's block of the project's tenders: the block loads
// its data itself.
#include "models/projectblocks/Model.Project.Block.Base.h"

class TProjectBlockTenders : public TProjectBlockOf<TProjectBlockType::Tenders>
{
    CORVANTA_DATA_CLASS(TProjectBlockTenders)
};
