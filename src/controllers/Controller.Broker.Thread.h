#pragma once
// The broker's worker threads. Each owns a queue of tasks and a lock; its body
// takes the head of the queue, removes it, runs a clone of it outside the lock
// and pauses, over and over. The HTTP worker runs the calls of the service's
// JSON API, the two local workers local jobs, the download worker file
// downloads (so that a long download never delays an API call).
//
// The broker owns its workers: it creates them (not yet running), starts them,
// and at shutdown detaches them (Owner null), aborts their running transfers
// and joins them. No worker frees itself; a detached worker starts no task.
//
// Lock order: the broker, then a worker, then a status object or the queue.
// Code on a worker thread that calls the broker holds no worker lock.
#include "controllers/Controller.Broker.Http.Session.h"
#include "controllers/Controller.Broker.Task.h"
#include "core/Model.Data.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QIODevice;
class TBroker;

// The thread of one loop (the broker's or a worker's): started once, asked to
// end, joined. Its pause ends at once when the end is asked for.
class TBrokerLoopThread
{
public:
    TBrokerLoopThread() = default;
    // Asks the end and joins: the owner calls Stop before its members go.
    ~TBrokerLoopThread() { Stop(); }
    TBrokerLoopThread(const TBrokerLoopThread &) = delete;
    TBrokerLoopThread &operator=(const TBrokerLoopThread &) = delete;

    // Runs ABody on a thread of its own, its failures reported; only once and
    // never after the end was asked for.
    void Start(std::function<void()> ABody);
    // Asks the loop to end; true the first time only. Returns at once.
    bool Terminate();
    bool Terminated() const { return FTerminated.load(); }
    // Waits until the body has ended; at once when it never started or when
    // called on the loop's own thread.
    void WaitFor();
    void Stop() noexcept
    {
        Terminate();
        WaitFor();
    }
    // Sleeps APause, or less when the end is asked for meanwhile.
    void Pause(std::chrono::milliseconds APause);

private:
    std::atomic<bool> FTerminated{false};
    std::mutex FWakeMutex;
    std::condition_variable FWake;
    std::mutex FThreadMutex;
    std::thread FThread;
};

class TBrokerThread
{
public:
    static constexpr std::chrono::milliseconds DefaultPause{25};

    virtual ~TBrokerThread();
    TBrokerThread(const TBrokerThread &) = delete;
    TBrokerThread &operator=(const TBrokerThread &) = delete;

    virtual QString ClassName() const = 0;

    // Runs the body on a thread of its own (once).
    void Start();
    // Asks the body to end after the task it is running; returns at once.
    void Terminate() { FLoop.Terminate(); }
    bool Terminated() const { return FLoop.Terminated(); }
    // Waits until the body has ended; returns at once when it never started or
    // when called on the worker's own thread.
    void WaitFor() { FLoop.WaitFor(); }
    // Ends the transfer that is running at once and fails every later one
    // (the workers that talk HTTP); nothing for the others.
    virtual void AbortTransfers() {}

    // The worker's lock: re-entrant, gives up after the time limit (false:
    // touch nothing, no UnLock). Guards the queue, Owner and the session values.
    [[nodiscard]] bool Lock() const;
    void UnLock() const;

    // The broker; null once it has let the worker go. Written under the lock.
    TBroker *Owner() const { return FOwner.load(); }
    void SetOwner(TBroker *AValue);
    // The queue; use it only while holding the worker's lock.
    TBrokerTasks &Tasks() { return FTasks; }
    // The queued tasks (the running one is not counted); 0 when the lock was not entered.
    int TaskInQueueCount() const;
    // Queues ATask under the lock with the queue's two flags; the queue owns it
    // from then on. A null task is ignored; a task a detached worker or a
    // failed insertion refuses is freed without running.
    void StartTask(std::unique_ptr<TBrokerTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn);

    // The pause after every turn of the body, with or without a task; tests shorten it.
    std::chrono::milliseconds Pause() const { return std::chrono::milliseconds(FPauseMs.load()); }
    void SetPause(std::chrono::milliseconds AValue) { FPauseMs.store(AValue.count()); }

protected:
    explicit TBrokerThread(TBroker *AOwner);

    // Ends and joins the body. Every concrete worker calls it first in its
    // destructor, before the members the body uses go.
    void Stop() noexcept;
    // Around the running copy, on the worker's thread (the download worker shows its URL).
    virtual void BeforeTask(TBrokerTask &ATask) {}
    virtual void AfterTask() {}

private:
    void Execute();
    void RunTurn();

    TCriticalSection FCritical;
    std::atomic<TBroker *> FOwner;
    TBrokerTasks FTasks;
    std::atomic<std::chrono::milliseconds::rep> FPauseMs{DefaultPause.count()};
    TBrokerLoopThread FLoop;
};

// The part the HTTP and the download workers share: an HTTP client and the
// three session values it sends, which every authenticated response rotates.
class TBrokerSessionThread : public TBrokerThread
{
public:
    QString SessionAccessToken() const;
    void SetSessionAccessToken(const QString &AValue);
    QString SessionClient() const;
    void SetSessionClient(const QString &AValue);
    QString SessionUid() const;
    void SetSessionUid(const QString &AValue);

    // Hands a new session to the broker, which stores it and writes it into
    // every worker that talks HTTP. Reads Owner under the lock and calls the
    // broker after releasing it; failures are logged, never raised.
    void ChangeSessionAuth(const QString &ASessionAccessToken, const QString &ASessionClient,
                           const QString &ASessionUid);

    void AbortTransfers() override;

protected:
    TBrokerSessionThread(TBroker *AOwner, TBrokerHttpSessionKind AKind);

    TBrokerHttpSession &Session() { return *FSession; }

private:
    TBrokerSessionAuth SessionAuth() const;

    QString FSessionAccessToken;
    QString FSessionClient;
    QString FSessionUid;
    std::unique_ptr<TBrokerHttpSession> FSession;
};

// Creates the sign-in task (owner, locale, login, password). The sign-in unit
// registers it once at start-up; until then StartAuth does nothing.
using TBrokerAuthTaskFactory = std::function<std::unique_ptr<TBrokerHttpTask>(
    TBrokerHttpThread &AOwner, const QString &ALocale, const QString &ALogin, const QString &APassword)>;

// The worker of the service's JSON API. Tasks reach the verbs through
// FindOwner(); they run on this worker's thread only.
class TBrokerHttpThread final : public TBrokerSessionThread
{
public:
    explicit TBrokerHttpThread(TBroker *AOwner);
    ~TBrokerHttpThread() override;

    QString ClassName() const override { return QStringLiteral("TBrokerHttpThread"); }

    // An empty factory takes the registration back.
    static void RegisterAuthTask(TBrokerAuthTaskFactory AFactory);
    // Marks the broker's Auth Waiting and queues a sign-in, unique and out of
    // turn. Does nothing once the worker is detached or while no sign-in task
    // is registered. The broker calls it holding its own lock.
    void StartAuth(const QString &ALocale, const QString &ALogin, const QString &APassword);
    // The worker half of every start routine: under the worker lock and only
    // while the worker has its broker, sets the status object AStatus picks
    // from the broker to Waiting (nothing else in it changes), then queues the
    // task AMake creates with the queue's two flags. Exceptions reach the
    // caller; a task that was not queued is freed after the lock.
    void StartStatusTask(const std::function<TData &(TBroker &ABroker)> &AStatus,
                         const std::function<std::unique_ptr<TBrokerTask>()> &AMake, bool AIsCheckDublicate,
                         bool AIsOutOfTurn);

    // The verbs of the JSON API (see TBrokerHttpSession).
    QString Get(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, const QString &AContentType,
                int &AStatusCode);
    QString GetWithPagesInfo(const QString &AUrl, int &ATotalItems, int &ATotalPages, int &ACurrentPage,
                             bool AIsWithAuth, bool AIsURLEncode, const QString &AContentType, int &AStatusCode);
    QString GetWithPagesInfo(const QString &AUrl, int &ATotalPages, int &ACurrentPage, bool AIsWithAuth,
                             bool AIsURLEncode, const QString &AContentType, int &AStatusCode);
    bool GetFile(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, QIODevice *ADest, int &AStatusCode);
    QString Delete(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, int &AStatusCode);
    QString Post(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, int &AStatusCode);
    QString Post(const QString &AUrl, const QStringList &ASource, bool AIsWithAuth, bool AIsURLEncode,
                 const QString &AContentType, int &AStatusCode);
    QString Post(const QString &AUrl, const TBrokerMultipartFormData &ASource, bool AIsWithAuth,
                 bool AIsURLEncode, int &AStatusCode);
    QString Post(const QString &AUrl, const QByteArray &ASource, bool AIsWithAuth, bool AIsURLEncode,
                 const QString &AContentType, int &AStatusCode);
    QString Put(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, int &AStatusCode);
    QString Put(const QString &AUrl, const QStringList &ASource, bool AIsWithAuth, bool AIsURLEncode,
                const QString &AContentType, int &AStatusCode);
    QString Put(const QString &AUrl, const TBrokerMultipartFormData &ASource, bool AIsWithAuth,
                bool AIsURLEncode, int &AStatusCode);
    QString Put(const QString &AUrl, const QByteArray &ASource, bool AIsWithAuth, bool AIsURLEncode,
                const QString &AContentType, int &AStatusCode);
};

// One of the two workers of local jobs; the broker balances their queues.
class TBrokerLocalThread final : public TBrokerThread
{
public:
    explicit TBrokerLocalThread(TBroker *AOwner);
    ~TBrokerLocalThread() override;

    QString ClassName() const override { return QStringLiteral("TBrokerLocalThread"); }
};

// The worker of file downloads.
class TBrokerSlowHttpThread final : public TBrokerSessionThread
{
public:
    explicit TBrokerSlowHttpThread(TBroker *AOwner);
    ~TBrokerSlowHttpThread() override;

    QString ClassName() const override { return QStringLiteral("TBrokerSlowHttpThread"); }

    // The URL of the download running now; empty between downloads.
    QString DownloadingUrl() const;
    // Whether a download of AUrl (ASCII case ignored) runs or waits on this worker.
    bool IsFileDownloading(const QString &AUrl);
    // Queues a download of the normalised AUrl (neither unique nor out of
    // turn); nothing for a URL that normalises to empty or once detached.
    void StartDownloadFile(const QString &ALocale, const QString &AUrl, std::int64_t ALocalSize);

    // The download operations (see TBrokerHttpSession): the status code, 0 without a response.
    int Get(const QString &AUrl, QIODevice *ADest, bool AIsWithAuth, bool AIsURLEncode);
    int GetRange(const QString &AUrl, std::int64_t AOffset, std::int64_t ACount, QIODevice *ADest,
                 bool AIsWithAuth, bool AIsURLEncode);
    std::int64_t GetSize(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode);

protected:
    void BeforeTask(TBrokerTask &ATask) override;
    void AfterTask() override;

private:
    void SetDownloadingUrl(const QString &AValue);

    QString FDownloadingUrl;
};
