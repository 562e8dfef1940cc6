// The worker threads: the order in which a worker runs its queue, failures of
// a task, what a running task does to the queue, detaching, the owner of each
// task kind and what the download worker shows. Workers are started one by one
// on a broker whose own loop does not run.
#include "controllers/Controller.Broker.Thread.h"
#include "support/BrokerTestTasks.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class BrokerThread : public ::testing::Test
{
protected:
    BrokerThread() { ShortenPauses(Broker); }

    TTaskJournalPtr Journal = std::make_shared<TTaskJournal>();
    TBroker Broker;

    TTestTaskSpec Spec(const QString &AName, std::function<void(TBrokerTask &)> ARun = {})
    {
        return {AName, Journal, std::move(ARun), {}};
    }
    std::function<void(TBrokerTask &)> Blocking()
    {
        return [journal = Journal](TBrokerTask &) { journal->WaitGate(); };
    }
    // Waits until the worker's queue is empty (a task taken from it may still run).
    static bool WaitQueueEmpty(const TBrokerThread &AWorker)
    {
        for (int i = 0; i < 10000 && AWorker.TaskInQueueCount() > 0; ++i)
            std::this_thread::sleep_for(1ms);
        return AWorker.TaskInQueueCount() == 0;
    }
};

TEST_F(BrokerThread, RunsClonesOfItsQueueInQueueOrder)
{
    TBrokerLocalThread *worker = Broker.LocalThreads(0);
    const int live = GLiveTestTasks.load();
    for (const auto &[name, outOfTurn] : {std::pair{"A", true}, {"B", true}, {"C", false}, {"D", false}, {"E", true}})
        worker->StartTask(LocalTask(worker, Spec(QString::fromLatin1(name))), false, outOfTurn);
    EXPECT_EQ(worker->TaskInQueueCount(), 5);

    worker->Start();
    ASSERT_TRUE(Journal->WaitCount(5));
    EXPECT_EQ(Journal->Entries(), QStringList({"A", "B", "E", "C", "D"})) << "clones run, never the queued objects";
    ASSERT_TRUE(WaitQueueEmpty(*worker));
    worker->Terminate();
    worker->WaitFor();
    EXPECT_EQ(GLiveTestTasks.load(), live) << "queued tasks and their clones are freed";
}

TEST_F(BrokerThread, GoesOnAfterATaskWhoseCloneOrRunFails)
{
    const TLogCapture log;
    TBrokerLocalThread *worker = Broker.LocalThreads(0);
    // The clone of this one fails: a task of a class whose copy throws.
    class TCloneFails : public TBrokerLocalTask
    {
    public:
        using TBrokerLocalTask::TBrokerLocalTask;
        void TaskExecute() override {}
        std::unique_ptr<TBrokerTask> TaskClone() const override
        {
            throw EInvalidOpException(QStringLiteral("no clone"));
        }
    };
    worker->StartTask(std::make_unique<TCloneFails>(worker, QString()), false, false);
    worker->StartTask(LocalTask(worker, Spec(QStringLiteral("raises"), [](TBrokerTask &) {
                          throw EInvalidOpException(QStringLiteral("run failed"));
                      })),
                      false, false);
    worker->StartTask(LocalTask(worker, Spec(QStringLiteral("last"))), false, false);

    worker->Start();
    ASSERT_TRUE(Journal->WaitCount(2));
    EXPECT_EQ(Journal->Entries(), QStringList({"raises", "last"}));
    worker->Terminate();
    worker->WaitFor();
    EXPECT_EQ(worker->TaskInQueueCount(), 0) << "the task whose clone failed left the queue";
    const QStringList lines = log.Lines();
    EXPECT_TRUE(lines.contains(
        QStringLiteral("[TBrokerLocalThread.Execute.1] exception: EInvalidOpException, detail: no clone")));
    EXPECT_TRUE(lines.contains(
        QStringLiteral("[TBrokerLocalThread.Execute.1] exception: EInvalidOpException, detail: run failed")));
}

TEST_F(BrokerThread, ARunningTaskIsNeitherCountedNorDroppedByAUniqueInsert)
{
    TBrokerLocalThread *worker = Broker.LocalThreads(0);
    worker->StartTask(LocalTask(worker, Spec(QStringLiteral("first"), Blocking())), false, false);
    worker->Start();
    ASSERT_TRUE(Journal->WaitCount(1));
    EXPECT_EQ(worker->TaskInQueueCount(), 0);

    worker->StartTask(LocalTask(worker, Spec(QStringLiteral("second"))), true, false);
    worker->StartTask(LocalTask(worker, Spec(QStringLiteral("third"))), true, false);
    EXPECT_EQ(worker->TaskInQueueCount(), 1) << "the unique insert dropped only the queued one";
    Journal->OpenGate();
    ASSERT_TRUE(Journal->WaitCount(2));
    EXPECT_EQ(Journal->Entries(), QStringList({"first", "third"}));
}

TEST_F(BrokerThread, ADetachedWorkerFinishesItsTaskAndStartsNoOther)
{
    TBrokerLocalThread *worker = Broker.LocalThreads(0);
    const int live = GLiveTestTasks.load();
    worker->StartTask(LocalTask(worker, Spec(QStringLiteral("running"), Blocking())), false, false);
    worker->StartTask(LocalTask(worker, Spec(QStringLiteral("queued 1"))), false, false);
    worker->StartTask(LocalTask(worker, Spec(QStringLiteral("queued 2"))), false, false);
    worker->Start();
    ASSERT_TRUE(Journal->WaitCount(1));

    worker->SetOwner(nullptr);
    Journal->OpenGate();
    worker->WaitFor(); // the loop ends by itself once the owner is gone
    EXPECT_EQ(Journal->Entries(), QStringList({"running"}));
    EXPECT_EQ(worker->TaskInQueueCount(), 0);
    worker->StartTask(LocalTask(worker, Spec(QStringLiteral("late"))), false, false);
    EXPECT_EQ(worker->TaskInQueueCount(), 0) << "a detached worker takes nothing";
    EXPECT_EQ(GLiveTestTasks.load(), live) << "everything refused or left queued was freed";
}

TEST_F(BrokerThread, FindOwnerGivesOnlyAWorkerOfTheTasksKind)
{
    TBrokerThread *http = Broker.HttpThread();
    TBrokerThread *local = Broker.LocalThreads(1);
    TBrokerThread *slow = Broker.SlowHttpThread();
    const TTestTaskSpec spec = Spec(QStringLiteral("t"));

    EXPECT_EQ(HttpTask(http, spec)->FindOwner(), http);
    EXPECT_EQ(HttpTask(local, spec)->FindOwner(), nullptr);
    EXPECT_EQ(HttpTask(slow, spec)->FindOwner(), nullptr);
    EXPECT_EQ(HttpTask(nullptr, spec)->FindOwner(), nullptr);
    EXPECT_EQ(LocalTask(local, spec)->FindOwner(), local);
    EXPECT_EQ(LocalTask(http, spec)->FindOwner(), nullptr);
    EXPECT_EQ(SlowTask(slow, spec)->FindOwner(), slow);
    EXPECT_EQ(SlowTask(http, spec)->FindOwner(), nullptr);
}

TEST_F(BrokerThread, TheDownloadWorkerShowsWhatItFetchesAndWhatWaits)
{
    TBrokerSlowHttpThread *worker = Broker.SlowHttpThread();
    TTestTaskSpec running = Spec(QStringLiteral("running"), Blocking());
    running.Url = QStringLiteral("https://files.test/Photo.png");
    TTestTaskSpec waiting = Spec(QStringLiteral("waiting"));
    waiting.Url = QStringLiteral("https://files.test/Plan.pdf");
    worker->StartTask(SlowTask(worker, running), false, false);
    worker->StartTask(SlowTask(worker, Spec(QStringLiteral("no file"))), false, false);
    worker->StartTask(SlowTask(worker, waiting), false, false);

    EXPECT_TRUE(worker->IsFileDownloading(QStringLiteral("HTTPS://FILES.TEST/Plan.pdf")));
    EXPECT_FALSE(worker->IsFileDownloading(QStringLiteral("https://files.test/plan.PDF.zip")));
    EXPECT_FALSE(worker->IsFileDownloading(QString())) << "tasks that fetch no file match nothing";
    EXPECT_EQ(Broker.SlowTaskCount(), 3);

    worker->Start();
    ASSERT_TRUE(Journal->WaitCount(1));
    EXPECT_EQ(worker->DownloadingUrl(), running.Url);
    EXPECT_TRUE(worker->IsFileDownloading(QStringLiteral("https://files.test/photo.png")));
    EXPECT_EQ(Broker.SlowTaskCount(), 3) << "two queued and the one running";

    Journal->OpenGate();
    ASSERT_TRUE(Journal->WaitCount(3));
    ASSERT_TRUE(WaitQueueEmpty(*worker));
    worker->Terminate();
    worker->WaitFor();
    EXPECT_EQ(worker->DownloadingUrl(), QString());
    EXPECT_FALSE(worker->IsFileDownloading(running.Url));
}

} // namespace
