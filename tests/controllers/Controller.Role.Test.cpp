// The role JSON reader and writer on a small registry, and the role
// operations against the stand-in: their requests, results and outcomes.
#include "support/JsonHelpers.h"
#include "controllers/role/Controller.Role.h"
#include "core/Core.Common.Json.h"
#include "fake_service/FakeService.Roles.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

// "projects" offers all five levels, "roles" data access and view, "cities"
// is special.
void RegisterSmallRegistry()
{
    TRoleRightsManager::Free();
    TRoleRight *projects = TRoleRightsManager::Register(QStringLiteral("projects"), TRoleGroup::Projects);
    for (auto setter : {&TRoleRight::SetIsDataAccessVisible, &TRoleRight::SetIsViewVisible,
                        &TRoleRight::SetIsFullViewVisible, &TRoleRight::SetIsExtendedVisible,
                        &TRoleRight::SetIsAdminVisible})
        (projects->*setter)(true);
    TRoleRight *roles = TRoleRightsManager::Register(QStringLiteral("roles"), TRoleGroup::Administration);
    roles->SetIsDataAccessVisible(true);
    roles->SetIsViewVisible(true);
    TRoleRightsManager::Register(QStringLiteral("cities"), TRoleGroup::Administration)->SetIsSpecial(true);
}

// "key:DVFEA" per right with its levels as the getters read them.
QString RightsText(const TRoleRights &ARights)
{
    QStringList parts;
    for (const TRoleRight *right : ARights.ToArray()) {
        QString levels;
        levels += right->IsDataAccess() ? u'D' : u'-';
        levels += right->IsView() ? u'V' : u'-';
        levels += right->IsFullView() ? u'F' : u'-';
        levels += right->IsExtended() ? u'E' : u'-';
        levels += right->IsAdmin() ? u'A' : u'-';
        parts << right->Id() + u':' + levels;
    }
    return parts.join(u' ');
}

class RoleJson : public ::testing::Test
{
protected:
    void SetUp() override { RegisterSmallRegistry(); }
    void TearDown() override { TRoleRightsManager::Free(); }
};

TEST_F(RoleJson, ReaderFillsDefaultsAndAlwaysCarriesTheWholeRegistry)
{
    struct TCase
    {
        const char *Json;
        std::int64_t Id;
        std::int64_t ClientSystemId;
        QString Title;
        QString Author;
    } cases[] = {
        {R"({"id":7})", 7, -1, "", ""},
        {R"({"id":"7","client_system_id":null,"name":"Менеджер"})", 7, -1, "Менеджер", ""},
        {R"({"id":null,"client_system_id":"3","creator":{"surname":"Иванов","name":"Иван"}})", -1, 3, "",
         "Иванов Иван"},
        {R"({"id":7.5,"creator":{"name":"Иван"}})", -1, -1, "", "Иван"},
        {R"({"creator":{"surname":"Иванов","name":"Иван","patronymic":"Ильич"}})", -1, -1, "", "Иванов Иван Ильич"},
        {R"({"creator":"Иванов"})", -1, -1, "", ""},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Json);
        TRole role;
        role.SetTitle("stale");
        ASSERT_TRUE(ParseRole(Json(c.Json), &role));
        EXPECT_EQ(role.Id(), c.Id);
        EXPECT_EQ(role.ClientSystemId(), c.ClientSystemId);
        EXPECT_EQ(role.Number(), -1);
        EXPECT_EQ(role.AuthorId(), -1);
        EXPECT_EQ(role.Title(), c.Title);
        EXPECT_EQ(role.Author(), c.Author);
        EXPECT_FALSE(role.IsDefault() || role.Visible() || role.IsAdmin());
        EXPECT_EQ(RightsText(role.Rights()), "projects:----- roles:----- cities:DVFEA");
        EXPECT_EQ(role.Rights().GetItem(1).Group(), TRoleGroup::Administration);
    }

    TRole role;
    role.SetId(4);
    ASSERT_TRUE(ParseRole(Json(R"([{"id":4}])"), &role));
    EXPECT_EQ(role.Id(), -1);
    EXPECT_EQ(role.Rights().Count(), 0);
    EXPECT_FALSE(ParseRole(Json("{}"), nullptr));
}

TEST_F(RoleJson, AccessesSetTheLevelsOfKnownSectionsAndNormaliseThem)
{
    TRole role;
    ASSERT_TRUE(ParseRole(Json(R"({"id":1,"is_admin":true,"screen":{"accesses":[
        {"name":"unknown","standart":true,"visible":true},
        {"name":" projects ","standart":true,"visible":true,"full_view":false,"extended":true,"admin":null},
        "not an object",
        {"name":"roles","standart":false,"visible":true,"admin":false},
        {"name":"","visible":true},
        {"name":"Cities","standart":false},
        {"name":"PROJECTS","visible":true,"admin":true}
    ]}})"),
                          &role));
    EXPECT_TRUE(role.IsAdmin());
    // roles offers only data access and view: its upper levels follow view;
    // the later "PROJECTS" replaces the first mention.
    EXPECT_EQ(RightsText(role.Rights()), "projects:-V--A roles:-VFEA cities:DVFEA");
    EXPECT_TRUE(role.Rights().GetItem(2).IsSpecial());

    ParseRoleRights(Json(R"({"accesses":{"name":"projects"}})"), &role.Rights());
    EXPECT_EQ(RightsText(role.Rights()), "projects:----- roles:----- cities:DVFEA");
}

TEST_F(RoleJson, WriterSendsNullsForUnsetValuesAndTheNormalisedRights)
{
    TRole role;
    EXPECT_EQ(MakeRoleJson(&role).ToJson(),
              R"({"client_system_id":null,"name":null,"is_default":false,"visible":false})");
    EXPECT_EQ(MakeRoleJson(nullptr).ToJson(), "{}");

    ASSERT_TRUE(ParseRole(Json(R"({"id":5,"client_system_id":3,"number":2,"name":"Роль \"А\"","is_default":true,
        "visible":true,"is_admin":true,"creator_id":8,
        "screen":{"accesses":[{"name":"projects","standart":true,"extended":true}]}})"),
                          &role));
    role.Rights().GetItemById("roles")->SetIsView(true); // as an editor would, without the upper levels
    EXPECT_EQ(MakeRoleJson(&role).ToJson(),
              QByteArray(R"({"client_system_id":3,"name":"Роль \"А\"","is_default":true,"visible":true,)"
                         R"("screen":{"accesses":[)"
                         R"({"name":"projects","standart":true,"visible":false,"full_view":false,"extended":true,"admin":false},)"
                         R"({"name":"roles","standart":false,"visible":true,"full_view":true,"extended":true,"admin":true},)"
                         R"({"name":"cities","standart":true,"visible":true,"full_view":true,"extended":true,"admin":true}]}})"));
    // Writing normalised the role's own rights.
    EXPECT_EQ(RightsText(role.Rights()), "projects:D--E- roles:-VFEA cities:DVFEA");

    // What is written reads back the same.
    TRole again;
    ASSERT_TRUE(ParseRole(MakeRoleJson(&role), &again));
    EXPECT_EQ(again.ClientSystemId(), 3);
    EXPECT_EQ(again.Title(), role.Title());
    EXPECT_TRUE(again.IsDefault() && again.Visible());
    EXPECT_EQ(again.Id(), -1); // the id travels in the path
    EXPECT_EQ(RightsText(again.Rights()), RightsText(role.Rights()));
}

TEST_F(RoleJson, BodyReplacesTheStreamAndRewindsIt)
{
    TRole role;
    role.SetTitle("Новая");
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    stream.write("left over from before, longer than the body will be ....................................");
    MakeRoleBody(&role, stream);
    EXPECT_EQ(stream.pos(), 0);
    const TJsonValue body = Json(stream.readAll().constData());
    ASSERT_EQ(body.Count(), 1);
    EXPECT_EQ(body.Members()[0].Key, "role");
    EXPECT_EQ(SafeJsonString(body[u"role"], u"name"), "Новая");
    EXPECT_FALSE(body[u"role"].Contains(u"screen"));
}

// --- Operations against the stand-in -----------------------------------------------------

class RoleTasks : public BrokerServiceFixture
{
protected:
    RoleTasks()
    {
        RegisterSmallRegistry();
        AddFakeRoles(Service);
    }
    ~RoleTasks() override { TRoleRightsManager::Free(); }

    template <class TTask>
    std::unique_ptr<TTask> RoleTask(const TRoleStatusPtr &AStatus, const TRole &ARole)
    {
        return std::make_unique<TTask>(Broker.HttpThread(), Broker.Locale(), Broker.BaseUrl(), AStatus, &ARole);
    }
    std::unique_ptr<TBrokerTaskRolesRetrieve> RolesTask(const TRolesStatusPtr &AStatus, const TFilterRoles &AFilter)
    {
        return std::make_unique<TBrokerTaskRolesRetrieve>(Broker.HttpThread(), Broker.Locale(), Broker.BaseUrl(),
                                                          AStatus, &AFilter);
    }
    // Path and query of the last request the stand-in saw.
    QString LastRequest() const
    {
        const auto journal = Service.Journal();
        if (journal.empty())
            return {};
        const FakeJournalEntry &last = journal.back();
        return Text(last.Method + ' ' + last.Path + (last.QueryString.empty() ? "" : '?' + last.QueryString));
    }
};

TEST_F(RoleTasks, ListQueryFollowsTheFilter)
{
    const QString shortSchema = "&response_schema=" + PercentEncode(R"({"only":["id","name","visible"]})");
    const QString longSchema =
        "&response_schema="
        + PercentEncode(R"({"only":["id","client_system_id","number","name","is_default","visible","creator_id"],)"
                        R"("include":{"creator":{"only":["surname","name","patronymic"]}}})");
    struct TCase
    {
        const char *Name;
        std::function<void(TFilterRoles &)> Set;
        QString Query;
    } cases[] = {
        {"cleared", [](TFilterRoles &) {},
         "filter_client_system_id=&page=1&count=50" + shortSchema + "&order_by=number&sort_direction=ASC"},
        {"full list, trimmed texts, by title descending",
         [](TFilterRoles &F) {
             F.SetResponse(TFilterResponseRoles::List);
             F.SetClientSystemId(7);
             F.SetPage(2);
             F.SetCount(10);
             F.SetTitle("  Ме&неджер ");
             F.SetAuthor("   ");
             F.SetNumber(" 12");
             F.SetVisible(true);
             F.SetIsSortByNumber(false);
             F.SetIsSortByTitle(true);
             F.SetIsSortByAuthor(true);
             F.SetIsSortAsc(false);
         },
         "filter_client_system_id=7&page=2&count=10" + longSchema
             + "&filter_number=12&filter_name=Ме%26неджер&filter_visible=true&order_by=name&sort_direction=DESC"},
        {"by author, no sort flag after it",
         [](TFilterRoles &F) {
             F.SetIsSortByNumber(false);
             F.SetIsSortByAuthor(true);
             F.SetAuthor("Иванов И");
         },
         "filter_client_system_id=&page=1&count=50" + shortSchema
             + "&filter_creator_fio=Иванов%20И&order_by=fio_creator&sort_direction=ASC"},
        {"no sort", [](TFilterRoles &F) { F.SetIsSortByNumber(false); },
         "filter_client_system_id=&page=1&count=50" + shortSchema},
    };
    const auto status = std::make_shared<TBrokerTaskStatus<TRoles>>();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TFilterRoles filter;
        c.Set(filter);
        EXPECT_EQ(RolesTask(status, filter)->Url(), Broker.BaseUrl() + "/roles?" + c.Query);
    }

    TRolesRetrieveArgs args;
    EXPECT_EQ(TBrokerTaskRolesRetrieve_OLD(nullptr, "ru", args).Path(),
              "/roles?filter_client_system=&page=1&count=50");
    args = {7, 3, 20, " Ном ", "Имя", "", true, false, false, true, false};
    EXPECT_EQ(TBrokerTaskRolesRetrieve_OLD(nullptr, "ru", args).Path(),
              "/roles?filter_client_system=7&page=3&count=20&filter_number=%20Ном%20&filter_name=Имя"
              "&filter_visible=true&order_by=fio_creator&sort_direction=DESC");

    // The filter reaches the stand-in intact.
    TFilterRoles filter;
    filter.SetTitle("a&b=c");
    Run(RolesTask(status, filter));
    const auto sent = Service.Requests("GET", "/roles");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param("filter_name"), "a&b=c");
    EXPECT_FALSE(sent[0].HasParam("b"));
    EXPECT_EQ(status->State(), TDataState::Success);
}

TEST_F(RoleTasks, EveryOperationSendsItsRequestAndReportsItsResult)
{
    const std::int64_t id = Service.AddRecord(
        "/roles", R"({"id":15,"client_system_id":7,"name":"Менеджер","visible":true,
                     "screen":{"accesses":[{"name":"projects","standart":true,"visible":true,"admin":true}]}})");
    ASSERT_EQ(id, 15);
    TRole existing;
    existing.SetId(15);
    TRole fresh;
    fresh.SetClientSystemId(7);
    fresh.SetTitle("Бухгалтер");
    fresh.SetRights(TRoleRightsManager::GetRights());
    fresh.Rights().GetItemById("roles")->SetIsView(true);

    const auto status = std::make_shared<TBrokerTaskStatus<TRole>>();
    Run(RoleTask<TBrokerTaskRoleRetrieve>(status, existing));
    EXPECT_EQ(LastRequest(), "GET /roles/15?client_system_id=");
    EXPECT_EQ(status->State(), TDataState::Success);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(status->Entity().Title(), "Менеджер");
    EXPECT_EQ(RightsText(status->Entity().Rights()), "projects:DV--A roles:----- cities:DVFEA");

    status->Clear();
    Run(RoleTask<TBrokerTaskRoleAdd>(status, fresh));
    const auto added = Service.Requests("POST", "/roles");
    ASSERT_EQ(added.size(), 1u);
    const TJsonValue body = Json(added[0].Body.c_str());
    EXPECT_EQ(SafeJsonString(body[u"role"], u"name"), "Бухгалтер");
    EXPECT_EQ(body[u"role"][u"screen"][u"accesses"].Count(), 3);
    EXPECT_EQ(added[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(status->State(), TDataState::Success);
    const std::int64_t newId = status->Entity().Id();
    EXPECT_GT(newId, 15);
    EXPECT_TRUE(status->Entity().Rights().GetIsView("roles"));

    TRole changed;
    changed.Assign(&status->Entity());
    changed.SetTitle("Главный бухгалтер");
    Run(RoleTask<TBrokerTaskRoleUpdate>(status, changed));
    EXPECT_EQ(LastRequest(), QStringLiteral("PUT /roles/%1").arg(newId));
    EXPECT_EQ(status->State(), TDataState::Success);
    EXPECT_EQ(status->Entity().Title(), "Главный бухгалтер");

    changed.SetClientSystemId(7);
    status->Clear(); // as the start routine does
    Run(RoleTask<TBrokerTaskRoleDelete>(status, changed));
    EXPECT_EQ(LastRequest(), QStringLiteral("DELETE /roles/%1?client_system_id=7").arg(newId));
    EXPECT_EQ(status->State(), TDataState::Success);
    EXPECT_EQ(status->Entity().Id(), -1);
    EXPECT_EQ(Service.Records("/roles").size(), 1u);
    EXPECT_EQ(QueuedSignIns(), 0);
}

TEST_F(RoleTasks, OutcomesOfRefusalsAndOddAnswers)
{
    TRole role;
    role.SetId(15);
    const auto status = std::make_shared<TBrokerTaskStatus<TRole>>();
    struct TCase
    {
        const char *Name;
        FakeFault Fault;
        TDataState State;
        TRemoteDataState Remote;
        QString Error;
        int SignIns;
    } cases[] = {
        {"success in capitals, no data", Answer(200, R"({"success":"TRUE"})"), TDataState::Success,
         TRemoteDataState::Success, "", 0},
        {"refused", Answer(403, R"({"success":false})"), TDataState::Failed, TRemoteDataState::Success, "403", 1},
        {"not JSON", FakeFault::MalformedJson(), TDataState::Failed, TRemoteDataState::ParseFailed, "", 1},
        {"dropped", FakeFault::Drop(), TDataState::Failed, TRemoteDataState::ParseFailed, "", 1},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Service.ClearFaults();
        Service.AddFault("GET", "/roles/*", c.Fault);
        ClearHttpQueue();
        status->SetEntity(&role);
        Run(RoleTask<TBrokerTaskRoleRetrieve>(status, role));
        EXPECT_EQ(status->State(), c.State);
        EXPECT_EQ(status->RemoteState(), c.Remote);
        EXPECT_EQ(status->RemoteError(), c.Error);
        EXPECT_EQ(status->Entity().Id(), 15); // nothing read: the status object keeps its role
        EXPECT_EQ(QueuedSignIns(), c.SignIns);
    }
}

TEST_F(RoleTasks, ListPagesMergeByIdAndSkipRolesWithoutId)
{
    for (int i = 1; i <= 3; ++i)
        Service.AddRecord("/roles", QStringLiteral(R"({"id":%1,"client_system_id":7,"name":"Роль %1"})")
                                        .arg(i)
                                        .toStdString());
    Service.AddRecord("/roles", R"({"id":4,"client_system_id":8,"name":"Чужая"})");
    const auto status = std::make_shared<TBrokerTaskStatus<TRoles>>();
    TFilterRoles filter;
    filter.SetClientSystemId(7);
    filter.SetCount(2);
    Run(RolesTask(status, filter));
    ASSERT_EQ(status->State(), TDataState::Success);
    ASSERT_EQ(status->Entity().Count(), 2);
    EXPECT_EQ(status->Entity().TotalPages(), 2);
    EXPECT_EQ(status->Entity().CurrentPage(), 1);

    // The next page joins the list; a role seen again replaces its copy.
    Service.AddFault("GET", "/roles",
                     Answer(200, R"({"success":true,"data":[{"name":"без id"},{"id":2,"name":"Роль 2, новая"},)"
                                 R"({"id":3,"name":"Роль 3"}]})",
                            {{"Total-Pages", "2"}, {"Current-Page", "2"}}),
                     1);
    filter.SetPage(2);
    Run(RolesTask(status, filter));
    ASSERT_EQ(status->State(), TDataState::Success);
    QStringList titles;
    for (const TRole *role : status->Entity().ToArray())
        titles << role->Title();
    EXPECT_EQ(titles.join(u'|'), "Роль 1|Роль 2, новая|Роль 3");
    EXPECT_EQ(status->Entity().CurrentPage(), 2);
    EXPECT_EQ(RightsText(status->Entity().GetItem(2).Rights()), "projects:----- roles:----- cities:DVFEA");

    // An empty answer leaves an empty list without pages.
    const auto empty = std::make_shared<TBrokerTaskStatus<TRoles>>();
    filter.SetClientSystemId(99);
    Run(RolesTask(empty, filter));
    EXPECT_EQ(empty->State(), TDataState::Success);
    EXPECT_EQ(empty->Entity().Count(), 0);
    EXPECT_EQ(empty->Entity().TotalPages(), 0);
}

TEST_F(RoleTasks, StartRoutinesCheckTheirArgumentsAndClearTheStatus)
{
    const auto status = std::make_shared<TBrokerTaskStatus<TRole>>();
    TRole role;
    role.SetId(3);
    ExpectAssertion([&] { StartRoleRetrieve(nullptr, status, &role); }, "Empty broker");
    ExpectAssertion([&] { StartRoleRetrieve(&Broker, nullptr, &role); }, "Empty status");
    ExpectAssertion([&] { StartRoleUpdate(&Broker, status, nullptr); }, "Empty data");
    ExpectAssertion([&] { StartRolesRetrieve(&Broker, std::make_shared<TBrokerTaskStatus<TRoles>>(), nullptr); },
                 "Empty filter");
    EXPECT_EQ(Broker.TaskCount(), 0);

    status->SetState(TDataState::Failed);
    status->SetEntity(&role);
    StartRoleDelete(&Broker, status, &role);
    EXPECT_EQ(status->State(), TDataState::Idle);
    EXPECT_EQ(status->Entity().Id(), -1);
    ASSERT_EQ(Broker.TaskCount(), 1);
    TLockScope lock(*Broker.HttpThread());
    EXPECT_NE(dynamic_cast<TBrokerTaskRoleDelete *>(&Broker.HttpThread()->Tasks().GetItem(0)), nullptr);
}

TEST_F(RoleTasks, OlderRetrievalsFillTheBrokersHolders)
{
    Service.AddRecord("/roles", R"({"id":1,"client_system_id":7,"name":"Первая","number":1})");
    Service.AddRecord("/roles", R"({"id":2,"client_system_id":7,"name":"Вторая","number":2})");
    StartAndSignIn();

    TRole kept;
    kept.SetId(2);
    kept.SetTitle("уже в списке");
    Broker.Roles().Add(&kept);
    Broker.StartRolesRetrieve(7, 1, 50, "", "", "", false, true, false, false, true);
    ASSERT_TRUE(WaitDone(Broker.Roles()));
    EXPECT_EQ(Broker.Roles().State(), TDataState::Success);
    ASSERT_EQ(Broker.Roles().Count(), 2); // merged into what was there
    EXPECT_EQ(Broker.Roles().GetItem(0).Title(), "Вторая");
    EXPECT_EQ(Broker.Roles().GetItem(1).Title(), "Первая");
    EXPECT_EQ(Service.Requests("GET", "/roles")[0].QueryString,
              "filter_client_system=7&page=1&count=50&order_by=number&sort_direction=ASC");

    Broker.StartRoleRetrieve(2);
    ASSERT_TRUE(WaitDone(Broker.Role()));
    EXPECT_EQ(Broker.Role().State(), TDataState::Success);
    EXPECT_EQ(Broker.Role().Title(), "Вторая");
    EXPECT_EQ(Broker.Role().Rights().Count(), 3);

    Service.AddFault("GET", "/roles/*", Answer(404, R"({"success":false})"), 1);
    Broker.StartRoleRetrieve(9);
    ASSERT_TRUE(WaitDone(Broker.Role()));
    EXPECT_EQ(Broker.Role().State(), TDataState::Failed);
    EXPECT_EQ(Broker.Role().RemoteError(), "404");
    EXPECT_EQ(Broker.Role().Title(), "Вторая"); // a failure keeps what the holder had
}

} // namespace
