#include "controllers/Controller.Broker.h"

#include "core/Core.Common.Release.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.Logging.h"
#include "core/Model.UpdaterFile.h"
#include "controllers/Controller.Broker.Status.h"

#include <QDir>

namespace {

// Sets the stamp when the scope ends, also when the step failed.
class TStampOnExit
{
public:
    TStampOnExit(std::optional<TBrokerSchedule::TTime> &AStamp, TBrokerSchedule::TTime ANow)
        : FStamp(AStamp), FNow(ANow)
    {
    }
    ~TStampOnExit() { FStamp = FNow; }
    TStampOnExit(const TStampOnExit &) = delete;
    TStampOnExit &operator=(const TStampOnExit &) = delete;

private:
    std::optional<TBrokerSchedule::TTime> &FStamp;
    TBrokerSchedule::TTime FNow;
};

bool IsDue(const std::optional<TBrokerSchedule::TTime> &ALast, TBrokerSchedule::TTime ANow,
           TBrokerSchedule::TClock::duration APeriod)
{
    return !ALast || ANow - *ALast > APeriod;
}

} // namespace

// TBrokerSchedule

void TBrokerSchedule::Reset()
{
    FLastBalance.reset();
    FLastCacheCheck.reset();
    FLastIndexSave.reset();
    FLastUpdateCheck.reset();
    FIsIndexChanged = false;
}

void TBrokerSchedule::Pass(TTime ANow, TBrokerLoopSteps &ASteps)
{
    if (IsDue(FLastBalance, ANow, BalancePeriod)) {
        TStampOnExit stamp(FLastBalance, ANow);
        ASteps.Balance();
    }

    if (IsDue(FLastCacheCheck, ANow, CacheCheckPeriod)) {
        TStampOnExit stamp(FLastCacheCheck, ANow);
        try {
            if (ASteps.IsDownloadedIndexChanged())
                FIsIndexChanged = true;
            // The trim runs on every check, whatever the flag says.
            if (ASteps.CheckDownloadedFiles())
                FIsIndexChanged = true;
            if (FIsIndexChanged && IsDue(FLastIndexSave, ANow, IndexSavePeriod)) {
                // A failed save is not retried before the next period either.
                FIsIndexChanged = false;
                TStampOnExit saved(FLastIndexSave, ANow);
                ASteps.SaveDownloadedIndex();
            }
        } catch (...) {
            LogCurrentException(QStringLiteral("[TBroker.Execute.2] exception: "));
        }
    }

    try {
        if (ASteps.IsUpdateCheckWanted()) {
            if (IsDue(FLastUpdateCheck, ANow, UpdateCheckPeriod)) {
                TStampOnExit stamp(FLastUpdateCheck, ANow);
                ASteps.StartUpdaterVerify();
            } else {
                ASteps.CheckUpdaterFiles();
            }
        }
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBroker.Execute.3] exception: "));
    }
}

// The broker's own steps for its loop.
class TBroker::TSteps final : public TBrokerLoopSteps
{
public:
    explicit TSteps(TBroker &ABroker) : FBroker(ABroker) {}

    void Balance() override { FBroker.CheckLocalThreads(); }
    bool IsDownloadedIndexChanged() override { return FBroker.IsDownloadedIndexChanged(); }
    bool CheckDownloadedFiles() override { return FBroker.CheckDownloadedFiles(); }
    void SaveDownloadedIndex() override { FBroker.SaveDownloadedIndex(FBroker.DownloadedIndexFileName()); }
    bool IsUpdateCheckWanted() override
    {
        TLockScope lock(FBroker);
        return lock && !FBroker.FIsUpdateAvailable && !FBroker.FUpdaterUrl.isEmpty();
    }
    void StartUpdaterVerify() override { FBroker.StartUpdaterVerify(); }
    void CheckUpdaterFiles() override { FBroker.CheckUpdaterFiles(); }

private:
    TBroker &FBroker;
};

// TBroker

TBroker::TBroker()
    : FHttpThread(std::make_unique<TBrokerHttpThread>(this)),
      FLocalThread{std::make_unique<TBrokerLocalThread>(this), std::make_unique<TBrokerLocalThread>(this)},
      FSlowHttpThread(std::make_unique<TBrokerSlowHttpThread>(this)),
      FDownloadingFiles(std::make_unique<TDownloadFiles>()), FDownloadedFiles(std::make_unique<TDownloadFiles>()),
      FUpdaterFiles(std::make_unique<TUpdaterFiles>())
{
#define CORVANTA_BROKER_STATUS_CREATE(Name, Class, Shape, A1, A2) F##Name = std::make_unique<Class>();
    CORVANTA_BROKER_STATUS_OBJECTS(CORVANTA_BROKER_STATUS_CREATE)
#undef CORVANTA_BROKER_STATUS_CREATE
    FHttpThreads[0].store(FHttpThread.get());
    FLocalThreads[0].store(FLocalThread[0].get());
    FLocalThreads[1].store(FLocalThread[1].get());
    FSlowHttpThreads[0].store(FSlowHttpThread.get());
    Clear();
}

TBroker::~TBroker()
{
    Terminate();
    WaitFor();
    ChildTerminate();
    // Each worker also ends and joins itself when it goes, should detaching
    // have failed; no worker outlives the objects its tasks reach.
    FHttpThreads[0].store(nullptr);
    FLocalThreads[0].store(nullptr);
    FLocalThreads[1].store(nullptr);
    FSlowHttpThreads[0].store(nullptr);
    SafeFree(std::move(FHttpThread));
    SafeFree(std::move(FLocalThread[0]));
    SafeFree(std::move(FLocalThread[1]));
    SafeFree(std::move(FSlowHttpThread));
    SafeFree(std::move(FDownloadingFiles));
    SafeFree(std::move(FDownloadedFiles));
    SafeFree(std::move(FUpdaterFiles));
    // The status objects go with the broker's members, after every worker has ended.
}

void TBroker::Start()
{
    FLoop.Start([this] { Execute(); });
}

void TBroker::Terminate()
{
    if (!FLoop.Terminate())
        return;
    // Two attempts at once: the index must not be lost when the program closes.
    try {
        try {
            SaveDownloadedIndex(DownloadedIndexFileName());
        } catch (...) {
            SaveDownloadedIndex(DownloadedIndexFileName());
        }
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBroker.TerminatedSet] exception: "));
    }
}

void TBroker::Execute()
{
    try {
        FHttpThread->Start();
        FLocalThread[0]->Start();
        FLocalThread[1]->Start();
        FSlowHttpThread->Start();
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBroker.Execute.1] exception: "));
    }
    FSchedule.Reset();
    while (!Terminated()) {
        try {
            ExecutePass(TBrokerSchedule::TClock::now());
            FLoop.Pause(std::chrono::milliseconds(FPassPauseMs.load()));
        } catch (...) {
            LogCurrentException(QStringLiteral("[TBroker.Execute.5] exception: "));
        }
    }
}

void TBroker::ExecutePass(TBrokerSchedule::TTime ANow)
{
    TSteps steps(*this);
    FSchedule.Pass(ANow, steps);
}

bool TBroker::Lock() const
{
    return FCritical.Enter([] { return StaticClassName(); });
}

void TBroker::UnLock() const
{
    FCritical.Leave();
}

void TBroker::Clear()
{
    TLockScope lock(*this);
    if (!lock)
        return;
    FBaseUrl = DefaultBaseUrl();
    FLocale.clear();
    FDownloadedPath.clear();
    FMaxDownloadedSize = DefaultMaxDownloadedSize;
    FIsAppExpired = false;
    FIsUpdateAvailable = false;
    FIsUpdateDownloading = false;
    FUpdaterUrl.clear();
    FSessionAccessToken.clear();
    FSessionClient.clear();
    FSessionUid.clear();
    FUpdaterPublicKey.clear();
    SetDownloadingFiles(nullptr);
    SetDownloadedFiles(nullptr);
    FUpdaterFiles->Clear();
#define CORVANTA_BROKER_STATUS_CLEAR(Name, Class, Shape, A1, A2) Set##Name(nullptr);
    CORVANTA_BROKER_STATUS_OBJECTS(CORVANTA_BROKER_STATUS_CLEAR)
#undef CORVANTA_BROKER_STATUS_CLEAR
}

void TBroker::WriteStatusObject(TData &ATarget, const TData *AValue)
{
    TLockScope lock(*this);
    if (!lock || AValue == &ATarget)
        return;
    if (!AValue) {
        ATarget.Clear();
        return;
    }
    TObjectLock source(*AValue);
    if (source)
        ATarget.Assign(AValue);
}

#define CORVANTA_BROKER_STATUS_WRITE(Name, Class, Shape, A1, A2)                                      \
    void TBroker::Set##Name(const Class *AValue) { WriteStatusObject(*F##Name, AValue); }
CORVANTA_BROKER_STATUS_OBJECTS(CORVANTA_BROKER_STATUS_WRITE)
#undef CORVANTA_BROKER_STATUS_WRITE

std::span<const TBrokerStatusObject> TBroker::StatusObjects()
{
#define CORVANTA_BROKER_STATUS_ENTRY(Name, Class, Shape, A1, A2)                                      \
    TBrokerStatusObject{                                                                              \
        #Name,                                                                                        \
        #Class,                                                                                       \
        [](const TBroker &ABroker) -> TData & { return *ABroker.F##Name; },                           \
        [](TBroker &ABroker, const TData *AValue) { ABroker.WriteStatusObject(*ABroker.F##Name, AValue); }, \
        []() -> std::unique_ptr<TData> { return std::make_unique<Class>(); }},
    static const TBrokerStatusObject objects[] = {CORVANTA_BROKER_STATUS_OBJECTS(CORVANTA_BROKER_STATUS_ENTRY)};
#undef CORVANTA_BROKER_STATUS_ENTRY
    return objects;
}

void TBroker::SetLatestStatus(const TData &AHeld, const std::shared_ptr<TRemoteData> &AStatus)
{
    TLockScope lock(*this);
    if (lock)
        FLatestStatuses[&AHeld] = AStatus;
}

bool TBroker::IsLatestStatus(const TData &AHeld, const TRemoteData *AStatus) const
{
    TLockScope lock(*this);
    if (!lock)
        return false;
    const auto found = FLatestStatuses.find(&AHeld);
    return found != FLatestStatuses.end() && AStatus && found->second.lock().get() == AStatus;
}

void TBroker::StartOnHttpThread(const std::function<void(TBrokerHttpThread &, const QString &)> &AStart)
{
    TLockScope lock(*this);
    if (!lock)
        return;
    TBrokerHttpThread *worker = HttpThread();
    if (!worker)
        return;
    const QString locale = FLocale;
    AStart(*worker, locale);
}

void TBroker::ChildTerminate()
{
    std::vector<TBrokerThread *> detached;
    {
        TLockScope lock(*this);
        if (!lock)
            return;
        const auto detach = [&](auto &ASlot, const char *ATag, int AIndex) {
            TBrokerThread *worker = ASlot.exchange(nullptr);
            if (!worker)
                return;
            detached.push_back(worker);
            try {
                worker->SetOwner(nullptr);
                worker->Terminate();
                worker->AbortTransfers();
            } catch (...) {
                LogCurrentException(QLatin1StringView(ATag) + QStringLiteral(" index: %1, exception: ").arg(AIndex));
            }
        };
        detach(FHttpThreads[0], "[TBroker.ChildTerminate.1]", 0);
        detach(FLocalThreads[0], "[TBroker.ChildTerminate.2]", 0);
        detach(FLocalThreads[1], "[TBroker.ChildTerminate.2]", 1);
        detach(FSlowHttpThreads[0], "[TBroker.ChildTerminate.3]", 0);
    }
    // Joined without the broker lock: a task that is finishing may still need it.
    for (TBrokerThread *worker : detached)
        worker->WaitFor();
}

template <class TWorker, class TTask>
void TBroker::Dispatch(std::unique_ptr<TTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn)
{
    if (!ATask)
        return;
    {
        TLockScope lock(*this);
        if (lock) {
            if (auto worker = dynamic_cast<TWorker *>(ATask->Owner()))
                worker->StartTask(std::move(ATask), AIsCheckDublicate, AIsOutOfTurn);
        }
    }
    SafeFree(std::move(ATask));
}

void TBroker::StartHttpTask(std::unique_ptr<TBrokerHttpTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn)
{
    Dispatch<TBrokerHttpThread>(std::move(ATask), AIsCheckDublicate, AIsOutOfTurn);
}

void TBroker::StartLocalTask(std::unique_ptr<TBrokerLocalTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn)
{
    Dispatch<TBrokerLocalThread>(std::move(ATask), AIsCheckDublicate, AIsOutOfTurn);
}

void TBroker::StartSlowHttpTask(std::unique_ptr<TBrokerSlowHttpTask> ATask, bool AIsCheckDublicate,
                                bool AIsOutOfTurn)
{
    Dispatch<TBrokerSlowHttpThread>(std::move(ATask), AIsCheckDublicate, AIsOutOfTurn);
}

void TBroker::StartAuth(const QString &ALogin, const QString &APassword)
{
    StartOnHttpThread([&](TBrokerHttpThread &AWorker, const QString &ALocale) {
        AWorker.StartAuth(ALocale, ALogin, APassword);
    });
}

void TBroker::WriteSession(TBrokerSessionThread *AWorker, const char *ATag, int AIndex)
{
    if (!AWorker)
        return;
    try {
        TLockScope lock(*AWorker);
        if (!lock)
            return;
        AWorker->SetSessionAccessToken(FSessionAccessToken);
        AWorker->SetSessionClient(FSessionClient);
        AWorker->SetSessionUid(FSessionUid);
    } catch (...) {
        LogCurrentException(QLatin1StringView(ATag) + QStringLiteral(" index: %1, exception: ").arg(AIndex));
    }
}

void TBroker::ChangeSessionAuth(const QString &ASessionAccessToken, const QString &ASessionClient,
                                const QString &ASessionUid)
{
    TLockScope lock(*this);
    if (!lock)
        return;
    FSessionAccessToken = ASessionAccessToken;
    FSessionClient = ASessionClient;
    FSessionUid = ASessionUid;
    WriteSession(HttpThread(), "[TBroker.ChangeSessionAuth.1]", 0);
    WriteSession(SlowHttpThread(), "[TBroker.ChangeSessionAuth.2]", 0);
}

TBrokerLocalThread *TBroker::LocalThread() const
{
    TBrokerLocalThread *result = FLocalThreads[0].load();
    TBrokerLocalThread *second = FLocalThreads[1].load();
    if (!result)
        return nullptr;
    if (second && second->TaskInQueueCount() < result->TaskInQueueCount())
        result = second;
    return result;
}

void TBroker::CheckLocalThreads()
{
    try {
        TLockScope lock(*this);
        if (!lock)
            return;
        TBrokerLocalThread *least = FLocalThreads[0].load();
        if (!least)
            return;
        TBrokerLocalThread *most = least;
        int leastCount = least->TaskInQueueCount();
        int mostCount = leastCount;
        if (TBrokerLocalThread *second = FLocalThreads[1].load()) {
            const int count = second->TaskInQueueCount();
            if (count < leastCount) {
                least = second;
                leastCount = count;
            } else if (count > mostCount) {
                most = second;
                mostCount = count;
            }
        }
        if (least == most || leastCount + 5 >= mostCount)
            return;
        TLockScope leastLock(*least);
        if (!leastLock)
            return;
        TLockScope mostLock(*most);
        if (!mostLock || most->Tasks().Count() == 0)
            return;
        // The clone goes to the tail as a normal task; the queued one is freed.
        std::unique_ptr<TBrokerTask> clone = most->Tasks().FirstTask().TaskClone();
        if (least->Tasks().Insert(clone, false, false) == 0)
            most->Tasks().Delete(0);
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBroker.CheckLocalThreads] exception: "));
    }
}

int TBroker::TaskCount() const
{
    TLockScope lock(*this);
    if (!lock)
        return 0;
    TBrokerHttpThread *worker = HttpThread();
    return worker ? worker->TaskInQueueCount() : 0;
}

int TBroker::LocalTaskCount() const
{
    TLockScope lock(*this);
    if (!lock)
        return 0;
    int result = 0;
    for (const auto &slot : FLocalThreads)
        if (TBrokerLocalThread *worker = slot.load())
            result += worker->TaskInQueueCount();
    return result;
}

int TBroker::SlowTaskCount() const
{
    TLockScope lock(*this);
    if (!lock)
        return 0;
    TBrokerSlowHttpThread *worker = SlowHttpThread();
    if (!worker)
        return 0;
    TLockScope workerLock(*worker);
    if (!workerLock)
        return 0;
    return worker->TaskInQueueCount() + (worker->DownloadingUrl().isEmpty() ? 0 : 1);
}

QString TBroker::BaseUrl() const
{
    return LockedValue(*this, FBaseUrl);
}

void TBroker::SetBaseUrl(const QString &AValue)
{
    SetLockedValue(*this, FBaseUrl, AValue);
}

QString TBroker::Locale() const
{
    return LockedValue(*this, FLocale);
}

void TBroker::SetLocale(const QString &AValue)
{
    SetLockedValue(*this, FLocale, AValue);
}

QString TBroker::DownloadedPath() const
{
    return LockedValue(*this, FDownloadedPath);
}

QString TBroker::DownloadedIndexFileName() const
{
    const QString path = DownloadedPath();
    return path.isEmpty() ? QString() : QDir(path).filePath(QStringLiteral("files.dir"));
}

void TBroker::SetDownloadedPath(const QString &AValue)
{
    TLockScope lock(*this);
    if (!lock)
        return;
    if (AValue == FDownloadedPath && !AValue.isEmpty())
        return;
    FDownloadedPath = AValue;
    if (AValue.isEmpty())
        return;
    try {
        if (!QDir().mkpath(AValue))
            throw EInvalidOpException(QStringLiteral("Cannot create the folder."));
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBroker.SetDownloadedPath.2] exception: "));
    }
    try {
        LoadDownloadedIndex(DownloadedIndexFileName());
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBroker.SetDownloadedPath.3] exception: "));
    }
}

std::int64_t TBroker::MaxDownloadedSize() const
{
    return LockedValue(*this, FMaxDownloadedSize);
}

void TBroker::SetMaxDownloadedSize(std::int64_t AValue)
{
    SetLockedValue(*this, FMaxDownloadedSize, AValue);
}

bool TBroker::IsAppExpired() const
{
    return LockedValue(*this, FIsAppExpired);
}

void TBroker::SetIsAppExpired(bool AValue)
{
    SetLockedValue(*this, FIsAppExpired, AValue);
}

bool TBroker::IsUpdateAvailable() const
{
    return LockedValue(*this, FIsUpdateAvailable);
}

void TBroker::SetIsUpdateAvailable(bool AValue)
{
    SetLockedValue(*this, FIsUpdateAvailable, AValue);
}

bool TBroker::IsUpdateDownloading() const
{
    return LockedValue(*this, FIsUpdateDownloading);
}

void TBroker::SetIsUpdateDownloading(bool AValue)
{
    SetLockedValue(*this, FIsUpdateDownloading, AValue);
}

QString TBroker::UpdaterUrl() const
{
    return LockedValue(*this, FUpdaterUrl);
}

void TBroker::SetUpdaterUrl(const QString &AValue)
{
    SetLockedValue(*this, FUpdaterUrl, AValue);
}

QString TBroker::SessionAccessToken() const
{
    return LockedValue(*this, FSessionAccessToken);
}

void TBroker::SetSessionAccessToken(const QString &AValue)
{
    SetLockedValue(*this, FSessionAccessToken, AValue);
}

QString TBroker::SessionClient() const
{
    return LockedValue(*this, FSessionClient);
}

void TBroker::SetSessionClient(const QString &AValue)
{
    SetLockedValue(*this, FSessionClient, AValue);
}

QString TBroker::SessionUid() const
{
    return LockedValue(*this, FSessionUid);
}

void TBroker::SetSessionUid(const QString &AValue)
{
    SetLockedValue(*this, FSessionUid, AValue);
}
