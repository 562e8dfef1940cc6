#pragma once
// The project card's block of the bonuses of the project's people: the block loads
// its data itself.
#include "models/projectblocks/Model.Project.Block.Base.h"

class TProjectBlockBonuses : public TProjectBlockOf<TProjectBlockType::Bonuses>
{
    CORVANTA_DATA_CLASS(TProjectBlockBonuses)
};
