#include "controllers/Controller.Broker.Entity.h"
#include "controllers/Controller.Broker.Task.Url.h"
#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "controllers/role/Controller.Role.h"
#include "core/Core.Common.h"
#include "core/Core.Strings.h"

namespace {

QString RolesPath()
{
    return QStringLiteral("/roles");
}

// "&response_schema=" and the members the service is to send for each role.
QString ResponseSchema(TFilterResponseRoles AResponse)
{
    const auto only = [](std::initializer_list<const char *> ANames) {
        TJsonValue names = TJsonValue::Array();
        for (const char *name : ANames)
            names.Append(TJsonValue::String(QString::fromLatin1(name)));
        return names;
    };
    TJsonValue schema = TJsonValue::Object();
    if (AResponse == TFilterResponseRoles::ComboBoxList) {
        schema.Add(QStringLiteral("only"), only({"id", "name", "visible"}));
    } else {
        schema.Add(QStringLiteral("only"),
                   only({"id", "client_system_id", "number", "name", "is_default", "visible", "creator_id"}));
        TJsonValue creator = TJsonValue::Object();
        creator.Add(QStringLiteral("only"), only({"surname", "name", "patronymic"}));
        TJsonValue include = TJsonValue::Object();
        include.Add(QStringLiteral("creator"), std::move(creator));
        schema.Add(QStringLiteral("include"), std::move(include));
    }
    return QStringLiteral("&response_schema=") + PercentEncode(QString::fromUtf8(schema.ToJson()));
}

// "&name=value" for a value that is not empty.
QString TextParam(const char *AName, const QString &AValue)
{
    return AValue.isEmpty() ? QString() : u'&' + QLatin1StringView(AName) + u'=' + PercentEncode(AValue);
}

// The order of the first set flag, with its direction; nothing without one.
QString SortParams(bool AIsByNumber, bool AIsByTitle, bool AIsByAuthor, bool AIsAsc)
{
    const char *field = AIsByNumber ? "number" : AIsByTitle ? "name" : AIsByAuthor ? "fio_creator" : nullptr;
    if (!field)
        return {};
    return QStringLiteral("&order_by=") + QLatin1StringView(field) + QStringLiteral("&sort_direction=")
           + (AIsAsc ? QStringLiteral("ASC") : QStringLiteral("DESC"));
}

// Reads the role of an answer's "data" into ARole; false when that failed.
bool ReadRole(const TJsonValue &AData, TRole &ARole) noexcept
{
    try {
        return ParseRole(AData, &ARole);
    } catch (...) {
        return false;
    }
}

// Reads the role an answer carries in "data" and hands it to ACopy. True
// when there is none; false when it could not be read or ACopy failed.
template <class TCopy>
bool TakeOverAnswerRole(const TJsonValue &AEnvelope, TCopy &&ACopy)
{
    const TJsonValue *data = AEnvelope.Find(u"data");
    if (!data)
        return true;
    TRole role;
    return ReadRole(*data, role) && ACopy(role);
}

// Reads the roles of a "data" array into APage; elements without an id are
// skipped. False when an element could not be read or added.
bool ReadRolesPage(const TJsonValue &AData, const TBrokerHttpReply &AReply, TRoles &APage)
{
    APage.SetTotalPages(AReply.TotalPages);
    APage.SetCurrentPage(AReply.CurrentPage);
    if (!AData.IsArray())
        return true;
    TRole role;
    for (const TJsonValue &element : AData.Items()) {
        if (!ReadRole(element, role))
            return false;
        if (role.Id() >= 0 && APage.Add(&role) != 0)
            return false;
    }
    return true;
}

// Merges APage into ATarget by id; the paging values become the page's, or 0
// for an empty list. False when a role could not be added.
bool MergeRolesPage(TRoles &ATarget, const TRoles &APage)
{
    if (APage.Count() > 0 && !BrokerEntityDetail::MergeById(ATarget, APage))
        return false;
    const bool isEmpty = ATarget.Count() == 0;
    ATarget.SetTotalPages(isEmpty ? 0 : APage.TotalPages());
    ATarget.SetCurrentPage(isEmpty ? 0 : APage.CurrentPage());
    return true;
}

// Reads the page an answer carries and merges it into ATarget under the lock
// of AHolder (the object that owns ATarget); nothing is merged without a
// target. False when the page could not be read or merged.
bool TakeOverRolesPage(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply, const TData *AHolder,
                       TRoles *ATarget)
{
    TRoles page;
    if (!ReadRolesPage(AEnvelope[u"data"], AReply, page))
        return false;
    if (!AHolder || !ATarget)
        return true;
    TObjectLock lock(*AHolder);
    return lock && MergeRolesPage(*ATarget, page);
}

void RequireRole(const TRole *ARole)
{
    if (!ARole)
        throw EAssertionFailed(QStringLiteral("Empty data"));
}

template <class TTask>
void StartRoleTask(TBroker *ABroker, const TRoleStatusPtr &AStatus, const TRole *ARole)
{
    AssertBrokerStart(ABroker, AStatus.get());
    RequireRole(ARole);
    StartHttpTaskOf<TTask>(ABroker, AStatus, ARole);
}

} // namespace

// --- Current entity operations --------------------------------------------------------

QString TBrokerTaskRoleEntity::ItemUrl() const
{
    return TBrokerUrl(UrlBase(), RolesPath() + QStringLiteral("/#id#?#client_system#"))
        .SetId(QStringLiteral("id"), Entity().Id())
        .SetText(QStringLiteral("client_system"), QStringLiteral("client_system_id="), IdToStr(Entity().ClientSystemId()))
        .SetLocale(Locale())
        .Text();
}

TBrokerHttpRequest TBrokerTaskRoleEntity::JsonRequest(TBrokerHttpVerb AVerb, const QString &AUrl) const
{
    // The writer normalises the rights it writes: it works on a copy.
    TRole role;
    role.Assign(&Entity());
    QBuffer stream;
    MakeRoleBody(&role, stream);
    return TBrokerHttpRequest::Json(AVerb, AUrl, stream.data());
}

void TBrokerTaskRoleEntity::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &)
{
    if (!TakeOverAnswerRole(AEnvelope,
                            [&](const TRole &ARole) { return BrokerTaskDetail::CopyResult(Status().get(), ARole); }))
        FailTakeOver(QStringLiteral("Parse answer failed."));
}

TBrokerHttpRequest TBrokerTaskRoleAdd::Request() const
{
    return JsonRequest(TBrokerHttpVerb::Post, UrlBase() + RolesPath());
}

TBrokerHttpRequest TBrokerTaskRoleDelete::Request() const
{
    TBrokerHttpRequest request;
    request.Verb = TBrokerHttpVerb::Delete;
    request.Url = ItemUrl();
    return request;
}

TBrokerHttpRequest TBrokerTaskRoleRetrieve::Request() const
{
    TBrokerHttpRequest request;
    request.Url = ItemUrl();
    return request;
}

TBrokerHttpRequest TBrokerTaskRoleUpdate::Request() const
{
    return JsonRequest(TBrokerHttpVerb::Put, TBrokerUrl(UrlBase(), RolesPath() + QStringLiteral("/#id#"))
                                                 .SetId(QStringLiteral("id"), Entity().Id())
                                                 .Text());
}

// --- Current list ----------------------------------------------------------------------

TBrokerTaskRolesRetrieve::TBrokerTaskRolesRetrieve(TBrokerThread *AOwner, const QString &ALocale,
                                                   const QString &AUrlBase, TRolesStatusPtr AStatus,
                                                   const TFilterRoles *AFilter)
    : TBrokerHttpTaskOf<TRoles>(AOwner, ALocale, AUrlBase, std::move(AStatus))
{
    FFilter.Assign(AFilter);
}

TBrokerTaskRolesRetrieve::TBrokerTaskRolesRetrieve(const TBrokerTaskRolesRetrieve &ASource)
    : TBrokerHttpTaskOf<TRoles>(ASource)
{
    FFilter.Assign(&ASource.FFilter);
}

QString TBrokerTaskRolesRetrieve::Url() const
{
    return TBrokerUrl(UrlBase(), RolesPath() + QStringLiteral("?#client_system#&#page#&#count#"))
        .SetText(QStringLiteral("client_system"), QStringLiteral("filter_client_system_id="),
                 IdToStr(FFilter.ClientSystemId()))
        .SetNumber(QStringLiteral("page"), QStringLiteral("page="), FFilter.Page())
        .SetNumber(QStringLiteral("count"), QStringLiteral("count="), FFilter.Count())
        .SetLocale(Locale())
        .Append(ResponseSchema(FFilter.Response()))
        .Append(TextParam("filter_number", Trim(FFilter.Number())))
        .Append(TextParam("filter_name", Trim(FFilter.Title())))
        .Append(TextParam("filter_creator_fio", Trim(FFilter.Author())))
        .Append(FFilter.Visible() ? QStringLiteral("&filter_visible=true") : QString())
        .Append(SortParams(FFilter.IsSortByNumber(), FFilter.IsSortByTitle(), FFilter.IsSortByAuthor(),
                           FFilter.IsSortAsc()))
        .Text();
}

TBrokerHttpRequest TBrokerTaskRolesRetrieve::Request() const
{
    return TBrokerHttpRequest::PagedGet(Url());
}

void TBrokerTaskRolesRetrieve::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply)
{
    TBrokerTaskStatus<TRoles> *status = OwnerBroker(*this) ? Status().get() : nullptr;
    if (!TakeOverRolesPage(AEnvelope, AReply, status, status ? &status->Entity() : nullptr))
        FailTakeOver(QStringLiteral("Add new item to list failed."));
}

// --- Start routines ----------------------------------------------------------------------

void StartRoleAdd(TBroker *ABroker, const TRoleStatusPtr &AStatus, const TRole *ARole)
{
    StartRoleTask<TBrokerTaskRoleAdd>(ABroker, AStatus, ARole);
}

void StartRoleDelete(TBroker *ABroker, const TRoleStatusPtr &AStatus, const TRole *ARole)
{
    StartRoleTask<TBrokerTaskRoleDelete>(ABroker, AStatus, ARole);
}

void StartRoleRetrieve(TBroker *ABroker, const TRoleStatusPtr &AStatus, const TRole *ARole)
{
    StartRoleTask<TBrokerTaskRoleRetrieve>(ABroker, AStatus, ARole);
}

void StartRoleUpdate(TBroker *ABroker, const TRoleStatusPtr &AStatus, const TRole *ARole)
{
    StartRoleTask<TBrokerTaskRoleUpdate>(ABroker, AStatus, ARole);
}

void StartRolesRetrieve(TBroker *ABroker, const TRolesStatusPtr &AStatus, const TFilterRoles *AFilter)
{
    AssertBrokerStart(ABroker, AStatus.get(), AFilter != nullptr);
    StartHttpTaskOf<TBrokerTaskRolesRetrieve>(ABroker, AStatus, AFilter);
}

// --- Older operations ----------------------------------------------------------------------

TBrokerTaskRoleRetrieve_OLD::TBrokerTaskRoleRetrieve_OLD(TBrokerThread *AOwner, const QString &ALocale,
                                                         std::int64_t ARoleId)
    : TBrokerHttpRunTask(AOwner, ALocale, QString()), FRoleId(ARoleId)
{
}

TRemoteData *TBrokerTaskRoleRetrieve_OLD::StatusObject() const
{
    TBroker *broker = OwnerBroker(*this);
    return broker ? &broker->Role() : nullptr;
}

TBrokerHttpRequest TBrokerTaskRoleRetrieve_OLD::Request() const
{
    TBrokerHttpRequest request;
    request.Url = TBrokerUrl(OwnerBrokerBaseUrl(*this), RolesPath() + QStringLiteral("/#id"))
                      .SetNumber(QStringLiteral("id"), QString(), FRoleId)
                      .Text();
    return request;
}

void TBrokerTaskRoleRetrieve_OLD::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &)
{
    const bool isTaken = TakeOverAnswerRole(AEnvelope, [&](const TRole &ARole) {
        TBroker *broker = OwnerBroker(*this);
        if (!broker)
            return true;
        TLockScope brokerLock(*broker);
        TObjectLock lock(broker->Role());
        return brokerLock && lock && broker->Role().Assign(&ARole) == 0;
    });
    if (!isTaken)
        FailTakeOver(QStringLiteral("Parse answer failed."));
}

TBrokerTaskRolesRetrieve_OLD::TBrokerTaskRolesRetrieve_OLD(TBrokerThread *AOwner, const QString &ALocale,
                                                           const TRolesRetrieveArgs &AArgs)
    : TBrokerHttpRunTask(AOwner, ALocale, QString()), FArgs(AArgs)
{
}

TRemoteData *TBrokerTaskRolesRetrieve_OLD::StatusObject() const
{
    TBroker *broker = OwnerBroker(*this);
    return broker ? &broker->Roles() : nullptr;
}

QString TBrokerTaskRolesRetrieve_OLD::Path() const
{
    return TBrokerUrl(QString(), RolesPath() + QStringLiteral("?#client_system&#page&#count"))
        .SetText(QStringLiteral("client_system"), QStringLiteral("filter_client_system="),
                 IdToStr(FArgs.ClientSystemId))
        .SetNumber(QStringLiteral("page"), QStringLiteral("page="), FArgs.Page)
        .SetNumber(QStringLiteral("count"), QStringLiteral("count="), FArgs.Count)
        .Append(TextParam("filter_number", FArgs.NumberFilter))
        .Append(TextParam("filter_name", FArgs.TitleFilter))
        .Append(TextParam("filter_creator_fio", FArgs.AuthorFilter))
        .Append(FArgs.VisibleFilter ? QStringLiteral("&filter_visible=true") : QString())
        .Append(SortParams(FArgs.IsSortByNumber, FArgs.IsSortByTitle, FArgs.IsSortByAuthor, FArgs.IsSortAsc))
        .Text();
}

TBrokerHttpRequest TBrokerTaskRolesRetrieve_OLD::Request() const
{
    return TBrokerHttpRequest::PagedGet(OwnerBrokerBaseUrl(*this) + Path());
}

void TBrokerTaskRolesRetrieve_OLD::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply)
{
    TBroker *broker = OwnerBroker(*this);
    TRoles *holder = broker ? &broker->Roles() : nullptr;
    if (!TakeOverRolesPage(AEnvelope, AReply, holder, holder))
        FailTakeOver(QStringLiteral("Add new item to list failed."));
}

// --- The broker's older start methods ---------------------------------------------------------

void TBroker::StartRoleRetrieve(std::int64_t ARoleId)
{
    StartOnHttpThread([&](TBrokerHttpThread &AWorker, const QString &ALocale) {
        AWorker.StartStatusTask([](TBroker &ABroker) -> TData & { return ABroker.Role(); },
                                [&] { return std::make_unique<TBrokerTaskRoleRetrieve_OLD>(&AWorker, ALocale, ARoleId); },
                                false, false);
    });
}

void TBroker::StartRolesRetrieve(std::int64_t AClientSystemId, std::int32_t APage, std::int32_t ACount,
                                 const QString &ANumberFilter, const QString &ATitleFilter,
                                 const QString &AAuthorFilter, bool AVisibleFilter, bool AIsSortByNumber,
                                 bool AIsSortByTitle, bool AIsSortByAuthor, bool AIsSortAsc)
{
    const TRolesRetrieveArgs args{AClientSystemId, APage,         ACount,          ANumberFilter,
                                  ATitleFilter,    AAuthorFilter, AVisibleFilter,  AIsSortByNumber,
                                  AIsSortByTitle,  AIsSortByAuthor, AIsSortAsc};
    StartOnHttpThread([&](TBrokerHttpThread &AWorker, const QString &ALocale) {
        AWorker.StartStatusTask([](TBroker &ABroker) -> TData & { return ABroker.Roles(); },
                                [&] { return std::make_unique<TBrokerTaskRolesRetrieve_OLD>(&AWorker, ALocale, args); },
                                false, false);
    });
}
