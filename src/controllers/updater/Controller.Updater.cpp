// The manifest check, the broker-loop step of the updater and the start
// routines. The installer and the file checks are in Controller.Updater.Install.cpp.
#include "controllers/updater/Controller.Updater.h"
#include "controllers/updater/Controller.Updater.Internal.h"

#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Common.h"
#include "core/Core.Json.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "core/Model.UpdaterFile.h"

namespace {

const QString UpdaterUnitPath = QStringLiteral("controllers\\updater\\Controller.Updater");

QString ProgramVersion()
{
    return FormatApplicationVersion(QStringLiteral("%0:d.%1:d.%3:d"));
}

bool IsTakenPlatform(const QString &APlatform)
{
    return SameText(APlatform, QStringLiteral("macos64")) || SameText(APlatform, QStringLiteral("all"));
}

// A file counts as cached only together with its signature.
bool IsCached(TBroker &ABroker, const QString &AUrl)
{
    return !ABroker.RetrieveDownloadedFileName(AUrl).isEmpty()
           && !ABroker.RetrieveDownloadedFileName(UpdaterSignatureUrl(AUrl)).isEmpty();
}

bool IsDownloading(const TBroker &ABroker, const QString &AUrl)
{
    return ABroker.IsDownloadingFile(AUrl) || ABroker.IsDownloadingFile(UpdaterSignatureUrl(AUrl));
}

// Starts the download of a file and a fresh one of its signature: a cached
// signature of the same size would otherwise pass for the new one.
void StartSignedDownload(TBroker &ABroker, const QString &AUrl)
{
    ABroker.StartDownloadFile(AUrl);
    const QString signature = UpdaterSignatureUrl(AUrl);
    ABroker.DeleteDownloadedFile(signature);
    ABroker.StartDownloadFile(signature);
}

void AssertArguments(const void *ABroker, const void *AUpdaterFiles)
{
    if (!ABroker)
        throw EAssertionFailed(QStringLiteral("Empty broker (%1)").arg(UpdaterUnitPath));
    if (!AUpdaterFiles)
        throw EAssertionFailed(QStringLiteral("Empty updater (%1)").arg(UpdaterUnitPath));
}

} // namespace

QString UpdaterSignatureUrl(const QString &AUrl)
{
    return AUrl + QStringLiteral(".sig");
}

int UpdaterProgress(std::int64_t ADone, std::int64_t ATotal)
{
    if (ATotal <= 0)
        return 10;
    const std::int64_t numerator = ADone * 90;
    std::int64_t quotient = numerator / ATotal;
    const std::int64_t twice = (numerator % ATotal) * 2;
    if (twice > ATotal || (twice == ATotal && quotient % 2 != 0))
        ++quotient;
    return static_cast<int>(quotient) + 10;
}

// TBrokerTaskUpdaterVerify

TBrokerTaskUpdaterVerify::TBrokerTaskUpdaterVerify(TBrokerThread *AOwner, const QString &ALocale,
                                                   const QString &AUrlBase, TUpdaterFiles *AUpdaterFiles)
    : TBrokerHttpTask(AOwner, ALocale, AUrlBase), FUpdaterFiles(AUpdaterFiles)
{
    if (!dynamic_cast<TBrokerHttpThread *>(AOwner))
        throw EInvalidCast(QStringLiteral("TBrokerHttpThread for owner is required."));
}

void ReportUpdaterStates(TUpdaterFiles *AFiles, TDataState AState, TRemoteDataState ARemoteState)
{
    if (!AFiles)
        return;
    TObjectLock lock(*AFiles);
    if (!lock)
        return;
    AFiles->SetState(AState);
    AFiles->SetRemoteState(ARemoteState);
    AFiles->SetRemoteError(QString());
}

void ReportUpdaterEnd(bool AIsOwned, TBrokerTaskState ATaskState, TUpdaterFiles *AFiles,
                      TRemoteDataState ARemoteState, const QString &ATag) noexcept
{
    try {
        if (AIsOwned)
            ReportUpdaterStates(AFiles, ATaskState == TBrokerTaskState::Success ? TDataState::Success
                                                                                : TDataState::Failed,
                                ARemoteState);
    } catch (...) {
        LogCurrentException(ATag);
    }
}

void TBrokerTaskUpdaterVerify::UpdateStates(TDataState AState, TRemoteDataState ARemoteState)
{
    try {
        ReportUpdaterStates(FUpdaterFiles, AState, ARemoteState);
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBrokerTaskUpdaterVerify.TaskExecute.UpdateStates] exception: "));
    }
}

void TBrokerTaskUpdaterVerify::ReadManifest(TBroker &ABroker, const QString &AText, TUpdaterFiles &AManifest)
{
    QString error;
    const TJsonValue root = TJsonValue::Parse(AText.toUtf8(), &error);
    if (!root.IsObject() || root.Count() == 0)
        throw ETaskUpdaterVerifyError(QStringLiteral("GET failed."));
    AManifest.SetVersion(SafeJsonString(root, u"version"));
    AManifest.SetMinVersion(SafeJsonString(root, u"min_version"));
    AManifest.SetMacOSUpdaterMode(TUpdaterModeHelper::Parse(SafeJsonString(root, u"update_mac")));
    AManifest.SetMacOSStoreUrl(SafeJsonString(root, u"store_mac"));
    AManifest.SetMacOSSetup(SafeJsonString(root, u"setup_mac"));

    const QString version = ProgramVersion();
    ABroker.SetIsAppExpired(CompareVersions(AManifest.MinVersion(), version) > 0);
    if (CompareVersions(AManifest.Version(), version) <= 0)
        return;

    if (AManifest.MacOSUpdaterMode() == TUpdaterMode::Setup && !AManifest.MacOSSetup().isEmpty()) {
        AManifest.SetMacOSSetup(UrlBase() + u'/' + AManifest.MacOSSetup());
        StartSignedDownload(ABroker, AManifest.MacOSSetup());
    }
    const TJsonValue *files = root.Find(u"files");
    if (!files || !files->IsArray())
        return;
    for (const TJsonValue &element : files->Items()) {
        if (!element.IsObject() || !IsTakenPlatform(SafeJsonString(element, u"platform")))
            continue;
        const QString source = SafeJsonString(element, u"source");
        if (source.isEmpty())
            continue;
        TUpdaterFile file;
        file.SetRemoteUrl(UrlBase() + u'/' + source);
        file.SetIsCompressed(TextToBoolean(SafeJsonString(element, u"compressed")));
        file.SetLocalName(Trim(SafeJsonString(element, u"destination")).replace(u'\\', u'/'));
        if (AManifest.Add(file) != 0) {
            SetRetryCount(-1);
            throw ETaskUpdaterVerifyError(QStringLiteral("Add a new item to list failed."));
        }
        StartSignedDownload(ABroker, file.RemoteUrl());
    }
}

void TBrokerTaskUpdaterVerify::Publish(const TUpdaterFiles &AManifest)
{
    TObjectLock lock(*FUpdaterFiles);
    if (!lock)
        throw ELockError(QStringLiteral("Lock failed."));
    FUpdaterFiles->SetVersion(AManifest.Version());
    FUpdaterFiles->SetMinVersion(AManifest.MinVersion());
    FUpdaterFiles->SetMacOSUpdaterMode(AManifest.MacOSUpdaterMode());
    FUpdaterFiles->SetMacOSStoreUrl(AManifest.MacOSStoreUrl());
    FUpdaterFiles->SetMacOSSetup(AManifest.MacOSSetup());
    FUpdaterFiles->SetUpdateDownloaded(10);
    // The list becomes the manifest's: a file an older manifest named would
    // never be downloaded again and hold the update back for good.
    while (FUpdaterFiles->Count() > 0)
        FUpdaterFiles->Delete(FUpdaterFiles->Count() - 1);
    for (int i = 0; i < AManifest.Count(); ++i)
        if (FUpdaterFiles->Add(AManifest.GetItem(i)) != 0)
            throw ETaskUpdaterVerifyError(QStringLiteral("Add a new item to list failed."));
}

void TBrokerTaskUpdaterVerify::TaskExecute()
{
    TRemoteDataState remoteState = TRemoteDataState::Waiting;
    SetTaskState(TBrokerTaskState::Executing);
    UpdateStates(TDataState::Waiting, remoteState);
    try {
        if (!FindOwner() || !FUpdaterFiles)
            throw ETaskUpdaterVerifyError(QStringLiteral("Owner thread not exists."));
        SetRetryCount(0);
        while (RetryCount() >= 0 && TaskState() != TBrokerTaskState::Success) {
            try {
                TBrokerHttpThread *worker = FindOwner();
                TBroker *broker = worker ? worker->Owner() : nullptr;
                if (!broker)
                    throw ETaskUpdaterVerifyError(QStringLiteral("Owner thread not exists."));
                int status = 0;
                const QString text =
                    Trim(worker->Get(UrlBase() + QStringLiteral("/ver.json"), false, true, QString(), status));
                if (status != 0)
                    remoteState = TRemoteDataState::Answered;
                // An error page is no manifest, whatever its body says.
                if (status < 200 || status > 299 || text.isEmpty())
                    throw ETaskUpdaterVerifyError(QStringLiteral("GET failed."));
                TUpdaterFiles manifest;
                ReadManifest(*broker, text, manifest);
                remoteState = TRemoteDataState::Success;
                Publish(manifest);
                SetTaskState(TBrokerTaskState::Success);
            } catch (const ETaskUpdaterVerifyError &) {
                SetRetryCount(RetryCount() - 1);
            }
        }
        if (TaskState() != TBrokerTaskState::Success)
            throw ETaskUpdaterVerifyError(QStringLiteral("Retrieve a version info failed."));
    } catch (...) {
        SetTaskState(TBrokerTaskState::Failed);
        remoteState =
            remoteState == TRemoteDataState::Waiting ? TRemoteDataState::ConnectFailed : TRemoteDataState::ParseFailed;
        LogUnlessOwn<ETaskUpdaterVerifyError>(QStringLiteral("[TBrokerTaskUpdaterVerify.TaskExecute.1] exception: "));
    }
    ReportUpdaterEnd(FindOwner() != nullptr, TaskState(), FUpdaterFiles, remoteState,
                     QStringLiteral("[TBrokerTaskUpdaterVerify.TaskExecute.2] exception: "));
}

// Start routines

void StartUpdaterVerify(TBroker *ABroker, TUpdaterFiles *AUpdaterFiles)
{
    AssertArguments(ABroker, AUpdaterFiles);
    TLockScope lock(*ABroker);
    if (!lock)
        return;
    TBrokerHttpThread *worker = ABroker->HttpThread();
    if (!worker)
        return;
    AUpdaterFiles->SetState(TDataState::Waiting);
    ABroker->SetIsUpdateAvailable(false);
    ABroker->StartHttpTask(
        std::make_unique<TBrokerTaskUpdaterVerify>(worker, ABroker->Locale(), ABroker->UpdaterUrl(), AUpdaterFiles),
        true, false);
}

void StartUpdater(TBroker *ABroker, std::shared_ptr<TUpdaterFiles> AUpdaterFiles)
{
    AssertArguments(ABroker, AUpdaterFiles.get());
    AUpdaterFiles->SetState(TDataState::Waiting);
    TLockScope lock(*ABroker);
    TBrokerLocalThread *worker = lock ? ABroker->LocalThread() : nullptr;
    if (!worker) {
        // Nobody would ever end it: the window must not wait on it.
        AUpdaterFiles->SetState(TDataState::Failed);
        return;
    }
    ABroker->StartLocalTask(std::make_unique<TBrokerTaskUpdater>(worker, ABroker->Locale(), std::move(AUpdaterFiles)),
                            true, false);
}

// The broker's side

void TBroker::StartUpdaterVerify()
{
    ::StartUpdaterVerify(this, FUpdaterFiles.get());
}

void TBroker::CheckUpdaterFiles()
{
    if (FUpdaterFiles->State() == TDataState::Idle)
        return;
    TLockScope lock(*this);
    if (!lock)
        return;
    TObjectLock filesLock(*FUpdaterFiles);
    if (!filesLock)
        return;
    TUpdaterFiles &files = *FUpdaterFiles;
    switch (files.State()) {
    case TDataState::Idle:
        return;
    case TDataState::Failed:
        FIsUpdateAvailable = false;
        FIsUpdateDownloading = false;
        files.SetUpdateDownloaded(0);
        files.SetState(TDataState::Idle);
        return;
    case TDataState::Waiting:
        FIsUpdateAvailable = false;
        FIsUpdateDownloading = true;
        return;
    case TDataState::Success:
        break;
    }

    // Only a newer version is ever offered, whatever the mode.
    if (CompareVersions(files.Version(), ProgramVersion()) <= 0) {
        FIsUpdateAvailable = false;
        FIsUpdateDownloading = false;
        files.SetUpdateDownloaded(0);
        files.SetState(TDataState::Idle);
        return;
    }

    bool isReady = true;
    bool isFilesMode = false;
    std::int64_t total = 0;
    std::int64_t done = 0;
    // A file whose bytes have all arrived, waiting for its signature.
    const auto measure = [&](const QString &AUrl) {
        if (RetrieveDownloadFileSizes(AUrl, total, done)) {
            isReady = false;
        } else if (RetrieveDownloadedFileName(AUrl).isEmpty()) {
            isReady = false;
        } else if (!IsCached(*this, AUrl)) {
            isReady = false;
            total = done = 1;
        }
    };
    const int count = files.Count();
    switch (files.MacOSUpdaterMode()) {
    case TUpdaterMode::Setup:
        if (files.MacOSSetup().isEmpty())
            FIsUpdateDownloading = false;
        else
            measure(files.MacOSSetup());
        break;
    case TUpdaterMode::Store:
        break;
    case TUpdaterMode::Files:
        isFilesMode = true;
        if (count == 0) {
            FIsUpdateDownloading = false;
        } else if (count == 1) {
            measure(files.GetItem(0).RemoteUrl());
        } else {
            total = count;
            for (int i = 0; i < count; ++i) {
                if (IsCached(*this, files.GetItem(i).RemoteUrl()))
                    ++done;
                else
                    isReady = false;
            }
        }
        break;
    }

    if (isReady) {
        files.SetState(TDataState::Idle);
        FIsUpdateAvailable = isFilesMode ? count > 0 : true;
        FIsUpdateDownloading = false;
        files.SetUpdateDownloaded(0);
        return;
    }
    if (files.MacOSUpdaterMode() == TUpdaterMode::Setup && !files.MacOSSetup().isEmpty())
        FIsUpdateDownloading = IsDownloading(*this, files.MacOSSetup());
    else if (isFilesMode && count == 1)
        FIsUpdateDownloading = IsDownloading(*this, files.GetItem(0).RemoteUrl());
    else if (isFilesMode)
        FIsUpdateDownloading = true;
    if (FIsUpdateDownloading && total > 0)
        files.SetUpdateDownloaded(UpdaterProgress(done, total));
}
