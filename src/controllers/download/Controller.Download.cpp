#include "controllers/download/Controller.Download.h"

#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Release.h"
#include "core/Core.DateTime.h"
#include "core/Core.Logging.h"

#include <QBuffer>
#include <QStringDecoder>

#include <atomic>
#include <thread>

namespace {

std::atomic<std::chrono::milliseconds::rep> GChunkPauseMs{TBrokerTaskDownloadFile::DefaultChunkPause.count()};
constexpr int ChunkRetries = 3;

// The broker of the task's worker, looked up afresh for every call.
TBroker *FindBroker(const TBrokerTaskDownloadFile &ATask)
{
    TBrokerSlowHttpThread *worker = ATask.FindOwner();
    return worker ? worker->Owner() : nullptr;
}

} // namespace

TBrokerTaskDownloadFile::TBrokerTaskDownloadFile(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrl,
                                                 std::int64_t ALocalSize)
    : TBrokerSlowHttpTask(AOwner, ALocale, QString()), FLocalSize(ALocalSize), FUrl(AUrl)
{
    if (!dynamic_cast<TBrokerSlowHttpThread *>(AOwner))
        throw EInvalidCast(QStringLiteral("TBrokerSlowHttpThread for owner is required."));
}

void TBrokerTaskDownloadFile::SetChunkPause(std::chrono::milliseconds AValue)
{
    GChunkPauseMs.store(AValue.count());
}

bool TBrokerTaskDownloadFile::IsErrorPage(const QByteArray &AHead)
{
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder(AHead.left(FirstChunkInspected));
    if (decoder.hasError())
        return false;
    return text.contains(QStringLiteral("<html>"))
           || (text.contains(QStringLiteral("\"status\":")) && text.contains(QStringLiteral("\"error\":")));
}

std::int64_t TBrokerTaskDownloadFile::RetrieveSize(bool &ANeedDownload)
{
    std::int64_t size = -1;
    SetRetryCount(ChunkRetries);
    while (RetryCount() >= 0 && ANeedDownload) {
        try {
            TBrokerSlowHttpThread *worker = FindOwner();
            if (!worker)
                throw ETaskDownloadFileError(QStringLiteral("Owner thread not exists."));
            size = worker->GetSize(FUrl, false, false);
            if (size < 0)
                throw ETaskDownloadFileError(QStringLiteral("File \"%1\" not found.").arg(FUrl));
            if (TBroker *broker = FindBroker(*this))
                broker->ApplyDownloadingFile(FUrl, size, 0);
            SetRetryCount(-1);
            try {
                if (FLocalSize > 0 && FLocalSize == size) {
                    ANeedDownload = false;
                    if (TBroker *broker = FindBroker(*this))
                        broker->DeleteDownloadingFile(FUrl);
                }
            } catch (...) {
                LogCurrentException(QStringLiteral("[TBrokerTaskDownloadFile.TaskExecute.1] exception: "));
            }
        } catch (const ETaskDownloadFileError &) {
            SetRetryCount(RetryCount() - 1);
        } catch (...) {
            LogCurrentException(QStringLiteral("[TBrokerTaskDownloadFile.TaskExecute.2] exception: "));
            SetRetryCount(RetryCount() - 1);
        }
    }
    return RetryCount() == -1 || !ANeedDownload ? size : -1;
}

bool TBrokerTaskDownloadFile::Download(std::int64_t ASize, QByteArray &AFile)
{
    const std::int64_t chunks = (ASize + ChunkSize - 1) / ChunkSize;
    bool failed = false;
    for (std::int64_t i = 0; i < chunks && !failed; ++i) {
        SetRetryCount(ChunkRetries);
        std::this_thread::sleep_for(std::chrono::milliseconds(GChunkPauseMs.load()));
        while (RetryCount() >= 0 && !failed) {
            try {
                TBrokerSlowHttpThread *worker = FindOwner();
                if (!worker)
                    throw ETaskDownloadFileError(QStringLiteral("Owner thread not exists."));
                QByteArray chunk;
                QBuffer buffer(&chunk);
                buffer.open(QIODevice::WriteOnly);
                const std::int64_t offset = i * ChunkSize;
                const std::int64_t length = i + 1 < chunks ? ChunkSize : ASize - offset;
                const int status = chunks == 1 ? worker->Get(FUrl, &buffer, false, false)
                                               : worker->GetRange(FUrl, offset, length, &buffer, false, false);
                buffer.close();
                // No answer at all: the attempt failed (the transport already repeated it).
                if (status == 0)
                    throw ETaskDownloadFileError(QStringLiteral("Downloading a file failed."));
                if (i == 0 && IsErrorPage(chunk))
                    failed = true;
                SetRetryCount(-1);
                if (failed)
                    throw ETaskDownloadFileError(QStringLiteral("File not found."));
                AFile.append(chunk);
                if (TBroker *broker = FindBroker(*this))
                    broker->ApplyDownloadingFile(FUrl, ASize, AFile.size());
            } catch (...) {
                if (!failed) {
                    SetRetryCount(RetryCount() - 1);
                    if (RetryCount() < 0)
                        failed = true;
                }
            }
        }
    }
    return !failed;
}

void TBrokerTaskDownloadFile::TaskExecute()
{
    SetTaskState(TBrokerTaskState::Executing);
    bool failed = false;
    try {
        if (!FindOwner())
            throw ETaskDownloadFileError(QStringLiteral("Owner thread not exists."));
        if (!FindBroker(*this))
            throw ETaskDownloadFileError(QStringLiteral("Downloading a file failed."));
        bool needDownload = true;
        const std::int64_t size = RetrieveSize(needDownload);
        if (needDownload && size >= 0) {
            QByteArray file;
            if (!Download(size, file)) {
                failed = true;
                throw ETaskDownloadFileError(QStringLiteral("File not found."));
            }
            if (file.size() != size) {
                failed = true;
                throw ETaskDownloadFileError(QStringLiteral("File size wrong."));
            }
            TBroker *broker = FindBroker(*this);
            // A file the cache could not write is a failed download, not a stored one.
            if (!broker || !broker->ApplyDownloadedFile(FUrl, file)) {
                failed = true;
                throw ETaskDownloadFileError(QStringLiteral("Downloading a file failed."));
            }
        } else {
            // Unchanged copy, or no size after every attempt: the copy stays fresh for another period.
            if (TBroker *broker = FindBroker(*this))
                broker->ApplyDownloadedFile(FUrl, FindBroker(*this)->DownloadedFiles().Now());
            failed = size < 0;
        }
        if (!failed)
            SetTaskState(TBrokerTaskState::Success);
        else
            throw ETaskDownloadFileError(QStringLiteral("Downloading a file failed."));
    } catch (const ETaskDownloadFileError &) {
        failed = true;
        SetTaskState(TBrokerTaskState::Failed);
    } catch (...) {
        failed = true;
        LogCurrentException(QStringLiteral("[TBrokerTaskDownloadFile.TaskExecute.4] exception: "));
        SetTaskState(TBrokerTaskState::Failed);
    }
    // A failed download never leaves its progress entry behind.
    if (failed) {
        try {
            if (TBroker *broker = FindBroker(*this))
                broker->DeleteDownloadingFile(FUrl);
        } catch (...) {
            LogCurrentException(QStringLiteral("[TBrokerTaskDownloadFile.TaskExecute.5] exception: "));
        }
    }
}
