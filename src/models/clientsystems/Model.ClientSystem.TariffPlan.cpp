#include "models/clientsystems/Model.ClientSystem.TariffPlan.h"

#include "models/clientsystems/Model.TariffPlan.h"

#include <array>

namespace {

constexpr std::array<const char *, 4> ClientSystemTariffStatusTexts{"", "active", "inactive", "blocked"};

} // namespace

QString TClientSystemTariffPlanStatusHelper::ToString(TClientSystemTariffPlanStatus AValue)
{
    return QString::fromLatin1(ClientSystemTariffStatusTexts.at(static_cast<std::size_t>(AValue)));
}

TClientSystemTariffPlanStatus TClientSystemTariffPlanStatusHelper::Parse(const QString &AText)
{
    return ParseTariffWireText(AText, ClientSystemTariffStatusTexts, TClientSystemTariffPlanStatus::Unknow);
}

const TJsonFields<TClientSystemTariffPlan> &TClientSystemTariffPlan::Fields()
{
    using F = TJsonFields<TClientSystemTariffPlan>;
    using T = TClientSystemTariffPlan;
    static const F fields{
        F::Field(u"id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"name", &T::ClientSystem, &T::SetClientSystem, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"tariff_plan_id", &T::FTariffPlanId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Nested(u"tariff_plan", &T::FTariffPlan, [](const TJsonValue *AValue) { return Trim(JsonNestedTitle(AValue)); }),
        F::Field(u"tariff_plan_variant_id", &T::FTariffPlanOptionId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Nested(u"tariff_plan_user_count", &T::FTariffPlanUserCount,
                  [](const TJsonValue *AValue) -> std::int32_t {
                      if (!AValue || AValue->IsNull())
                          return 1;
                      return static_cast<std::int32_t>(JsonFieldDetail::ReadInteger(TJsonRead::Int32Id, AValue));
                  }),
        F::Field(u"tariff_changed_at", &T::FChanged, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Nested(u"current_status", &T::FStatus, [](const TJsonValue *AValue) {
            return TClientSystemTariffPlanStatusHelper::Parse(JsonFieldDetail::ReadText(AValue));
        }),
        F::Field(u"balance", &T::FBalance, TJsonRead::Number, TJsonWrite::Never),
        F::Field(u"currency", &T::FCurrencyCode, TJsonRead::Text, TJsonWrite::Never),
    };
    return fields;
}
