#pragma once
// The project card's block of the freelancers working on the project: the block loads
// its data itself.
#include "models/projectblocks/Model.Project.Block.Base.h"

class TProjectBlockFreelancers : public TProjectBlockOf<TProjectBlockType::Freelancers>
{
    CORVANTA_DATA_CLASS(TProjectBlockFreelancers)
};
