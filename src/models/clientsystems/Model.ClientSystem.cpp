#include "models/clientsystems/Model.ClientSystem.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Strings.h"

const TJsonFields<TClientSystem> &TClientSystem::Fields()
{
    using F = TJsonFields<TClientSystem>;
    using C = TClientSystem;
    static const F fields{
        F::Field(u"id", &C::FId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative),
        F::Field(u"created_at", &C::FCreated, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Field(u"updated_at", &C::FUpdated, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Field(u"visible", &C::FVisible, TJsonRead::TextBoolean),
        F::Field(u"template", &C::FIsTemplate, TJsonRead::TextBoolean),
        F::Field(u"template_id", &C::FTemplateId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Nested(u"erp_template", &C::FTemplate, &JsonNestedTitle),
        F::Nested(
            u"name", &C::FTitle, [](const TJsonValue *AValue) { return Trim(SafeJsonString(AValue)); },
            [](TJsonValue &AObject, const QString &AKey, const QString &AValue) { AddJsonString(AObject, AKey, AValue); }),
        F::Stored(&C::FUserId),
        F::Stored(&C::FUserLastName),
        F::Stored(&C::FUserFirstName),
        F::Stored(&C::FUserPhone),
        F::Stored(&C::FTariffId),
        F::Stored(&C::FTariffTitle),
        F::Stored(&C::FUsers),
        F::Stored(&C::FBalance),
        F::Field(u"country_id", &C::FCountryId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Nested(u"country", &C::FCountry,
                  [](const TJsonValue *AValue) { return JsonNestedName(AValue, {"name", "name_ru", "name_en"}); }),
        F::Field(u"register_structure_id", &C::FStructureId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"register_company_id", &C::FCompanyId, TJsonRead::Int32Id, TJsonWrite::Never),
        // A missing duration reads as -1, not as the 24 months of a new tenant.
        F::Nested(
            u"accreditation_duration", &C::FAccreditationDefault,
            [](const TJsonValue *AValue) { return SafeJsonInteger(AValue, std::int32_t{-1}); },
            [](TJsonValue &AObject, const QString &AKey, const std::int32_t &AValue) {
                AddJsonInteger(AObject, AKey, AValue > 0 ? AValue : 24);
            }),
        F::Field(u"begin_date_salary_calculation", &C::FFirstDateSalaryCalc, TJsonRead::Date,
                 TJsonWrite::NullWhenEmpty),
        F::Field(u"end_date_salary_calculation", &C::FLastDateSalaryCalc, TJsonRead::Date, TJsonWrite::NullWhenEmpty),
    };
    return fields;
}
