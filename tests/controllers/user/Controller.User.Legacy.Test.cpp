// The older user tasks against the stand-in: their requests, what they leave
// in the broker's status objects and when they ask for a new sign-in.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/user/Controller.User.Legacy.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

class ControllerUserLegacy : public BrokerServiceFixture
{
protected:
    ControllerUserLegacy()
    {
        Service.AddCollection("/users", "user");
        Service.On("POST", "/sign_up/register_user_admin", [](const FakeRequest &) {
            return FakeReply::Success(R"({"id":77,"avatar_small_url":""})");
        });
    }

    // Runs the task at the head of the HTTP worker's queue here.
    void RunQueued()
    {
        std::unique_ptr<TBrokerTask> task;
        {
            TLockScope lock(*Broker.HttpThread());
            ASSERT_GE(Broker.HttpThread()->Tasks().Count(), 1);
            task = Broker.HttpThread()->Tasks().TakeFirstClone();
        }
        task->TaskExecute();
    }

    static std::unique_ptr<TUser> NewUser(std::int64_t AId)
    {
        auto user = std::make_unique<TUser>();
        user->SetId(AId);
        user->SetClientSystemId(7);
        user->SetEmail("new@firm.test");
        return user;
    }
};

TEST_F(ControllerUserLegacy, CreatesRegistersAndSavesUsers)
{
    const std::int64_t existing = Service.AddRecord("/users", R"({"id":12,"email":"old@firm.test"})");
    ASSERT_EQ(existing, 12);

    Broker.StartUserAdd(*NewUser(-1), true);
    EXPECT_EQ(Broker.StatusUserAdd().State(), TDataState::Waiting);
    RunQueued();
    EXPECT_EQ(Broker.StatusUserAdd().State(), TDataState::Success);
    EXPECT_EQ(Broker.StatusUserAdd().UserId(), 77);

    Broker.StartUserAdd(*NewUser(-1), false);
    RunQueued();
    EXPECT_EQ(Broker.StatusUserAdd().State(), TDataState::Success);
    EXPECT_EQ(Broker.StatusUserAdd().UserId(), 13) << "the id the service gave";

    Broker.StartUserUpdate(*NewUser(12));
    RunQueued();
    EXPECT_EQ(Broker.StatusUserUpdate().State(), TDataState::Success);

    const auto journal = Service.Journal();
    ASSERT_EQ(Road(), QStringList({"POST /sign_up/register_user_admin 200", "POST /users 200", "PUT /users/12 200"}));
    for (const FakeJournalEntry &sent : journal) {
        EXPECT_EQ(sent.QueryString, "") << "no locale in the older requests";
        EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    }
    // The create body of a new user, the update body without the tenant.
    const auto userOf = [](const FakeJournalEntry &ASent) {
        const auto body = FakeObject::Parse(ASent.Body);
        const std::string *user = body ? body->Find("user") : nullptr;
        return FakeObject::Parse(user ? *user : std::string());
    };
    const auto registration = userOf(journal[0]);
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->Text("tmp_pass"), "true");
    EXPECT_EQ(registration->Text("client_system_id"), "7");
    const auto update = userOf(journal[2]);
    ASSERT_TRUE(update);
    EXPECT_FALSE(update->Find("client_system_id"));
}

TEST_F(ControllerUserLegacy, OnlyAFailedRegistrationAsksForNoSignIn)
{
    Service.AddFault("POST", "/sign_up/register_user_admin", FakeFault::Refuse(422));
    Service.AddFault("POST", "/users", FakeFault::Refuse(422));
    Broker.StatusUserAdd().SetUserId(5);
    for (const bool isRegistration : {true, false}) {
        SCOPED_TRACE(isRegistration);
        Broker.StartUserAdd(*NewUser(-1), isRegistration);
        EXPECT_EQ(Broker.StatusUserAdd().UserId(), 5) << "started without clearing";
        RunQueued();
        EXPECT_EQ(Broker.StatusUserAdd().State(), TDataState::Failed);
        EXPECT_EQ(Broker.StatusUserAdd().RemoteState(), TRemoteDataState::Success);
        EXPECT_EQ(Broker.StatusUserAdd().RemoteError(), "422");
        EXPECT_EQ(QueuedSignIns(), isRegistration ? 0 : 1);
    }
}

TEST_F(ControllerUserLegacy, PagesOfUsersAccumulateByIdInTheBrokersList)
{
    for (int i = 1; i <= 3; ++i)
        Service.AddRecord("/users", QStringLiteral(R"({"id":%1,"email":"u%1@firm.test"})").arg(i).toStdString());
    TUsersRetrieveFilter_OLD filter;
    filter.Page = 1;
    filter.Count = 2;
    Broker.StartUsersRetrieve(filter);
    RunQueued();
    filter.Page = 2;
    Broker.StartUsersRetrieve(filter);
    RunQueued();
    filter.Page = 1;
    Broker.StartUsersRetrieve(filter);
    RunQueued();

    const TUsers &users = Broker.Users();
    EXPECT_EQ(users.State(), TDataState::Success);
    ASSERT_EQ(users.Count(), 3) << "the second read of page 1 overwrote, not appended";
    EXPECT_EQ(users.GetItem(2).Id(), 3);
    EXPECT_EQ(users.TotalPages(), 2);
    EXPECT_EQ(users.CurrentPage(), 1);
}

TEST_F(ControllerUserLegacy, TheListQueryHasTheSetFiltersWithFreeTextEncoded)
{
    TUsersRetrieveFilter_OLD filter;
    filter.Page = 2;
    filter.Count = 25;
    EXPECT_EQ(TBrokerTaskRetrieveUsers_OLD::ListUrl("B", filter), "B/users?page=2&count=25");

    filter.ClientSystemId = 7;
    filter.IsDismissFilter = true;
    filter.IsUnaccreditedFilter = true;
    filter.IsPeoplesFilter = true;
    filter.IsCompaniesFilter = true;
    filter.FioFilter = " Ivanov&role=1";
    filter.RoleFilter = "a/b";
    filter.JobFilter = "#1";
    filter.StructureFilter = "x?y";
    filter.CompanyFilter = "Рога=Копыта";
    filter.SortDbField = "surname";
    filter.IsSortAsc = false;
    EXPECT_EQ(TBrokerTaskRetrieveUsers_OLD::ListUrl("B", filter),
              "B/users?page=2&count=25&filter_client_system=7&filter_dismiss=true&is_contractor_status=true"
              "&filter_fio=%20Ivanov%26role%3d1&filter_role=a%2fb&filter_job=%231&filter_structure=x%3fy"
              "&filter_company=Рога%3dКопыта&order_by=surname&sort_direction=DESC");
}

TEST_F(ControllerUserLegacy, TheOlderTasksRunOnlyOnTheHttpWorker)
{
    try {
        TBrokerTaskUserUpdate_OLD task(Broker.LocalThreads(0), "ru", *NewUser(1));
        ADD_FAILURE() << "no error";
    } catch (const EInvalidCast &e) {
        EXPECT_EQ(e.Message(), "TBrokerHttpThread for owner is required.");
    }
}

} // namespace
