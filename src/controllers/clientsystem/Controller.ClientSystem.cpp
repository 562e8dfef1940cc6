#include "controllers/clientsystem/Controller.ClientSystem.h"

#include "controllers/Controller.Broker.Task.Url.h"
#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "core/Core.Json.h"
#include "core/Core.Strings.h"

namespace {

// Reads the tenants of a reply's "data" array and merges them by id into
// ATarget under the lock of AHolder (the object that owns ATarget; none: the
// page is only read). Tenants without an id are skipped, a missing or null
// "data" is an empty page; the paging becomes the page's, or 0 for an empty
// list. The failure message, or empty text.
QString TakeOverPage(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply, const TData *AHolder,
                     TClientSystems *ATarget, const QString &AAddFailure)
{
    TClientSystems page;
    const TJsonValue *data = AEnvelope.Find(u"data");
    if (data && !data->IsNull()) {
        if (!data->IsArray())
            return QStringLiteral("Parse answer failed.");
        TClientSystem item;
        for (const TJsonValue &element : data->Items()) {
            if (element.IsNull())
                continue;
            if (!ParseClientSystem(element, &item) || (item.Id() >= 0 && page.Add(&item) != 0))
                return AAddFailure;
        }
    }
    if (!AHolder || !ATarget)
        return {};
    TObjectLock lock(*AHolder);
    if (!lock || !BrokerEntityDetail::MergeById(*ATarget, page))
        return AAddFailure;
    const bool isEmpty = ATarget->Count() == 0;
    ATarget->SetTotalPages(isEmpty ? 0 : AReply.TotalPages);
    ATarget->SetCurrentPage(isEmpty ? 0 : AReply.CurrentPage);
    return {};
}

} // namespace

// --- Tenant JSON ------------------------------------------------------------------------

bool ParseClientSystem(const TJsonValue &AJson, TClientSystem *AClientSystem)
{
    if (!AClientSystem)
        return false;
    AClientSystem->Clear();
    if (!AJson.IsObject())
        return true;
    TClientSystem::Fields().Read(*AClientSystem, AJson);
    return true;
}

TJsonValue MakeClientSystemJson(const TClientSystem *AClientSystem)
{
    return AClientSystem ? TClientSystem::Fields().Write(*AClientSystem, {}) : TJsonValue::Object();
}

bool TClientSystemEntity::Read(TClientSystem &AClientSystem, const TJsonValue &AData)
{
    if (!AData.IsNull() && !AData.IsObject())
        return false;
    return ParseClientSystem(AData, &AClientSystem);
}

TJsonValue TClientSystemEntity::Write(const TClientSystem &AClientSystem, const QString &)
{
    return MakeClientSystemJson(&AClientSystem);
}

// --- Add ------------------------------------------------------------------------------

namespace {

TJsonValue ClientSystemIdOrNull(std::int64_t AId)
{
    return AId < 0 ? TJsonValue::Null() : TJsonValue::Integer(AId);
}

} // namespace

QByteArray MakeClientSystemBody(const TClientSystem &AClientSystem, const TClientSystemRegistration &ARegistration)
{
    TJsonValue tenant = MakeClientSystemJson(&AClientSystem);
    if (ARegistration.IsRegistration) {
        TJsonValue company = TJsonValue::Object();
        company.Add(QStringLiteral("type_property_id"), ClientSystemIdOrNull(ARegistration.TypePropertyId));
        company.Add(QStringLiteral("name"), TJsonValue::String(ARegistration.Company));
        company.Add(QStringLiteral("visible"), TJsonValue::Boolean(true));
        TJsonValue companies = TJsonValue::Array();
        companies.Append(std::move(company));
        tenant.Add(QStringLiteral("companies_attributes"), std::move(companies));
        tenant.Add(QStringLiteral("industry_id"), ClientSystemIdOrNull(ARegistration.IndustryId));
        tenant.Add(QStringLiteral("template_id"), ClientSystemIdOrNull(ARegistration.TemplateId));
    }
    TJsonValue body = TJsonValue::Object();
    body.Add(QString::fromLatin1(TClientSystemEntity::Wrapper), std::move(tenant));
    return body.ToJson();
}

TBrokerTaskClientSystemAdd::TBrokerTaskClientSystemAdd(TBrokerThread *AOwner, const QString &ALocale,
                                                       const QString &AUrlBase, TClientSystemStatusPtr AStatus,
                                                       const TClientSystem *AClientSystem,
                                                       TClientSystemRegistration ARegistration)
    : TBrokerTaskEntityAdd(AOwner, ALocale, AUrlBase, std::move(AStatus), AClientSystem, QString()),
      FRegistration(std::move(ARegistration))
{
}

TBrokerHttpRequest TBrokerTaskClientSystemAdd::Request() const
{
    const QString path = FRegistration.IsRegistration ? QStringLiteral("/sign_up/register_client_system")
                                                      : QString::fromLatin1(TClientSystemEntity::Path);
    TBrokerHttpRequest request = TBrokerHttpRequest::Json(TBrokerHttpVerb::Post, UrlBase() + path,
                                                          MakeClientSystemBody(Entity(), FRegistration));
    // Nobody is signed in during the sign-up.
    request.IsReAuth = !FRegistration.IsRegistration;
    return request;
}

// --- One setting -----------------------------------------------------------------------

TBrokerTaskClientSystemSettingUpdate::TBrokerTaskClientSystemSettingUpdate(
    TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase, TClientSystemStatusPtr AStatus,
    const TClientSystem *AClientSystem, TClientSystemSetting ASetting)
    : TBrokerTaskEntityResult(AOwner, ALocale, AUrlBase, std::move(AStatus), AClientSystem), FSetting(ASetting)
{
}

QByteArray TBrokerTaskClientSystemSettingUpdate::Body(const TClientSystem &AClientSystem,
                                                      TClientSystemSetting ASetting)
{
    TJsonValue tenant = TJsonValue::Object();
    tenant.Add(QStringLiteral("id"), TJsonValue::Integer(AClientSystem.Id()));
    switch (ASetting) {
    case TClientSystemSetting::AccreditationDefault:
        tenant.Add(QStringLiteral("accreditation_duration"), TJsonValue::Integer(AClientSystem.AccreditationDefault()));
        break;
    case TClientSystemSetting::FirstDateSalaryCalc:
        tenant.Add(QStringLiteral("begin_date_salary_calculation"),
                   TJsonValue::String(FormatDateTime(QStringLiteral("yyyy-mm-dd"), AClientSystem.FirstDateSalaryCalc())));
        break;
    case TClientSystemSetting::LastDateSalaryCalc:
        tenant.Add(QStringLiteral("end_date_salary_calculation"),
                   TJsonValue::String(FormatDateTime(QStringLiteral("yyyy-mm-dd"), AClientSystem.LastDateSalaryCalc())));
        break;
    }
    TJsonValue body = TJsonValue::Object();
    body.Add(QString::fromLatin1(TClientSystemEntity::Wrapper), std::move(tenant));
    return body.ToJson();
}

TBrokerHttpRequest TBrokerTaskClientSystemSettingUpdate::Request() const
{
    return TBrokerHttpRequest::Json(TBrokerHttpVerb::Put,
                                    UrlBase() + QStringLiteral("/client_systems/") + IdToStr(Entity().Id()),
                                    Body(Entity(), FSetting));
}

// --- Current list -----------------------------------------------------------------------

QString ClientSystemsRetrieveUrl(const QString &AUrlBase, const TFilterClientSystems &AFilter)
{
    return AUrlBase
           + (AFilter.IsRegistration() ? QStringLiteral("/sign_up/client_system_templates?")
                                       : QStringLiteral("/client_systems?"))
           + AFilter.Query();
}

TBrokerTaskClientSystemsRetrieve::TBrokerTaskClientSystemsRetrieve(TBrokerThread *AOwner, const QString &ALocale,
                                                                   const QString &AUrlBase, TStatusPtr AStatus,
                                                                   const TFilterClientSystems *AFilter)
    : TBrokerHttpTaskOf(AOwner, ALocale, AUrlBase, std::move(AStatus))
{
    FFilter.Assign(AFilter);
}

TBrokerTaskClientSystemsRetrieve::TBrokerTaskClientSystemsRetrieve(const TBrokerTaskClientSystemsRetrieve &ASource)
    : TBrokerHttpTaskOf(ASource)
{
    FFilter.Assign(&ASource.FFilter);
}

TBrokerHttpRequest TBrokerTaskClientSystemsRetrieve::Request() const
{
    return TBrokerHttpRequest::PagedGet(ClientSystemsRetrieveUrl(UrlBase(), FFilter));
}

void TBrokerTaskClientSystemsRetrieve::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply)
{
    TBrokerTaskStatus<TClientSystems> *status = OwnerBroker(*this) ? Status().get() : nullptr;
    const QString failure = TakeOverPage(AEnvelope, AReply, status, status ? &status->Entity() : nullptr,
                                         QStringLiteral("Add new item to list failed."));
    if (!failure.isEmpty())
        FailTakeOver(failure);
}

// --- Older list ---------------------------------------------------------------------------

TBrokerTaskClientSystemsRetrieve_OLD::TBrokerTaskClientSystemsRetrieve_OLD(TBrokerThread *AOwner,
                                                                           const QString &ALocale,
                                                                           const TClientSystemsRetrieveArgs &AArgs)
    : TBrokerHttpBrokerTask(AOwner, ALocale), FArgs(AArgs)
{
}

TRemoteData *TBrokerTaskClientSystemsRetrieve_OLD::StatusObject() const
{
    TBroker *broker = Broker();
    return broker ? &broker->ClientSystems() : nullptr;
}

QString TBrokerTaskClientSystemsRetrieve_OLD::Path() const
{
    QString path = QStringLiteral("/client_systems?page=%1&count=%2").arg(FArgs.Page).arg(FArgs.Count);
    if (!FArgs.TitleFilter.isEmpty())
        path += QStringLiteral("&filter_name=") + PercentEncode(FArgs.TitleFilter);
    if (FArgs.VisibleFilter)
        path += QStringLiteral("&filter_visible=true");
    if (FArgs.IsSortById || FArgs.IsSortByTitle)
        path += QStringLiteral("&order_by=") + (FArgs.IsSortById ? QStringLiteral("id") : QStringLiteral("name"))
                + QStringLiteral("&sort_direction=") + (FArgs.IsSortAsc ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    return path;
}

TBrokerHttpRequest TBrokerTaskClientSystemsRetrieve_OLD::Request() const
{
    return TBrokerHttpRequest::PagedGet(BaseUrl() + Path());
}

void TBrokerTaskClientSystemsRetrieve_OLD::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply)
{
    TBroker *broker = Broker();
    TClientSystems *holder = broker ? &broker->ClientSystems() : nullptr;
    const QString failure =
        TakeOverPage(AEnvelope, AReply, holder, holder, QStringLiteral("Add new client system to list failed."));
    if (!failure.isEmpty())
        FailTakeOver(failure);
}

void TBroker::StartClientSystemsRetrieve(std::int32_t APage, std::int32_t ACount, const QString &ATitle,
                                         bool AVisible, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc)
{
    const TClientSystemsRetrieveArgs args{APage, ACount, ATitle, AVisible, AIsSortById, AIsSortByTitle, AIsSortAsc};
    StartOnHttpThread([&](TBrokerHttpThread &AWorker, const QString &ALocale) {
        AWorker.StartStatusTask(
            [](TBroker &ABroker) -> TData & { return ABroker.ClientSystems(); },
            [&] { return std::make_unique<TBrokerTaskClientSystemsRetrieve_OLD>(&AWorker, ALocale, args); }, false,
            false);
    });
}

// --- Start routines -------------------------------------------------------------------------

void StartClientSystemRetrieve(TBroker *ABroker, const TClientSystemStatusPtr &AStatus, std::int64_t AId)
{
    AssertBrokerStart(ABroker, AStatus.get());
    StartHttpTaskWaiting<TBrokerTaskClientSystemRetrieve>(ABroker, AStatus, AId);
}

void StartClientSystemsRetrieve(TBroker *ABroker, const TClientSystemsStatusPtr &AStatus,
                                const TFilterClientSystems *AFilter)
{
    AssertBrokerStart(ABroker, AStatus.get(), AFilter != nullptr);
    StartHttpTaskWaiting<TBrokerTaskClientSystemsRetrieve>(ABroker, AStatus, AFilter);
}

void StartClientSystemAdd(TBroker *ABroker, const TClientSystemStatusPtr &AStatus, const TClientSystem *AClientSystem,
                          const TClientSystemRegistration &ARegistration)
{
    AssertBrokerStart(ABroker, AStatus.get());
    StartHttpTaskWaiting<TBrokerTaskClientSystemAdd>(ABroker, AStatus, AClientSystem, ARegistration);
}

void StartClientSystemUpdate(TBroker *ABroker, const TClientSystemStatusPtr &AStatus,
                             const TClientSystem *AClientSystem)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (!AClientSystem)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    StartHttpTaskWaiting<TBrokerTaskClientSystemUpdate>(ABroker, AStatus, AClientSystem, QString());
}

void StartClientSystemDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                             std::int64_t AId)
{
    AssertBrokerStart(ABroker, AStatus.get());
    StartHttpTaskWaiting<TBrokerTaskClientSystemDelete>(ABroker, AStatus, AId);
}

void StartClientSystemSettingUpdate(TBroker *ABroker, const TClientSystemStatusPtr &AStatus,
                                    const TClientSystem *AClientSystem, TClientSystemSetting ASetting)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (!AClientSystem)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    StartHttpTaskWaiting<TBrokerTaskClientSystemSettingUpdate>(ABroker, AStatus, AClientSystem, ASetting);
}
