#pragma once
// TBrokerTaskDownloadFile: fetches one file for the download cache on the
// download worker. It asks for the size first and confirms a cached copy of
// that size without a transfer; else it fetches the file in ranges of 512 KiB
// (a pause before each), refuses an error page in the first range, checks the
// total against the announced size and hands the bytes to the cache. The
// progress goes into the cache's downloading index after every range.
#include "controllers/Controller.Broker.Task.h"

#include <chrono>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(ETaskDownloadFileError, Exception)

class TBrokerTaskDownloadFile final : public TBrokerSlowHttpTask
{
    CORVANTA_BROKER_TASK(TBrokerTaskDownloadFile)

public:
    static constexpr std::int64_t ChunkSize = 524288;
    static constexpr int FirstChunkInspected = 1023;
    static constexpr std::chrono::milliseconds DefaultChunkPause{200};

    // AOwner must be the download worker (EInvalidCast otherwise). AUrl is
    // already normalised; ALocalSize is the cached copy's size, 0 for none.
    TBrokerTaskDownloadFile(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrl,
                            std::int64_t ALocalSize);
    TBrokerTaskDownloadFile(const TBrokerTaskDownloadFile &ASource) = default;

    void TaskExecute() override;
    QString DownloadingUrl() const override { return FUrl; }
    QString Url() const { return FUrl; }
    std::int64_t LocalSize() const { return FLocalSize; }

    // The pause before each range; tests shorten it.
    static void SetChunkPause(std::chrono::milliseconds AValue);
    // True when the start of the first range is an error page, not the file.
    static bool IsErrorPage(const QByteArray &AHead);

private:
    // Size phase; the announced size, -1 when unknown after every attempt.
    std::int64_t RetrieveSize(bool &ANeedDownload);
    // Fetches every range; false when a range failed for good.
    bool Download(std::int64_t ASize, QByteArray &AFile);

    std::int64_t FLocalSize;
    QString FUrl;
};
