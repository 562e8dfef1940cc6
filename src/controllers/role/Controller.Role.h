#pragma once
// Roles on the service: the role JSON and the role operations.
//
// The current operations report into a status object the calling screen
// owns (TBrokerTaskStatus<TRole> or <TRoles>); the older two report into the
// broker's shared holders TBroker::Role and TBroker::Roles and are queued by
// TBroker::StartRoleRetrieve and TBroker::StartRolesRetrieve. Every operation
// makes one attempt; a failed one asks for a new sign-in, except when the
// service said success but its data could not be read.
//
//   role    GET    "/roles/<id>?client_system_id=<id>"
//   list    GET    "/roles?filter_client_system_id=<id>&page=<n>&count=<n>" + filters, paged
//   add     POST   "/roles"              body {"role": MakeRoleJson(role)}
//   update  PUT    "/roles/<id>"         the same body
//   delete  DELETE "/roles/<id>?client_system_id=<id>"
#include "controllers/Controller.Broker.Task.Generic.h"
#include "core/Core.Json.h"
#include "filters/Filter.Roles.h"
#include "models/users/Model.Role.h"

#include <QBuffer>
#include <cstdint>
#include <memory>

class TBroker;

// --- Role JSON ----------------------------------------------------------------------

// Clears ARole and reads it from a role object. The rights hold every
// registered section in registry order with the levels "screen" grants; a
// value that is no object leaves the role cleared with no rights. False
// only for a null ARole.
bool ParseRole(const TJsonValue &AValue, TRole *ARole);
// Copies the registry into ARights and sets the levels from the "accesses"
// of a "screen" object (unknown sections are skipped; the last mention wins).
void ParseRoleRights(const TJsonValue &AScreen, TRoleRights *ARights);
// The role as the service takes it: client system, name, flags and, when the
// role has rights, "screen". Normalises the levels of ARole's rights in place
// first. An empty object for a null ARole.
TJsonValue MakeRoleJson(TRole *ARole);
// Replaces the content of AStream with {"role": MakeRoleJson(ARole)} and
// opens it for reading from the start. A failure is logged and leaves the
// stream as it was.
void MakeRoleBody(TRole *ARole, QBuffer &AStream);

// --- Current operations -------------------------------------------------------------

using TRoleStatusPtr = std::shared_ptr<TBrokerTaskStatus<TRole>>;
using TRolesStatusPtr = std::shared_ptr<TBrokerTaskStatus<TRoles>>;

// The entity operations: each works on its own copy of the role.
class TBrokerTaskRoleEntity : public TBrokerHttpTaskEntity<TRole>
{
public:
    using TBrokerHttpTaskEntity<TRole>::TBrokerHttpTaskEntity;

protected:
    TBrokerTaskRoleEntity(const TBrokerTaskRoleEntity &ASource) = default;

    // "/roles/<id>?client_system_id=<id>" (an id below 0 is empty).
    QString ItemUrl() const;
    // The body of POST and PUT.
    TBrokerHttpRequest JsonRequest(TBrokerHttpVerb AVerb, const QString &AUrl) const;
    // A "data" the answer carries is read into the status object's role.
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;
};

class TBrokerTaskRoleAdd : public TBrokerTaskRoleEntity
{
    CORVANTA_BROKER_TASK(TBrokerTaskRoleAdd)

public:
    using TBrokerTaskRoleEntity::TBrokerTaskRoleEntity;
    TBrokerTaskRoleAdd(const TBrokerTaskRoleAdd &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Add a entity failed."); }
};

// Only the outcome is reported; the status object's role stays cleared.
class TBrokerTaskRoleDelete : public TBrokerTaskRoleEntity
{
    CORVANTA_BROKER_TASK(TBrokerTaskRoleDelete)

public:
    using TBrokerTaskRoleEntity::TBrokerTaskRoleEntity;
    TBrokerTaskRoleDelete(const TBrokerTaskRoleDelete &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Delete a entity failed."); }
    void TakeOver(const TJsonValue &, const TBrokerHttpReply &) override {}
};

// The role with the Id (and ClientSystemId) of the task's copy.
class TBrokerTaskRoleRetrieve : public TBrokerTaskRoleEntity
{
    CORVANTA_BROKER_TASK(TBrokerTaskRoleRetrieve)

public:
    using TBrokerTaskRoleEntity::TBrokerTaskRoleEntity;
    TBrokerTaskRoleRetrieve(const TBrokerTaskRoleRetrieve &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Retrieve a entity failed."); }
};

class TBrokerTaskRoleUpdate : public TBrokerTaskRoleEntity
{
    CORVANTA_BROKER_TASK(TBrokerTaskRoleUpdate)

public:
    using TBrokerTaskRoleEntity::TBrokerTaskRoleEntity;
    TBrokerTaskRoleUpdate(const TBrokerTaskRoleUpdate &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Update a entity failed."); }
};

// A page of the roles list, merged by id into the status object's list.
class TBrokerTaskRolesRetrieve : public TBrokerHttpTaskOf<TRoles>
{
    CORVANTA_BROKER_TASK(TBrokerTaskRolesRetrieve)

public:
    TBrokerTaskRolesRetrieve(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                             TRolesStatusPtr AStatus, const TFilterRoles *AFilter);
    TBrokerTaskRolesRetrieve(const TBrokerTaskRolesRetrieve &ASource);

    const TFilterRoles &Filter() const { return FFilter; }
    // The request URL: the base, "/roles?" and the filter's query.
    QString Url() const;

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Retrieve the list failed."); }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;

private:
    TFilterRoles FFilter;
};

// Start routines (UI thread): check the broker, the status object and the
// role or filter (EAssertionFailed "Empty broker", "Empty status", "Empty
// data", "Empty filter"), clear the status object and queue the operation on
// the HTTP worker, neither unique nor out of turn.
void StartRoleAdd(TBroker *ABroker, const TRoleStatusPtr &AStatus, const TRole *ARole);
void StartRoleDelete(TBroker *ABroker, const TRoleStatusPtr &AStatus, const TRole *ARole);
void StartRoleRetrieve(TBroker *ABroker, const TRoleStatusPtr &AStatus, const TRole *ARole);
void StartRoleUpdate(TBroker *ABroker, const TRoleStatusPtr &AStatus, const TRole *ARole);
void StartRolesRetrieve(TBroker *ABroker, const TRolesStatusPtr &AStatus, const TFilterRoles *AFilter);

// --- Older operations (into the broker's holders) -------------------------------------

// The older tasks read the broker's base URL when they run.
class TBrokerTaskRoleRetrieve_OLD : public TBrokerHttpRunTask
{
    CORVANTA_BROKER_TASK(TBrokerTaskRoleRetrieve_OLD)

public:
    TBrokerTaskRoleRetrieve_OLD(TBrokerThread *AOwner, const QString &ALocale, std::int64_t ARoleId);
    TBrokerTaskRoleRetrieve_OLD(const TBrokerTaskRoleRetrieve_OLD &ASource) = default;

    std::int64_t RoleId() const { return FRoleId; }

protected:
    // The broker's Role.
    TRemoteData *StatusObject() const override;
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Retrieve a entity failed."); }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;

private:
    std::int64_t FRoleId;
};

// The arguments of the older list retrieval.
struct TRolesRetrieveArgs
{
    std::int64_t ClientSystemId = -1;
    std::int32_t Page = 1;
    std::int32_t Count = 50;
    QString NumberFilter;
    QString TitleFilter;
    QString AuthorFilter;
    bool VisibleFilter = false;
    bool IsSortByNumber = false;
    bool IsSortByTitle = false;
    bool IsSortByAuthor = false;
    bool IsSortAsc = true;
};

class TBrokerTaskRolesRetrieve_OLD : public TBrokerHttpRunTask
{
    CORVANTA_BROKER_TASK(TBrokerTaskRolesRetrieve_OLD)

public:
    TBrokerTaskRolesRetrieve_OLD(TBrokerThread *AOwner, const QString &ALocale, const TRolesRetrieveArgs &AArgs);
    TBrokerTaskRolesRetrieve_OLD(const TBrokerTaskRolesRetrieve_OLD &ASource) = default;

    const TRolesRetrieveArgs &Args() const { return FArgs; }
    // The request URL after the base URL.
    QString Path() const;

protected:
    // The broker's Roles (never cleared here: the picker clears it before asking).
    TRemoteData *StatusObject() const override;
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Retrieve the list failed."); }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;

private:
    TRolesRetrieveArgs FArgs;
};
