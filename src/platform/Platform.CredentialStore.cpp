#include "platform/Platform.CredentialStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QtGlobal>

#include <qt6keychain/keychain.h>

#include <mutex>

namespace {

std::mutex CredentialStoreMutex;
std::shared_ptr<TCredentialStore> CredentialStoreCurrent;

// One call of a caller: answered at most once, and only while the caller's
// context lives (a null context asks for no such guard).
class TCredentialCall
{
public:
    explicit TCredentialCall(QObject *AContext) : FContext(AContext), FIsGuarded(AContext != nullptr) {}

    // True once: the answer may be given now.
    bool Begin()
    {
        if (FIsAnswered)
            return false;
        FIsAnswered = true;
        return !FIsGuarded || FContext;
    }
    bool IsAnswered() const { return FIsAnswered; }

private:
    QPointer<QObject> FContext;
    bool FIsGuarded;
    bool FIsAnswered = false;
};

// Answers on the next turn of the event loop, as a store call would.
void CredentialAnswerLater(QObject *AContext, std::function<void()> AAnswer)
{
    auto call = std::make_shared<TCredentialCall>(AContext);
    QTimer::singleShot(0, QCoreApplication::instance(), [call, AAnswer] {
        if (call->Begin() && AAnswer)
            AAnswer();
    });
}

// An empty login or a store known to be absent is answered without a job:
// AForEmptyLogin or Unavailable, on the next turn. False when a job must run.
bool CredentialAnswerWithoutJob(const QString &ALogin, bool AIsUnavailable, TCredentialResult AForEmptyLogin,
                                QObject *AContext, std::function<void(TCredentialResult)> AAnswer)
{
    if (!ALogin.isEmpty() && !AIsUnavailable)
        return false;
    const TCredentialResult result = ALogin.isEmpty() ? AForEmptyLogin : TCredentialResult::Unavailable;
    CredentialAnswerLater(AContext, [AAnswer = std::move(AAnswer), result] { AAnswer(result); });
    return true;
}

// Any failure but a missing entry: no backend, no bus, access refused (a
// locked keyring the user did not open is not asked for again).
bool CredentialIsStoreFailure(QKeychain::Error AError)
{
    return AError != QKeychain::NoError && AError != QKeychain::EntryNotFound;
}

} // namespace

std::shared_ptr<TCredentialStore> TCredentialStore::Current()
{
    const std::lock_guard lock(CredentialStoreMutex);
    if (!CredentialStoreCurrent)
        CredentialStoreCurrent = std::make_shared<TCredentialStoreKeychain>();
    return CredentialStoreCurrent;
}

void TCredentialStore::SetCurrent(std::shared_ptr<TCredentialStore> AStore)
{
    const std::lock_guard lock(CredentialStoreMutex);
    CredentialStoreCurrent = std::move(AStore);
}

// --- The system's store ---------------------------------------------------------

TCredentialStoreKeychain::TCredentialStoreKeychain(std::chrono::milliseconds ATimeLimit)
    : FIsUnavailable(std::make_shared<bool>(!IsSessionBusPresent())), FTimeLimit(ATimeLimit)
{
}

bool TCredentialStoreKeychain::IsSessionBusPresent()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    // The bus of a systemd user session, found without the variable.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

namespace {

// Runs AJob: AOnFinished answers from the finished job, AOnTimeout when the
// time limit came first (which marks the store absent).
void CredentialRunJob(QKeychain::Job *AJob, QObject *AContext, const std::shared_ptr<bool> &AIsUnavailable,
                      std::chrono::milliseconds ATimeLimit, std::function<void(QKeychain::Job *)> AOnFinished,
                      std::function<void()> AOnTimeout)
{
    auto call = std::make_shared<TCredentialCall>(AContext);
    AJob->setAutoDelete(true);
    AJob->setInsecureFallback(false);
    QObject::connect(AJob, &QKeychain::Job::finished, QCoreApplication::instance(),
                     [call, AIsUnavailable, AOnFinished](QKeychain::Job *AFinished) {
                         if (call->IsAnswered())
                             return;
                         if (CredentialIsStoreFailure(AFinished->error()))
                             *AIsUnavailable = true;
                         if (call->Begin())
                             AOnFinished(AFinished);
                     });
    QTimer::singleShot(ATimeLimit, QCoreApplication::instance(), [call, AIsUnavailable, AOnTimeout] {
        if (call->IsAnswered())
            return;
        *AIsUnavailable = true;
        if (call->Begin())
            AOnTimeout();
    });
    AJob->start();
}

TCredentialResult CredentialDoneResult(QKeychain::Error AError)
{
    return AError == QKeychain::NoError ? TCredentialResult::Done : TCredentialResult::Unavailable;
}

} // namespace

void TCredentialStoreKeychain::ReadPassword(const QString &ALogin, QObject *AContext, TReadProc AProc)
{
    if (!AProc)
        AProc = [](TCredentialResult, const QString &) {};
    if (CredentialAnswerWithoutJob(ALogin, *FIsUnavailable, TCredentialResult::NotFound, AContext,
                                   [AProc](TCredentialResult AResult) { AProc(AResult, QString()); }))
        return;
    auto *job = new QKeychain::ReadPasswordJob(ServiceName());
    job->setKey(ALogin);
    CredentialRunJob(
        job, AContext, FIsUnavailable, FTimeLimit,
        [AProc](QKeychain::Job *AJob) {
            if (AJob->error() == QKeychain::EntryNotFound)
                AProc(TCredentialResult::NotFound, QString());
            else if (AJob->error() != QKeychain::NoError)
                AProc(TCredentialResult::Unavailable, QString());
            else
                AProc(TCredentialResult::Done, static_cast<QKeychain::ReadPasswordJob *>(AJob)->textData());
        },
        [AProc] { AProc(TCredentialResult::Unavailable, QString()); });
}

void TCredentialStoreKeychain::WritePassword(const QString &ALogin, const QString &APassword, QObject *AContext,
                                             TDoneProc AProc)
{
    if (!AProc)
        AProc = [](TCredentialResult) {};
    if (CredentialAnswerWithoutJob(ALogin, *FIsUnavailable, TCredentialResult::Done, AContext, AProc))
        return;
    auto *job = new QKeychain::WritePasswordJob(ServiceName());
    job->setKey(ALogin);
    job->setTextData(APassword);
    CredentialRunJob(
        job, AContext, FIsUnavailable, FTimeLimit,
        [AProc](QKeychain::Job *AJob) { AProc(CredentialDoneResult(AJob->error())); },
        [AProc] { AProc(TCredentialResult::Unavailable); });
}

void TCredentialStoreKeychain::DeletePassword(const QString &ALogin, QObject *AContext, TDoneProc AProc)
{
    if (!AProc)
        AProc = [](TCredentialResult) {};
    if (CredentialAnswerWithoutJob(ALogin, *FIsUnavailable, TCredentialResult::Done, AContext, AProc))
        return;
    auto *job = new QKeychain::DeletePasswordJob(ServiceName());
    job->setKey(ALogin);
    CredentialRunJob(
        job, AContext, FIsUnavailable, FTimeLimit,
        [AProc](QKeychain::Job *AJob) {
            // Nothing stored under the login is what was asked for.
            AProc(AJob->error() == QKeychain::EntryNotFound ? TCredentialResult::Done
                                                             : CredentialDoneResult(AJob->error()));
        },
        [AProc] { AProc(TCredentialResult::Unavailable); });
}
