#include "core/Core.Common.Release.h"

#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"

namespace CoreRelease {

void LogFailure(const char *ATag, const std::exception *AError) noexcept
{
    try {
        const QString detail = AError ? ExceptionDetail(*AError) : QStringLiteral("unknown, detail: ");
        TLogger::Send(QLatin1StringView(ATag) + detail, TLogLevel::Error);
    } catch (...) {
        // Nothing is left to report a failing report to.
    }
}

} // namespace CoreRelease

void LogCurrentException(const QString &ATag) noexcept
{
    try {
        try {
            throw;
        } catch (const std::exception &e) {
            TLogger::Send(ATag + ExceptionDetail(e), TLogLevel::Error);
        } catch (...) {
            TLogger::Send(ATag + QStringLiteral("unknown, detail: "), TLogLevel::Error);
        }
    } catch (...) {
        // Nothing is left to report a failing report to.
    }
}

QString RetrieveClassName(const QString &AClassName, const QString &AObjectClassName)
{
    if (AObjectClassName == AClassName)
        return AObjectClassName;
    return AObjectClassName + u'(' + AClassName + u')';
}
