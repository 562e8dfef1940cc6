#include "controllers/Controller.Broker.Entity.h"

#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"

bool TEntityCheck::IsUsed() const
{
    return LockedRead(FIsUsed);
}

void TEntityCheck::SetIsUsed(bool AValue)
{
    LockedWrite(FIsUsed, AValue);
}

int TEntityCheck::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result == 0)
        if (const auto source = dynamic_cast<const TEntityCheck *>(&ASource))
            FIsUsed = source->FIsUsed;
    return result;
}

void TEntityCheck::ClearFields()
{
    TRemoteData::ClearFields();
    FIsUsed = false;
}

void StartTaskDownloads(const TBrokerHttpTask &ATask, const QStringList &AUrls)
{
    TBrokerHttpThread *worker = ATask.FindOwner();
    TBroker *broker = worker ? worker->Owner() : nullptr;
    if (!broker)
        return;
    for (const QString &url : AUrls)
        if (!url.isEmpty())
            broker->StartDownloadFile(url);
}
