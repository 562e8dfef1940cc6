// The broker: dispatch to the owner's worker, the choice and balancing of the
// local workers, the session tokens (set directly and rotated by responses of
// a local server), the sign-in seam, shutdown while transfers stall, and the
// timing of the loop's periodic steps.
#include "controllers/Controller.Broker.h"
#include "models/auth/Model.Auth.h"
#include "support/BrokerTestTasks.h"
#include "support/LogCapture.h"
#include "support/TestHttpServer.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>
#include <optional>

using namespace std::chrono_literals;

namespace {

class Broker : public ::testing::Test
{
protected:
    Broker() { ShortenPauses(FBroker); }

    TTaskJournalPtr Journal = std::make_shared<TTaskJournal>();
    // Made by the tests that need it; it goes after the broker, whose workers
    // close their connections first, so it stops without waiting for them.
    std::optional<TTestServer> Server;
    TBroker FBroker;

    TTestTaskSpec Spec(const QString &AName, std::function<void(TBrokerTask &)> ARun = {})
    {
        return {AName, Journal, std::move(ARun), {}};
    }
    // Queues the named tasks on a local worker as written ("A* B": A out of turn).
    void Queue(TBrokerLocalThread *AWorker, const QString &ATasks)
    {
        for (QString name : ATasks.split(u' ', Qt::SkipEmptyParts)) {
            const bool outOfTurn = name.endsWith(u'*');
            name.remove(u'*');
            AWorker->StartTask(LocalTask(AWorker, Spec(name)), false, outOfTurn);
        }
    }
    static QString Describe(TBrokerThread &AWorker)
    {
        TLockScope lock(AWorker);
        QStringList parts;
        for (int i = 0; i < AWorker.Tasks().Count(); ++i) {
            const auto &task = static_cast<const TTestLocalTask &>(AWorker.Tasks().GetItem(i));
            parts << task.Spec().Name + (task.IsOutOfTurn() ? QStringLiteral("*") : QString());
        }
        return parts.join(u' ');
    }
};

TEST_F(Broker, StartsWithItsDefaults)
{
    EXPECT_EQ(FBroker.MaxDownloadedSize(), 536870912);
    EXPECT_FALSE(FBroker.IsAppExpired());
    EXPECT_FALSE(FBroker.IsUpdateAvailable());
    EXPECT_FALSE(FBroker.IsUpdateDownloading());
    EXPECT_TRUE(FBroker.BaseUrl().startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(FBroker.BaseUrl().endsWith(QStringLiteral("/v1")));
    EXPECT_EQ(FBroker.Locale(), QString());
    EXPECT_EQ(FBroker.SessionAccessToken(), QString());
    EXPECT_EQ(FBroker.Auth().State(), TDataState::Idle);
    EXPECT_EQ(FBroker.TaskCount() + FBroker.LocalTaskCount() + FBroker.SlowTaskCount(), 0);

    FBroker.SetLocale(QStringLiteral("en"));
    FBroker.SetIsUpdateAvailable(true);
    FBroker.Auth().SetLogin(QStringLiteral("someone"));
    FBroker.Clear();
    EXPECT_EQ(FBroker.Locale(), QString());
    EXPECT_FALSE(FBroker.IsUpdateAvailable());
    EXPECT_EQ(FBroker.Auth().Login(), QString());
}

TEST_F(Broker, QueuesATaskOnlyOnAWorkerOfItsOwnKind)
{
    TBrokerThread *http = FBroker.HttpThread();
    TBrokerThread *local = FBroker.LocalThreads(1);
    TBrokerThread *slow = FBroker.SlowHttpThread();
    const TTestTaskSpec spec = Spec(QStringLiteral("t"));
    struct TCase
    {
        const char *Name;
        std::function<void()> Start;
        int Http, Local, Slow;
    };
    const TCase cases[] = {
        {"HTTP task to its worker", [&] { FBroker.StartHttpTask(HttpTask(http, spec), false, false); }, 1, 0, 0},
        {"HTTP task of a local owner", [&] { FBroker.StartHttpTask(HttpTask(local, spec), false, false); }, 0, 0, 0},
        {"HTTP task without owner", [&] { FBroker.StartHttpTask(HttpTask(nullptr, spec), false, false); }, 0, 0, 0},
        {"local task to its worker", [&] { FBroker.StartLocalTask(LocalTask(local, spec), false, false); }, 0, 1, 0},
        {"local task of the HTTP worker", [&] { FBroker.StartLocalTask(LocalTask(http, spec), false, false); }, 0, 0, 0},
        {"download to its worker", [&] { FBroker.StartSlowHttpTask(SlowTask(slow, spec), false, false); }, 0, 0, 1},
        {"download of the HTTP worker", [&] { FBroker.StartSlowHttpTask(SlowTask(http, spec), false, false); }, 0, 0, 0},
    };
    for (const TCase &c : cases) {
        const int live = GLiveTestTasks.load();
        c.Start();
        EXPECT_EQ(FBroker.TaskCount(), c.Http) << c.Name;
        EXPECT_EQ(FBroker.LocalTaskCount(), c.Local) << c.Name;
        EXPECT_EQ(FBroker.SlowTaskCount(), c.Slow) << c.Name;
        if (c.Http + c.Local + c.Slow == 0) {
            EXPECT_EQ(GLiveTestTasks.load(), live) << c.Name << ": freed at once";
        }
        for (TBrokerThread *worker : Workers(FBroker)) {
            TLockScope lock(*worker);
            worker->Tasks().Clear();
        }
    }
    EXPECT_TRUE(Journal->Entries().isEmpty()) << "nothing ran";
}

TEST_F(Broker, GivesANewLocalTaskToTheLessLoadedWorker)
{
    TBrokerLocalThread *first = FBroker.LocalThreads(0);
    TBrokerLocalThread *second = FBroker.LocalThreads(1);
    EXPECT_EQ(FBroker.LocalThread(), first) << "equal queues: the first";
    Queue(first, QStringLiteral("A B C"));
    EXPECT_EQ(FBroker.LocalThread(), second);
    Queue(second, QStringLiteral("D E F"));
    EXPECT_EQ(FBroker.LocalThread(), first);
    Queue(second, QStringLiteral("G"));
    EXPECT_EQ(FBroker.LocalThread(), first);
    EXPECT_EQ(FBroker.LocalTaskCount(), 7);
}

TEST_F(Broker, BalancingMovesOneHeadAsANormalTaskWhenTheQueuesDifferBySix)
{
    struct TCase
    {
        const char *First;
        const char *Second;
        const char *FirstAfter;
        const char *SecondAfter;
    };
    const TCase cases[] = {
        {"A B C D E F G", "", "B C D E F G", "A"},
        {"A* B C D E F G", "", "B C D E F G", "A"}, // the moved task loses its mark
        {"A B C D E F", "X", "A B C D E F", "X"},   // a gap of 5 moves nothing
        {"A B C D E F", "", "B C D E F", "A"},
        {"X", "A B C D E F G H", "X A", "B C D E F G H"},
        {"", "", "", ""},
    };
    for (const TCase &c : cases) {
        TBroker broker;
        Queue(broker.LocalThreads(0), QString::fromLatin1(c.First));
        Queue(broker.LocalThreads(1), QString::fromLatin1(c.Second));
        broker.CheckLocalThreads();
        EXPECT_EQ(Describe(*broker.LocalThreads(0)), QString::fromLatin1(c.FirstAfter)) << c.First << " | " << c.Second;
        EXPECT_EQ(Describe(*broker.LocalThreads(1)), QString::fromLatin1(c.SecondAfter)) << c.First << " | " << c.Second;
    }
}

TEST_F(Broker, TheLoopBalancesAtMostOncePerTenthOfASecond)
{
    Queue(FBroker.LocalThreads(0), QStringLiteral("A B C D E F G H I"));
    const auto start = TBrokerSchedule::TClock::now();
    FBroker.ExecutePass(start);
    FBroker.ExecutePass(start + 50ms);
    EXPECT_EQ(FBroker.LocalThreads(1)->TaskInQueueCount(), 1);
    FBroker.ExecutePass(start + 101ms);
    EXPECT_EQ(FBroker.LocalThreads(1)->TaskInQueueCount(), 2);
    FBroker.ExecutePass(start + 202ms);
    EXPECT_EQ(FBroker.LocalThreads(1)->TaskInQueueCount(), 2) << "7 against 2: the gap is 5";
}

TEST_F(Broker, SessionTokensReachTheBrokerAndEveryWorkerThatTalksHttp)
{
    FBroker.ChangeSessionAuth(QStringLiteral("token"), QStringLiteral("client"), QStringLiteral("uid"));
    for (const TBrokerSessionThread *worker :
         {static_cast<TBrokerSessionThread *>(FBroker.HttpThread()), static_cast<TBrokerSessionThread *>(FBroker.SlowHttpThread())}) {
        EXPECT_EQ(worker->SessionAccessToken(), QStringLiteral("token")) << worker->ClassName().toStdString();
        EXPECT_EQ(worker->SessionClient(), QStringLiteral("client"));
        EXPECT_EQ(worker->SessionUid(), QStringLiteral("uid"));
    }
    EXPECT_EQ(FBroker.SessionAccessToken(), QStringLiteral("token"));
    EXPECT_EQ(FBroker.SessionClient(), QStringLiteral("client"));
    EXPECT_EQ(FBroker.SessionUid(), QStringLiteral("uid"));
}

TEST_F(Broker, AResponseRotatesTheSessionOfEveryWorkerThatTalksHttp)
{
    TTestServer &server = Server.emplace();
    const auto answerWith = [&](const std::string &APath, const std::string &AToken) {
        server.Http().Get(APath, [AToken](const httplib::Request &, httplib::Response &AResponse) {
            AResponse.set_header("access-token", AToken);
            AResponse.set_header("client", "client-" + AToken);
            AResponse.set_header("uid", "uid-" + AToken);
            AResponse.set_content("{}", "application/json");
        });
    };
    answerWith("/api", "t2");
    answerWith("/file", "t3");
    FBroker.ChangeSessionAuth(QStringLiteral("t1"), QStringLiteral("client-t1"), QStringLiteral("uid-t1"));
    FBroker.Start();

    std::atomic<int> apiStatus{-1};
    TBrokerHttpThread *http = FBroker.HttpThread();
    FBroker.StartHttpTask(HttpTask(http, Spec(QStringLiteral("api"),
                                              [&](TBrokerTask &ATask) {
                                                  int status = 0;
                                                  static_cast<TBrokerHttpTask &>(ATask).FindOwner()->Get(
                                                      server.Url(QStringLiteral("/api")), true, false, QString(), status);
                                                  apiStatus = status;
                                              })),
                          false, false);
    ASSERT_TRUE(Journal->WaitCount(1));
    for (int i = 0; i < 10000 && apiStatus.load() < 0; ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(apiStatus.load(), 200);
    ASSERT_EQ(server.Journal().size(), 1u);
    EXPECT_EQ(server.Journal()[0].Header("access-token"), "t1") << "the worker sent the session it held";
    EXPECT_EQ(FBroker.SessionAccessToken(), QStringLiteral("t2"));
    EXPECT_EQ(FBroker.SlowHttpThread()->SessionAccessToken(), QStringLiteral("t2"));
    EXPECT_EQ(FBroker.SlowHttpThread()->SessionUid(), QStringLiteral("uid-t2"));

    std::atomic<std::int64_t> size{-2};
    TBrokerSlowHttpThread *slow = FBroker.SlowHttpThread();
    FBroker.StartSlowHttpTask(SlowTask(slow, Spec(QStringLiteral("file"),
                                                  [&](TBrokerTask &ATask) {
                                                      size = static_cast<TBrokerSlowHttpTask &>(ATask).FindOwner()->GetSize(
                                                          server.Url(QStringLiteral("/file")), true, false);
                                                  })),
                              false, false);
    for (int i = 0; i < 10000 && size.load() == -2; ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_GT(size.load(), 0);
    EXPECT_EQ(server.Journal().back().Header("access-token"), "t2");
    EXPECT_EQ(FBroker.SessionClient(), QStringLiteral("client-t3"));
    EXPECT_EQ(FBroker.HttpThread()->SessionAccessToken(), QStringLiteral("t3"));
    EXPECT_EQ(FBroker.HttpThread()->SessionUid(), QStringLiteral("uid-t3"));
}

TEST_F(Broker, ShutdownAbortsStalledTransfersAndJoinsEveryThread)
{
    TTestServer &server = Server.emplace();
    server.Stall("/stall");
    FBroker.Start();
    std::atomic<int> finished{0};
    FBroker.StartHttpTask(HttpTask(FBroker.HttpThread(), Spec(QStringLiteral("api"),
                                                              [&](TBrokerTask &ATask) {
                                                                  int status = -1;
                                                                  static_cast<TBrokerHttpTask &>(ATask).FindOwner()->Get(
                                                                      server.Url(QStringLiteral("/stall")), true,
                                                                      false, QString(), status);
                                                                  finished += status == 0 ? 1 : 100;
                                                              })),
                          false, false);
    FBroker.StartSlowHttpTask(SlowTask(FBroker.SlowHttpThread(),
                                       Spec(QStringLiteral("file"),
                                            [&](TBrokerTask &ATask) {
                                                QBuffer buffer;
                                                buffer.open(QIODevice::WriteOnly);
                                                const int status = static_cast<TBrokerSlowHttpTask &>(ATask).FindOwner()->GetRange(
                                                    server.Url(QStringLiteral("/stall")), 0, 524288, &buffer, true, false);
                                                finished += status == 0 ? 1 : 100;
                                            })),
                              false, false);
    FBroker.StartHttpTask(HttpTask(FBroker.HttpThread(), Spec(QStringLiteral("never runs"))), false, false);
    ASSERT_TRUE(server.WaitStalled(2));

    auto shutdown = std::async(std::launch::async, [&] {
        FBroker.ChildTerminate();
        FBroker.Terminate();
        FBroker.WaitFor();
    });
    ASSERT_EQ(shutdown.wait_for(10s), std::future_status::ready) << "shutdown waits for no stalled answer";
    EXPECT_EQ(finished.load(), 2) << "both transfers ended without a response";
    EXPECT_EQ(Journal->Entries().size(), 2) << "the queued task never ran";
    EXPECT_EQ(server.StalledCount(), 2) << "no retry after the abort";
    EXPECT_EQ(FBroker.HttpThread(), nullptr);
    EXPECT_EQ(FBroker.LocalThread(), nullptr);
    EXPECT_EQ(FBroker.SlowHttpThread(), nullptr);
    EXPECT_EQ(FBroker.TaskCount(), 0);
}

// A stand-in for the sign-in task: records what it was created with.
class TProbeAuthTask : public TBrokerHttpTask
{
    CORVANTA_BROKER_TASK(TProbeAuthTask)

public:
    TProbeAuthTask(TBrokerHttpThread &AOwner, const QString &ALocale, QString ACredentials, TTaskJournalPtr AJournal)
        : TBrokerHttpTask(&AOwner, ALocale, QString()), Credentials(std::move(ACredentials)), Journal(std::move(AJournal))
    {
    }
    void TaskExecute() override { Journal->Add(QStringLiteral("sign-in ") + Credentials); }

    QString Credentials;
    TTaskJournalPtr Journal;
};

class BrokerAuth : public Broker
{
protected:
    BrokerAuth()
    {
        TBrokerHttpThread::RegisterAuthTask([journal = Journal](TBrokerHttpThread &AOwner, const QString &ALocale,
                                                                const QString &ALogin, const QString &APassword) {
            return std::make_unique<TProbeAuthTask>(AOwner, ALocale, ALocale + u' ' + ALogin + u'/' + APassword,
                                                    journal);
        });
    }
    ~BrokerAuth() override { TBrokerHttpThread::RegisterAuthTask({}); }

    QStringList HttpQueue()
    {
        TBrokerHttpThread *worker = FBroker.HttpThread();
        TLockScope lock(*worker);
        QStringList result;
        for (int i = 0; i < worker->Tasks().Count(); ++i) {
            TBrokerTask &task = worker->Tasks().GetItem(i);
            if (const auto auth = dynamic_cast<TProbeAuthTask *>(&task))
                result << auth->Credentials;
            else
                result << static_cast<TTestHttpTask &>(task).Spec().Name;
        }
        return result;
    }
};

TEST_F(BrokerAuth, QueuesOneSignInAheadOfTheWaitingTasks)
{
    FBroker.SetLocale(QStringLiteral("en"));
    FBroker.StartHttpTask(HttpTask(FBroker.HttpThread(), Spec(QStringLiteral("A"))), false, false);
    FBroker.StartHttpTask(HttpTask(FBroker.HttpThread(), Spec(QStringLiteral("B"))), false, false);
    FBroker.StartAuth(QStringLiteral("first@corvanta.test"), QStringLiteral("one"));
    EXPECT_EQ(FBroker.Auth().State(), TDataState::Waiting);
    FBroker.StartAuth(QStringLiteral("second@corvanta.test"), QStringLiteral("two"));
    EXPECT_EQ(HttpQueue(), QStringList({"en second@corvanta.test/two", "A", "B"}));

    FBroker.Auth().SetState(TDataState::Idle);
    FBroker.ChildTerminate();
    FBroker.StartAuth(QStringLiteral("third@corvanta.test"), QStringLiteral("three"));
    EXPECT_EQ(FBroker.Auth().State(), TDataState::Idle) << "nothing happens once the workers are gone";
}

TEST_F(BrokerAuth, WithoutARegisteredSignInNothingIsMarkedOrQueued)
{
    TBrokerHttpThread::RegisterAuthTask({});
    FBroker.StartAuth(QStringLiteral("someone"), QStringLiteral("secret"));
    EXPECT_EQ(FBroker.Auth().State(), TDataState::Idle);
    EXPECT_EQ(FBroker.TaskCount(), 0);
}

TEST_F(BrokerAuth, AFailedTaskSignsInAgainWithTheStoredCredentials)
{
    FBroker.Auth().SetLogin(QStringLiteral("user@corvanta.test"));
    FBroker.Auth().SetPassword(QStringLiteral("stored"));
    FBroker.SetLocale(QStringLiteral("ru"));
    FBroker.Start();
    for (const char *name : {"failed 1", "failed 2"})
        FBroker.StartHttpTask(HttpTask(FBroker.HttpThread(),
                                       Spec(QString::fromLatin1(name),
                                            [](TBrokerTask &ATask) { static_cast<TBrokerHttpTask &>(ATask).StartReAuth(); })),
                              false, false);
    ASSERT_TRUE(Journal->WaitCount(4));
    EXPECT_EQ(Journal->Entries(), QStringList({"failed 1", "sign-in ru user@corvanta.test/stored", "failed 2",
                                               "sign-in ru user@corvanta.test/stored"}));
}

// Records the steps the schedule asks for; each can be set to fail.
class TRecordedSteps : public TBrokerLoopSteps
{
public:
    QStringList Calls;
    bool IndexChanged = false;
    bool TrimChanged = false;
    bool UpdateWanted = false;
    bool SaveFails = false;
    bool VerifyFails = false;

    void Balance() override { Calls << QStringLiteral("balance"); }
    bool IsDownloadedIndexChanged() override
    {
        Calls << QStringLiteral("check");
        return IndexChanged;
    }
    bool CheckDownloadedFiles() override { return TrimChanged; }
    void SaveDownloadedIndex() override
    {
        Calls << QStringLiteral("save");
        if (SaveFails)
            throw EInvalidOpException(QStringLiteral("disk full"));
    }
    bool IsUpdateCheckWanted() override { return UpdateWanted; }
    void StartUpdaterVerify() override
    {
        Calls << QStringLiteral("verify");
        if (VerifyFails)
            throw EInvalidOpException(QStringLiteral("no manifest"));
    }
    void CheckUpdaterFiles() override { Calls << QStringLiteral("updater"); }

    QString Take()
    {
        const QString result = Calls.join(u' ');
        Calls.clear();
        return result;
    }
};

TEST(BrokerSchedule, RunsEachStepWhenItsPeriodHasPassed)
{
    const TLogCapture log;
    TBrokerSchedule schedule;
    TRecordedSteps steps;
    const auto t0 = TBrokerSchedule::TClock::now();
    struct TPass
    {
        std::chrono::milliseconds At;
        std::function<void()> Before;
        const char *Expected;
    };
    const TPass passes[] = {
        {0ms, [&] { steps.IndexChanged = true; }, "balance check save"},
        {50ms, [&] { steps.IndexChanged = false; }, ""},
        {101ms, {}, "balance"},
        {61s, [&] { steps.TrimChanged = true; }, "balance check"}, // changed, but saved 61 s ago
        {62s, [&] { steps.TrimChanged = false; }, "balance"},
        {122s, {}, "balance check save"}, // the change found at 61 s
        {183s, {}, "balance check"},
        // Updates: the first wanted pass verifies, the passes between run the updater.
        {184s, [&] { steps.UpdateWanted = true; }, "balance verify"},
        {184s + 10ms, {}, "updater"},
        {184s + 12h, {}, "balance check updater"},
        {184s + 12h + 1ms, {}, "verify"},
        {185s + 12h, [&] { steps.UpdateWanted = false; }, "balance"},
    };
    for (const TPass &pass : passes) {
        if (pass.Before)
            pass.Before();
        schedule.Pass(t0 + pass.At, steps);
        EXPECT_EQ(steps.Take(), QString::fromLatin1(pass.Expected)) << "at " << pass.At.count() << " ms";
    }
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(BrokerSchedule, AFailedSaveOrCheckWaitsForItsNextPeriod)
{
    const TLogCapture log;
    TBrokerSchedule schedule;
    TRecordedSteps steps;
    steps.IndexChanged = true;
    steps.SaveFails = true;
    steps.UpdateWanted = true;
    steps.VerifyFails = true;
    const auto t0 = TBrokerSchedule::TClock::now();
    schedule.Pass(t0, steps);
    EXPECT_EQ(steps.Take(), QStringLiteral("balance check save verify"));
    EXPECT_FALSE(schedule.IsIndexChanged());
    steps.IndexChanged = false;
    schedule.Pass(t0 + 61s, steps);
    EXPECT_EQ(steps.Take(), QStringLiteral("balance check updater"));
    EXPECT_EQ(log.Lines(),
              QStringList({"[TBroker.Execute.2] exception: EInvalidOpException, detail: disk full",
                           "[TBroker.Execute.3] exception: EInvalidOpException, detail: no manifest"}));
}

TEST_F(Broker, ANewDownloadFolderIsCreated)
{
    QTemporaryDir root;
    const QString folder = QDir(root.path()).filePath(QStringLiteral("Corvanta/cached"));
    FBroker.SetDownloadedPath(folder);
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(FBroker.DownloadedPath(), folder);
    FBroker.SetDownloadedPath(QString());
    EXPECT_EQ(FBroker.DownloadedPath(), QString());
}

TEST_F(Broker, TheLoopStartsTheWorkersAndEndsPromptly)
{
    FBroker.Start();
    FBroker.StartLocalTask(LocalTask(FBroker.LocalThread(), Spec(QStringLiteral("local"))), false, false);
    ASSERT_TRUE(Journal->WaitCount(1));
    FBroker.SetUpdaterUrl(QStringLiteral("https://updates.test/"));
    FBroker.Terminate();
    FBroker.WaitFor();
    EXPECT_TRUE(FBroker.Terminated());
}

} // namespace
