#include "models/structure/Model.Structure.h"

const TJsonFields<TStructure> &TStructure::Fields()
{
    using F = TJsonFields<TStructure>;
    using T = TStructure;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Field(u"name", &T::FTitle, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"visible", &T::FVisible, TJsonRead::TextBoolean, TJsonWrite::Always),
    };
    return fields;
}
