#include "platform/Platform.Application.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

TApplication::~TApplication() = default;

TApplication *TApplication::Current()
{
    return qobject_cast<TApplication *>(QCoreApplication::instance());
}

void TApplication::SetOnException(TExceptionEvent AHandler)
{
    FOnException = std::move(AHandler);
}

bool TApplication::notify(QObject *AReceiver, QEvent *AEvent)
{
    try {
        return QApplication::notify(AReceiver, AEvent);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

void TApplication::HandleException(const std::exception_ptr &AException) noexcept
{
    try {
        if (FOnException) {
            FOnException(this, AException);
            return;
        }
        try {
            std::rethrow_exception(AException);
        } catch (const EAbort &) {
        } catch (const std::exception &e) {
            TLogger::Send(QStringLiteral("[TApplication.HandleException] exception: ") + ExceptionDetail(e), TLogLevel::Error);
        } catch (...) {
            TLogger::Send(QStringLiteral("[TApplication.HandleException] exception: unknown"), TLogLevel::Error);
        }
    } catch (...) {
    }
}
