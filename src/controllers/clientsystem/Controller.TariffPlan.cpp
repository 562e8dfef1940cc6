#include "controllers/clientsystem/Controller.TariffPlan.h"

QString TTariffPlanEntity::Query(const TFilterTariffPlans &AFilter)
{
    // The wire texts are plain ASCII words: nothing to encode.
    return QStringLiteral("&filter_plan_type=") + TTariffPlanTypeHelper::ToString(AFilter.TariffPlanType());
}

void StartTariffPlansRetrieve(TBroker *ABroker, const TTariffPlansStatusPtr &AStatus, const TFilterTariffPlans *AFilter)
{
    StartEntitiesRetrieve<TTariffPlanEntity>(ABroker, AStatus, AFilter);
}
