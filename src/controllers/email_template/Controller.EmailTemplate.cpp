#include "controllers/email_template/Controller.EmailTemplate.h"

namespace {

void AssertEmailTemplateStart(TBroker *ABroker, const TData *AStatus, bool AIsGiven, const char *AMessage)
{
    AssertBrokerStart(ABroker, AStatus);
    if (!AIsGiven)
        throw EAssertionFailed(QString::fromLatin1(AMessage));
}

} // namespace

QString TEmailTemplateEntity::Query(const TFilterEMailTemplates &AFilter)
{
    return QStringLiteral("client_system_id=")
           + (AFilter.ClientSystemId() >= 0 ? QString::number(AFilter.ClientSystemId()) : QString())
           + QStringLiteral("&page=%1&count=%2").arg(AFilter.Page()).arg(AFilter.Count())
           + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"))
           + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByTitle(), "name"}}, AFilter.IsSortAsc());
}

void StartEMailTemplatesRetrieve(TBroker *ABroker, const TEntitiesStatusPtr<TEmailTemplateEntity> &AStatus,
                                 const TFilterEMailTemplates *AFilter)
{
    StartEntitiesRetrieve<TEmailTemplateEntity>(ABroker, AStatus, AFilter);
}

void StartEMailTemplateAdd(TBroker *ABroker, const TEntityStatusPtr<TEmailTemplateEntity> &AStatus,
                           const TEmailTemplate *ATemplate)
{
    AssertEmailTemplateStart(ABroker, AStatus.get(), ATemplate != nullptr, "Empty data");
    StartEntityAdd<TEmailTemplateEntity>(ABroker, AStatus, ATemplate);
}

void StartEMailTemplateUpdate(TBroker *ABroker, const TEntityStatusPtr<TEmailTemplateEntity> &AStatus,
                              const TEmailTemplate *ATemplate)
{
    AssertEmailTemplateStart(ABroker, AStatus.get(), ATemplate != nullptr, "Empty data");
    StartEntityUpdate<TEmailTemplateEntity>(ABroker, AStatus, ATemplate);
}

void StartEMailTemplateDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                              std::int64_t AId)
{
    AssertEmailTemplateStart(ABroker, AStatus.get(), AId >= 0, "Empty id");
    StartEntityDelete<TEmailTemplateEntity>(ABroker, AStatus, AId);
}
