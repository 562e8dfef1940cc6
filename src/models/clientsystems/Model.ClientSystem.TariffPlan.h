#pragma once
// A tenant's tariff state as the service reports it: the plan in force and
// its option, the users paid for, since when, the account status, and the
// balance with its currency.
#include "core/Core.DateTime.h"
#include "core/Model.Record.Trimmed.h"
#include "models/common/Model.EnumText.h"

#include <QString>
#include <array>
#include <cstdint>

enum class TClientSystemTariffPlanStatus : std::uint8_t { Unknow, Active, Inactive, Blocked };
inline constexpr std::array<QStringView, 4> ClientSystemTariffPlanStatusTexts = {u"", u"active", u"inactive",
                                                                                 u"blocked"};
struct TClientSystemTariffPlanStatusHelper
    : TEnumTextHelper<TClientSystemTariffPlanStatus, ClientSystemTariffPlanStatusTexts, false>
{
};

CORVANTA_DECLARE_EXCEPTION(EClientSystemTariffPlanError, Exception)

class TClientSystemTariffPlan : public TRecordOf<TClientSystemTariffPlan>
{
    CORVANTA_DATA_CLASS(TClientSystemTariffPlan)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // The tenant's name.
    CORVANTA_TRIMMED_FIELD(ClientSystem)
    CORVANTA_FIELD(std::int64_t, TariffPlanId, -1)
    CORVANTA_TRIMMED_FIELD(TariffPlan)
    CORVANTA_FIELD(std::int64_t, TariffPlanOptionId, -1)
    // 0 in a new record; a reply without it means one user.
    CORVANTA_FIELD(std::int32_t, TariffPlanUserCount, 0)
    // Local time.
    CORVANTA_FIELD(TDateTime, Changed, 0)
    CORVANTA_FIELD(TClientSystemTariffPlanStatus, Status, TClientSystemTariffPlanStatus::Unknow)
    CORVANTA_FIELD(double, Balance, 0)
    // Not trimmed: the key of the currency's texts.
    CORVANTA_FIELD(QString, CurrencyCode, QString())

public:
    // "data" of "/client_systems/<id>/tariff_plan_info".
    static const TJsonFields<TClientSystemTariffPlan> &Fields();
};
