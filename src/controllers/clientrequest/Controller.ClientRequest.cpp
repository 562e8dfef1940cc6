#include "controllers/clientrequest/Controller.ClientRequest.h"

#include "controllers/Controller.Broker.Status.h"

void TBroker::StartClientRequestRetrieve(std::int64_t ARequestId)
{
    StartHeldEntityRetrieve<TClientRequestEntity>(*this, ARequestId);
}
