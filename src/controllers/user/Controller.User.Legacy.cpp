#include "controllers/user/Controller.User.Legacy.h"

#include "controllers/Controller.Broker.Entity.h"
#include "controllers/Controller.Broker.Status.h"
#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "controllers/user/Controller.User.Json.h"
#include "core/Core.Common.h"
#include "core/Core.Json.h"

namespace {

// The user of a successful answer's "data", when it has one; a data member
// that is no user ends the take-over.
template <class TFail>
bool ReadAnsweredUser(const TJsonValue &AEnvelope, TUser &AUser, TFail &&AFail)
{
    const TJsonValue *data = AEnvelope.Find(u"data");
    if (!data)
        return false;
    if (!ParseUser(*data, &AUser))
        AFail(QStringLiteral("Parse answer failed."));
    return true;
}

void DownloadPhotos(TBroker *ABroker, const TUser &AUser)
{
    if (!ABroker)
        return;
    for (const QString &url : {AUser.PhotoUrl(), AUser.PreviewPhotoUrl()})
        if (!url.isEmpty())
            ABroker->StartDownloadFile(url);
}

// Sets the broker's status object Waiting and queues the task AMake creates, unique.
template <class TMake>
void StartOld(TBroker &ABroker, TData &(*AStatus)(TBroker &), TMake &&AMake)
{
    ABroker.StartOnHttpThread([&](TBrokerHttpThread &AWorker, const QString &ALocale) {
        AWorker.StartStatusTask(AStatus, [&] { return AMake(AWorker, ALocale); }, true, false);
    });
}

} // namespace

// --- TBrokerTaskUserAdd_OLD -------------------------------------------------------------

TBrokerTaskUserAdd_OLD::TBrokerTaskUserAdd_OLD(TBrokerThread *AOwner, const QString &ALocale, const TUser &AUser,
                                               bool AIsRegistration)
    : TBrokerHttpBrokerTask(AOwner, ALocale), FIsRegistration(AIsRegistration)
{
    FUser.Assign(&AUser);
}

TBrokerTaskUserAdd_OLD::TBrokerTaskUserAdd_OLD(const TBrokerTaskUserAdd_OLD &ASource)
    : TBrokerHttpBrokerTask(ASource), FIsRegistration(ASource.FIsRegistration)
{
    FUser.Assign(&ASource.FUser);
}

TRemoteData *TBrokerTaskUserAdd_OLD::StatusObject() const
{
    TBroker *broker = Broker();
    return broker ? &broker->StatusUserAdd() : nullptr;
}

TBrokerHttpRequest TBrokerTaskUserAdd_OLD::Request() const
{
    const QString path = FIsRegistration ? QStringLiteral("/sign_up/register_user_admin") : QStringLiteral("/users");
    return TBrokerHttpRequest::Json(TBrokerHttpVerb::Post, BaseUrl() + path, MakeUserRequestBody(&FUser, true));
}

void TBrokerTaskUserAdd_OLD::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &)
{
    TUser user;
    if (!ReadAnsweredUser(AEnvelope, user, [this](const QString &AMessage) { FailTakeOver(AMessage); }))
        return;
    if (TBroker *broker = Broker()) {
        broker->StatusUserAdd().SetUserId(user.Id());
        DownloadPhotos(broker, user);
    }
}

void TBrokerTaskUserAdd_OLD::AfterFailure()
{
    // Nobody is signed in while a new tenant registers its administrator.
    if (!FIsRegistration)
        TBrokerHttpBrokerTask::AfterFailure();
}

// --- TBrokerTaskUserUpdate_OLD ----------------------------------------------------------

TBrokerTaskUserUpdate_OLD::TBrokerTaskUserUpdate_OLD(TBrokerThread *AOwner, const QString &ALocale,
                                                     const TUser &AUser)
    : TBrokerHttpBrokerTask(AOwner, ALocale)
{
    FUser.Assign(&AUser);
}

TBrokerTaskUserUpdate_OLD::TBrokerTaskUserUpdate_OLD(const TBrokerTaskUserUpdate_OLD &ASource)
    : TBrokerHttpBrokerTask(ASource)
{
    FUser.Assign(&ASource.FUser);
}

TRemoteData *TBrokerTaskUserUpdate_OLD::StatusObject() const
{
    TBroker *broker = Broker();
    return broker ? &broker->StatusUserUpdate() : nullptr;
}

TBrokerHttpRequest TBrokerTaskUserUpdate_OLD::Request() const
{
    return TBrokerHttpRequest::Json(TBrokerHttpVerb::Put,
                                    BaseUrl() + QStringLiteral("/users/") + QString::number(FUser.Id()),
                                    MakeUserRequestBody(&FUser, false));
}

void TBrokerTaskUserUpdate_OLD::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &)
{
    TUser user;
    if (!ReadAnsweredUser(AEnvelope, user, [this](const QString &AMessage) { FailTakeOver(AMessage); }))
        return;
    if (TBroker *broker = Broker()) {
        broker->StatusUserUpdate().SetPreviewPhotoUrl(user.PreviewPhotoUrl());
        DownloadPhotos(broker, user);
    }
}

// --- TBrokerTaskRetrieveUsers_OLD -------------------------------------------------------

TBrokerTaskRetrieveUsers_OLD::TBrokerTaskRetrieveUsers_OLD(TBrokerThread *AOwner, const QString &ALocale,
                                                           const TUsersRetrieveFilter_OLD &AFilter)
    : TBrokerHttpBrokerTask(AOwner, ALocale), FFilter(AFilter)
{
}

QString TBrokerTaskRetrieveUsers_OLD::ListUrl(const QString &AUrlBase, const TUsersRetrieveFilter_OLD &AFilter)
{
    QString url = AUrlBase + QStringLiteral("/users?page=%1&count=%2").arg(AFilter.Page).arg(AFilter.Count);
    if (AFilter.ClientSystemId >= 0)
        url += QStringLiteral("&filter_client_system=") + QString::number(AFilter.ClientSystemId);
    if (AFilter.IsDismissFilter)
        url += QStringLiteral("&filter_dismiss=true");
    if (AFilter.IsUnaccreditedFilter)
        url += QStringLiteral("&is_contractor_status=true");
    const std::pair<const char *, const QString *> texts[] = {
        {"&filter_fio=", &AFilter.FioFilter},         {"&filter_role=", &AFilter.RoleFilter},
        {"&filter_job=", &AFilter.JobFilter},         {"&filter_structure=", &AFilter.StructureFilter},
        {"&filter_company=", &AFilter.CompanyFilter},
    };
    for (const auto &[name, value] : texts)
        if (!value->isEmpty())
            url += QLatin1StringView(name) + PercentEncode(*value);
    if (!AFilter.SortDbField.isEmpty())
        url += QStringLiteral("&order_by=") + PercentEncode(AFilter.SortDbField) + QStringLiteral("&sort_direction=") +
               (AFilter.IsSortAsc ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    return url;
}

TRemoteData *TBrokerTaskRetrieveUsers_OLD::StatusObject() const
{
    TBroker *broker = Broker();
    return broker ? &broker->Users() : nullptr;
}

TBrokerHttpRequest TBrokerTaskRetrieveUsers_OLD::Request() const
{
    TBrokerHttpRequest request;
    request.Url = ListUrl(BaseUrl(), FFilter);
    request.IsPaged = true;
    return request;
}

void TBrokerTaskRetrieveUsers_OLD::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply)
{
    TUsers page;
    TUser user;
    for (const TJsonValue &element : AEnvelope[u"data"].Items()) {
        if (!ParseUser(element, &user))
            FailTakeOver(QStringLiteral("Add new user to list failed."));
        if (user.Id() >= 0 && page.Add(&user) != 0)
            FailTakeOver(QStringLiteral("Add new user to list failed."));
    }
    TBroker *broker = Broker();
    if (!broker)
        return;
    TUsers &users = broker->Users();
    {
        TObjectLock lock(users);
        if (!lock)
            FailTakeOver(QStringLiteral("Parse answer failed."));
        users.SetTotalPages(AReply.TotalPages);
        users.SetCurrentPage(AReply.CurrentPage);
        if (!BrokerEntityDetail::MergeById(users, page))
            FailTakeOver(QStringLiteral("Parse answer failed."));
    }
    for (int i = 0; i < page.Count(); ++i)
        if (const QString url = page.GetItem(i).PreviewPhotoUrl(); !url.isEmpty())
            broker->StartDownloadFile(url);
}

// --- Start routines ---------------------------------------------------------------------

void TBroker::StartUserAdd(const TUser &AUser, bool AIsRegistration)
{
    StartOld(*this, [](TBroker &B) -> TData & { return B.StatusUserAdd(); },
             [&](TBrokerHttpThread &AWorker, const QString &ALocale) {
                 return std::make_unique<TBrokerTaskUserAdd_OLD>(&AWorker, ALocale, AUser, AIsRegistration);
             });
}

void TBroker::StartUserUpdate(const TUser &AUser)
{
    StartOld(*this, [](TBroker &B) -> TData & { return B.StatusUserUpdate(); },
             [&](TBrokerHttpThread &AWorker, const QString &ALocale) {
                 return std::make_unique<TBrokerTaskUserUpdate_OLD>(&AWorker, ALocale, AUser);
             });
}

void TBroker::StartUsersRetrieve(const TUsersRetrieveFilter_OLD &AFilter)
{
    StartOld(*this, [](TBroker &B) -> TData & { return B.Users(); },
             [&](TBrokerHttpThread &AWorker, const QString &ALocale) {
                 return std::make_unique<TBrokerTaskRetrieveUsers_OLD>(&AWorker, ALocale, AFilter);
             });
}
