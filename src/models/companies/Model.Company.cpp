#include "models/companies/Model.Company.h"

TCompany::TCompany() : FTypeTaxation(std::make_unique<TTypeTaxation>()) {}

TCompany::~TCompany() = default;

void TCompany::SetTypeTaxation(const TTypeTaxation *AValue)
{
    if (AValue)
        FTypeTaxation->Assign(AValue);
    else
        FTypeTaxation->Clear();
}

const TJsonFields<TCompany> &TCompany::Fields()
{
    using F = TJsonFields<TCompany>;
    using T = TCompany;
    // The taxation type is read whole from "type_taxation" and written as its id only.
    const auto taxation = [] {
        F::TRow row = F::Owned(&T::FTypeTaxation);
        row.Key = QStringLiteral("type_taxation");
        row.Read = [](T &ACompany, const TJsonValue *AValue) {
            ACompany.FTypeTaxation->Clear();
            if (AValue && AValue->IsObject())
                TTypeTaxation::Fields().Read(*ACompany.FTypeTaxation, *AValue);
        };
        row.Write = [](const T &ACompany, TJsonValue &AObject) {
            JsonFieldDetail::WriteInteger(AObject, QStringLiteral("type_taxation_id"), ACompany.FTypeTaxation->Id(),
                                          TJsonWrite::NullWhenNegative);
        };
        return row;
    };
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Field(u"name", &T::FTitle, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"visible", &T::FVisible, TJsonRead::TextBoolean),
        taxation(),
    };
    return fields;
}
