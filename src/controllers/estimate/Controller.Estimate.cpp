#include "controllers/estimate/Controller.Estimate.h"

#include "controllers/Controller.Broker.Status.h"

QString TEstimateEntity::HeldListQuery(const TFilterEstimates &AFilter)
{
    return QStringLiteral("?project_id=") + IdToStr(AFilter.ProjectId());
}

void TBroker::StartEstimatesRetrieve(const TFilterEstimates &AFilter)
{
    StartHeldEntitiesRetrieve<TEstimateEntity>(*this, AFilter);
}
