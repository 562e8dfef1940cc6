#pragma once
// The project card's estimates block: the project's estimates (ids only) and
// the estimate the card has chosen with its external total.
#include "models/estimates/Model.Estimate.h"
#include "models/projectblocks/Model.Project.Block.Base.h"

#include <cstdint>
#include <memory>

class TProjectBlockEstimates : public TRecordOf<TProjectBlockEstimates, TProjectBlockOf<TProjectBlockType::Estimates>>
{
    CORVANTA_DATA_CLASS(TProjectBlockEstimates)
    CORVANTA_FIELD(std::int64_t, CurrentEstimateId, -1)
    CORVANTA_FIELD(double, CurrentEstimateTotalExternal, -1)

public:
    TProjectBlockEstimates();
    ~TProjectBlockEstimates() override;
    // Copy and clear carry the list too, so a copied project keeps its estimates.
    static const TJsonFields<TProjectBlockEstimates> &Fields();

    // Created with the block and never replaced.
    TEstimates &Estimates() const { return *FEstimates; }

private:
    const std::unique_ptr<TEstimates> FEstimates;
};
