#pragma once
// A time plan: the schedule of tasks of the tenant, a project or an office month.
#include "core/Model.Record.h"

#include <cstdint>

class TTimePlan : public TRecordOf<TTimePlan>
{
    CORVANTA_DATA_CLASS(TTimePlan)
    CORVANTA_FIELD(std::int64_t, Id, -1)

public:
    static const TJsonFields<TTimePlan> &Fields()
    {
        using F = TJsonFields<TTimePlan>;
        static const F fields{F::Field(u"id", &TTimePlan::FId, TJsonRead::Int32Id, TJsonWrite::Never)};
        return fields;
    }
};
