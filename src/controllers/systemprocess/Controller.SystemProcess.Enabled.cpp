#include "controllers/systemprocess/Controller.SystemProcess.Enabled.h"

#include "controllers/Controller.Broker.Task.Url.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Json.h"
#include "core/Core.Strings.h"

TBrokerTaskSystemProcessEnabledsRetrieve::TBrokerTaskSystemProcessEnabledsRetrieve(
    TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase, TStatusPtr AStatus,
    const TFilterSystemProcessEnableds *AFilter)
    : TBrokerHttpTaskOf(AOwner, ALocale, AUrlBase, std::move(AStatus))
{
    FFilter.Assign(AFilter);
}

TBrokerTaskSystemProcessEnabledsRetrieve::TBrokerTaskSystemProcessEnabledsRetrieve(
    const TBrokerTaskSystemProcessEnabledsRetrieve &ASource)
    : TBrokerHttpTaskOf(ASource)
{
    FFilter.Assign(&ASource.FFilter);
}

TBrokerHttpRequest TBrokerTaskSystemProcessEnabledsRetrieve::Request() const
{
    TBrokerUrl url(UrlBase(), QStringLiteral("/setup_processes/enabled_kinds?#locale#"));
    url.SetLocale(Locale());
    if (FFilter.ClientSystemId() >= 0)
        url.Append(QStringLiteral("&client_system_id=") + QString::number(FFilter.ClientSystemId()));
    const QString types = FFilter.Types();
    if (types.contains(u','))
        url.Append(TFilterListBase::IDsToHttpsParams(types, QStringLiteral("filter_kinds[]")));
    else
        url.Append(TFilterListBase::TextToHttpsParam(types, QStringLiteral("filter_kind")));
    TBrokerHttpRequest request;
    request.Url = url.Text();
    return request;
}

void TBrokerTaskSystemProcessEnabledsRetrieve::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &)
{
    const TJsonValue &data = AEnvelope[u"data"];
    if (!data.IsArray())
        return;
    TSystemProcessEnableds kinds;
    for (const TJsonValue &element : data.Items()) {
        const QString kind = Trim(SafeJsonString(&element));
        if (!kind.isEmpty() && kinds.Add(kind) != 0)
            FailTakeOver(QStringLiteral("Parse answer failed."));
    }
    kinds.Sort(true);
    TakeOverResult(kinds);
}

void StartSystemProcessEnabledsRetrieve(TBroker *ABroker, const TSystemProcessEnabledsStatusPtr &AStatus,
                                        const TFilterSystemProcessEnableds *AFilter)
{
    AssertBrokerStart(ABroker, AStatus.get(), AFilter != nullptr);
    StartHttpTaskOf<TBrokerTaskSystemProcessEnabledsRetrieve>(ABroker, AStatus, AFilter);
}

void StartSystemProcessEnabledsRetrieve(TBroker *ABroker, const TSystemProcessEnabledsStatusPtr &AStatus,
                                        std::int64_t AClientSystemId)
{
    TFilterSystemProcessEnableds filter;
    filter.SetClientSystemId(AClientSystemId);
    StartSystemProcessEnabledsRetrieve(ABroker, AStatus, &filter);
}
