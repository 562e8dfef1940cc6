#pragma once
// A tenant's tariff state: GET "/client_systems/<id>/tariff_plan_info?locale=..".
// A "true" answer without "data" (or with one that is no object) succeeds
// with the record cleared.
#include "controllers/Controller.Broker.Entity.h"
#include "models/clientsystems/Model.ClientSystem.TariffPlan.h"

#include <cstdint>
#include <memory>

class TClientSystemTariffPlans;

struct TClientSystemTariffPlanEntity : TBrokerEntity<TClientSystemTariffPlan, TClientSystemTariffPlans>
{
    static constexpr char Name[] = "ClientSystemTariffPlan";
    static constexpr char Names[] = "ClientSystemTariffPlans";
    static constexpr char Path[] = "/client_systems";
    static constexpr char Wrapper[] = "client_system";
    static QString ItemTemplate() { return QStringLiteral("/#id#/tariff_plan_info?#locale#"); }
    static bool Read(TClientSystemTariffPlan &AEntity, const TJsonValue &AData);
};

using TBrokerTaskClientSystemTariffPlanRetrieve = TBrokerTaskEntityRetrieve<TClientSystemTariffPlanEntity>;

// "Empty broker", "Empty status", and "Empty client system id" for an id below 0.
void StartClientSystemTariffPlanRetrieve(TBroker *ABroker,
                                         const std::shared_ptr<TBrokerTaskStatus<TClientSystemTariffPlan>> &AStatus,
                                         std::int64_t AClientSystemId);
