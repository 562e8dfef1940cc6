#include "core/Core.Common.Files.h"

#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

void LogFileCheckFailure(const char *ATag, const QString &AFileName, const std::exception &AError) noexcept
{
    try {
        TLogger::Send(QLatin1StringView(ATag) + QStringLiteral(" file: \"") + AFileName
                          + QStringLiteral("\", exception: ") + ExceptionDetail(AError),
                      TLogLevel::Error);
    } catch (...) {
    }
}

} // namespace

std::int64_t FileSize(const QString &AFileName)
{
    try {
        QFile file(AFileName);
        // Only regular files (links followed): a directory has no size of its
        // own, and opening a pipe would wait for a writer.
        if (!QFileInfo(AFileName).isFile() || !file.open(QIODevice::ReadOnly))
            return -1;
        return file.size();
    } catch (const std::exception &e) {
        LogFileCheckFailure("[FileSize]", AFileName, e);
        return -1;
    }
}

bool IsFileReadable(const QString &AFileName)
{
    try {
        const QFileInfo info(AFileName);
        if (!info.exists() || !info.isFile())
            return false;
        QFile file(AFileName);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const qint64 size = file.size();
        if (size <= 0)
            return false;
        const qint64 wanted = std::min<qint64>(size, 128);
        return file.read(wanted).size() == wanted;
    } catch (const std::exception &e) {
        LogFileCheckFailure("[IsFileReadable]", AFileName, e);
        return false;
    }
}
