// The sign-in and account-selection tasks against the stand-in: which road a
// login takes, what a sign-in publishes into the broker's Auth, what a
// failed one leaves, and the choice of account.
#include "controllers/auth/Controller.Auth.h"
#include "models/geography/Model.Country.h"
#include "models/users/Model.User.h"
#include "support/BrokerServiceFixture.h"
#include "support/LogCapture.h"
#include "support/StatusHelpers.h"

#include <gtest/gtest.h>

namespace {

constexpr char Phone[] = "+79990001122";
constexpr char PhonePassword[] = "p1n-code";

class ControllerAuth : public BrokerServiceFixture
{
protected:
    ControllerAuth()
    {
        // Two accounts under the fixture's e-mail login, in tenant 7 (which the
        // stand-in knows) and tenant 8; the phone's account is in tenant 99,
        // which it does not know.
        const std::string files = Service.BaseUrl() + "/files/";
        Service.AddUser({Login,
                         Password,
                         {R"({"id":10,"client_system_id":7,"email":"boss@firm.test","locale":"en",)"
                          R"("avatar_url":")" + files + R"(10.png","avatar_small_url":")" + files + R"(10s.png"})",
                          R"({"id":11,"client_system_id":8,"email":"boss@firm.test","locale":"ru"})"}});
        Service.AddUser({Phone, PhonePassword, {R"({"id":20,"client_system_id":99,"locale":"ru"})"}});
        Service.AddCollection("/client_systems", "client_system");
        Service.AddRecord("/client_systems", R"({"id":7,"name":"Firm","time_plan_id":4,)"
                                             R"("country":{"id":643,"code":"RU","name_ru":"Россия"}})");
    }

    // Queues the sign-in as the broker does and runs it here.
    void SignIn(const QString &ALogin, const QString &APassword)
    {
        Broker.StartAuth(ALogin, APassword);
        std::unique_ptr<TBrokerTask> task;
        {
            TLockScope lock(*Broker.HttpThread());
            ASSERT_EQ(Broker.HttpThread()->Tasks().Count(), 1);
            task = Broker.HttpThread()->Tasks().TakeFirstClone();
        }
        EXPECT_EQ(Broker.Auth().State(), TDataState::Waiting);
        task->TaskExecute();
    }

    void ExpectNoSession()
    {
        for (TBrokerSessionThread *worker : {static_cast<TBrokerSessionThread *>(Broker.HttpThread()),
                                             static_cast<TBrokerSessionThread *>(Broker.SlowHttpThread())})
            EXPECT_TRUE(worker->SessionAccessToken().isEmpty() && worker->SessionClient().isEmpty() &&
                        worker->SessionUid().isEmpty());
        EXPECT_TRUE(Broker.SessionAccessToken().isEmpty());
    }
};

TEST_F(ControllerAuth, AValidEmailSignsInByEmailAnythingElseByPhone)
{
    struct TCase
    {
        QString Login;
        std::string Path, Field;
    } cases[] = {
        {"boss@firm.test", "/login/sign_in", "email"},
        {Phone, "/auth/sign_in", "phone"},
        {"a@b.c", "/auth/sign_in", "phone"},       // five characters are too short for an address
        {"name@host", "/auth/sign_in", "phone"},   // no "." after the "@"
        {"@firm.test", "/auth/sign_in", "phone"},  // nothing before the "@"
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Login.toStdString());
        Service.ClearJournal();
        SignIn(c.Login, "pw");
        const FakeJournalEntry post = Service.Journal().at(0);
        EXPECT_EQ(post.Method + ' ' + post.Path, "POST " + c.Path);
        EXPECT_EQ(post.Form, (FakeParams{{c.Field, c.Login.toStdString()}, {"password", "pw"}}));
        EXPECT_EQ(post.Header("Content-Type"), "application/x-www-form-urlencoded");
    }
}

TEST_F(ControllerAuth, AnEmailSignInPublishesUserAccountsCountryAndLocale)
{
    SignIn(Login, Password);
    const TAuth &auth = Broker.Auth();
    EXPECT_EQ(OutcomeOf(auth), (TOutcome{TDataState::Success, TRemoteDataState::Success, ""}));
    EXPECT_EQ(auth.Login(), Login);
    EXPECT_EQ(auth.Password(), Password);
    EXPECT_EQ(auth.User().Id(), 10);
    EXPECT_EQ(auth.User().TimePlanId(), 4);
    ASSERT_EQ(auth.Registrations().Count(), 2);
    EXPECT_EQ(auth.Registrations().GetItem(0).Id(), 10);
    EXPECT_EQ(auth.Registrations().GetItem(1).Id(), 11);
    EXPECT_EQ(auth.Country().Id(), 643);
    EXPECT_EQ(auth.Country().Code(), "RU");
    EXPECT_EQ(auth.Country().Title(), "Россия");
    EXPECT_EQ(Broker.Locale(), "en") << "the user's locale";
    EXPECT_EQ(Broker.SlowTaskCount(), 2) << "the photo and its preview are fetched";

    // The tokens the sign-in issued go with the next request, and the ones
    // that answer rotated go with the request after it.
    Run(ListTask(std::make_shared<TThingsStatus>()));
    const auto journal = Service.Journal();
    ASSERT_EQ(Road(), QStringList({"POST /login/sign_in 200", "GET /current_user 200", "GET /things 200"}));
    EXPECT_EQ(journal[1].Header("access-token"), journal[0].ResponseHeader("access-token"));
    EXPECT_EQ(journal[1].Header("client"), journal[0].ResponseHeader("client"));
    EXPECT_EQ(journal[2].Header("access-token"), journal[1].ResponseHeader("access-token"));
    EXPECT_NE(journal[2].Header("access-token"), journal[1].Header("access-token"));
    EXPECT_EQ(journal[2].Login, Login);
}

TEST_F(ControllerAuth, APhoneSignInHasNoAccountListAndATenantWithoutDataLeavesTheCountryEmpty)
{
    SignIn(Login, Password);
    SignIn(Phone, PhonePassword);
    const TAuth &auth = Broker.Auth();
    EXPECT_EQ(OutcomeOf(auth), (TOutcome{TDataState::Success, TRemoteDataState::Success, ""}));
    EXPECT_EQ(auth.User().Id(), 20);
    EXPECT_EQ(auth.Registrations().Count(), 0);
    EXPECT_EQ(auth.Country().Id(), -1);
    EXPECT_EQ(auth.Country().Code(), "");
    EXPECT_EQ(auth.User().TimePlanId(), -1);
    EXPECT_EQ(Broker.Locale(), "ru");
}

TEST_F(ControllerAuth, AFailedSignInKeepsThePreviousUserAndEmptiesTheSession)
{
    struct TCase
    {
        const char *Name;
        std::string Method, Path;
        FakeFault Fault;
        TOutcome Expected;
    } cases[] = {
        {"refused", "POST", "/login/sign_in", FakeFault::Refuse(401),
         {TDataState::Failed, TRemoteDataState::Success, "401"}},
        {"no user in the answer", "POST", "/login/sign_in",
         Answer(200, R"({"success":"true","data":{"selected_user":{"name":"x"},"users":[]}})"),
         {TDataState::Failed, TRemoteDataState::Success, ""}},
        {"no answer", "POST", "/login/sign_in", FakeFault::Drop(),
         {TDataState::Failed, TRemoteDataState::ParseFailed, ""}},
        {"not JSON", "POST", "/login/sign_in", FakeFault::Html(),
         {TDataState::Failed, TRemoteDataState::ParseFailed, ""}},
        {"current user refused", "GET", "/current_user", FakeFault::Refuse(403),
         {TDataState::Failed, TRemoteDataState::Success, "403"}},
        {"current user without data", "GET", "/current_user", Answer(200, R"({"success":true})"),
         {TDataState::Failed, TRemoteDataState::Success, ""}},
    };
    TLogCapture log;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Service.ClearFaults();
        SignIn(Phone, PhonePassword);
        ASSERT_EQ(Broker.Auth().User().Id(), 20);
        ASSERT_FALSE(Broker.SessionAccessToken().isEmpty());
        Service.AddFault(c.Method, c.Path, c.Fault);

        SignIn(Login, Password);
        EXPECT_EQ(OutcomeOf(Broker.Auth()), c.Expected);
        EXPECT_EQ(Broker.Auth().User().Id(), 20);
        EXPECT_EQ(Broker.Auth().Registrations().Count(), 0);
        EXPECT_EQ(Broker.Auth().Login(), Phone) << "the credentials of the last sign-in stay";
        EXPECT_EQ(Broker.Auth().Password(), PhonePassword);
        ExpectNoSession();
        EXPECT_EQ(QueuedSignIns(), 0) << "a sign-in never asks for another";
    }
    for (const QString &line : log.Lines())
        EXPECT_FALSE(line.contains(QLatin1StringView(Password)) || line.contains(QLatin1StringView(PhonePassword)))
            << line.toStdString();
}

TEST_F(ControllerAuth, RunsOnlyOnTheHttpWorker)
{
    for (TBrokerThread *owner : {static_cast<TBrokerThread *>(Broker.LocalThreads(0)),
                                 static_cast<TBrokerThread *>(Broker.SlowHttpThread()), static_cast<TBrokerThread *>(nullptr)}) {
        try {
            TBrokerTaskAuth task(owner, "ru", "a@b.c", "p");
            ADD_FAILURE() << "no error";
        } catch (const EInvalidCast &e) {
            EXPECT_EQ(e.Message(), "TBrokerHttpThread for owner is required.");
        }
    }
}

// --- Choosing the account -----------------------------------------------------------------

class ControllerAuthSelect : public ControllerAuth
{
protected:
    using TStatus = TBrokerTaskStatus<TRemoteData>;

    // Starts the choice and runs the queued task here.
    std::shared_ptr<TStatus> Select(std::int64_t AUserId)
    {
        auto status = std::make_shared<TStatus>();
        status->SetRemoteError("stale");
        StartAuthSelect(&Broker, status, AUserId);
        EXPECT_EQ(OutcomeOf(*status), (TOutcome{TDataState::Waiting, TRemoteDataState::Idle, ""}));
        std::unique_ptr<TBrokerTask> task;
        {
            TLockScope lock(*Broker.HttpThread());
            task = Broker.HttpThread()->Tasks().TakeFirstClone();
        }
        EXPECT_TRUE(task);
        if (task)
            task->TaskExecute();
        return status;
    }
};

TEST_F(ControllerAuthSelect, TheChosenAccountIsTheOneTheNextSignInBrings)
{
    SignIn(Login, Password);
    Broker.SetLocale("ru");
    Service.ClearJournal();
    const auto status = Select(11);
    EXPECT_EQ(OutcomeOf(*status), (TOutcome{TDataState::Success, TRemoteDataState::Success, ""}));
    const FakeJournalEntry sent = Service.Journal().at(0);
    EXPECT_EQ(sent.Path, "/login/select_user_account");
    EXPECT_EQ(sent.QueryString, "locale=ru&selected_user_id=11");
    EXPECT_EQ(sent.Login, Login) << "with the session";
    EXPECT_EQ(QueuedSignIns(), 0);

    SignIn(Login, Password);
    EXPECT_EQ(Broker.Auth().User().Id(), 11);
    EXPECT_EQ(Broker.Auth().User().TimePlanId(), -1) << "tenant 8 is unknown";
}

TEST_F(ControllerAuthSelect, ARefusedChoiceAsksForANewSignIn)
{
    SignIn(Login, Password);
    const auto status = Select(999);
    EXPECT_EQ(OutcomeOf(*status), (TOutcome{TDataState::Failed, TRemoteDataState::Success, "422"}));
    EXPECT_EQ(QueuedSignIns(), 1);
}

TEST_F(ControllerAuthSelect, TheStartChecksItsArguments)
{
    const auto status = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    struct TCase
    {
        TBroker *Broker;
        std::shared_ptr<TBrokerTaskStatus<TRemoteData>> Status;
        std::int64_t Id;
        QString Message;
    } cases[] = {
        {nullptr, status, 1, "Empty broker"},
        {&Broker, nullptr, 1, "Empty status"},
        {&Broker, status, -1, "Empty user id"},
    };
    for (const TCase &c : cases) {
        try {
            StartAuthSelect(c.Broker, c.Status, c.Id);
            ADD_FAILURE() << "no error for " << c.Message.toStdString();
        } catch (const EAssertionFailed &e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
    TLockScope lock(*Broker.HttpThread());
    EXPECT_EQ(Broker.HttpThread()->Tasks().Count(), 0);
}

// --- Signing in again on a running broker ------------------------------------------------

TEST_F(ControllerAuth, ExpiredTokensSignInOnceAheadOfTheQueuedTasks)
{
    Service.SetRequireSession(true);
    StartAndSignIn();
    Service.ClearJournal();
    Service.ExpireSessions();
    std::vector<std::shared_ptr<TThingsStatus>> statuses;
    {
        // All three are queued before the worker takes the first.
        TLockScope holdBroker(Broker);
        TLockScope holdWorker(*Broker.HttpThread());
        for (int i = 0; i < 3; ++i) {
            statuses.push_back(std::make_shared<TThingsStatus>());
            const TFilterThings filter;
            StartEntitiesRetrieve<TThingEntity>(&Broker, statuses.back(), &filter);
        }
    }
    for (const auto &status : statuses)
        ASSERT_TRUE(WaitDone(*status));
    EXPECT_EQ(OutcomeOf(*statuses[0]), (TOutcome{TDataState::Failed, TRemoteDataState::Success, "401"}));
    EXPECT_EQ(OutcomeOf(*statuses[1]), (TOutcome{TDataState::Success, TRemoteDataState::Success, ""}));
    EXPECT_EQ(OutcomeOf(*statuses[2]), (TOutcome{TDataState::Success, TRemoteDataState::Success, ""}));
    // The photo downloads of the sign-in run on their own worker: left out.
    std::vector<FakeJournalEntry> calls;
    QStringList road;
    for (const FakeJournalEntry &entry : Service.Journal())
        if (entry.Path.rfind("/files/", 0) != 0) {
            calls.push_back(entry);
            road << Text(entry.Method + ' ' + entry.Path + ' ' + std::to_string(entry.Status));
        }
    EXPECT_EQ(road.join(", "), "GET /things 401, POST /login/sign_in 200, GET /current_user 200, "
                               "GET /things 200, GET /things 200");
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[3].Header("access-token"), calls[2].ResponseHeader("access-token"));
}

} // namespace
