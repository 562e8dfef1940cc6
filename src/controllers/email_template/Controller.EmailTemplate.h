#pragma once
// E-mail templates on the service, through the generic tasks: each reports
// into a status object the calling screen owns.
//
//   list      GET    /email_message_templates?client_system_id=[..]&page=..&count=..
//                    [&filter_name=..][&order_by=name&sort_direction=ASC|DESC]
//   one       GET    /email_message_templates/<id>
//   add       POST   /email_message_templates        {"email_message_template": {...}}
//   update    PUT    /email_message_templates/<id>   the same body
//   delete    DELETE /email_message_templates/<id>
//
// No locale travels. The tenant is named even without one (empty value);
// the name search is trimmed and left out when nothing is left of it. A
// page merges by id into the status object's list (two templates of a page
// with one id end as one); records without an id are left out, and a reply
// without "data" is an empty page. An add or update answered without "data"
// succeeds with a cleared template; a "data" that is no object is unreadable.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.EMailTemplates.h"
#include "models/templates/Model.EmailTemplate.h"

struct TEmailTemplateEntity : TBrokerEntity<TEmailTemplate, TEmailTemplates, TFilterEMailTemplates>
{
    static constexpr char Name[] = "EMailTemplate";
    static constexpr char Names[] = "EMailTemplates";
    static constexpr char Path[] = "/email_message_templates";
    static constexpr char Wrapper[] = "email_message_template";
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr bool IsListWithIdsOnly = true;
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static bool Read(TEmailTemplate &ATemplate, const TJsonValue &AData)
    {
        return AData.IsNull() || TEmailTemplate::Fields().Read(ATemplate, AData);
    }
    static TJsonValue Write(const TEmailTemplate &ATemplate, const QString &AMask)
    {
        Q_UNUSED(AMask)
        return TEmailTemplate::Fields().WriteEvery(ATemplate);
    }
    static QString ListTemplate() { return QStringLiteral("?"); }
    static QString ItemTemplate() { return QStringLiteral("/#id#"); }
    static QString AddTemplate() { return {}; }
    static QString Query(const TFilterEMailTemplates &AFilter);
};

using TBrokerTaskEMailTemplatesRetrieve = TBrokerTaskEntitiesRetrieve<TEmailTemplateEntity>;
using TBrokerTaskEMailTemplateRetrieve = TBrokerTaskEntityRetrieve<TEmailTemplateEntity>;
using TBrokerTaskEMailTemplateAdd = TBrokerTaskEntityAdd<TEmailTemplateEntity>;
using TBrokerTaskEMailTemplateUpdate = TBrokerTaskEntityUpdate<TEmailTemplateEntity>;
using TBrokerTaskEMailTemplateDelete = TBrokerTaskEntityDelete<TEmailTemplateEntity>;

// The start routines: EAssertionFailed "Empty broker", "Empty status",
// "Empty data" (no template), "Empty filter", "Empty id" (below 0).
void StartEMailTemplatesRetrieve(TBroker *ABroker, const TEntitiesStatusPtr<TEmailTemplateEntity> &AStatus,
                                 const TFilterEMailTemplates *AFilter);
void StartEMailTemplateAdd(TBroker *ABroker, const TEntityStatusPtr<TEmailTemplateEntity> &AStatus,
                           const TEmailTemplate *ATemplate);
void StartEMailTemplateUpdate(TBroker *ABroker, const TEntityStatusPtr<TEmailTemplateEntity> &AStatus,
                              const TEmailTemplate *ATemplate);
void StartEMailTemplateDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                              std::int64_t AId);
