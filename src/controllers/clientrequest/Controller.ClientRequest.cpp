#include "controllers/clientrequest/Controller.ClientRequest.h"

#include "controllers/Controller.Broker.Status.h"

void TBroker::StartClientRequestRetrieve(std::int64_t ARequestId)
{
    StartHeldEntityRetrieve<TClientRequestEntity>(*this, ARequestId);
}

std::unique_ptr<TClientRequest> LoadClientRequest(TBrokerHttpThread *AThread, const QString &ALocale,
                                                  std::int64_t AId)
{
    (void)ALocale; // this path carries no locale
    return LoadEntity<TClientRequestEntity>(AThread, QStringLiteral("/client_requests/#id"), AId,
                                            QStringLiteral("LoadClientRequest"));
}
