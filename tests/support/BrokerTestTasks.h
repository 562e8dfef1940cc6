#pragma once
// Tasks for the broker and worker tests: each writes its name into a journal
// when it runs (marked when the object that runs is not a clone) and then does
// what its spec asks (block at a gate, throw, call the worker's verbs).
#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"

#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class TTaskJournal
{
public:
    void Add(const QString &AEntry)
    {
        {
            std::lock_guard lock(FMutex);
            FEntries << AEntry;
        }
        FChanged.notify_all();
    }
    QStringList Entries() const
    {
        std::lock_guard lock(FMutex);
        return FEntries;
    }
    // True once at least ACount entries are there (false after ATimeout, a safety net only).
    bool WaitCount(int ACount, std::chrono::milliseconds ATimeout = std::chrono::seconds(10))
    {
        std::unique_lock lock(FMutex);
        return FChanged.wait_for(lock, ATimeout, [&] { return FEntries.size() >= ACount; });
    }

    // Blocking tasks wait here until the gate opens.
    void WaitGate()
    {
        std::unique_lock lock(FMutex);
        FChanged.wait(lock, [&] { return FGateOpen; });
    }
    void OpenGate()
    {
        {
            std::lock_guard lock(FMutex);
            FGateOpen = true;
        }
        FChanged.notify_all();
    }

private:
    mutable std::mutex FMutex;
    std::condition_variable FChanged;
    QStringList FEntries;
    bool FGateOpen = false;
};

using TTaskJournalPtr = std::shared_ptr<TTaskJournal>;

inline std::atomic<int> GLiveTestTasks{0};

struct TTestTaskSpec
{
    QString Name;
    TTaskJournalPtr Journal;
    // Runs after the journal entry, on the worker's thread.
    std::function<void(TBrokerTask &)> Run;
    // The download URL a slow task shows.
    QString Url;
};

template <class TBase>
class TTestTask : public TBase
{
    CORVANTA_BROKER_TASK(TTestTask)

public:
    template <class... TArgs>
    explicit TTestTask(TTestTaskSpec ASpec, TArgs &&...AArgs)
        : TBase(std::forward<TArgs>(AArgs)...), FSpec(std::move(ASpec))
    {
        ++GLiveTestTasks;
    }
    TTestTask(const TTestTask &ASource) : TBase(ASource), FSpec(ASource.FSpec), FIsClone(true) { ++GLiveTestTasks; }
    ~TTestTask() override { --GLiveTestTasks; }

    void TaskExecute() override
    {
        FSpec.Journal->Add(FIsClone ? FSpec.Name : FSpec.Name + QStringLiteral("(queued object)"));
        if (FSpec.Run)
            FSpec.Run(*this);
    }

    const TTestTaskSpec &Spec() const { return FSpec; }

private:
    TTestTaskSpec FSpec;
    bool FIsClone = false;
};

using TTestHttpTask = TTestTask<TBrokerHttpTask>;
using TTestLocalTask = TTestTask<TBrokerLocalTask>;

// A download: shows the URL of its spec.
class TTestSlowTask : public TTestTask<TBrokerSlowHttpTask>
{
    CORVANTA_BROKER_TASK(TTestSlowTask)

public:
    using TTestTask<TBrokerSlowHttpTask>::TTestTask;
    QString DownloadingUrl() const override { return Spec().Url; }
};

inline std::unique_ptr<TBrokerLocalTask> LocalTask(TBrokerThread *AOwner, const TTestTaskSpec &ASpec)
{
    return std::make_unique<TTestLocalTask>(ASpec, AOwner, QStringLiteral("en"));
}

inline std::unique_ptr<TBrokerHttpTask> HttpTask(TBrokerThread *AOwner, const TTestTaskSpec &ASpec)
{
    return std::make_unique<TTestHttpTask>(ASpec, AOwner, QStringLiteral("en"), QStringLiteral("http://unused"));
}

inline std::unique_ptr<TBrokerSlowHttpTask> SlowTask(TBrokerThread *AOwner, const TTestTaskSpec &ASpec)
{
    return std::make_unique<TTestSlowTask>(ASpec, AOwner, QStringLiteral("en"), QStringLiteral("http://unused"));
}

// The broker's workers, slot by slot (those still in their slots).
inline std::vector<TBrokerThread *> Workers(const TBroker &ABroker)
{
    std::vector<TBrokerThread *> result;
    for (TBrokerThread *worker : {static_cast<TBrokerThread *>(ABroker.HttpThread()),
                                  static_cast<TBrokerThread *>(ABroker.LocalThreads(0)),
                                  static_cast<TBrokerThread *>(ABroker.LocalThreads(1)),
                                  static_cast<TBrokerThread *>(ABroker.SlowHttpThread())})
        if (worker)
            result.push_back(worker);
    return result;
}

// Pauses of 1 ms instead of 25 ms (workers) and 100 ms (the broker's loop).
inline void ShortenPauses(TBroker &ABroker)
{
    ABroker.SetPassPause(std::chrono::milliseconds(1));
    for (TBrokerThread *worker : Workers(ABroker))
        worker->SetPause(std::chrono::milliseconds(1));
}
