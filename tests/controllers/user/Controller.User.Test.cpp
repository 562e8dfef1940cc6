// The user operations against the stand-in: the query of every list mode,
// each task's request and result, the merge of a page by id, refusals, and
// the synchronous fetch other tasks use.
#include "controllers/user/Controller.User.h"
#include "fake_service/FakeService.Users.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

class UserTasks : public BrokerServiceFixture
{
protected:
    UserTasks()
    {
        AddUserEndpoints(Service);
        Broker.SetLocale("ru");
    }

    std::unique_ptr<TBrokerTaskUsersRetrieve> ListTask(const TFilterUsers &AFilter)
    {
        return std::make_unique<TBrokerTaskUsersRetrieve>(Broker.HttpThread(), "ru", Broker.BaseUrl(), Users,
                                                          &AFilter);
    }
    template <class TTask>
    std::unique_ptr<TTask> UserTask(const TUser &AUser)
    {
        return std::make_unique<TTask>(Broker.HttpThread(), "ru", Broker.BaseUrl(), User, &AUser);
    }
    // "METHOD /path?query" of the last request.
    std::string Sent() const
    {
        const auto journal = Service.Journal();
        return journal.empty() ? std::string()
                               : journal.back().Method + ' ' + journal.back().Path + '?' + journal.back().QueryString;
    }

    std::shared_ptr<TUsersStatus> Users = std::make_shared<TUsersStatus>();
    std::shared_ptr<TUserStatus> User = std::make_shared<TUserStatus>();
};

std::unique_ptr<TUser> UserWithId(std::int64_t AId, std::int64_t AClientSystemId = -1)
{
    auto user = std::make_unique<TUser>();
    user->SetId(AId);
    user->SetClientSystemId(AClientSystemId);
    return user;
}

} // namespace

TEST(UsersQuery, FollowsModeFiltersAndSortKey)
{
    struct TCase
    {
        const char *Name;
        std::function<void(TFilterUsers &)> Set;
        QString Expected;
    } cases[] = {
        {"cleared", [](TFilterUsers &) {}, "/users?locale=ru&page=1&count=50&order_by=fio&sort_direction=ASC"},
        {"whole list of a client system",
         [](TFilterUsers &F) {
             F.SetIsPages(false);
             F.SetClientSystemId(7);
         },
         "/users?locale=ru&filter_client_system=7&skip_pagination=true&order_by=fio&sort_direction=ASC"},
        {"name trimmed and encoded", [](TFilterUsers &F) { F.SetTitle(" a b ") ; },
         "/users?locale=ru&page=1&count=50&filter_fio=a%20b&order_by=fio&sort_direction=ASC"},
        {"every filter in order, free text cannot add parameters",
         [](TFilterUsers &F) {
             F.SetPage(3);
             F.SetCount(25);
             F.SetProjectId(9);
             F.SetId("12");
             F.SetTitle("Иван");
             F.SetIsDismissed(true);
             F.SetEmail("a+b@c.test");
             F.SetPhone("+7 900");
             F.SetRole("x&order_by=id");
             F.SetJob("#1");
             F.SetStructure("a/b");
             F.SetCompany("=");
             F.SetIsSortAsc(false);
         },
         "/users?locale=ru&page=3&count=25&filter_project_id=9&filter_id=12&filter_fio=Иван&filter_dismiss=true"
         "&filter_email=a%2bb%40c.test&filter_phone=%2b7%20900&filter_role=x%26order_by%3did&filter_job=%231"
         "&filter_structure=a%2fb&filter_company=%3d&order_by=fio&sort_direction=DESC"},
        {"blank texts left out",
         [](TFilterUsers &F) {
             F.SetEmail("  ");
             F.SetProjectId(-1);
         },
         "/users?locale=ru&page=1&count=50&order_by=fio&sort_direction=ASC"},
        {"transfer: name search and name sort only",
         [](TFilterUsers &F) {
             F.SetMode(TFilterModeUsers::ProjectTransfer);
             F.SetRole("r");
             F.SetIsDismissed(true);
             F.SetProjectId(4);
             F.SetTitle("Ив");
             F.SetIsSortById(true);
         },
         "/projects/users_for_transfer?locale=ru&page=1&count=50&filter_fio=Ив&order_by=fio&sort_direction=ASC"},
        {"transfer without the name sort",
         [](TFilterUsers &F) {
             F.SetMode(TFilterModeUsers::ProjectTransfer);
             F.SetIsSortByTitle(false);
             F.SetIsSortByJob(true);
         },
         "/projects/users_for_transfer?locale=ru&page=1&count=50"},
        {"leader list",
         [](TFilterUsers &F) {
             F.SetMode(TFilterModeUsers::Leader);
             F.SetUserId(15);
         },
         "/users/15/select_leader_list?locale=ru&page=1&count=50&order_by=fio&sort_direction=ASC"},
        {"structure sorts by company",
         [](TFilterUsers &F) {
             F.SetIsSortByTitle(false);
             F.SetIsSortByCompany(true);
             F.SetIsSortByStructure(true);
         },
         "/users?locale=ru&page=1&count=50&order_by=company&sort_direction=ASC"},
        {"company sorts by law_company",
         [](TFilterUsers &F) {
             F.SetIsSortByTitle(false);
             F.SetIsSortByCompany(true);
         },
         "/users?locale=ru&page=1&count=50&order_by=law_company&sort_direction=ASC"},
        {"first flag wins",
         [](TFilterUsers &F) {
             F.SetIsSortByDismissed(true);
             F.SetIsSortByActived(true);
             F.SetIsSortByTitle(false);
         },
         "/users?locale=ru&page=1&count=50&order_by=last_enter&sort_direction=ASC"},
        {"no sort", [](TFilterUsers &F) { F.SetIsSortByTitle(false); }, "/users?locale=ru&page=1&count=50"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TFilterUsers filter;
        c.Set(filter);
        EXPECT_EQ(UsersRetrieveUrl("https://host/v1", "ru", filter), "https://host/v1" + c.Expected);
        TFilterUsers copy;
        ASSERT_EQ(copy.Assign(&filter), 0);
        EXPECT_EQ(copy.Query(), filter.Query());
        EXPECT_EQ(copy.Mode(), filter.Mode());
        EXPECT_EQ(copy.UserId(), filter.UserId());
    }
}

TEST_F(UserTasks, ListMergesPagesByIdAndSkipsUsersWithoutId)
{
    Service.On("GET", "/users", [](const FakeRequest &) {
        FakeReply reply = FakeReply::Success(
            R"([{"id":4,"surname":"A"},{"id":-1,"surname":"none"},{"id":4,"surname":"B"},)"
            R"({"id":6,"surname":"C","avatar_small_url":"/files/c_s.png"}])");
        reply.Headers = {{"Total-Count", "30"}, {"Total-Pages", "2"}, {"Current-Page", "1"}};
        return reply;
    });
    {
        TObjectLock lock(*Users);
        Users->Entity().Add(std::int64_t(6));
        Users->Entity().GetItem(0).SetLastName("old");
        Users->Entity().Add(std::int64_t(2));
    }
    Run(ListTask(TFilterUsers()));
    EXPECT_EQ(Sent(), "GET /users?locale=ru&page=1&count=50&order_by=fio&sort_direction=ASC");
    ASSERT_EQ(Users->State(), TDataState::Success);
    TUsers &list = Users->Entity();
    EXPECT_EQ(list.IDs(), "6,2,4");
    EXPECT_EQ(list.GetItem(0).LastName(), "C") << "overwritten in place";
    EXPECT_EQ(list.GetItem(2).LastName(), "B") << "the later of two equal ids";
    EXPECT_EQ(list.TotalPages(), 2);
    EXPECT_EQ(list.CurrentPage(), 1);
    EXPECT_TRUE(Broker.IsDownloadingFile("/files/c_s.png"));
}

TEST_F(UserTasks, ListOfTheStandInFilteredAndEmpty)
{
    for (const char *user : {R"({"id":1,"client_system_id":7,"surname":"Иванов","name":"Иван"})",
                             R"({"id":2,"client_system_id":7,"surname":"Петров","name":"Пётр"})",
                             R"({"id":3,"client_system_id":8,"surname":"Иванова","name":"Анна"})"})
        Service.AddRecord("/users", user);
    TFilterUsers filter;
    filter.SetClientSystemId(7);
    filter.SetTitle("Иван");
    Run(ListTask(filter));
    ASSERT_EQ(Users->State(), TDataState::Success);
    EXPECT_EQ(Users->Entity().IDs(), "1");
    EXPECT_EQ(Users->Entity().GetItem(0).ClientSystemId(), 7);

    filter.SetClientSystemId(9);
    Users->Clear();
    Run(ListTask(filter));
    ASSERT_EQ(Users->State(), TDataState::Success);
    EXPECT_EQ(Users->Entity().Count(), 0);
    EXPECT_EQ(Users->Entity().TotalPages(), 0);
    EXPECT_EQ(Users->Entity().CurrentPage(), 0);

    filter.Clear();
    filter.SetMode(TFilterModeUsers::Leader);
    filter.SetUserId(1);
    Run(ListTask(filter));
    EXPECT_EQ(Users->Entity().IDs(), "2");
    EXPECT_EQ(QueuedSignIns(), 0);
}

TEST_F(UserTasks, FetchReadsTheUserAndQueuesItsFiles)
{
    const std::int64_t id = Service.AddRecord(
        "/users", R"({"id":5,"client_system_id":7,"surname":"Иванов","cv_url":"/files/cv.pdf","avatar_url":"/files/a.png"})");
    Run(UserTask<TBrokerTaskUserRetrieve>(*UserWithId(id)));
    EXPECT_EQ(Sent(), "GET /users/5?locale=ru");
    ASSERT_EQ(User->State(), TDataState::Success);
    EXPECT_EQ(User->Entity().LastName(), "Иванов");
    EXPECT_EQ(User->Entity().ClientSystemId(), 7);
    EXPECT_TRUE(Broker.IsDownloadingFile("/files/cv.pdf"));
    EXPECT_TRUE(Broker.IsDownloadingFile("/files/a.png"));

    Service.On("GET", "/users/6", [](const FakeRequest &) {
        FakeReply reply;
        reply.Body = R"({"success":true})";
        return reply;
    });
    User->Clear();
    Run(UserTask<TBrokerTaskUserRetrieve>(*UserWithId(6)));
    EXPECT_EQ(User->State(), TDataState::Success);
    EXPECT_EQ(User->Entity().Id(), -1);
    EXPECT_EQ(QueuedSignIns(), 0);
}

TEST_F(UserTasks, RefusalsCarryTheStatusCodeAndAskForANewSignIn)
{
    Service.AddFault("*", "/users", FakeFault::Refuse(422));
    Service.AddFault("*", "/users/**", FakeFault::Refuse(403));
    TUsers invited;
    invited.Add(std::int64_t(-1));
    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerHttpRunTask>()> Make;
        TRemoteData *Status;
        QString Error;
    } cases[] = {
        {"list", [&] { return ListTask(TFilterUsers()); }, Users.get(), "422"},
        {"fetch", [&] { return UserTask<TBrokerTaskUserRetrieve>(*UserWithId(5)); }, User.get(), "403"},
        {"delete", [&] { return UserTask<TBrokerTaskUserDelete>(*UserWithId(5)); }, User.get(), "403"},
        {"invite",
         [&] {
             return std::make_unique<TBrokerTaskUsersAdd>(Broker.HttpThread(), "ru", Broker.BaseUrl(), Users, 7,
                                                          &invited);
         },
         Users.get(), "403"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        ClearHttpQueue();
        c.Make()->TaskExecute();
        EXPECT_EQ(c.Status->State(), TDataState::Failed);
        EXPECT_EQ(c.Status->RemoteState(), TRemoteDataState::Success);
        EXPECT_EQ(c.Status->RemoteError(), c.Error);
        EXPECT_EQ(QueuedSignIns(), 1);
    }
}

TEST_F(UserTasks, DeleteAndInviteSendTheirQueries)
{
    const std::int64_t id = Service.AddRecord("/users", R"({"client_system_id":3,"surname":"Уходит"})");
    Run(UserTask<TBrokerTaskUserDelete>(*UserWithId(id, 3)));
    EXPECT_EQ(User->State(), TDataState::Success);
    EXPECT_EQ(Sent(), "DELETE /users/" + std::to_string(id) + "?locale=ru&id=" + std::to_string(id) +
                          "&client_system_id=3");
    EXPECT_TRUE(Service.Records("/users").empty());
    Service.On("DELETE", "/users/*", [](const FakeRequest &) { return FakeReply::Success(); });
    Run(UserTask<TBrokerTaskUserDelete>(*UserWithId(8)));
    EXPECT_EQ(Sent(), "DELETE /users/8?locale=ru&id=8");

    TUsers invited;
    invited.Add(std::int64_t(-1));
    invited.GetItem(0).SetLastName("Новый");
    invited.GetItem(0).SetEmail("new@firm.test");
    for (const std::int64_t clientSystemId : {std::int64_t(7), std::int64_t(-1)}) {
        Run(std::make_unique<TBrokerTaskUsersAdd>(Broker.HttpThread(), "ru", Broker.BaseUrl(), Users, clientSystemId,
                                                  &invited));
        EXPECT_EQ(Users->State(), TDataState::Success);
        EXPECT_EQ(Users->Entity().Count(), 0) << "nothing is read";
    }
    const auto posted = Service.Requests("POST", "/users/mass_create");
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].QueryString, "locale=ru&client_system_id=7");
    EXPECT_EQ(posted[1].QueryString, "locale=ru&client_system_id=");
    EXPECT_EQ(posted[0].Body, R"({"users":[{"surname":"Новый","name":null,"phone":null,"email":"new@firm.test"}]})");
    EXPECT_EQ(posted[0].Header("Content-Type"), "application/json");
    const auto records = Service.Records("/users");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NE(records[0].find(R"("client_system_id":7)"), std::string::npos);
}

TEST_F(UserTasks, StartRoutinesCheckTheirArgumentsAndMarkTheStatusWaiting)
{
    const auto user = UserWithId(5);
    TUsers users;
    TFilterUsers filter;
    ExpectAssertion([&] { StartUserRetrieve(nullptr, User, user.get()); }, "Empty broker");
    ExpectAssertion([&] { StartUserRetrieve(&Broker, nullptr, user.get()); }, "Empty status");
    ExpectAssertion([&] { StartUserRetrieve(&Broker, User, nullptr); }, "Empty data");
    ExpectAssertion([&] { StartUserDelete(&Broker, User, nullptr); }, "Empty data");
    ExpectAssertion([&] { StartUsersAdd(&Broker, Users, 7, nullptr); }, "Empty users");
    ExpectAssertion([&] { StartUsersRetrieve(&Broker, Users, nullptr); }, "Empty filter");

    // The broker is not started: the task waits in the queue.
    User->SetRemoteError("old");
    StartUserRetrieve(&Broker, User, std::int64_t(5));
    EXPECT_EQ(User->State(), TDataState::Waiting);
    EXPECT_EQ(User->RemoteError(), "");
    {
        TLockScope lock(*Broker.HttpThread());
        ASSERT_EQ(Broker.HttpThread()->Tasks().Count(), 1);
        auto *task = dynamic_cast<TBrokerTaskUserRetrieve *>(&Broker.HttpThread()->Tasks().GetItem(0));
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->Entity().Id(), 5);
    }
    ClearHttpQueue();
}

TEST_F(UserTasks, ListThroughTheRunningBroker)
{
    Service.AddRecord("/users", R"({"id":10,"client_system_id":7,"surname":"Босс"})");
    StartAndSignIn();
    TFilterUsers filter;
    filter.SetClientSystemId(7);
    StartUsersRetrieve(&Broker, Users, &filter);
    ASSERT_TRUE(WaitDone(*Users));
    EXPECT_EQ(Users->State(), TDataState::Success);
    EXPECT_EQ(Users->Entity().IDs(), "10");
}

TEST_F(UserTasks, LoadUserFetchesOneUserInsideAnotherTask)
{
    Service.AddRecord("/users", R"({"id":5,"surname":"Иванов","role_id":3})");
    const std::unique_ptr<TUser> user = LoadUser(Broker.HttpThread(), "ru", 5);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->LastName(), "Иванов");
    EXPECT_EQ(user->RoleId(), 3);
    EXPECT_EQ(Sent(), "GET /users/5?");

    EXPECT_EQ(LoadUser(Broker.HttpThread(), "ru", 6), nullptr) << "404";
    EXPECT_EQ(LoadUser(Broker.HttpThread(), "ru", -1), nullptr);
    EXPECT_EQ(LoadUser(nullptr, "ru", 5), nullptr);
    Service.AddFault("GET", "/users/5", FakeFault::MalformedJson());
    EXPECT_EQ(LoadUser(Broker.HttpThread(), "ru", 5), nullptr);
}
