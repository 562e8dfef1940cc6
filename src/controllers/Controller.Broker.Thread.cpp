#include "controllers/Controller.Broker.Thread.h"

#include "controllers/Controller.Broker.h"
#include "controllers/download/Controller.Download.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Common.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "models/auth/Model.Auth.h"

namespace {

std::mutex GAuthTaskMutex;
TBrokerAuthTaskFactory GAuthTaskFactory;

TBrokerAuthTaskFactory AuthTaskFactory()
{
    std::lock_guard lock(GAuthTaskMutex);
    return GAuthTaskFactory;
}

} // namespace

// Task helpers: the worker of a task's own kind, and the new sign-in.

TBrokerHttpThread *TBrokerHttpTask::FindOwner() const
{
    return dynamic_cast<TBrokerHttpThread *>(Owner());
}

void TBrokerHttpTask::StartReAuth() const
{
    try {
        TBrokerHttpThread *worker = FindOwner();
        TBroker *broker = worker ? worker->Owner() : nullptr;
        if (!broker)
            return;
        const QString login = broker->Auth().Login();
        const QString password = broker->Auth().Password();
        broker->StartAuth(login, password);
    } catch (...) {
        LogCurrentException(u'[' + ClassName() + QStringLiteral(".StartReAuth] exception: "));
    }
}

TBrokerSlowHttpThread *TBrokerSlowHttpTask::FindOwner() const
{
    return dynamic_cast<TBrokerSlowHttpThread *>(Owner());
}

TBrokerLocalThread *TBrokerLocalTask::FindOwner() const
{
    return dynamic_cast<TBrokerLocalThread *>(Owner());
}

// TBrokerLoopThread

void TBrokerLoopThread::Start(std::function<void()> ABody)
{
    std::lock_guard lock(FThreadMutex);
    if (FThread.joinable() || Terminated())
        return;
    FThread = std::thread([body = std::move(ABody)] { TErExceptionReporter::RunThreadBody(body); });
}

bool TBrokerLoopThread::Terminate()
{
    bool first = false;
    {
        std::lock_guard lock(FWakeMutex);
        first = !FTerminated.exchange(true);
    }
    FWake.notify_all();
    return first;
}

void TBrokerLoopThread::WaitFor()
{
    std::lock_guard lock(FThreadMutex);
    if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id())
        FThread.join();
}

void TBrokerLoopThread::Pause(std::chrono::milliseconds APause)
{
    std::unique_lock lock(FWakeMutex);
    FWake.wait_for(lock, APause, [this] { return Terminated(); });
}

// TBrokerThread

TBrokerThread::TBrokerThread(TBroker *AOwner) : FOwner(AOwner) {}

TBrokerThread::~TBrokerThread()
{
    Stop();
}

void TBrokerThread::Start()
{
    FLoop.Start([this] { Execute(); });
}

void TBrokerThread::Stop() noexcept
{
    FLoop.Terminate();
    AbortTransfers();
    FLoop.WaitFor();
}

bool TBrokerThread::Lock() const
{
    return FCritical.Enter([this] { return ClassName(); });
}

void TBrokerThread::UnLock() const
{
    FCritical.Leave();
}

void TBrokerThread::SetOwner(TBroker *AValue)
{
    TLockScope lock(*this);
    if (lock)
        FOwner.store(AValue);
}

int TBrokerThread::TaskInQueueCount() const
{
    TLockScope lock(*this);
    return lock ? FTasks.Count() : 0;
}

void TBrokerThread::StartTask(std::unique_ptr<TBrokerTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn)
{
    if (!ATask)
        return;
    {
        TLockScope lock(*this);
        if (lock && Owner())
            FTasks.Insert(ATask, AIsCheckDublicate, AIsOutOfTurn);
    }
    // Not queued: freed here, outside the lock.
    SafeFree(std::move(ATask));
}

void TBrokerThread::Execute()
{
    try {
        while (!Terminated() && Owner()) {
            RunTurn();
            FLoop.Pause(Pause());
        }
    } catch (...) {
        LogCurrentException(u'[' + ClassName() + QStringLiteral(".Execute.2] exception: "));
    }
    // Whatever is still queued is freed now; the worker starts no task any more.
    TLockScope lock(*this);
    if (lock)
        FTasks.Clear();
}

void TBrokerThread::RunTurn()
{
    try {
        std::unique_ptr<TBrokerTask> copy;
        {
            TLockScope lock(*this);
            if (!lock)
                return;
            if (!Owner() || Terminated())
                FTasks.Clear();
            else
                copy = FTasks.TakeFirstClone();
        }
        if (!copy)
            return;
        BeforeTask(*copy);
        try {
            copy->TaskExecute();
        } catch (...) {
            AfterTask();
            SafeFree(std::move(copy));
            throw;
        }
        AfterTask();
        SafeFree(std::move(copy));
    } catch (...) {
        LogCurrentException(u'[' + ClassName() + QStringLiteral(".Execute.1] exception: "));
    }
}


// TBrokerSessionThread

TBrokerSessionThread::TBrokerSessionThread(TBroker *AOwner, TBrokerHttpSessionKind AKind)
    : TBrokerThread(AOwner),
      FSession(std::make_unique<TBrokerHttpSession>(
          AKind, [this] { return SessionAuth(); },
          [this](const QString &AToken, const QString &AClient, const QString &AUid) {
              ChangeSessionAuth(AToken, AClient, AUid);
          }))
{
}

TBrokerSessionAuth TBrokerSessionThread::SessionAuth() const
{
    TLockScope lock(*this);
    if (!lock)
        return {};
    return {FSessionAccessToken, FSessionClient, FSessionUid};
}

QString TBrokerSessionThread::SessionAccessToken() const
{
    return LockedValue(*this, FSessionAccessToken);
}

void TBrokerSessionThread::SetSessionAccessToken(const QString &AValue)
{
    SetLockedValue(*this, FSessionAccessToken, AValue);
}

QString TBrokerSessionThread::SessionClient() const
{
    return LockedValue(*this, FSessionClient);
}

void TBrokerSessionThread::SetSessionClient(const QString &AValue)
{
    SetLockedValue(*this, FSessionClient, AValue);
}

QString TBrokerSessionThread::SessionUid() const
{
    return LockedValue(*this, FSessionUid);
}

void TBrokerSessionThread::SetSessionUid(const QString &AValue)
{
    SetLockedValue(*this, FSessionUid, AValue);
}

void TBrokerSessionThread::ChangeSessionAuth(const QString &ASessionAccessToken, const QString &ASessionClient,
                                             const QString &ASessionUid)
{
    try {
        // Owner is read without waiting for the broker: the broker takes its
        // lock first and then this worker's, never the other way round.
        if (TBroker *broker = Owner())
            broker->ChangeSessionAuth(ASessionAccessToken, ASessionClient, ASessionUid);
    } catch (...) {
        LogCurrentException(u'[' + ClassName() + QStringLiteral(".ChangeSessionAuth] exception: "));
    }
}

void TBrokerSessionThread::AbortTransfers()
{
    if (FSession)
        FSession->Abort();
}

// TBrokerHttpThread

TBrokerHttpThread::TBrokerHttpThread(TBroker *AOwner) : TBrokerSessionThread(AOwner, TBrokerHttpSessionKind::Api) {}

TBrokerHttpThread::~TBrokerHttpThread()
{
    Stop();
}

void TBrokerHttpThread::RegisterAuthTask(TBrokerAuthTaskFactory AFactory)
{
    std::lock_guard lock(GAuthTaskMutex);
    GAuthTaskFactory = std::move(AFactory);
}

void TBrokerHttpThread::StartAuth(const QString &ALocale, const QString &ALogin, const QString &APassword)
{
    const TBrokerAuthTaskFactory factory = AuthTaskFactory();
    if (!factory)
        return;
    StartStatusTask([](TBroker &ABroker) -> TData & { return ABroker.Auth(); },
                    [&] { return factory(*this, ALocale, ALogin, APassword); }, true, true);
}

void TBrokerHttpThread::StartStatusTask(const std::function<TData &(TBroker &)> &AStatus,
                                        const std::function<std::unique_ptr<TBrokerTask>()> &AMake,
                                        bool AIsCheckDublicate, bool AIsOutOfTurn)
{
    std::unique_ptr<TBrokerTask> task; // freed after the lock when it was not queued
    TLockScope lock(*this);
    if (!lock)
        return;
    TBroker *broker = Owner();
    if (!broker)
        return;
    AStatus(*broker).SetState(TDataState::Waiting);
    task = AMake();
    if (task)
        Tasks().Insert(task, AIsCheckDublicate, AIsOutOfTurn);
}

QString TBrokerHttpThread::Get(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, const QString &AContentType,
                               int &AStatusCode)
{
    return Session().Get(AUrl, AIsWithAuth, AIsURLEncode, AContentType, AStatusCode);
}

QString TBrokerHttpThread::GetWithPagesInfo(const QString &AUrl, int &ATotalItems, int &ATotalPages,
                                            int &ACurrentPage, bool AIsWithAuth, bool AIsURLEncode,
                                            const QString &AContentType, int &AStatusCode)
{
    return Session().GetWithPagesInfo(AUrl, ATotalItems, ATotalPages, ACurrentPage, AIsWithAuth, AIsURLEncode,
                                      AContentType, AStatusCode);
}

QString TBrokerHttpThread::GetWithPagesInfo(const QString &AUrl, int &ATotalPages, int &ACurrentPage,
                                            bool AIsWithAuth, bool AIsURLEncode, const QString &AContentType,
                                            int &AStatusCode)
{
    return Session().GetWithPagesInfo(AUrl, ATotalPages, ACurrentPage, AIsWithAuth, AIsURLEncode, AContentType,
                                      AStatusCode);
}

bool TBrokerHttpThread::GetFile(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, QIODevice *ADest,
                                int &AStatusCode)
{
    return Session().GetFile(AUrl, AIsWithAuth, AIsURLEncode, ADest, AStatusCode);
}

QString TBrokerHttpThread::Delete(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, int &AStatusCode)
{
    return Session().Delete(AUrl, AIsWithAuth, AIsURLEncode, AStatusCode);
}

QString TBrokerHttpThread::Post(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, int &AStatusCode)
{
    return Session().Post(AUrl, AIsWithAuth, AIsURLEncode, AStatusCode);
}

QString TBrokerHttpThread::Post(const QString &AUrl, const QStringList &ASource, bool AIsWithAuth,
                                bool AIsURLEncode, const QString &AContentType, int &AStatusCode)
{
    return Session().Post(AUrl, ASource, AIsWithAuth, AIsURLEncode, AContentType, AStatusCode);
}

QString TBrokerHttpThread::Post(const QString &AUrl, const TBrokerMultipartFormData &ASource, bool AIsWithAuth,
                                bool AIsURLEncode, int &AStatusCode)
{
    return Session().Post(AUrl, ASource, AIsWithAuth, AIsURLEncode, AStatusCode);
}

QString TBrokerHttpThread::Post(const QString &AUrl, const QByteArray &ASource, bool AIsWithAuth,
                                bool AIsURLEncode, const QString &AContentType, int &AStatusCode)
{
    return Session().Post(AUrl, ASource, AIsWithAuth, AIsURLEncode, AContentType, AStatusCode);
}

QString TBrokerHttpThread::Put(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, int &AStatusCode)
{
    return Session().Put(AUrl, AIsWithAuth, AIsURLEncode, AStatusCode);
}

QString TBrokerHttpThread::Put(const QString &AUrl, const QStringList &ASource, bool AIsWithAuth,
                               bool AIsURLEncode, const QString &AContentType, int &AStatusCode)
{
    return Session().Put(AUrl, ASource, AIsWithAuth, AIsURLEncode, AContentType, AStatusCode);
}

QString TBrokerHttpThread::Put(const QString &AUrl, const TBrokerMultipartFormData &ASource, bool AIsWithAuth,
                               bool AIsURLEncode, int &AStatusCode)
{
    return Session().Put(AUrl, ASource, AIsWithAuth, AIsURLEncode, AStatusCode);
}

QString TBrokerHttpThread::Put(const QString &AUrl, const QByteArray &ASource, bool AIsWithAuth, bool AIsURLEncode,
                               const QString &AContentType, int &AStatusCode)
{
    return Session().Put(AUrl, ASource, AIsWithAuth, AIsURLEncode, AContentType, AStatusCode);
}

// TBrokerLocalThread

TBrokerLocalThread::TBrokerLocalThread(TBroker *AOwner) : TBrokerThread(AOwner) {}

TBrokerLocalThread::~TBrokerLocalThread()
{
    Stop();
}

// TBrokerSlowHttpThread

TBrokerSlowHttpThread::TBrokerSlowHttpThread(TBroker *AOwner)
    : TBrokerSessionThread(AOwner, TBrokerHttpSessionKind::Download)
{
}

TBrokerSlowHttpThread::~TBrokerSlowHttpThread()
{
    Stop();
}

QString TBrokerSlowHttpThread::DownloadingUrl() const
{
    return LockedValue(*this, FDownloadingUrl);
}

void TBrokerSlowHttpThread::SetDownloadingUrl(const QString &AValue)
{
    SetLockedValue(*this, FDownloadingUrl, AValue);
}

void TBrokerSlowHttpThread::BeforeTask(TBrokerTask &ATask)
{
    if (const auto task = dynamic_cast<const TBrokerSlowHttpTask *>(&ATask))
        SetDownloadingUrl(task->DownloadingUrl());
}

void TBrokerSlowHttpThread::AfterTask()
{
    SetDownloadingUrl(QString());
}

bool TBrokerSlowHttpThread::IsFileDownloading(const QString &AUrl)
{
    bool result = false;
    if (AUrl.isEmpty())
        return false; // every task that fetches no file has an empty URL
    try {
        if (SameText(DownloadingUrl(), AUrl))
            return true;
        // One position per lock, so a long queue never holds up the worker.
        for (int i = 0; !result; ++i) {
            TLockScope lock(*this);
            if (!lock || i >= Tasks().Count())
                break;
            const auto task = dynamic_cast<const TBrokerSlowHttpTask *>(&Tasks().GetItem(i));
            result = task && SameText(task->DownloadingUrl(), AUrl);
        }
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBrokerSlowHttpThread.IsFileDownloading] exception: "));
    }
    return result;
}

void TBrokerSlowHttpThread::StartDownloadFile(const QString &ALocale, const QString &AUrl, std::int64_t ALocalSize)
{
    TLockScope lock(*this);
    if (!lock)
        return;
    const QString url = NormalizeFileUrl(AUrl);
    if (url.isEmpty() || !Owner())
        return;
    std::unique_ptr<TBrokerTask> task = std::make_unique<TBrokerTaskDownloadFile>(this, ALocale, url, ALocalSize);
    Tasks().Insert(task, false, false);
}

int TBrokerSlowHttpThread::Get(const QString &AUrl, QIODevice *ADest, bool AIsWithAuth, bool AIsURLEncode)
{
    return Session().Get(AUrl, ADest, AIsWithAuth, AIsURLEncode);
}

int TBrokerSlowHttpThread::GetRange(const QString &AUrl, std::int64_t AOffset, std::int64_t ACount,
                                    QIODevice *ADest, bool AIsWithAuth, bool AIsURLEncode)
{
    return Session().GetRange(AUrl, AOffset, ACount, ADest, AIsWithAuth, AIsURLEncode);
}

std::int64_t TBrokerSlowHttpThread::GetSize(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode)
{
    return Session().GetSize(AUrl, AIsWithAuth, AIsURLEncode);
}
