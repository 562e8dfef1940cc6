#pragma once
// The self-update: the manifest check on the HTTP worker, the broker-loop step
// that turns the manifest and the cache's progress into the broker's update
// flags, and the installer of a "files" update on a local worker.
//
// Every update file is signed: an Ed25519 detached signature of the file as
// served lies next to it ("<file>.sig") and is fetched through the download
// cache with it. Nothing is installed unless each file matches its signature
// under the broker's UpdaterPublicKey (no key: nothing is ever installed), and
// every destination stays inside the program folder.
#include "controllers/Controller.Broker.Task.h"

#include <QByteArray>
#include <QString>
#include <memory>

class TBroker;
class TUpdaterFiles;
class TUpdaterFile;

CORVANTA_DECLARE_EXCEPTION(ETaskUpdaterVerifyError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETaskUpdaterError, Exception)

// Reads "<update URL>/ver.json" into the broker's updater object, marks the
// program expired below the minimum version and, for a newer version, starts
// the downloads of the update (and of the files' signatures) in the cache.
class TBrokerTaskUpdaterVerify final : public TBrokerHttpTask
{
    CORVANTA_BROKER_TASK(TBrokerTaskUpdaterVerify)

public:
    // AOwner must be the HTTP worker (EInvalidCast otherwise); AUrlBase is the
    // update URL; AUpdaterFiles the broker's own object (not owned).
    TBrokerTaskUpdaterVerify(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                             TUpdaterFiles *AUpdaterFiles);
    TBrokerTaskUpdaterVerify(const TBrokerTaskUpdaterVerify &ASource) = default;

    void TaskExecute() override;

private:
    // Reads the manifest of one answer into AManifest and starts the downloads.
    void ReadManifest(TBroker &ABroker, const QString &AText, TUpdaterFiles &AManifest);
    // The manifest's content into the broker's object, under its lock.
    void Publish(const TUpdaterFiles &AManifest);
    void UpdateStates(TDataState AState, TRemoteDataState ARemoteState);

    TUpdaterFiles *FUpdaterFiles;
};

// Replaces the program's files by the downloaded ones. Every file is checked
// first (signature, destination, readable and, when compressed, a complete
// zlib stream); only then is anything written. Each replaced file keeps a
// ".bak" backup until all are in place; a failure puts every backup made by
// this run back.
class TBrokerTaskUpdater final : public TBrokerLocalTask
{
    CORVANTA_BROKER_TASK(TBrokerTaskUpdater)

public:
    // AOwner must be a local worker (EInvalidCast otherwise). The updater
    // object is shared with the main window, which watches its State.
    TBrokerTaskUpdater(TBrokerThread *AOwner, const QString &ALocale, std::shared_ptr<TUpdaterFiles> AUpdaterFiles);
    TBrokerTaskUpdater(const TBrokerTaskUpdater &ASource) = default;

    void TaskExecute() override;

    // The folder whose files are replaced: the executable's folder, unless a
    // test set another one (empty: back to the executable's).
    static QString ProgramFolder();
    static void SetProgramFolder(const QString &AValue);

    // Installs one checked file: 0, or -8 (logged) when anything failed.
    // AIsBackedUp tells whether a backup of the old file was made.
    static int UpdateFile(const QString &ABaseFolder, const TUpdaterFile &AFile, const QByteArray &AContent,
                          bool &AIsBackedUp);

private:
    std::shared_ptr<TUpdaterFiles> FUpdaterFiles;
};

// Sets the broker's updater object Waiting and queues the manifest check on
// the HTTP worker (unique, in turn). EAssertionFailed for a null argument.
void StartUpdaterVerify(TBroker *ABroker, TUpdaterFiles *AUpdaterFiles);
// Sets AUpdaterFiles (the main window's copy of the broker's object) Waiting
// and queues the installer on the less loaded local worker (unique, in
// turn). EAssertionFailed for a null argument.
void StartUpdater(TBroker *ABroker, std::shared_ptr<TUpdaterFiles> AUpdaterFiles);

// The address of a file's detached signature.
QString UpdaterSignatureUrl(const QString &AUrl);
// True when ASignature (64 bytes, or their Base64) is a valid Ed25519
// signature of AContent under APublicKey (Base64 of the raw 32-byte key).
// False for an empty or malformed key or signature.
bool VerifyUpdaterSignature(const QByteArray &AContent, const QByteArray &ASignature, const QString &APublicKey);
// The file checked against "<file>.sig" beside it (an installer package).
bool VerifyUpdaterPackage(const QString &AFileName, const QString &APublicKey);
// Inflates a zlib stream (RFC 1950). False, with ADest empty, unless the
// stream is valid and ends properly.
bool InflateUpdaterFile(const QByteArray &ASource, QByteArray &ADest);
// A destination relative to the program folder: not empty, not absolute,
// "/" separated, no empty, "." or ".." segment.
bool IsSafeUpdaterDestination(const QString &ALocalName);
// round(ADone x 90 / ATotal) + 10, halves to even; ATotal must be > 0.
int UpdaterProgress(std::int64_t ADone, std::int64_t ATotal);
