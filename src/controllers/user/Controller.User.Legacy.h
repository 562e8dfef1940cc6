#pragma once
// The older generation of user tasks, still used by the user card, the
// employee card and the new-tenant wizard, declared on the broker-held
// generation of the entity engine (Controller.Broker.Entity.Held.h): they
// report into status objects the broker owns (StatusUserAdd,
// StatusUserUpdate, Users) and read the base URL from the broker each time
// they run. Their requests carry no locale. Each makes one attempt; a failure
// asks for a new sign-in, except when a new tenant's administrator failed to
// register (a sign-up path: nobody is signed in then) or when only reading
// the data of a successful answer failed.
//
// TBroker::StartUserAdd, StartUserUpdate and StartUsersRetrieve start them.
#include "controllers/Controller.Broker.Entity.Held.h"
#include "models/users/Model.User.h"

#include <QByteArray>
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

// Users in the broker: a page merges by id into the broker's Users, which is
// not emptied first (pages accumulate); an add leaves the new id in
// StatusUserAdd, an update the small photo address in StatusUserUpdate; the
// photos of what came back are fetched into the download cache.
struct TUserHeldEntity : TBrokerEntity<TUser, TUsers>
{
    static constexpr char Name[] = "User";
    static constexpr char Names[] = "Users";
    static constexpr char Path[] = "/users";
    static constexpr char Wrapper[] = "user";
    static constexpr bool IsHeldUnique = true;
    // The user screens keep what an earlier add or update left until the next
    // one succeeds; they read it only after Success, which an add reaches
    // only with the new id.
    static constexpr bool IsHeldClearedAtRun = false;
    static constexpr char HeldListError[] = "Add new user to list failed.";
    using THeldFilter = TUsersRetrieveFilter_OLD;

    static bool Read(TUser &AUser, const TJsonValue &AJson);
    // The create body ("#new#": the tenant and the temporary password) or the update body.
    static QByteArray Body(const TUser &AUser, const QString &AMask);
    static QString HeldAddMask() { return QStringLiteral("#new#"); }
    // "?page=..&count=.." and the filters that are set, free text percent-encoded.
    static QString HeldListQuery(const TUsersRetrieveFilter_OLD &AFilter);

    static TUsers &HeldList(TBroker &ABroker);
    static TStatusUserAdd_OLD &HeldAdd(TBroker &ABroker);
    static TStatusUserUpdate_OLD &HeldUpdate(TBroker &ABroker);
    static void AfterHeld(TBroker &ABroker, const TUser &AUser);
    static void AfterHeld(TBroker &ABroker, const TUsers &APage);
};

// The first administrator of a new tenant, created before anyone signs in.
struct TUserRegistrationHeldEntity : TUserHeldEntity
{
    static constexpr char Path[] = "/sign_up/register_user_admin";
};

using TBrokerTaskUserUpdate_OLD = TBrokerTaskHeldEntityUpdate<TUserHeldEntity>;

class TBrokerTaskRetrieveUsers_OLD : public TBrokerTaskHeldEntitiesRetrieve<TUserHeldEntity>
{
public:
    using TBrokerTaskHeldEntitiesRetrieve::TBrokerTaskHeldEntitiesRetrieve;

    // The list URL: AUrlBase + "/users" + the query.
    static QString ListUrl(const QString &AUrlBase, const TUsersRetrieveFilter_OLD &AFilter);
};
