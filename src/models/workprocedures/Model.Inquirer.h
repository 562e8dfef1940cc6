#pragma once
// A questionnaire (the service's "questionnaire") a project's people fill in.
#include "core/Model.Record.h"

#include <cstdint>

class TInquirer : public TRecordOf<TInquirer>
{
    CORVANTA_DATA_CLASS(TInquirer)
    CORVANTA_FIELD(std::int64_t, Id, -1)

public:
    static const TJsonFields<TInquirer> &Fields()
    {
        using F = TJsonFields<TInquirer>;
        static const F fields{F::Field(u"id", &TInquirer::FId, TJsonRead::Int32Id, TJsonWrite::Never)};
        return fields;
    }
};
