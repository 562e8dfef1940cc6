#pragma once
// The project card's time-plan block: the project's time plan and the task of
// it the block is to open.
#include "models/projectblocks/Model.Project.Block.Base.h"
#include "models/timeplans/Model.TimePlan.Request.h"
#include "models/timeplans/Model.TimePlan.h"

#include <memory>

class TProjectBlockTimePlan : public TRecordOf<TProjectBlockTimePlan, TProjectBlockOf<TProjectBlockType::TimePlan>>
{
    CORVANTA_DATA_CLASS(TProjectBlockTimePlan)

public:
    TProjectBlockTimePlan() : FTimePlan(std::make_unique<TTimePlan>()), FRequest(std::make_unique<TTimePlanRequest>()) {}
    static const TJsonFields<TProjectBlockTimePlan> &Fields()
    {
        using F = TJsonFields<TProjectBlockTimePlan>;
        static const F fields{F::Owned(&TProjectBlockTimePlan::FTimePlan), F::Owned(&TProjectBlockTimePlan::FRequest)};
        return fields;
    }

    // Created with the block and never replaced.
    TTimePlan &TimePlan() const { return *FTimePlan; }
    TTimePlanRequest &Request() const { return *FRequest; }

private:
    const std::unique_ptr<TTimePlan> FTimePlan;
    const std::unique_ptr<TTimePlanRequest> FRequest;
};
