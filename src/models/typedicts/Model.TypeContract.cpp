#include "models/typedicts/Model.TypeContract.h"

const TJsonFields<TTypeContract> &TTypeContract::Fields()
{
    using F = TJsonFields<TTypeContract>;
    using T = TTypeContract;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Field(u"name", &T::FTitle, TJsonRead::Text),
        F::Field(u"is_default", &T::FIsDefault, TJsonRead::JsonBoolean),
        F::Field(u"visible", &T::FVisible, TJsonRead::JsonBoolean),
    };
    return fields;
}
