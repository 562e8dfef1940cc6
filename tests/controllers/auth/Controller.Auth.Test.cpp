// The sign-in task against the stand-in: by e-mail and by phone, what it
// leaves in the broker's Auth and session, and a refused sign-in.
#include "Controller.Auth.h"
#include "support/BrokerServiceFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class ControllerAuth : public BrokerServiceFixture
{
protected:
    ControllerAuth() { Service.AddUser({"+79990001122", "pin", {R"({"id":20,"client_system_id":7})"}}); }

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
};

TEST_F(ControllerAuth, SignsInByEmailOrPhoneAndKeepsTheCredentials)
{
    struct TCase
    {
        QString Login, Password;
        std::string Path, Field;
    } cases[] = {
        {"boss@firm.test", "s3cret&pw", "/login/sign_in", "email"},
        {"+79990001122", "pin", "/auth/sign_in", "phone"},
    };
    TLogCapture log;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Path);
        Service.ClearJournal();
        SignIn(c.Login, c.Password);
        EXPECT_EQ(Broker.Auth().State(), TDataState::Success);
        EXPECT_EQ(Broker.Auth().RemoteState(), TRemoteDataState::Success);
        EXPECT_EQ(Broker.Auth().Login(), c.Login);
        EXPECT_EQ(Broker.Auth().Password(), c.Password);
        EXPECT_EQ(Road(), QStringList({Text("POST " + c.Path + " 200"), "GET /current_user 200"}));
        const FakeJournalEntry post = Service.Journal().at(0);
        EXPECT_EQ(post.Form, (FakeParams{{c.Field, c.Login.toStdString()}, {"password", c.Password.toStdString()}}));
        EXPECT_EQ(post.Header("Content-Type"), "application/x-www-form-urlencoded");
        // The session of the sign-in, as its last answer rotated it, is everyone's now.
        const FakeSession session = *Service.LastSession(c.Login.toStdString());
        EXPECT_EQ(Broker.SessionAccessToken(), Text(session.AccessToken));
        EXPECT_EQ(Broker.HttpThread()->SessionClient(), Text(session.Client));
        EXPECT_EQ(Broker.SlowHttpThread()->SessionUid(), c.Login);
    }
    for (const QString &line : log.Lines())
        EXPECT_FALSE(line.contains("s3cret")) << line.toStdString();
}

TEST_F(ControllerAuth, ARefusedSignInEmptiesTheSessionAndAsksForNoOther)
{
    SignIn("boss@firm.test", "s3cret&pw");
    ASSERT_FALSE(Broker.SessionAccessToken().isEmpty());
    Service.ClearJournal();

    SignIn("boss@firm.test", "wrong");
    EXPECT_EQ(Broker.Auth().State(), TDataState::Failed);
    EXPECT_EQ(Broker.Auth().RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(Broker.Auth().RemoteError(), "401");
    EXPECT_EQ(Broker.Auth().Password(), "s3cret&pw") << "the credentials of the last sign-in stay";
    EXPECT_EQ(Road(), QStringList({"POST /login/sign_in 401"}));
    for (TBrokerSessionThread *worker : {static_cast<TBrokerSessionThread *>(Broker.HttpThread()),
                                         static_cast<TBrokerSessionThread *>(Broker.SlowHttpThread())})
        EXPECT_TRUE(worker->SessionAccessToken().isEmpty() && worker->SessionClient().isEmpty() &&
                    worker->SessionUid().isEmpty());
    EXPECT_TRUE(Broker.SessionAccessToken().isEmpty());
    EXPECT_EQ(QueuedSignIns(), 0);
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

} // namespace
