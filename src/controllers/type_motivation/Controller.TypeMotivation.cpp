#include "controllers/type_motivation/Controller.TypeMotivation.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"
#include "core/Core.Common.h"

namespace {

QString TenantParam(const char *AName, std::int64_t AId)
{
    return u'&' + QLatin1StringView(AName) + u'=' + IdToStr(AId);
}

void RequireType(const TTypeMotivation *AType)
{
    if (!AType)
        throw EAssertionFailed(QStringLiteral("Empty data"));
}

} // namespace

QString TTypeMotivationEntity::Query(const TFilterTypeMotivations &AFilter)
{
    QString query = TypeDictQuery::TenantPage(AFilter.ClientSystemId(), AFilter)
                    + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"));
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByTitle(), "name"}}, AFilter.IsSortAsc());
}

QString TTypeMotivationEntity::ReadQuery(const TTypeMotivation &AType)
{
    return TenantParam("client_system_id", AType.ClientSystemId());
}

QString TTypeMotivationEntity::ItemQuery(const TTypeMotivation &AType)
{
    return TenantParam("filter_client_system", AType.ClientSystemId());
}

TBrokerHttpRequest TSetupMotivationEntity::SaveRequest(const QString &AUrlBase, const QString &ALocale,
                                                       const TTypeMotivation &AType)
{
    const std::int64_t id = AType.ExtendedId();
    const QString url =
        id < 0 ? BrokerEntityDetail::Url<TSetupMotivationEntity>(AUrlBase, AddTemplate(), ALocale).Text()
               : BrokerEntityDetail::IdUrl<TSetupMotivationEntity>(AUrlBase, ItemTemplate(), ALocale, id);
    return BrokerEntityDetail::Prepare<TSetupMotivationEntity>(
        TBrokerHttpRequest::Json(id < 0 ? TBrokerHttpVerb::Post : TBrokerHttpVerb::Put, url + ItemQuery(AType),
                                 BrokerEntityDetail::Body<TSetupMotivationEntity>(AType, QString())));
}

// ---- TBrokerTaskTypeMotivationUpdate ----

TBrokerTaskTypeMotivationUpdate::TBrokerTaskTypeMotivationUpdate(TBrokerThread *AOwner, const QString &ALocale,
                                                                 const QString &AUrlBase,
                                                                 TEntityStatusPtr<TTypeMotivationEntity> AStatus,
                                                                 const TTypeMotivation *AType, bool AIsPrimaryUpdate,
                                                                 bool AIsExtendedUpdate)
    : TBase(AOwner, ALocale, AUrlBase, std::move(AStatus), AType), FIsPrimaryUpdate(AIsPrimaryUpdate),
      FIsExtendedUpdate(AIsExtendedUpdate)
{
}

TBrokerHttpRequest TBrokerTaskTypeMotivationUpdate::TypeRequest() const
{
    return BrokerEntityDetail::Prepare<TDecl>(TBrokerHttpRequest::Json(
        TBrokerHttpVerb::Put,
        BrokerEntityDetail::IdUrl<TDecl>(UrlBase(), TDecl::ItemTemplate(), Locale(), Entity().Id())
            + TDecl::ItemQuery(Entity()),
        BrokerEntityDetail::Body<TDecl>(Entity(), QString())));
}

TBrokerHttpRequest TBrokerTaskTypeMotivationUpdate::Request() const
{
    return FIsPrimaryUpdate ? TypeRequest() : TSetupMotivationEntity::SaveRequest(UrlBase(), Locale(), Entity());
}

bool TBrokerTaskTypeMotivationUpdate::IsRequestable() const
{
    if (FIsPrimaryUpdate)
        return Entity().Id() >= 0;
    return FIsExtendedUpdate;
}

bool TBrokerTaskTypeMotivationUpdate::Step(TBrokerHttpThread &AWorker, const TBrokerHttpRequest &ARequest)
{
    const TBrokerHttpReply reply = Send(AWorker, ARequest);
    TJsonValue envelope;
    if (!Accept(reply, envelope))
        return false;
    TakeOver(envelope, reply);
    return true;
}

void TBrokerTaskTypeMotivationUpdate::Attempt(TBrokerHttpThread &AWorker)
{
    if (FIsPrimaryUpdate && !Step(AWorker, TypeRequest()))
        return;
    if (FIsExtendedUpdate && !Step(AWorker, TSetupMotivationEntity::SaveRequest(UrlBase(), Locale(), Entity())))
        return;
    SetTaskState(TBrokerTaskState::Success);
}

// ---- start routines ----

void StartTypeMotivationsRetrieve(TBroker *ABroker, const TEntitiesStatusPtr<TTypeMotivationEntity> &AStatus,
                                  const TFilterTypeMotivations *AFilter)
{
    StartEntitiesRetrieve<TTypeMotivationEntity>(ABroker, AStatus, AFilter);
}

void StartTypeMotivationRetrieve(TBroker *ABroker, const TEntityStatusPtr<TTypeMotivationEntity> &AStatus,
                                 const TTypeMotivation *AType)
{
    AssertBrokerStart(ABroker, AStatus.get());
    RequireType(AType);
    StartHttpTaskOf<TBrokerTaskTypeMotivationRetrieve>(ABroker, AStatus, AType->Id(),
                                                       TTypeMotivationEntity::ReadQuery(*AType));
}

void StartTypeMotivationAdd(TBroker *ABroker, const TEntityStatusPtr<TTypeMotivationEntity> &AStatus,
                            const TTypeMotivation *AType)
{
    AssertBrokerStart(ABroker, AStatus.get());
    RequireType(AType);
    StartEntityAdd<TTypeMotivationEntity>(ABroker, AStatus, AType);
}

void StartTypeMotivationUpdate(TBroker *ABroker, const TEntityStatusPtr<TTypeMotivationEntity> &AStatus,
                               const TTypeMotivation *AType, bool AIsPrimaryUpdate, bool AIsExtendedUpdate)
{
    AssertBrokerStart(ABroker, AStatus.get());
    RequireType(AType);
    StartHttpTaskOf<TBrokerTaskTypeMotivationUpdate>(ABroker, AStatus, AType, AIsPrimaryUpdate, AIsExtendedUpdate);
}

void StartTypeMotivationDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                               const TTypeMotivation *AType)
{
    StartEntityDelete<TTypeMotivationEntity>(ABroker, AStatus, AType);
}
