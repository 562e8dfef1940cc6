#include "models/contractors/Model.Contractor.h"

const TJsonFields<TContractor> &TContractor::Fields()
{
    using F = TJsonFields<TContractor>;
    using T = TContractor;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative),
        F::Field(u"name", &T::FTitle, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
    };
    return fields;
}
