#include "models/companies/Model.Company.Profile.Specialization.h"

const TJsonFields<TCompanyProfileSpecialization> &TCompanyProfileSpecialization::Fields()
{
    using F = TJsonFields<TCompanyProfileSpecialization>;
    using T = TCompanyProfileSpecialization;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int64Id, TJsonWrite::Never),
        F::Field(u"product_id", &T::FProductId, TJsonRead::Int64Id, TJsonWrite::Never),
        F::Field(u"product", &T::Product, &T::SetProduct, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"city_id", &T::FCityId, TJsonRead::Int64Id, TJsonWrite::Never),
        F::Field(u"city", &T::City, &T::SetCity, TJsonRead::Text, TJsonWrite::Never),
        F::Nested(u"status", &T::FStatus,
                  [](const TJsonValue *AValue) {
                      return TCompanyProfileSpecializationStatusHelper::Parse(
                          AValue && AValue->IsString() ? AValue->Text() : QString());
                  }),
        F::Stored(&T::FIsDelete),
    };
    return fields;
}
