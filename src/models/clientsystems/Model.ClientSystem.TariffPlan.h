#pragma once
// A tenant's tariff state as the service reports it: the current plan and
// option, the users paid for, since when, the account status, the balance
// and its currency.
//
//   {"id":7,"name":"Ромашка","tariff_plan_id":3,"tariff_plan":{"name":"Бизнес"},
//    "tariff_plan_variant_id":31,"tariff_plan_user_count":4,
//    "tariff_changed_at":"2025-03-01T09:00:00Z","current_status":"active",
//    "balance":"1200.50","currency":"rub"}
#include "core/Core.DateTime.h"
#include "core/Model.Record.Trimmed.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EClientSystemTariffPlanError, Exception)

// Wire texts: "" (Unknow), "active", "inactive", "blocked".
enum class TClientSystemTariffPlanStatus : std::uint8_t { Unknow, Active, Inactive, Blocked };

struct TClientSystemTariffPlanStatusHelper
{
    static int ToInteger(TClientSystemTariffPlanStatus AValue) { return static_cast<int>(AValue); }
    static QString ToString(TClientSystemTariffPlanStatus AValue);
    // ASCII case ignored; anything else is Unknow.
    static TClientSystemTariffPlanStatus Parse(const QString &AText);
};

class TClientSystemTariffPlan : public TRecordOf<TClientSystemTariffPlan>
{
    CORVANTA_DATA_CLASS(TClientSystemTariffPlan)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_TRIMMED_FIELD(ClientSystem)
    CORVANTA_FIELD(std::int64_t, TariffPlanId, -1)
    CORVANTA_TRIMMED_FIELD(TariffPlan)
    CORVANTA_FIELD(std::int64_t, TariffPlanOptionId, -1)
    // A cleared record holds 0; a reply without the count means 1.
    CORVANTA_FIELD(std::int32_t, TariffPlanUserCount, 0)
    // Local time; 0 when the service gave none.
    CORVANTA_FIELD(TDateTime, Changed, 0)
    CORVANTA_FIELD(TClientSystemTariffPlanStatus, Status, TClientSystemTariffPlanStatus::Unknow)
    CORVANTA_FIELD(double, Balance, 0)
    CORVANTA_FIELD(QString, CurrencyCode, QString())

public:
    static const TJsonFields<TClientSystemTariffPlan> &Fields();
};
