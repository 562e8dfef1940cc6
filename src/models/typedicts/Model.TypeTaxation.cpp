#include "models/typedicts/Model.TypeTaxation.h"

#include <cmath>

const TJsonFields<TTypeTaxation> &TTypeTaxation::Fields()
{
    using F = TJsonFields<TTypeTaxation>;
    using T = TTypeTaxation;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"created_at", &T::FCreated, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Field(u"updated_at", &T::FUpdated, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative,
                 u"#client_system_id#"),
        F::Field(u"name", &T::FTitle, TJsonRead::Text, TJsonWrite::NullWhenEmpty, u"#title#"),
        F::Field(u"vat", &T::FVAT, TJsonRead::Number, TJsonWrite::Always, u"#vat#"),
        F::Field(u"visible", &T::FVisible, TJsonRead::JsonBoolean, TJsonWrite::Always, u"#visible#"),
    };
    return fields;
}

void TTypeTaxations::SortByCreated(bool AIsByAsc)
{
    SortByKey(AIsByAsc, [](const TTypeTaxation &AItem) { return std::llround(AItem.Created() * MSecsPerDay); });
}
