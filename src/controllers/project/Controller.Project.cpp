#include "controllers/project/Controller.Project.h"

#include "controllers/Controller.Broker.Status.h"

void TBroker::StartProjectRetrieve(std::int64_t AProjectId) { StartHeldEntityRetrieve<TProjectEntity>(*this, AProjectId); }

void TBroker::StartProjectTeamsRetrieve(std::int64_t AProjectId)
{
    StartHeldEntityRetrieve<TProjectTeamsEntity>(*this, AProjectId);
}
