#pragma once
// The project card's block of the project's payments and invoices: the block loads
// its data itself.
#include "models/projectblocks/Model.Project.Block.Base.h"

class TProjectBlockFinance : public TProjectBlockOf<TProjectBlockType::Finance>
{
    CORVANTA_DATA_CLASS(TProjectBlockFinance)
};
