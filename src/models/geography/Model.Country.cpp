#include "models/geography/Model.Country.h"

const TJsonFields<TCountry> &TCountry::Fields()
{
    using F = TJsonFields<TCountry>;
    static const F fields{
        F::Field(u"id", &TCountry::FId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::FirstText({u"code"}, &TCountry::FCode),
        F::FirstText({u"name_ru", u"name_en"}, &TCountry::FTitle),
    };
    return fields;
}
