#include "controllers/Controller.Broker.Entity.h"

#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"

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

std::optional<TJsonValue> LoadEntityData(TBrokerHttpThread *AThread, const QString &ATemplate, std::int64_t AId,
                                         const QString &ATag)
{
    if (AId < 0 || !AThread)
        return std::nullopt;
    try {
        TBroker *broker = AThread->Owner();
        if (!broker)
            return std::nullopt;
        const QString url = TBrokerUrl(broker->BaseUrl(), ATemplate).SetId(QStringLiteral("id"), AId).Text();
        int statusCode = 0;
        const QString reply = Trim(AThread->Get(url, true, true, QString(), statusCode));
        if (reply.isEmpty())
            return std::nullopt;
        const TJsonValue envelope = TJsonValue::Parse(reply.toUtf8());
        const TJsonValue *data = envelope.IsObject() ? envelope.Find(u"data") : nullptr;
        if (!data || !SameText(SafeJsonString(envelope, u"success"), QStringLiteral("true")))
            return std::nullopt;
        return *data;
    } catch (const std::exception &e) {
        TLogger::Send(u'[' + ATag + QStringLiteral("] exception: ") + ExceptionDetail(e), TLogLevel::Error);
        return std::nullopt;
    }
}
