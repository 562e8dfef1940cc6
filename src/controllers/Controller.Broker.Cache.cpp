// The download cache operations of the broker: the look-up screens call, the
// storing of completed downloads, the progress records, and the trim and save
// steps of the loop. Lock order: the broker, then one index at a time; no
// index lock is held while the broker's is requested.
#include "controllers/Controller.Broker.h"

#include "core/Core.Common.Release.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QRegularExpression>
#include <QUuid>

#include <chrono>
#include <thread>

namespace {

// A cached copy counts as fresh this long after it was downloaded or confirmed.
constexpr double CacheFreshDays = 3.0;
constexpr int WriteAttempts = 3;
constexpr std::chrono::milliseconds WriteRetryPause{5};

// ".png" for ".../photo.PNG?v=3"; empty when the last segment has no ".".
QString UrlExtension(const QString &AUrl)
{
    const QString segment = AUrl.mid(AUrl.lastIndexOf(u'/') + 1);
    const qsizetype dot = segment.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    QString extension = segment.mid(dot).toLower();
    const qsizetype query = extension.indexOf(u'?');
    if (query >= 0)
        extension.truncate(query);
    // The service names the file: only a plain extension joins the cache's own name.
    static const QRegularExpression plain(QStringLiteral("^\\.[a-z0-9]{1,10}$"));
    return plain.match(extension).hasMatch() ? extension : QString();
}

// An installer, and its signature (which must lie beside it), keep their own
// name (when that is a bare file name); everything else gets a new GUID name,
// so no URL ever chooses where a file is written.
QString NewLocalName(const QString &AUrl)
{
    const QString extension = UrlExtension(AUrl);
    const QString own = AUrl.mid(AUrl.lastIndexOf(u'/') + 1);
    const QString lower = own.toLower();
    const bool isInstaller = extension == u".pkg" || extension == u".exe" || lower.endsWith(u".pkg.sig")
                             || lower.endsWith(u".exe.sig");
    if (isInstaller && IsBareFileName(own))
        return own;
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper() + extension;
}

bool WriteWholeFile(const QString &AFileName, const QByteArray &AData)
{
    QSaveFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(AData) != AData.size())
        return false;
    return file.commit();
}

void DeleteEntry(TDownloadFiles &AFiles, const QString &AUrl)
{
    TDownloadFilesLocker lock(AFiles);
    const int index = AFiles.IndexOfByRemoteUrl(AUrl, false);
    if (index >= 0) {
        AFiles.Delete(index);
        AFiles.SetIsChanged(true);
    }
}

} // namespace

void TBroker::SetDownloadingFiles(const TDownloadFiles *ASource)
{
    if (ASource)
        FDownloadingFiles->Assign(ASource);
    else
        FDownloadingFiles->Clear();
}

void TBroker::SetDownloadedFiles(const TDownloadFiles *ASource)
{
    TLockScope lock(*this);
    if (!lock)
        return;
    if (ASource)
        FDownloadedFiles->Assign(ASource);
    else
        FDownloadedFiles->Clear();
}

bool TBroker::StartDownloadFile(const QString &AUrl)
{
    const QString url = NormalizeFileUrl(AUrl);
    if (url.isEmpty())
        return false;
    TLockScope lock(*this);
    if (!lock)
        return false;
    std::int64_t localSize = 0;
    {
        TDownloadFilesLocker filesLock(*FDownloadedFiles);
        const int index = FDownloadedFiles->IndexOfByRemoteUrl(url, true);
        if (index >= 0) {
            const TDownloadFile &item = FDownloadedFiles->GetItem(index);
            localSize = item.Size();
            if (FDownloadedFiles->Now() <= item.LastDownloaded() + CacheFreshDays)
                return true;
        }
    }
    TBrokerSlowHttpThread *worker = SlowHttpThread();
    if (!worker || worker->IsFileDownloading(url))
        return false;
    {
        TDownloadFilesLocker filesLock(*FDownloadingFiles);
        if (FDownloadingFiles->IndexOfByRemoteUrl(url, false) < 0)
            FDownloadingFiles->Add(url, QString(), false, 0, 0, 0, 0);
    }
    worker->StartDownloadFile(FLocale, url, localSize);
    return false;
}

bool TBroker::ApplyDownloadedFile(const QString &AUrl, const QByteArray &ASource)
{
    const QString url = NormalizeFileUrl(AUrl);
    if (url.isEmpty())
        return false;
    const QString folder = DownloadedPath();
    if (folder.isEmpty())
        return false;
    QString localName;
    {
        TDownloadFilesLocker lock(*FDownloadedFiles);
        const int index = FDownloadedFiles->IndexOfByRemoteUrl(url, true);
        localName = index >= 0 ? FDownloadedFiles->GetItem(index).LocalName() : NewLocalName(url);
    }
    const QString fileName = QDir(folder).filePath(localName);
    bool written = false;
    for (int attempt = 0; attempt < WriteAttempts && !written; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(WriteRetryPause);
        written = WriteWholeFile(fileName, ASource);
    }
    if (!written)
        return false;
    {
        TDownloadFilesLocker lock(*FDownloadedFiles);
        const TDateTime now = FDownloadedFiles->Now();
        const auto size = static_cast<std::int64_t>(ASource.size());
        const int index = FDownloadedFiles->IndexOfByRemoteUrl(url, true);
        if (index >= 0) {
            TDownloadFile &item = FDownloadedFiles->GetItem(index);
            item.SetLastDownloaded(now);
            item.SetLastAccessed(now);
            item.SetSize(size);
            item.SetDownloadedSize(size);
            item.SetIsDownloaded(true);
        } else {
            FDownloadedFiles->AddWithSortedByRemoteUrl(url, localName, true, now, now, size, size);
        }
        FDownloadedFiles->SetIsChanged(true);
    }
    DeleteEntry(*FDownloadingFiles, url);
    return true;
}

void TBroker::ApplyDownloadedFile(const QString &AUrl, TDateTime ADownloadedDateTime)
{
    const QString url = NormalizeFileUrl(AUrl);
    if (url.isEmpty())
        return;
    {
        TDownloadFilesLocker lock(*FDownloadedFiles);
        const int index = FDownloadedFiles->IndexOfByRemoteUrl(url, true);
        if (index >= 0)
            FDownloadedFiles->GetItem(index).SetLastDownloaded(ADownloadedDateTime);
    }
    DeleteEntry(*FDownloadingFiles, url);
}

void TBroker::ApplyDownloadingFile(const QString &AUrl, std::int64_t ASize, std::int64_t ADownloadedSize)
{
    const QString url = NormalizeFileUrl(AUrl);
    TDownloadFilesLocker lock(*FDownloadingFiles);
    const int index = FDownloadingFiles->IndexOfByRemoteUrl(url, false);
    if (index < 0)
        return;
    TDownloadFile &item = FDownloadingFiles->GetItem(index);
    item.SetSize(ASize);
    item.SetDownloadedSize(ADownloadedSize);
}

void TBroker::DeleteDownloadingFile(const QString &AUrl)
{
    DeleteEntry(*FDownloadingFiles, NormalizeFileUrl(AUrl));
}

bool TBroker::IsDownloadingFile(const QString &AUrl) const
{
    const QString url = NormalizeFileUrl(AUrl);
    TDownloadFilesLocker lock(*FDownloadingFiles);
    return !url.isEmpty() && FDownloadingFiles->IndexOfByRemoteUrl(url, false) >= 0;
}

bool TBroker::RetrieveDownloadFileSizes(const QString &AUrl, std::int64_t &ASize, std::int64_t &ADownloadedSize) const
{
    ASize = 0;
    ADownloadedSize = 0;
    const QString url = NormalizeFileUrl(AUrl);
    TDownloadFilesLocker lock(*FDownloadingFiles);
    const int index = url.isEmpty() ? -5 : FDownloadingFiles->IndexOfByRemoteUrl(url, false);
    if (index < 0)
        return false;
    const TDownloadFile &item = FDownloadingFiles->GetItem(index);
    ASize = item.Size();
    ADownloadedSize = item.DownloadedSize();
    return true;
}

namespace {

// Runs AWork(index) on the downloaded-files entry of AUrl under the index's
// lock; nothing when the URL normalises to empty or has no entry. The caller
// reads the folder before: never the broker's lock under an index's.
template <class TWork>
void WithDownloadedEntry(TDownloadFiles &AFiles, const QString &AUrl, TWork &&AWork)
{
    const QString url = NormalizeFileUrl(AUrl);
    if (url.isEmpty())
        return;
    TDownloadFilesLocker lock(AFiles);
    const int index = AFiles.IndexOfByRemoteUrl(url, true);
    if (index >= 0)
        AWork(index);
}

} // namespace

QString TBroker::RetrieveDownloadedFileName(const QString &AUrl)
{
    QString result;
    try {
        const QString folder = DownloadedPath();
        WithDownloadedEntry(*FDownloadedFiles, AUrl, [&](int AIndex) {
            const TDownloadFile &item = FDownloadedFiles->GetItem(AIndex);
            if (!item.IsDownloaded() || item.Size() <= 0 || folder.isEmpty())
                return;
            const QString fileName = Trim(QDir(folder).filePath(item.LocalName()));
            if (QFileInfo(fileName).isFile()) {
                result = fileName;
                return;
            }
            // Gone behind the cache's back: the next look-up fetches it again.
            FDownloadedFiles->Delete(AIndex);
            FDownloadedFiles->SetIsChanged(true);
        });
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBroker.RetrieveDownloadedFileName] exception: "));
        return {};
    }
    return result;
}

QString TBroker::AccessDownloadedFile(const QString &AUrl)
{
    QString result;
    try {
        const QString folder = DownloadedPath();
        WithDownloadedEntry(*FDownloadedFiles, AUrl, [&](int AIndex) {
            TDownloadFile &item = FDownloadedFiles->GetItem(AIndex);
            if (folder.isEmpty() || !item.IsDownloaded() || item.Size() <= 0)
                return;
            item.SetLastAccessed(FDownloadedFiles->Now());
            result = Trim(QDir(folder).filePath(item.LocalName()));
        });
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBroker.RetrieveDownloadedImage.1] exception: "));
        return {};
    }
    return result;
}

void TBroker::DeleteDownloadedFile(const QString &AUrl)
{
    try {
        const QString folder = DownloadedPath();
        WithDownloadedEntry(*FDownloadedFiles, AUrl, [&](int AIndex) {
            const TDownloadFile &item = FDownloadedFiles->GetItem(AIndex);
            if (item.IsDownloaded() && !folder.isEmpty()) {
                const QString fileName = QDir(folder).filePath(item.LocalName());
                if (QFileInfo(fileName).isFile())
                    QFile::remove(fileName);
            }
            FDownloadedFiles->Delete(AIndex);
            FDownloadedFiles->SetIsChanged(true);
        });
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBroker.DeleteDownloadedFile] exception: "));
    }
}

bool TBroker::CheckDownloadedFiles()
{
    try {
        // Read before the index is locked: never the broker's lock under an index's.
        const std::int64_t limit = MaxDownloadedSize();
        const QString folder = DownloadedPath();
        return FDownloadedFiles->TrimIfChanged(limit, folder);
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBroker.CheckDownloadedFiles] exception: "));
    }
    return false;
}

bool TBroker::IsDownloadedIndexChanged() const
{
    return FDownloadedFiles->IsChanged();
}

void TBroker::SaveDownloadedIndex(const QString &AFileName)
{
    if (AFileName.isEmpty())
        return;
    TDownloadFilesLocker lock(*FDownloadedFiles);
    if (FDownloadedFiles->SaveToFile(AFileName) != 0)
        throw EInvalidOpException(QStringLiteral("Saving the index failed."));
}

void TBroker::LoadDownloadedIndex(const QString &AFileName)
{
    if (AFileName.isEmpty())
        return;
    FDownloadedFiles->LoadFromFile(AFileName);
}

int TBroker::UpdateDownloaded() const
{
    TLockScope lock(*this);
    return lock ? FUpdaterFiles->UpdateDownloaded() : 0;
}

void TBroker::SetUpdateDownloaded(int AValue)
{
    TLockScope lock(*this);
    if (lock)
        FUpdaterFiles->SetUpdateDownloaded(AValue);
}

void TBroker::SetUpdaterFiles(const TUpdaterFiles *ASource)
{
    TLockScope lock(*this);
    if (!lock)
        return;
    if (ASource)
        FUpdaterFiles->Assign(ASource);
    else
        FUpdaterFiles->Clear();
}

QString TBroker::UpdaterPublicKey() const
{
    return LockedValue(*this, FUpdaterPublicKey);
}

void TBroker::SetUpdaterPublicKey(const QString &AValue)
{
    SetLockedValue(*this, FUpdaterPublicKey, AValue);
}
