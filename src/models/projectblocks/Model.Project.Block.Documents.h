#pragma once
// The project card's block of the project's documents: the block loads
// its data itself.
#include "models/projectblocks/Model.Project.Block.Base.h"

class TProjectBlockDocuments : public TProjectBlockOf<TProjectBlockType::Documents>
{
    CORVANTA_DATA_CLASS(TProjectBlockDocuments)
};
