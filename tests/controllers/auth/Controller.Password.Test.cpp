#include "controllers/auth/Controller.Password.h"

#include "fake_service/FakeService.SignUp.h"
#include "support/BrokerServiceFixture.h"
#include "support/LogCapture.h"

namespace {

class PasswordTasks : public BrokerServiceFixture
{
protected:
    PasswordTasks() { AddFakeSignUp(Service, "4821"); }

    TStatusPasswordPtr FStatus = std::make_shared<TBrokerTaskStatus<TRemoteData>>();

    template <class TTask, class... TArgs>
    TOutcome RunTask(const TArgs &...AArgs)
    {
        Run(std::make_unique<TTask>(Broker.HttpThread(), QStringLiteral("ru"), Broker.BaseUrl(), FStatus,
                                    QString(AArgs)...));
        return OutcomeOf(*FStatus);
    }
};

TEST_F(PasswordTasks, ValuesReachTheServiceExactlyAsTyped)
{
    const QString email = QStringLiteral("a&b=c#d e@почта.рф");
    const QString code = QStringLiteral("48&2=1# ");
    const QString password = QStringLiteral("p&ss=w#rd пароль");
    struct TCase
    {
        const char *Path;
        std::function<TOutcome()> Run;
        bool HasCode;
        bool HasPassword;
    } cases[] = {
        {"/passwords/forgot", [&] { return RunTask<TBrokerTaskPasswordRestoreCodeRetrieve>(email); }, false, false},
        {"/passwords/check", [&] { return RunTask<TBrokerTaskPasswordRestoreCodeVerify>(email, code); }, true, false},
        {"/passwords/reset",
         [&] { return RunTask<TBrokerTaskPasswordChange>(email, code, password); }, true, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Path);
        Service.ClearJournal();
        c.Run();
        const auto sent = Service.Requests("POST", c.Path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(sent[0].Body.empty());
        EXPECT_EQ(Text(sent[0].Param("locale")), "ru");
        EXPECT_EQ(Text(sent[0].Param("email")), email);
        EXPECT_EQ(sent[0].HasParam("token"), c.HasCode);
        if (c.HasCode) {
            EXPECT_EQ(Text(sent[0].Param("token")), code);
        }
        EXPECT_EQ(sent[0].HasParam("password"), c.HasPassword);
        if (c.HasPassword) {
            EXPECT_EQ(Text(sent[0].Param("password")), password);
        }
        // Nothing but the named parameters: no value split into more.
        EXPECT_EQ(sent[0].Query.size(), 2u + c.HasCode + c.HasPassword);
    }
}

TEST_F(PasswordTasks, OutcomesAndNoNewSignIn)
{
    const TOutcome refused{TDataState::Failed, TRemoteDataState::Success, QStringLiteral("422")};
    const TOutcome unreachable{TDataState::Failed, TRemoteDataState::ConnectFailed, QString()};
    struct TCase
    {
        const char *Name;
        std::function<void()> Arrange;
        std::function<TOutcome()> Run;
        TOutcome Expected;
    } cases[] = {
        {"code mailed", [] {}, [&] { return RunTask<TBrokerTaskPasswordRestoreCodeRetrieve>("boss@firm.test"); },
         Succeeded},
        {"refused with 422", [] {}, [&] { return RunTask<TBrokerTaskPasswordRestoreCodeRetrieve>("no-at-sign"); },
         refused},
        {"wrong code", [] {}, [&] { return RunTask<TBrokerTaskPasswordRestoreCodeVerify>("a@b.c", "0000"); },
         refused},
        {"right code", [] {}, [&] { return RunTask<TBrokerTaskPasswordRestoreCodeVerify>("a@b.c", "4821"); },
         Succeeded},
        {"short password", [] {},
         [&] { return RunTask<TBrokerTaskPasswordChange>("a@b.c", "4821", "12345"); }, refused},
        {"an HTML page is no answer",
         [this] { Service.AddFault("POST", "/passwords/check", FakeFault::Html(200), 1); },
         [&] { return RunTask<TBrokerTaskPasswordRestoreCodeVerify>("a@b.c", "4821"); }, unreachable},
        {"no reply", [this] { Service.AddFault("POST", "/passwords/reset", FakeFault::Drop(), 1); },
         [&] { return RunTask<TBrokerTaskPasswordChange>("a@b.c", "4821", "123456"); }, unreachable},
        {"success as a JSON literal",
         [this] {
             Service.AddFault("POST", "/passwords/forgot", FakeFault::Refuse(200, R"({"success":true})"), 1);
         },
         [&] { return RunTask<TBrokerTaskPasswordRestoreCodeRetrieve>("a@b.c"); }, Succeeded},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        c.Arrange();
        EXPECT_EQ(c.Run(), c.Expected);
    }
    EXPECT_EQ(QueuedSignIns(), 0) << "nobody is signed in on this road";
}

TEST_F(PasswordTasks, TheUrlWithThePasswordIsNeverLogged)
{
    TLogCapture log;
    Service.AddFault("POST", "/passwords/reset", FakeFault::MalformedJson(), 1);
    RunTask<TBrokerTaskPasswordChange>("a@b.c", "4821", "secret-pw-42");
    EXPECT_EQ(FStatus->State(), TDataState::Failed);
    const QString logged = log.Lines().join(u'\n');
    EXPECT_FALSE(logged.isEmpty()) << "the unreadable reply is logged";
    EXPECT_FALSE(logged.contains(QStringLiteral("secret-pw-42")));
    EXPECT_FALSE(logged.contains(QStringLiteral("/passwords/")));
}

TEST_F(PasswordTasks, StartRoutinesCheckTheirArgumentsAndQueueWaiting)
{
    EXPECT_THROW(StartPasswordRestoreCodeRetrieve(nullptr, FStatus, "a@b.c"), EAssertionFailed);
    EXPECT_THROW(StartPasswordChange(&Broker, nullptr, "a@b.c", "1", "2"), EAssertionFailed);
    FStatus->SetRemoteError(QStringLiteral("500"));
    StartPasswordRestoreCodeVerify(&Broker, FStatus, "a@b.c", "4821");
    EXPECT_EQ(FStatus->State(), TDataState::Waiting);
    EXPECT_TRUE(FStatus->RemoteError().isEmpty());
    TLockScope lock(*Broker.HttpThread());
    ASSERT_EQ(Broker.HttpThread()->Tasks().Count(), 1);
    EXPECT_NE(dynamic_cast<TBrokerTaskPasswordRestoreCodeVerify *>(&Broker.HttpThread()->Tasks().GetItem(0)), nullptr);
}

} // namespace
