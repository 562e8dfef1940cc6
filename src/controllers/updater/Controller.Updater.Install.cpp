// The installer of a "files" update and the checks every update file passes
// before it is written: its Ed25519 signature, its destination and, for a
// compressed file, a zlib stream that ends properly.
#include "controllers/updater/Controller.Updater.h"
#include "controllers/updater/Controller.Updater.Internal.h"

#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "core/Model.UpdaterFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

constexpr qsizetype Ed25519KeySize = 32;
constexpr qsizetype Ed25519SignatureSize = 64;

std::mutex GProgramFolderMutex;
QString GProgramFolder;

// 64 raw bytes as they are; anything else is read as Base64 text.
QByteArray DecodeSignature(const QByteArray &ASignature)
{
    if (ASignature.size() == Ed25519SignatureSize)
        return ASignature;
    const auto decoded = QByteArray::fromBase64Encoding(Trim(QString::fromLatin1(ASignature)).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? decoded.decoded : QByteArray();
}

QByteArray ReadRegularFile(const QString &AFileName, bool &AIsRead)
{
    AIsRead = false;
    if (AFileName.isEmpty() || !QFileInfo(AFileName).isFile())
        return {};
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray result = file.readAll();
    AIsRead = file.error() == QFileDevice::NoError;
    return result;
}

QByteArray ReadUpdateFile(const QString &AFileName, const char *AWhat)
{
    bool isRead = false;
    QByteArray result = ReadRegularFile(AFileName, isRead);
    if (!isRead)
        throw ETaskUpdaterError(QStringLiteral("%1 is not available.").arg(QLatin1StringView(AWhat)));
    return result;
}

// The content to write for AFile, checked; ETaskUpdaterError for a file that
// must not be installed. ADownload receives the cached file's path.
QByteArray PrepareFile(TBroker &ABroker, const QString &APublicKey, const TUpdaterFile &AFile, QString &ADownload)
{
    ADownload = ABroker.RetrieveDownloadedFileName(AFile.RemoteUrl());
    if (!IsSafeUpdaterDestination(AFile.LocalName()))
        throw ETaskUpdaterError(QStringLiteral("Destination outside the program folder: ") + AFile.LocalName());
    QByteArray content = ReadUpdateFile(ADownload, "The downloaded file");
    const QByteArray signature =
        ReadUpdateFile(ABroker.RetrieveDownloadedFileName(UpdaterSignatureUrl(AFile.RemoteUrl())), "The signature");
    if (!VerifyUpdaterSignature(content, signature, APublicKey))
        throw ETaskUpdaterError(QStringLiteral("The signature does not match."));
    if (!AFile.IsCompressed())
        return content;
    QByteArray inflated;
    if (!InflateUpdaterFile(content, inflated))
        throw ETaskUpdaterError(QStringLiteral("The compressed file is damaged."));
    return inflated;
}

QString BackupName(const QString &ADestination)
{
    return ADestination + QStringLiteral(".bak");
}

void LogFileFailure(const char *ATag, const QString &AName)
{
    LogCurrentException(QStringLiteral("[TBrokerTaskUpdater.%1] file: ").arg(QLatin1StringView(ATag)) + AName
                        + QStringLiteral(", exception: "));
}

} // namespace

// The checks

bool VerifyUpdaterSignature(const QByteArray &AContent, const QByteArray &ASignature, const QString &APublicKey)
{
    const auto key = QByteArray::fromBase64Encoding(Trim(APublicKey).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (!key || key.decoded.size() != Ed25519KeySize)
        return false;
    const QByteArray signature = DecodeSignature(ASignature);
    if (signature.size() != Ed25519SignatureSize)
        return false;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publicKey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char *>(key.decoded.constData()), Ed25519KeySize),
        &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!publicKey || !context)
        return false;
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char *>(AContent.constData()),
                            static_cast<size_t>(AContent.size()))
           == 1;
}

bool VerifyUpdaterPackage(const QString &AFileName, const QString &APublicKey)
{
    try {
        bool isRead = false;
        const QByteArray content = ReadRegularFile(AFileName, isRead);
        if (!isRead)
            return false;
        const QByteArray signature = ReadRegularFile(AFileName + QStringLiteral(".sig"), isRead);
        return isRead && VerifyUpdaterSignature(content, signature, APublicKey);
    } catch (...) {
        LogCurrentException(QStringLiteral("[VerifyUpdaterPackage] exception: "));
    }
    return false;
}

bool InflateUpdaterFile(const QByteArray &ASource, QByteArray &ADest)
{
    ADest.clear();
    z_stream stream{};
    if (inflateInit2(&stream, 15) != Z_OK)
        return false;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> guard(&stream, &inflateEnd);
    constexpr qsizetype Piece = 1 << 20;
    const auto *input = reinterpret_cast<const Bytef *>(ASource.constData());
    qsizetype offered = 0;
    char buffer[65536];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0 && offered < ASource.size()) {
            const qsizetype piece = std::min(Piece, ASource.size() - offered);
            stream.next_in = const_cast<Bytef *>(input + offered);
            stream.avail_in = static_cast<uInt>(piece);
            offered += piece;
        }
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof(buffer);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            break;
        const auto produced = static_cast<qsizetype>(sizeof(buffer) - stream.avail_out);
        ADest.append(buffer, produced);
        // No input left and nothing more came out: the stream was cut short.
        if (status == Z_BUF_ERROR || (status == Z_OK && produced == 0 && stream.avail_in == 0
                                      && offered == ASource.size()))
            break;
    }
    // The stream must end exactly at the file's end.
    if (status != Z_STREAM_END || stream.avail_in != 0 || offered != ASource.size()) {
        ADest.clear();
        return false;
    }
    return true;
}

bool IsSafeUpdaterDestination(const QString &ALocalName)
{
    if (ALocalName.isEmpty() || ALocalName.startsWith(u'/') || QDir::isAbsolutePath(ALocalName))
        return false;
    const QStringList segments = ALocalName.split(u'/');
    for (const QString &segment : segments)
        if (segment.isEmpty() || segment == u"." || segment == u"..")
            return false;
    return true;
}

// TBrokerTaskUpdater

TBrokerTaskUpdater::TBrokerTaskUpdater(TBrokerThread *AOwner, const QString &ALocale,
                                       std::shared_ptr<TUpdaterFiles> AUpdaterFiles)
    : TBrokerLocalTask(AOwner, ALocale), FUpdaterFiles(std::move(AUpdaterFiles))
{
    if (!dynamic_cast<TBrokerLocalThread *>(AOwner))
        throw EInvalidCast(QStringLiteral("TBrokerLocalThread for owner is required."));
}

QString TBrokerTaskUpdater::ProgramFolder()
{
    {
        std::lock_guard lock(GProgramFolderMutex);
        if (!GProgramFolder.isEmpty())
            return GProgramFolder;
    }
    return QCoreApplication::applicationDirPath();
}

void TBrokerTaskUpdater::SetProgramFolder(const QString &AValue)
{
    std::lock_guard lock(GProgramFolderMutex);
    GProgramFolder = AValue;
}

int TBrokerTaskUpdater::UpdateFile(const QString &ABaseFolder, const TUpdaterFile &AFile, const QByteArray &AContent,
                                   bool &AIsBackedUp)
{
    AIsBackedUp = false;
    const QString destination = ABaseFolder + AFile.LocalName();
    try {
        if (!IsSafeUpdaterDestination(AFile.LocalName()))
            throw ETaskUpdaterError(QStringLiteral("Destination outside the program folder."));
        const QString backup = BackupName(destination);
        if (QFileInfo::exists(backup))
            QFile::remove(backup);
        const QFileInfo info(destination);
        QFileDevice::Permissions permissions;
        if (info.isDir())
            throw ETaskUpdaterError(QStringLiteral("The destination is a folder."));
        if (info.exists() || info.isSymLink()) {
            permissions = QFile::permissions(destination);
            if (!QFile::rename(destination, backup))
                throw ETaskUpdaterError(QStringLiteral("Making the backup failed."));
            AIsBackedUp = true;
        } else {
            QDir().mkpath(info.absolutePath());
        }
        QFile file(destination);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ETaskUpdaterError(QStringLiteral("Opening the destination failed: ") + file.errorString());
        if (file.write(AContent) != AContent.size() || !file.flush())
            throw ETaskUpdaterError(QStringLiteral("Writing the destination failed: ") + file.errorString());
        file.close();
        // A replaced program file stays executable.
        if (AIsBackedUp)
            file.setPermissions(permissions);
        return QFileInfo::exists(destination) ? 0 : -8;
    } catch (...) {
        LogFileFailure("UpdateFile", destination);
    }
    return -8;
}

void TBrokerTaskUpdater::TaskExecute()
{
    TRemoteDataState remoteState = TRemoteDataState::Waiting;
    SetTaskState(TBrokerTaskState::Executing);
    try {
        ReportUpdaterStates(FUpdaterFiles.get(), TDataState::Waiting, remoteState);
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBrokerTaskUpdater.TaskExecute.6] exception: "));
    }
    try {
        TBrokerLocalThread *worker = FindOwner();
        TBroker *broker = worker ? worker->Owner() : nullptr;
        if (!broker || !FUpdaterFiles)
            throw ETaskUpdaterError(QStringLiteral("Owner thread not exists."));
        const QString base = ProgramFolder() + u'/';
        const QString publicKey = broker->UpdaterPublicKey();
        std::vector<TUpdaterFile> files;
        {
            TObjectLock lock(*FUpdaterFiles);
            if (!lock)
                throw ETaskUpdaterError(QStringLiteral("Lock failed."));
            for (int i = 0; i < FUpdaterFiles->Count(); ++i)
                files.push_back(FUpdaterFiles->GetItem(i));
        }

        // Every file passes its checks before the first one is written.
        bool ok = true;
        for (const TUpdaterFile &file : files) {
            QString download;
            try {
                PrepareFile(*broker, publicKey, file, download);
            } catch (...) {
                LogFileFailure("UpdateFile", download.isEmpty() ? file.RemoteUrl() : download);
                ok = false;
                break;
            }
        }

        std::vector<char> backedUp(files.size(), 0);
        for (std::size_t i = 0; ok && i < files.size(); ++i) {
            QString download;
            try {
                // Checked again: the cached file is read anew for writing.
                const QByteArray content = PrepareFile(*broker, publicKey, files[i], download);
                bool isBackedUp = false;
                ok = UpdateFile(base, files[i], content, isBackedUp) == 0;
                backedUp[i] = isBackedUp;
            } catch (const ETaskUpdaterError &) {
                ok = false;
                LogFileFailure("UpdateFile", download.isEmpty() ? files[i].RemoteUrl() : download);
            } catch (...) {
                ok = false;
                LogFileFailure("TaskExecute.1", files[i].LocalName());
            }
        }

        if (ok) {
            for (const TUpdaterFile &file : files) {
                try {
                    const QString backup = BackupName(base + file.LocalName());
                    if (QFileInfo::exists(backup))
                        QFile::remove(backup);
                } catch (...) {
                    LogFileFailure("TaskExecute.2", file.LocalName());
                }
            }
            for (const TUpdaterFile &file : files) {
                try {
                    broker->DeleteDownloadedFile(file.RemoteUrl());
                    broker->DeleteDownloadedFile(UpdaterSignatureUrl(file.RemoteUrl()));
                } catch (...) {
                    LogCurrentException(QStringLiteral("[TBrokerTaskUpdater.TaskExecute.3] url: ") + file.RemoteUrl()
                                        + QStringLiteral(", exception: "));
                }
            }
            SetTaskState(TBrokerTaskState::Success);
        } else {
            // Only backups this run made: an older ".bak" lying there is no
            // copy of what this run replaced.
            for (std::size_t i = 0; i < files.size(); ++i) {
                if (!backedUp[i])
                    continue;
                try {
                    const QString destination = base + files[i].LocalName();
                    const QString backup = BackupName(destination);
                    if (QFileInfo::exists(backup)) {
                        if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
                            QFile::remove(destination);
                        if (!QFile::rename(backup, destination))
                            throw ETaskUpdaterError(QStringLiteral("Restoring the backup failed."));
                    }
                } catch (...) {
                    LogFileFailure("TaskExecute.4", files[i].LocalName());
                }
            }
            SetTaskState(TBrokerTaskState::Failed);
        }
    } catch (...) {
        SetTaskState(TBrokerTaskState::Failed);
        remoteState = TRemoteDataState::ConnectFailed;
        LogUnlessOwn<ETaskUpdaterError>(QStringLiteral("[TBrokerTaskUpdater.TaskExecute.5] exception: "));
    }
    ReportUpdaterEnd(FindOwner() != nullptr, TaskState(), FUpdaterFiles.get(), remoteState,
                     QStringLiteral("[TBrokerTaskUpdater.TaskExecute.6] exception: "));
}
