#include "models/projectblocks/Model.Project.Block.Estimates.h"

TProjectBlockEstimates::TProjectBlockEstimates() : FEstimates(std::make_unique<TEstimates>()) {}

TProjectBlockEstimates::~TProjectBlockEstimates() = default;

const TJsonFields<TProjectBlockEstimates> &TProjectBlockEstimates::Fields()
{
    using F = TJsonFields<TProjectBlockEstimates>;
    using T = TProjectBlockEstimates;
    static const F fields{
        F::Stored(&T::FCurrentEstimateId),
        F::Stored(&T::FCurrentEstimateTotalExternal),
        F::Owned(&T::FEstimates),
    };
    return fields;
}
