#include "controllers/clientsystem/Controller.ClientSystem.TariffPlan.h"

#include "core/Core.Exceptions.h"

bool TClientSystemTariffPlanEntity::Read(TClientSystemTariffPlan &AEntity, const TJsonValue &AData)
{
    AEntity.Clear();
    if (AData.IsObject())
        TClientSystemTariffPlan::Fields().Read(AEntity, AData);
    return true;
}

void StartClientSystemTariffPlanRetrieve(TBroker *ABroker,
                                         const std::shared_ptr<TBrokerTaskStatus<TClientSystemTariffPlan>> &AStatus,
                                         std::int64_t AClientSystemId)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (AClientSystemId < 0)
        throw EAssertionFailed(QStringLiteral("Empty client system id"));
    StartEntityRetrieve<TClientSystemTariffPlanEntity>(ABroker, AStatus, AClientSystemId);
}
