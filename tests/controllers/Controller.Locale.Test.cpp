// The locale list task: what a run leaves in its status, how the start routine
// queues it on the local workers, and the main window's apply step.
#include "controllers/locale/Controller.Locale.h"
#include "controllers/Controller.Broker.h"
#include "support/BrokerTestTasks.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class LocaleListTask : public ::testing::Test
{
protected:
    LocaleListTask()
    {
        TLocaleManager::Free();
        RegisterCoreLocales();
    }
    ~LocaleListTask() override { TLocaleManager::Free(); }

    TTaskJournalPtr Journal = std::make_shared<TTaskJournal>();
    std::shared_ptr<TStatusFindLocales> Status = std::make_shared<TStatusFindLocales>();
    TBroker FBroker;

    // The class names queued on a local worker, head first.
    QStringList Queue(int AIndex)
    {
        TBrokerLocalThread *worker = FBroker.LocalThreads(AIndex);
        TLockScope lock(*worker);
        QStringList result;
        for (int i = 0; i < worker->Tasks().Count(); ++i)
            result << worker->Tasks().GetItem(i).ClassName();
        return result;
    }
};

TEST_F(LocaleListTask, ARunFindsTheBuiltInListAndTheApplyStepHandsItOver)
{
    TLocaleManager::SetLocales(nullptr);
    TBrokerTaskFindLocales task(FBroker.LocalThreads(0), Status);
    task.TaskExecute();

    EXPECT_EQ(task.TaskState(), TBrokerTaskState::Success);
    EXPECT_EQ(Status->State(), TDataState::Success);
    EXPECT_EQ(Status->RemoteState(), TRemoteDataState::Waiting);
    EXPECT_TRUE(Status->RemoteError().isEmpty());
    const TLocales found = Status->Locales();
    EXPECT_EQ(QStringList(found.keys()).size(), 2);
    ASSERT_TRUE(found.contains(QStringLiteral("en")));
    ASSERT_TRUE(found.contains(QStringLiteral("ru")));
    EXPECT_EQ(found.value(QStringLiteral("en")).Code, QStringLiteral("en"));
    EXPECT_EQ(found.value(QStringLiteral("ru")).Code, QStringLiteral("ru"));
    EXPECT_TRUE(TLocaleManager::GetLocales().isEmpty()) << "the run leaves the registry alone";

    ApplyFindLocales(*Status);
    EXPECT_EQ(TLocaleManager::GetLocales(), found);
    EXPECT_EQ(Status->State(), TDataState::Idle);

    // A further tick does nothing.
    TLocaleManager::SetLocales(nullptr);
    ApplyFindLocales(*Status);
    EXPECT_TRUE(TLocaleManager::GetLocales().isEmpty());
}

TEST_F(LocaleListTask, AFailedOrUnfinishedRunLeavesTheRegistry)
{
    const TLocales before = TLocaleManager::GetLocales();
    ASSERT_FALSE(before.isEmpty());
    TLocales other;
    other.insert(QStringLiteral("xx"), TLocale{QStringLiteral("1"), QStringLiteral("xx"), {}, {}, true});
    Status->SetLocales(&other);

    Status->SetState(TDataState::Waiting);
    ApplyFindLocales(*Status);
    EXPECT_EQ(Status->State(), TDataState::Waiting);

    Status->SetState(TDataState::Failed);
    ApplyFindLocales(*Status);
    EXPECT_EQ(Status->State(), TDataState::Idle);
    EXPECT_EQ(TLocaleManager::GetLocales(), before);
}

TEST_F(LocaleListTask, AnOwnerThatIsNoLocalWorkerIsRefused)
{
    EXPECT_THROW(TBrokerTaskFindLocales(FBroker.HttpThread(), Status), EInvalidCast);
    EXPECT_THROW(StartFindLocales(nullptr, Status), EAssertionFailed);
    EXPECT_THROW(StartFindLocales(&FBroker, nullptr), EAssertionFailed);
}

TEST_F(LocaleListTask, StartIsUniquePerWorkerAndGoesAheadOfNormalTasks)
{
    TLocales stale;
    stale.insert(QStringLiteral("xx"), TLocale{});
    Status->SetLocales(&stale);
    Status->SetState(TDataState::Success);

    // Worker 0 holds two normal tasks, worker 1 three: the first start goes to 0.
    for (int i = 0; i < 2; ++i)
        FBroker.LocalThreads(0)->StartTask(LocalTask(FBroker.LocalThreads(0), {QStringLiteral("N"), Journal, {}, {}}),
                                           false, false);
    for (int i = 0; i < 3; ++i)
        FBroker.LocalThreads(1)->StartTask(LocalTask(FBroker.LocalThreads(1), {QStringLiteral("N"), Journal, {}, {}}),
                                           false, false);
    StartFindLocales(&FBroker, Status);
    EXPECT_EQ(Status->State(), TDataState::Waiting);
    EXPECT_TRUE(Status->Locales().isEmpty()) << "each start clears the status";
    const QString find = TBrokerTaskFindLocales::StaticClassName();
    const QString normal = TTestLocalTask::StaticClassName();
    EXPECT_EQ(Queue(0), QStringList({find, normal, normal}));

    // Now 3 against 3: the tie goes to worker 0 again, whose queued run is dropped.
    StartFindLocales(&FBroker, Status);
    EXPECT_EQ(Queue(0), QStringList({find, normal, normal}));
    // 3 against 3 still; a fourth normal task on 0 sends the next run to worker 1.
    FBroker.LocalThreads(0)->StartTask(LocalTask(FBroker.LocalThreads(0), {QStringLiteral("N"), Journal, {}, {}}),
                                       false, false);
    StartFindLocales(&FBroker, Status);
    EXPECT_EQ(Queue(0), QStringList({find, normal, normal, normal}));
    EXPECT_EQ(Queue(1), QStringList({find, normal, normal, normal}));
}

TEST_F(LocaleListTask, RunsOnARunningLocalWorker)
{
    ShortenPauses(FBroker);
    TLocaleManager::SetLocales(nullptr);
    FBroker.Start();
    StartFindLocales(&FBroker, Status);
    for (int i = 0; i < 10000 && Status->State() == TDataState::Waiting; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(Status->State(), TDataState::Success);
    ApplyFindLocales(*Status);
    EXPECT_TRUE(TLocaleManager::GetLocales().contains(QStringLiteral("en")));
    EXPECT_TRUE(TLocaleManager::GetLocales().contains(QStringLiteral("ru")));
}

} // namespace
