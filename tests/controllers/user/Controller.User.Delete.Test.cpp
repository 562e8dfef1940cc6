// What a screen reads after a user delete: a refusal through the running
// broker, and a task that runs without its worker.
#include "controllers/user/Controller.User.h"
#include "fake_service/FakeService.Users.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

class UserDelete : public BrokerServiceFixture
{
protected:
    UserDelete() { AddUserEndpoints(Service); }

    std::shared_ptr<TUserStatus> Status = std::make_shared<TUserStatus>();
};

std::unique_ptr<TUser> DeletedUser(std::int64_t AId)
{
    auto user = std::make_unique<TUser>();
    user->SetId(AId);
    user->SetClientSystemId(3);
    return user;
}

} // namespace

TEST_F(UserDelete, ARefusalIsFailedWithTheStatusCodeAsItsErrorText)
{
    StartAndSignIn();
    const std::int64_t id = Service.AddRecord("/users", R"({"client_system_id":3,"surname":"Остаётся"})");
    for (const int code : {403, 422, 500}) {
        SCOPED_TRACE(code);
        Service.ClearFaults();
        Service.AddFault("DELETE", "/users/*", FakeFault::Refuse(code));
        Status->SetRemoteError(QStringLiteral("old"));
        StartUserDelete(&Broker, Status, DeletedUser(id).get());
        ASSERT_TRUE(WaitDone(*Status));
        EXPECT_EQ(Status->State(), TDataState::Failed);
        EXPECT_EQ(Status->RemoteState(), TRemoteDataState::Success) << "the service answered";
        EXPECT_EQ(Status->RemoteError(), QString::number(code));
    }
    EXPECT_EQ(Service.Records("/users").size(), 1u) << "nothing was deleted";
}

TEST_F(UserDelete, WithoutItsWorkerTheStatusStaysAsTheStartLeftIt)
{
    const auto user = DeletedUser(5);
    Status->SetState(TDataState::Waiting);
    TBrokerTaskUserDelete orphan(nullptr, "ru", Broker.BaseUrl(), Status, user.get());
    orphan.TaskExecute();
    EXPECT_EQ(orphan.TaskState(), TBrokerTaskState::Failed);
    EXPECT_EQ(Status->State(), TDataState::Waiting);
    EXPECT_EQ(Status->RemoteError(), QString());
    EXPECT_EQ(QueuedSignIns(), 0);
    EXPECT_TRUE(Service.Journal().empty());

    // The other user tasks still report the missing worker.
    const auto fetched = std::make_shared<TUserStatus>();
    TBrokerTaskUserRetrieve fetch(nullptr, "ru", Broker.BaseUrl(), fetched, user.get());
    fetch.TaskExecute();
    EXPECT_EQ(fetched->State(), TDataState::Failed);
    EXPECT_EQ(fetched->RemoteState(), TRemoteDataState::ConnectFailed);
}
