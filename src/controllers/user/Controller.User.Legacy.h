#pragma once
// The older generation of user tasks, still used by the user card, the
// employee card and the new-tenant wizard: they report into status objects
// the broker owns (StatusUserAdd, StatusUserUpdate, Users) and read the base
// URL from the broker each time they run. Their requests carry no locale.
// Each makes one attempt; a failure asks for a new sign-in, except when a new
// tenant's administrator failed to register (nobody is signed in then) or
// when only reading the data of a successful answer failed.
//
// TBroker::StartUserAdd, StartUserUpdate and StartUsersRetrieve start them.
#include "controllers/Controller.Broker.Task.Generic.h"
#include "models/users/Model.User.h"

#include <QString>
#include <cstdint>

// The values of an older users list request.
struct TUsersRetrieveFilter_OLD
{
    std::int64_t ClientSystemId = -1;
    int Page = 1;
    int Count = 50;
    bool IsDismissFilter = false;
    bool IsUnaccreditedFilter = false;
    // Not sent: the service has no such filters.
    bool IsPeoplesFilter = false;
    bool IsCompaniesFilter = false;
    QString FioFilter;
    QString RoleFilter;
    QString JobFilter;
    QString StructureFilter;
    QString CompanyFilter;
    QString SortDbField;
    bool IsSortAsc = true;
};

// Creates a user ("/users"), or with AIsRegistration the first administrator
// of a new tenant ("/sign_up/register_user_admin"); the new id goes into the
// broker's StatusUserAdd.
class TBrokerTaskUserAdd_OLD : public TBrokerHttpBrokerTask
{
public:
    // Named in log lines and errors without the generation suffix.
    static QString StaticClassName() { return QStringLiteral("TBrokerTaskUserAdd"); }
    QString ClassName() const override { return StaticClassName(); }
    std::unique_ptr<TBrokerTask> TaskClone() const override { return std::make_unique<TBrokerTaskUserAdd_OLD>(*this); }

    TBrokerTaskUserAdd_OLD(TBrokerThread *AOwner, const QString &ALocale, const TUser &AUser, bool AIsRegistration);
    TBrokerTaskUserAdd_OLD(const TBrokerTaskUserAdd_OLD &ASource);

protected:
    TRemoteData *StatusObject() const override;
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Add a entity failed."); }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;
    void AfterFailure() override;

private:
    TUser FUser;
    bool FIsRegistration;
};

// Saves a user (PUT "/users/<id>"); the small photo address of the answer
// goes into the broker's StatusUserUpdate.
class TBrokerTaskUserUpdate_OLD : public TBrokerHttpBrokerTask
{
public:
    static QString StaticClassName() { return QStringLiteral("TBrokerTaskUserUpdate"); }
    QString ClassName() const override { return StaticClassName(); }
    std::unique_ptr<TBrokerTask> TaskClone() const override
    {
        return std::make_unique<TBrokerTaskUserUpdate_OLD>(*this);
    }

    TBrokerTaskUserUpdate_OLD(TBrokerThread *AOwner, const QString &ALocale, const TUser &AUser);
    TBrokerTaskUserUpdate_OLD(const TBrokerTaskUserUpdate_OLD &ASource);

protected:
    TRemoteData *StatusObject() const override;
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Update a entity failed."); }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;

private:
    TUser FUser;
};

// A page of users merged by id into the broker's Users, which is not emptied
// first: pages accumulate.
class TBrokerTaskRetrieveUsers_OLD : public TBrokerHttpBrokerTask
{
public:
    static QString StaticClassName() { return QStringLiteral("TBrokerTaskRetrieveUsers"); }
    QString ClassName() const override { return StaticClassName(); }
    std::unique_ptr<TBrokerTask> TaskClone() const override
    {
        return std::make_unique<TBrokerTaskRetrieveUsers_OLD>(*this);
    }

    TBrokerTaskRetrieveUsers_OLD(TBrokerThread *AOwner, const QString &ALocale,
                                 const TUsersRetrieveFilter_OLD &AFilter);
    TBrokerTaskRetrieveUsers_OLD(const TBrokerTaskRetrieveUsers_OLD &ASource) = default;

    // The list URL: AUrlBase + "/users?page=..&count=.." and the filters that
    // are set, free text percent-encoded.
    static QString ListUrl(const QString &AUrlBase, const TUsersRetrieveFilter_OLD &AFilter);

protected:
    TRemoteData *StatusObject() const override;
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Retrieve the list failed."); }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;

private:
    TUsersRetrieveFilter_OLD FFilter;
};

