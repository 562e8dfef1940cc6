#include "core/Model.ListOf.h"

#include "core/Core.Logging.h"

namespace ListDetail {

void LogFailure(const TData &AList, const char *AMethod, const std::exception &AError, int AIndex) noexcept
{
    try {
        QString line = u'[' + AList.ClassName() + u'.' + QLatin1StringView(AMethod) + QStringLiteral("] ");
        if (AIndex >= 0)
            line += QStringLiteral("index: %1, ").arg(AIndex);
        TLogger::Send(line + QStringLiteral("exception: ") + ExceptionDetail(AError), TLogLevel::Error);
    } catch (...) {
    }
}

} // namespace ListDetail
