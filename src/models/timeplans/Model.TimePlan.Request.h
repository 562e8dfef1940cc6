#pragma once
// A task of a time plan (the service calls the tasks requests).
#include "core/Model.Record.h"

#include <cstdint>

class TTimePlanRequest : public TRecordOf<TTimePlanRequest>
{
    CORVANTA_DATA_CLASS(TTimePlanRequest)
    CORVANTA_FIELD(std::int64_t, Id, -1)

public:
    static const TJsonFields<TTimePlanRequest> &Fields()
    {
        using F = TJsonFields<TTimePlanRequest>;
        static const F fields{F::Field(u"id", &TTimePlanRequest::FId, TJsonRead::Int32Id, TJsonWrite::Never)};
        return fields;
    }
};
