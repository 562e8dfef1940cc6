#include "controllers/user/Controller.User.h"

#include "controllers/Controller.Broker.Entity.h"
#include "controllers/Controller.Broker.Task.Url.h"
#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Json.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"

#include <QStringList>

namespace {

QString IdUrl(const QString &AUrlBase, const QString &ALocale, std::int64_t AId)
{
    return TBrokerUrl(AUrlBase, QStringLiteral("/users/#id#?#locale#"))
        .SetId(QStringLiteral("id"), AId)
        .SetLocale(ALocale)
        .Text();
}

void AssertGiven(const void *AData, const char *AMessage)
{
    if (!AData)
        throw EAssertionFailed(QString::fromLatin1(AMessage));
}

} // namespace

QString UsersRetrieveUrl(const QString &AUrlBase, const QString &ALocale, const TFilterUsers &AFilter)
{
    QString path = QStringLiteral("/users?#locale#");
    if (AFilter.Mode() == TFilterModeUsers::ProjectTransfer)
        path = QStringLiteral("/projects/users_for_transfer?#locale#");
    else if (AFilter.Mode() == TFilterModeUsers::Leader)
        path = QStringLiteral("/users/#user#/select_leader_list?#locale#");
    return TBrokerUrl(AUrlBase, path)
        .SetId(QStringLiteral("user"), AFilter.UserId())
        .SetLocale(ALocale)
        .Append(AFilter.Query())
        .Text();
}

// --- TBrokerTaskUserRetrieve ------------------------------------------------------------

TBrokerHttpRequest TBrokerTaskUserRetrieve::Request() const
{
    TBrokerHttpRequest request;
    request.Url = IdUrl(UrlBase(), Locale(), Entity().Id());
    return request;
}

void TBrokerTaskUserRetrieve::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &)
{
    const TJsonValue *data = AEnvelope.Find(u"data");
    if (!data)
        return;
    TUser user;
    if (!ParseUser(*data, &user))
        FailTakeOver(QStringLiteral("Parse answer failed."));
    TakeOverResult(user);
    StartTaskDownloads(*this, {user.CVUrl(), user.CharacteristicsUrl(), user.CertificateUrl(), user.PhotoUrl(),
                           user.PreviewPhotoUrl()});
}

// --- TBrokerTaskUserDelete --------------------------------------------------------------

TRemoteData *TBrokerTaskUserDelete::StatusObject() const
{
    return FindOwner() ? TBrokerHttpTaskEntity::StatusObject() : nullptr;
}

TBrokerHttpRequest TBrokerTaskUserDelete::Request() const
{
    TBrokerHttpRequest request;
    request.Verb = TBrokerHttpVerb::Delete;
    const std::int64_t id = Entity().Id();
    const std::int64_t clientSystemId = Entity().ClientSystemId();
    request.Url = IdUrl(UrlBase(), Locale(), id) + QStringLiteral("&id=") + IdToStr(id);
    if (clientSystemId >= 0)
        request.Url += QStringLiteral("&client_system_id=") + QString::number(clientSystemId);
    return request;
}

// --- TBrokerTaskUsersAdd ----------------------------------------------------------------

TBrokerTaskUsersAdd::TBrokerTaskUsersAdd(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                         TStatusPtr AStatus, std::int64_t AClientSystemId, const TUsers *AUsers)
    : TBrokerHttpTaskEntity(AOwner, ALocale, AUrlBase, std::move(AStatus), AUsers), FClientSystemId(AClientSystemId)
{
}

TBrokerHttpRequest TBrokerTaskUsersAdd::Request() const
{
    return TBrokerHttpRequest::Json(
        TBrokerHttpVerb::Post,
        TBrokerUrl(UrlBase(), QStringLiteral("/users/mass_create?#locale#&client_system_id=#client_system#"))
            .SetId(QStringLiteral("client_system"), FClientSystemId)
            .SetLocale(Locale())
            .Text(),
        MakeAddBody(&Entity()));
}

// --- TBrokerTaskUsersRetrieve -------------------------------------------------------------

TBrokerTaskUsersRetrieve::TBrokerTaskUsersRetrieve(TBrokerThread *AOwner, const QString &ALocale,
                                                   const QString &AUrlBase, TStatusPtr AStatus,
                                                   const TFilterUsers *AFilter)
    : TBrokerHttpTaskOf(AOwner, ALocale, AUrlBase, std::move(AStatus))
{
    FFilter.Assign(AFilter);
}

TBrokerTaskUsersRetrieve::TBrokerTaskUsersRetrieve(const TBrokerTaskUsersRetrieve &ASource)
    : TBrokerHttpTaskOf(ASource)
{
    FFilter.Assign(&ASource.FFilter);
}

TBrokerHttpRequest TBrokerTaskUsersRetrieve::Request() const
{
    TBrokerHttpRequest request;
    request.Url = UsersRetrieveUrl(UrlBase(), Locale(), FFilter);
    request.IsPaged = true;
    return request;
}

void TBrokerTaskUsersRetrieve::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply)
{
    TUsers page;
    page.SetTotalPages(AReply.TotalPages);
    page.SetCurrentPage(AReply.CurrentPage);
    if (const TJsonValue *data = AEnvelope.Find(u"data"); data && data->IsArray()) {
        TUser user;
        for (const TJsonValue &element : data->Items()) {
            if (!ParseUser(element, &user))
                FailTakeOver(QStringLiteral("Add new item to list failed."));
            if (user.Id() >= 0 && page.Add(&user) != 0)
                FailTakeOver(QStringLiteral("Add new item to list failed."));
        }
    }
    const auto &status = Status();
    if (!status)
        return;
    QStringList previews;
    {
        TObjectLock lock(*status);
        TUsers &target = status->Entity();
        if (!lock || !BrokerEntityDetail::MergeById(target, page))
            FailTakeOver(QStringLiteral("Add new item to list failed."));
        const bool isEmpty = target.Count() == 0;
        target.SetTotalPages(isEmpty ? 0 : page.TotalPages());
        target.SetCurrentPage(isEmpty ? 0 : page.CurrentPage());
    }
    for (const TUser *user : page.ToArray())
        previews << user->PreviewPhotoUrl();
    StartTaskDownloads(*this, previews);
}

// --- Start routines ---------------------------------------------------------------------

void StartUserRetrieve(TBroker *ABroker, const std::shared_ptr<TUserStatus> &AStatus, const TUser *AUser)
{
    AssertBrokerStart(ABroker, AStatus.get());
    AssertGiven(AUser, "Empty data");
    StartHttpTaskWaiting<TBrokerTaskUserRetrieve>(ABroker, AStatus, AUser);
}

void StartUserRetrieve(TBroker *ABroker, const std::shared_ptr<TUserStatus> &AStatus, std::int64_t AId)
{
    TUser user;
    user.SetId(AId);
    StartUserRetrieve(ABroker, AStatus, &user);
}

void StartUserDelete(TBroker *ABroker, const std::shared_ptr<TUserStatus> &AStatus, const TUser *AUser)
{
    AssertBrokerStart(ABroker, AStatus.get());
    AssertGiven(AUser, "Empty data");
    StartHttpTaskWaiting<TBrokerTaskUserDelete>(ABroker, AStatus, AUser);
}

void StartUsersAdd(TBroker *ABroker, const std::shared_ptr<TUsersStatus> &AStatus, std::int64_t AClientSystemId,
                   const TUsers *AUsers)
{
    AssertBrokerStart(ABroker, AStatus.get());
    AssertGiven(AUsers, "Empty users");
    StartHttpTaskWaiting<TBrokerTaskUsersAdd>(ABroker, AStatus, AClientSystemId, AUsers);
}

void StartUsersRetrieve(TBroker *ABroker, const std::shared_ptr<TUsersStatus> &AStatus, const TFilterUsers *AFilter)
{
    AssertBrokerStart(ABroker, AStatus.get(), AFilter != nullptr);
    StartHttpTaskWaiting<TBrokerTaskUsersRetrieve>(ABroker, AStatus, AFilter);
}

// --- LoadUser -----------------------------------------------------------------------------

std::unique_ptr<TUser> LoadUser(TBrokerHttpThread *AThread, const QString &ALocale, std::int64_t AId)
{
    (void)ALocale; // this path carries no locale
    const std::optional<TJsonValue> data =
        LoadEntityData(AThread, QStringLiteral("/users/#id"), AId, QStringLiteral("LoadUser"));
    if (!data)
        return nullptr;
    auto user = std::make_unique<TUser>();
    ParseUser(*data, user.get());
    return user;
}
