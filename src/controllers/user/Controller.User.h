#pragma once
// The user operations on the service. Each start routine clears the caller's
// status object, marks it Waiting and queues one task on the HTTP worker;
// the task reports into that status object (see Controller.Broker.Task.Generic.h
// for the outcome table). LoadUser fetches one user synchronously for tasks
// of other areas that need it inside their own run.
//
//   list      GET    /users?locale=..&<filter>  (or the transfer or leader list)
//   fetch     GET    /users/<id>?locale=..
//   delete    DELETE /users/<id>?locale=..&id=<id>[&client_system_id=<cs>]
//   invite    POST   /users/mass_create?locale=..&client_system_id=<cs>
#include "controllers/Controller.Broker.Task.Generic.h"
#include "controllers/user/Controller.User.Json.h"
#include "filters/Filter.Users.h"
#include "models/users/Model.User.h"

#include <cstdint>
#include <memory>

using TUserStatus = TBrokerTaskStatus<TUser>;
using TUsersStatus = TBrokerTaskStatus<TUsers>;

// The URL of the list for the filter: the path of its mode, the locale, then TFilterUsers::Query.
QString UsersRetrieveUrl(const QString &AUrlBase, const QString &ALocale, const TFilterUsers &AFilter);

// One user by the id of the task's copy. The user, the addresses of its
// documents and photos are fetched into the download cache; a reply
// without "data" leaves the status object's user cleared.
class TBrokerTaskUserRetrieve : public TBrokerHttpTaskEntity<TUser>
{
    CORVANTA_BROKER_TASK(TBrokerTaskUserRetrieve)

public:
    using TBrokerHttpTaskEntity::TBrokerHttpTaskEntity;
    TBrokerTaskUserRetrieve(const TBrokerTaskUserRetrieve &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Retrieve the entity failed."); }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;
};

// Deletes the user of the task's copy (its id, in its client system when it has one).
// Its outcome reaches the status object only through its worker: a task run
// without one leaves the status object as the start routine left it.
class TBrokerTaskUserDelete : public TBrokerHttpTaskEntity<TUser>
{
    CORVANTA_BROKER_TASK(TBrokerTaskUserDelete)

public:
    using TBrokerHttpTaskEntity::TBrokerHttpTaskEntity;
    TBrokerTaskUserDelete(const TBrokerTaskUserDelete &ASource) = default;

protected:
    TRemoteData *StatusObject() const override;
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Delete a entity failed."); }
};

// Invites the users of the task's copy (name, phone, e-mail) into a client system.
class TBrokerTaskUsersAdd : public TBrokerHttpTaskEntity<TUsers>
{
    CORVANTA_BROKER_TASK(TBrokerTaskUsersAdd)

public:
    TBrokerTaskUsersAdd(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase, TStatusPtr AStatus,
                        std::int64_t AClientSystemId, const TUsers *AUsers);
    TBrokerTaskUsersAdd(const TBrokerTaskUsersAdd &ASource) = default;

    std::int64_t ClientSystemId() const { return FClientSystemId; }

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Add entities failed."); }

private:
    std::int64_t FClientSystemId;
};

// A page of users for the task's copy of the filter. The page is merged by
// id into the status object's list (users without an id are skipped), and
// the preview photos are fetched into the download cache.
class TBrokerTaskUsersRetrieve : public TBrokerHttpTaskOf<TUsers>
{
    CORVANTA_BROKER_TASK(TBrokerTaskUsersRetrieve)

public:
    TBrokerTaskUsersRetrieve(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                             TStatusPtr AStatus, const TFilterUsers *AFilter);
    TBrokerTaskUsersRetrieve(const TBrokerTaskUsersRetrieve &ASource);

    const TFilterUsers &Filter() const { return FFilter; }

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Retrieve the list failed."); }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;

private:
    TFilterUsers FFilter;
};

// --- Start routines (UI thread) ------------------------------------------------------
// EAssertionFailed "Empty broker", "Empty status", "Empty data", "Empty users"
// or "Empty filter" for a missing argument.

void StartUserRetrieve(TBroker *ABroker, const std::shared_ptr<TUserStatus> &AStatus, const TUser *AUser);
void StartUserRetrieve(TBroker *ABroker, const std::shared_ptr<TUserStatus> &AStatus, std::int64_t AId);
void StartUserDelete(TBroker *ABroker, const std::shared_ptr<TUserStatus> &AStatus, const TUser *AUser);
void StartUsersAdd(TBroker *ABroker, const std::shared_ptr<TUsersStatus> &AStatus, std::int64_t AClientSystemId,
                   const TUsers *AUsers);
void StartUsersRetrieve(TBroker *ABroker, const std::shared_ptr<TUsersStatus> &AStatus, const TFilterUsers *AFilter);

// On the HTTP worker, inside another task: GET /users/<id> with the session
// headers. The user, or null for a negative id, another thread, a refusal
// or an unreadable reply (failures logged as "[LoadUser] exception: ...").
std::unique_ptr<TUser> LoadUser(TBrokerHttpThread *AThread, const QString &ALocale, std::int64_t AId);
