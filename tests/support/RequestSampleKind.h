#pragma once
// A request kind for tests ("sample"): a reason and a number of days in the
// payload, declared the way every kind is.
#include "core/Model.Record.h"
#include "models/requests/Model.Request.h"

class TRequestSample : public TRequestKindOf<TRequestSample>
{
    CORVANTA_DATA_CLASS(TRequestSample)
    CORVANTA_FIELD(QString, Reason, QString())
    CORVANTA_FIELD(std::int64_t, Days, -1)

public:
    static constexpr QStringView KindCode = u"sample";
    static const TJsonFields<TRequestSample> &Fields()
    {
        using F = TJsonFields<TRequestSample>;
        static const F fields{
            F::Field(u"reason", &TRequestSample::FReason, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
            F::Field(u"days", &TRequestSample::FDays, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        };
        return fields;
    }
};
