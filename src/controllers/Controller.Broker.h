#pragma once
// TBroker: the hub between the screens and the service. It owns the worker
// threads (one HTTP worker, two local workers, one download worker) and hands
// each task to the worker the task names as its owner; it keeps what every
// request shares (base URL, locale, the session tokens it copies to the
// workers that talk HTTP, the sign-in state); and it is itself a thread whose
// loop balances the local workers and runs the periodic cache and update steps.
//
// Lock order: the broker, then a worker, then a status object or a queue.
// Workers call into the broker (token rotation, new sign-in) without holding
// their own lock. The worker slots are read without the broker lock.
#include "controllers/Controller.Broker.Status.Table.h"
#include "controllers/Controller.Broker.Task.h"
#include "controllers/Controller.Broker.Thread.h"
#include "core/Model.Data.h"
#include "core/Model.DownloadFile.h"
#include "core/Model.UpdaterFile.h"

#include <QString>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

class TFilterEstimates;
class TProduct;
class TRemoteData;
class TUpdaterFiles;
struct TUsersRetrieveFilter_OLD;
#define CORVANTA_BROKER_STATUS_FORWARD(Name, Class, Shape, A1, A2) class Class;
CORVANTA_BROKER_STATUS_OBJECTS(CORVANTA_BROKER_STATUS_FORWARD)
#undef CORVANTA_BROKER_STATUS_FORWARD

class TBroker;

// One of the broker's status objects, for code that walks all of them.
struct TBrokerStatusObject
{
    // The property name ("StatusGradeAdd") and the object's class ("TStatusGradeAdd").
    const char *Name;
    const char *ClassName;
    TData &(*Get)(const TBroker &ABroker);
    // The property write: null clears, anything else is copied in.
    void (*Set)(TBroker &ABroker, const TData *AValue);
    // A new, free-standing object of the property's class.
    std::unique_ptr<TData> (*Create)();
};

// The periodic steps of the broker's loop (the broker supplies its own; tests record them).
class TBrokerLoopSteps
{
public:
    virtual ~TBrokerLoopSteps() = default;
    // Moves a task between the local workers when their queues differ enough.
    virtual void Balance() = 0;
    // Whether the downloaded-files index changed since it was saved.
    virtual bool IsDownloadedIndexChanged() = 0;
    // Trims the download cache; true when that changed the index.
    virtual bool CheckDownloadedFiles() = 0;
    virtual void SaveDownloadedIndex() = 0;
    // No update is available yet and an update URL is set.
    virtual bool IsUpdateCheckWanted() = 0;
    // Queues the check of the update manifest.
    virtual void StartUpdaterVerify() = 0;
    // One step of the updater.
    virtual void CheckUpdaterFiles() = 0;
};

// When the loop runs each step: balancing every 0.1 s; the cache check every
// 60 s, saving the index when it changed, at most every 120 s; while an update
// check is wanted, the manifest check every 12 hours and the updater step on
// the passes between. The stamps start as "never", so the first pass runs
// every step that is wanted. Periods run on a monotonic clock, so a change of
// the system time neither stalls nor repeats them.
class TBrokerSchedule
{
public:
    using TClock = std::chrono::steady_clock;
    using TTime = TClock::time_point;

    static constexpr std::chrono::milliseconds BalancePeriod{100};
    static constexpr std::chrono::seconds CacheCheckPeriod{60};
    static constexpr std::chrono::seconds IndexSavePeriod{120};
    static constexpr std::chrono::hours UpdateCheckPeriod{12};

    // Every stamp back to never, no index change pending.
    void Reset();
    // One pass at ANow. Failures of the cache and update steps are logged with
    // the broker's tags; a failure of balancing passes on (the loop logs it).
    void Pass(TTime ANow, TBrokerLoopSteps &ASteps);
    // A change of the index waits for its save.
    bool IsIndexChanged() const { return FIsIndexChanged; }

private:
    std::optional<TTime> FLastBalance;
    std::optional<TTime> FLastCacheCheck;
    std::optional<TTime> FLastIndexSave;
    std::optional<TTime> FLastUpdateCheck;
    bool FIsIndexChanged = false;
};

class TBroker
{
public:
    static constexpr std::int64_t DefaultMaxDownloadedSize = 536870912; // 512 MiB
    static constexpr std::chrono::milliseconds DefaultPassPause{100};
    // The main window sets the real base URL at start-up.
    static QString DefaultBaseUrl() { return QStringLiteral("https://api.corvanta.app/v1"); }

    // Creates the workers (not yet running) and the owned objects, then Clear.
    TBroker();
    // Ends the loop and joins it, detaches, aborts and joins the workers, then
    // frees everything it owns.
    ~TBroker();
    TBroker(const TBroker &) = delete;
    TBroker &operator=(const TBroker &) = delete;

    static QString StaticClassName() { return QStringLiteral("TBroker"); }
    QString ClassName() const { return StaticClassName(); }

    // The broker's own thread: its loop starts the workers first.
    void Start();
    // Asks the loop to end and saves the download index at once; returns at once.
    void Terminate();
    bool Terminated() const { return FLoop.Terminated(); }
    // Waits for the loop to end (not on the broker's own thread).
    void WaitFor() { FLoop.WaitFor(); }
    // The pause between two passes; tests shorten it.
    void SetPassPause(std::chrono::milliseconds AValue) { FPassPauseMs.store(AValue.count()); }

    // The broker lock: re-entrant, gives up after the time limit (false: touch nothing).
    [[nodiscard]] bool Lock() const;
    void UnLock() const;

    // Back to the defaults, under the broker lock.
    void Clear();
    // Lets every worker go: empties its slot, sets its Owner null, ends its
    // loop after the running task, aborts its running transfer and joins it.
    // Queued tasks are freed without running. Call it without holding a lock.
    void ChildTerminate();

    // Hand a task to its owner's queue with the queue's two flags. The broker
    // takes the task in every case: one whose owner is absent, of another
    // kind or detached is freed without running.
    void StartHttpTask(std::unique_ptr<TBrokerHttpTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn);
    void StartLocalTask(std::unique_ptr<TBrokerLocalTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn);
    void StartSlowHttpTask(std::unique_ptr<TBrokerSlowHttpTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn);
    // Queues a sign-in on the HTTP worker with the broker's Locale; nothing after ChildTerminate.
    void StartAuth(const QString &ALogin, const QString &APassword);
    // Stores the session tokens and writes them into the HTTP and the download worker.
    void ChangeSessionAuth(const QString &ASessionAccessToken, const QString &ASessionClient,
                           const QString &ASessionUid);
    // Moves the head of the busier local queue, as a normal task, to the tail
    // of the other when the queues differ by 6 or more. Failures are logged.
    void CheckLocalThreads();

    // The worker slots, read without the broker lock; null after ChildTerminate.
    TBrokerHttpThread *FirstHttpThread() const { return FHttpThreads[0].load(); }
    TBrokerHttpThread *HttpThread() const { return FirstHttpThread(); }
    // The local worker with the shorter queue; the first on a tie.
    TBrokerLocalThread *LocalThread() const;
    // The local worker of slot AIndex (0 or 1), whatever its load.
    TBrokerLocalThread *LocalThreads(int AIndex) const
    {
        return AIndex >= 0 && AIndex < 2 ? FLocalThreads[AIndex].load() : nullptr;
    }
    TBrokerSlowHttpThread *SlowHttpThread() const { return FSlowHttpThreads[0].load(); }

    // Tasks queued on the HTTP worker, on both local workers, and on the
    // download worker plus one while a download runs.
    int TaskCount() const;
    int LocalTaskCount() const;
    int SlowTaskCount() const;

    QString BaseUrl() const;
    void SetBaseUrl(const QString &AValue);
    QString Locale() const;
    void SetLocale(const QString &AValue);
    // The folder of the download cache; writing a new one creates it and loads its index.
    QString DownloadedPath() const;
    void SetDownloadedPath(const QString &AValue);
    std::int64_t MaxDownloadedSize() const;
    void SetMaxDownloadedSize(std::int64_t AValue);
    bool IsAppExpired() const;
    void SetIsAppExpired(bool AValue);
    bool IsUpdateAvailable() const;
    void SetIsUpdateAvailable(bool AValue);
    bool IsUpdateDownloading() const;
    void SetIsUpdateDownloading(bool AValue);
    QString UpdaterUrl() const;
    void SetUpdaterUrl(const QString &AValue);
    QString SessionAccessToken() const;
    void SetSessionAccessToken(const QString &AValue);
    QString SessionClient() const;
    void SetSessionClient(const QString &AValue);
    QString SessionUid() const;
    void SetSessionUid(const QString &AValue);

    // The download cache (see Controller.Broker.Cache.cpp). Every URL is
    // normalised (NormalizeFileUrl) at the entry, so the look-up, the download
    // and the stored entry share one key; a URL that normalises to empty is
    // neither fetched nor found.
    // The indexes themselves, created with the broker and never replaced.
    TDownloadFiles &DownloadingFiles() const { return *FDownloadingFiles; }
    TDownloadFiles &DownloadedFiles() const { return *FDownloadedFiles; }
    // Copies ASource into the owned index (null empties it).
    void SetDownloadingFiles(const TDownloadFiles *ASource);
    void SetDownloadedFiles(const TDownloadFiles *ASource);
    // True when a fresh copy (downloaded or confirmed within 3 days) is
    // cached; else starts a download unless one runs or waits, and gives false.
    bool StartDownloadFile(const QString &AUrl);
    // Stores a completed download under a generated name (or its own for
    // ".pkg"/".exe") and removes its downloading entry. False when the file
    // could not be written (the indexes are then unchanged).
    bool ApplyDownloadedFile(const QString &AUrl, const QByteArray &ASource);
    // Confirms a cached copy as unchanged; removes the downloading entry.
    void ApplyDownloadedFile(const QString &AUrl, TDateTime ADownloadedDateTime);
    void ApplyDownloadingFile(const QString &AUrl, std::int64_t ASize, std::int64_t ADownloadedSize);
    void DeleteDownloadingFile(const QString &AUrl);
    bool IsDownloadingFile(const QString &AUrl) const;
    // False, with both sizes 0, when the URL has no downloading entry.
    bool RetrieveDownloadFileSizes(const QString &AUrl, std::int64_t &ASize, std::int64_t &ADownloadedSize) const;
    // The full path of the cached file, or empty (an entry whose file has
    // gone is dropped).
    QString RetrieveDownloadedFileName(const QString &AUrl);
    // The path of a cached picture, its LastAccessed refreshed; empty when
    // there is none. The UI loads the picture (RetrieveDownloadedImage).
    QString AccessDownloadedFile(const QString &AUrl);
    // Removes the downloaded entry and its file.
    void DeleteDownloadedFile(const QString &AUrl);
    // The trim step of the loop: true when it evicted at least one entry.
    bool CheckDownloadedFiles();

    // The updater (Controller.Updater): the manifest and the progress.
    TUpdaterFiles &UpdaterFiles() const { return *FUpdaterFiles; }
    void SetUpdaterFiles(const TUpdaterFiles *ASource);
    int UpdateDownloaded() const;
    void SetUpdateDownloaded(int AValue);
    // Base64 of the raw Ed25519 public key that update files are signed
    // with. Empty (the default) refuses every update file.
    QString UpdaterPublicKey() const;
    void SetUpdaterPublicKey(const QString &AValue);


    // The status objects (Auth, the sign-in state, first), one property each.
    // Each is created with the broker and never replaced, so a reference read
    // once stays valid for the broker's life and the read needs no broker
    // lock; use the object under its own lock. A write takes the broker lock:
    // null clears the object, any other value is copied into it (and stays
    // the caller's). Clear writes null to all of them in this order.
#define CORVANTA_BROKER_STATUS_PROPERTY(Name, Class, Shape, A1, A2)                                   \
    Class &Name() const { return *F##Name; }                                                          \
    void Set##Name(const Class *AValue);
    CORVANTA_BROKER_STATUS_OBJECTS(CORVANTA_BROKER_STATUS_PROPERTY)
#undef CORVANTA_BROKER_STATUS_PROPERTY
    // All of them, in declaration order.
    static std::span<const TBrokerStatusObject> StatusObjects();

    // The older role retrievals (Controller.Role): mark Role (Roles) Waiting
    // without clearing it and queue the task that fills it.
    void StartRoleRetrieve(std::int64_t ARoleId);
    void StartRolesRetrieve(std::int64_t AClientSystemId, std::int32_t APage, std::int32_t ACount,
                            const QString &ANumberFilter, const QString &ATitleFilter, const QString &AAuthorFilter,
                            bool AVisibleFilter, bool AIsSortByNumber, bool AIsSortByTitle, bool AIsSortByAuthor,
                            bool AIsSortAsc);

    // The older tenant list (Controller.ClientSystem): marks ClientSystems
    // Waiting without clearing it and queues the task that merges a page into it.
    void StartClientSystemsRetrieve(std::int32_t APage, std::int32_t ACount, const QString &ATitle, bool AVisible,
                                    bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc);

    // The older user tasks (Controller.User.Legacy): mark StatusUserAdd,
    // StatusUserUpdate (Users) Waiting without clearing it and queue the
    // task that fills it, unique.
    void StartUserAdd(const TUser &AUser, bool AIsRegistration);
    void StartUserUpdate(const TUser &AUser);
    void StartUsersRetrieve(const TUsersRetrieveFilter_OLD &AFilter);

    // The older product tasks (Controller.Product): mark StatusProductAdd,
    // StatusProductCheck, StatusProductDelete, StatusProductUpdate (Products)
    // Waiting and queue the task that reports into it. A client system below
    // 0 sends the list's tenant parameter empty.
    void StartProductAdd(const TProduct &AProduct);
    void StartProductCheck(std::int64_t AProductId);
    void StartProductDelete(std::int64_t AProductId);
    void StartProductUpdate(const TProduct &AProduct);
    void StartProductsRetrieve(std::int64_t AClientSystemId, std::int32_t APage, std::int32_t ACount,
                               const QString &ATitleFilter, bool AVisibleFilter, bool AIsSortById,
                               bool AIsSortByTitle, bool AIsSortAsc);

    // The older project tasks (Controller.Project, Controller.ClientRequest,
    // Controller.Estimate): mark Project, Project.Teams, ClientRequest
    // (Estimates) Waiting and queue the task that fills it; the project's
    // save marks StatusProjectUpdate.
    void StartProjectRetrieve(std::int64_t AProjectId);
    void StartProjectTeamsRetrieve(std::int64_t AProjectId);
    void StartProjectUpdate(const TProject &AProject);
    void StartClientRequestRetrieve(std::int64_t ARequestId);
    void StartEstimatesRetrieve(const TFilterEstimates &AFilter);

    // The older request operations (Controller.Request): every start reports
    // into a new status object, returned for the caller to keep and read
    // (Waiting once queued; left Idle when the broker has let its worker go),
    // and marks the broker's object of the operation Waiting without
    // clearing it; that object follows the latest start.
    std::shared_ptr<TStatusRequestAdd_OLD> StartRequestAdd(const TRequest &ARequest, const QString &AComment);
    std::shared_ptr<TStatusRequestUpdate_OLD> StartRequestUpdate(const TRequest &ARequest);
    std::shared_ptr<TStatusRequestSign_OLD> StartRequestSign(std::int64_t AActionId, const QString &AComment);
    std::shared_ptr<TStatusRequestReject_OLD> StartRequestReject(std::int64_t AActionId, const QString &AComment);
    std::shared_ptr<TStatusRequestReopen_OLD> StartRequestReopen(const TRequest &ARequest, const QString &AComment);
    std::shared_ptr<TRequest> StartRequestRetrieve(std::int64_t ARequestId);

    // Older operations whose every start reports into a status object of its
    // own, which the starter keeps and reads, so two screens never read each
    // other's result. The broker's object of the operation (AHeld) follows
    // the latest start: its task passes its reports on while it is the latest.
    void SetLatestStatus(const TData &AHeld, const std::shared_ptr<TRemoteData> &AStatus);
    bool IsLatestStatus(const TData &AHeld, const TRemoteData *AStatus) const;

    // The broker half of every start routine: under the broker lock, and only
    // while the HTTP worker is attached, calls AStart(worker, locale) with a
    // copy of the broker's locale taken now. Exceptions reach the caller.
    void StartOnHttpThread(const std::function<void(TBrokerHttpThread &AWorker, const QString &ALocale)> &AStart);

    // One pass of the loop at ANow (the loop runs it every 100 ms).
    void ExecutePass(TBrokerSchedule::TTime ANow);

private:
    class TSteps;
    friend class TSteps;

    void Execute();
    template <class TWorker, class TTask>
    void Dispatch(std::unique_ptr<TTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn);
    void WriteSession(TBrokerSessionThread *AWorker, const char *ATag, int AIndex);

    // Download cache and updater steps of the loop.
    bool IsDownloadedIndexChanged() const;
    void SaveDownloadedIndex(const QString &AFileName);
    void LoadDownloadedIndex(const QString &AFileName);
    void StartUpdaterVerify();
    void CheckUpdaterFiles();
    QString DownloadedIndexFileName() const;
    void WriteStatusObject(TData &ATarget, const TData *AValue);

    TCriticalSection FCritical;
    // Owned for the broker's whole life; the slots are cleared by ChildTerminate.
    std::unique_ptr<TBrokerHttpThread> FHttpThread;
    std::array<std::unique_ptr<TBrokerLocalThread>, 2> FLocalThread;
    std::unique_ptr<TBrokerSlowHttpThread> FSlowHttpThread;
    std::array<std::atomic<TBrokerHttpThread *>, 1> FHttpThreads{};
    std::array<std::atomic<TBrokerLocalThread *>, 2> FLocalThreads{};
    std::array<std::atomic<TBrokerSlowHttpThread *>, 1> FSlowHttpThreads{};

    QString FBaseUrl;
    QString FLocale;
    QString FDownloadedPath;
    std::int64_t FMaxDownloadedSize = DefaultMaxDownloadedSize;
    bool FIsAppExpired = false;
    bool FIsUpdateAvailable = false;
    bool FIsUpdateDownloading = false;
    QString FUpdaterUrl;
    QString FSessionAccessToken;
    QString FSessionClient;
    QString FSessionUid;
    std::unique_ptr<TDownloadFiles> FDownloadingFiles;
    std::unique_ptr<TDownloadFiles> FDownloadedFiles;
    std::unique_ptr<TUpdaterFiles> FUpdaterFiles;
    QString FUpdaterPublicKey;

#define CORVANTA_BROKER_STATUS_FIELD(Name, Class, Shape, A1, A2) std::unique_ptr<Class> F##Name;
    CORVANTA_BROKER_STATUS_OBJECTS(CORVANTA_BROKER_STATUS_FIELD)
#undef CORVANTA_BROKER_STATUS_FIELD

    std::map<const TData *, std::weak_ptr<TRemoteData>> FLatestStatuses;

    TBrokerSchedule FSchedule;
    std::atomic<std::chrono::milliseconds::rep> FPassPauseMs{DefaultPassPause.count()};
    TBrokerLoopThread FLoop;
};
