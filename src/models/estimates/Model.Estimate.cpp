#include "models/estimates/Model.Estimate.h"

const TJsonFields<TEstimate> &TEstimate::Fields()
{
    using F = TJsonFields<TEstimate>;
    static const F fields{
        F::Field(u"id", &TEstimate::FId, TJsonRead::Int64Id, TJsonWrite::Never),
    };
    return fields;
}
