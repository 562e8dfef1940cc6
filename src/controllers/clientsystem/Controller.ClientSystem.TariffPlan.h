#pragma once
// A tenant's tariff state and the switch to another plan:
//
//   state   GET  "/client_systems/<tenant>/tariff_plan_info?locale=<locale>"
//   select  POST "/tariff_plans/<plan>/select?locale=<locale>&client_system_id=<tenant>"
//           {"select_tariff_plan":{"variant_id":<option, null when none>,"user_count":<users>}}
//
// Both answer the tenant's state in "data"; a reply without it leaves the
// status object's record cleared. A refusal carries its HTTP code in
// RemoteError (the screen tells a refusal from a lost connection by it).
#include "controllers/Controller.Broker.Entity.h"
#include "models/clientsystems/Model.ClientSystem.TariffPlan.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

// The state has no list of its own.
struct TClientSystemTariffPlanEntity : TBrokerEntity<TClientSystemTariffPlan, void>
{
    static constexpr char Name[] = "ClientSystemTariffPlan";
    static constexpr char Names[] = "ClientSystemTariffPlans";
    static constexpr char Path[] = "/client_systems";
    static constexpr char Wrapper[] = "client_system";
    static QString ItemTemplate() { return QStringLiteral("/#id#/tariff_plan_info?#locale#"); }
    // Clears the state and reads an object; anything else leaves it cleared.
    static bool Read(TClientSystemTariffPlan &AState, const TJsonValue &AData);
    static TJsonValue Write(const TClientSystemTariffPlan &, const QString &) { return TJsonValue::Object(); }
};

using TClientSystemTariffPlanStatusPtr = std::shared_ptr<TBrokerTaskStatus<TClientSystemTariffPlan>>;
using TBrokerTaskClientSystemTariffPlanRetrieve = TBrokerTaskEntityRetrieve<TClientSystemTariffPlanEntity>;

// {"select_tariff_plan":{"variant_id":..,"user_count":..}} as UTF-8; an
// option below 0 goes as null, the user count as it is.
QByteArray MakeSelectBody(std::int64_t AOptionId, std::int32_t AUsers);

class TBrokerClientSystemTaskTariffPlanSelect
    : public TBrokerTaskEntityResult<TClientSystemTariffPlanEntity, TBrokerHttpTaskOf<TClientSystemTariffPlan>>
{
    CORVANTA_BROKER_TASK(TBrokerClientSystemTaskTariffPlanSelect)
    using TBase = TBrokerTaskEntityResult<TClientSystemTariffPlanEntity, TBrokerHttpTaskOf<TClientSystemTariffPlan>>;

public:
    TBrokerClientSystemTaskTariffPlanSelect(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                            TClientSystemTariffPlanStatusPtr AStatus, std::int64_t AClientSystemId,
                                            std::int64_t ATariffPlanId, std::int64_t AOptionId, std::int32_t AUsers);
    TBrokerClientSystemTaskTariffPlanSelect(const TBrokerClientSystemTaskTariffPlanSelect &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Select new tariff failed."); }

private:
    std::int64_t FClientSystemId;
    std::int64_t FTariffPlanId;
    std::int64_t FOptionId;
    std::int32_t FUsers;
};

// EAssertionFailed "Empty broker", "Empty status", "Empty client system id"
// (a tenant below 0) and, for the select, "Empty tariff plan id"; then the
// status object is cleared and the task queued, nothing with a failed check.
void StartClientSystemTariffPlanRetrieve(TBroker *ABroker, const TClientSystemTariffPlanStatusPtr &AStatus,
                                         std::int64_t AClientSystemId);
void StartClientSystemTariffPlanSelect(TBroker *ABroker, const TClientSystemTariffPlanStatusPtr &AStatus,
                                       std::int64_t AClientSystemId, std::int64_t ATariffPlanId,
                                       std::int64_t AOptionId, std::int32_t AUsers);
