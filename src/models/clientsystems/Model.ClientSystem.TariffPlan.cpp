#include "models/clientsystems/Model.ClientSystem.TariffPlan.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Strings.h"

const TJsonFields<TClientSystemTariffPlan> &TClientSystemTariffPlan::Fields()
{
    using F = TJsonFields<TClientSystemTariffPlan>;
    using T = TClientSystemTariffPlan;
    static const F fields{
        F::Nested(u"id", &T::FClientSystemId,
                  [](const TJsonValue *AValue) { return SafeJsonInteger(AValue, std::int64_t{-1}); }),
        F::Nested(u"name", &T::FClientSystem, [](const TJsonValue *AValue) { return Trim(SafeJsonString(AValue)); }),
        F::Nested(u"tariff_plan_id", &T::FTariffPlanId,
                  [](const TJsonValue *AValue) { return SafeJsonInteger(AValue, std::int64_t{-1}); }),
        F::Nested(u"tariff_plan", &T::FTariffPlan, [](const TJsonValue *AValue) { return Trim(JsonNestedTitle(AValue)); }),
        F::Nested(u"tariff_plan_variant_id", &T::FTariffPlanOptionId,
                  [](const TJsonValue *AValue) { return SafeJsonInteger(AValue, std::int64_t{-1}); }),
        F::Nested(u"tariff_plan_user_count", &T::FTariffPlanUserCount,
                  [](const TJsonValue *AValue) { return SafeJsonInteger(AValue, std::int32_t{1}); }),
        F::Field(u"tariff_changed_at", &T::FChanged, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Nested(u"current_status", &T::FStatus,
                  [](const TJsonValue *AValue) { return TClientSystemTariffPlanStatusHelper::Parse(SafeJsonString(AValue)); }),
        F::Field(u"balance", &T::FBalance, TJsonRead::Number, TJsonWrite::Never),
        F::Field(u"currency", &T::FCurrencyCode, TJsonRead::Text, TJsonWrite::Never),
    };
    return fields;
}
