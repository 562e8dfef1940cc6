#include "core/Core.ErrorReporting.h"
#include "core/Core.Exceptions.h"

#include <cxxabi.h>
#include <cstdlib>

namespace {

QString HexAddress(quint64 address)
{
    return QStringLiteral("$%1").arg(address, 16, 16, QLatin1Char('0')).toUpper();
}

QString Offset(const TErCallStackEntry &entry)
{
    return QString::number(static_cast<qint64>(entry.CodeAddress - entry.RoutineAddress));
}

// Type name of the exception being handled, for thrown objects that are no
// std::exception.
QString CurrentExceptionTypeName()
{
    const std::type_info *type = abi::__cxa_current_exception_type();
    if (!type)
        return QStringLiteral("unknown");
    int status = 0;
    char *demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    const QString name = status == 0 && demangled ? QString::fromLatin1(demangled) : QString::fromLatin1(type->name());
    std::free(demangled);
    return name;
}

std::terminate_handler gPreviousTerminate = nullptr;

// Nothing caught the exception: report it, then end as the run-time would.
[[noreturn]] void TerminateHook()
{
    if (const std::exception_ptr current = std::current_exception())
        if (TErExceptionReporter *reporter = TErExceptionReporter::Instance())
            reporter->ReportException(current, ErCallerAddress());
    if (gPreviousTerminate && gPreviousTerminate != TerminateHook)
        gPreviousTerminate();
    std::abort();
}

} // namespace

void TErCallStackEntry::Clear()
{
    CodeAddress = 0;
    RoutineAddress = 0;
    ModuleAddress = 0;
    RoutineName.clear();
    ModuleName.clear();
}

TErExceptionReport::TErExceptionReport(QString AExceptionMessage, TErCallStackEntry AExceptionLocation, TErCallStack ACallStack)
    : FCallStack(std::move(ACallStack)), FExceptionLocation(std::move(AExceptionLocation)),
      FExceptionMessage(std::move(AExceptionMessage))
{
}

QString TErExceptionReport::GetReport() const
{
    std::call_once(FReportOnce, [this] { FReport = BuildReport(); });
    return FReport;
}

QString TErExceptionReport::BuildReport() const
{
    QString text = FExceptionMessage + u'\n';
    text += QStringLiteral("At address: ") + HexAddress(FExceptionLocation.CodeAddress);
    if (!FExceptionLocation.RoutineName.isEmpty())
        text += QStringLiteral(" (") + FExceptionLocation.RoutineName + QStringLiteral(" + ") + Offset(FExceptionLocation)
                + u')';
    text += u'\n';
    text += u'\n';
    if (!FCallStack.empty()) {
        text += QStringLiteral("Call stack:\n");
        for (const TErCallStackEntry &entry : FCallStack) {
            const QString module = entry.ModuleName.mid(entry.ModuleName.lastIndexOf(u'/') + 1);
            text += module.leftJustified(25) + u' ' + HexAddress(entry.CodeAddress);
            if (!entry.RoutineName.isEmpty())
                text += u' ' + entry.RoutineName + QStringLiteral(" + ") + Offset(entry);
            text += u'\n';
        }
    }
    return text;
}

TErExceptionReporter::TErExceptionReporter()
{
    throw EInvalidOpException(QStringLiteral("Invalid singleton constructor call"));
}

TErExceptionReporter::TErExceptionReporter(TPrivateTag) {}

TErExceptionReporter *TErExceptionReporter::Instance()
{
    // Never freed: the terminate hook may run while statics are destroyed.
    static TErExceptionReporter *instance = []() -> TErExceptionReporter * {
        try {
            auto *reporter = new TErExceptionReporter(TPrivateTag{});
            gPreviousTerminate = std::set_terminate(TerminateHook);
            return reporter;
        } catch (...) {
            return nullptr;
        }
    }();
    return instance;
}

TErExceptionReporter::TApplicationExceptionHandler TErExceptionReporter::GetApplicationExceptionHandler()
{
    TErExceptionReporter *reporter = Instance();
    if (!reporter)
        return {};
    return [reporter](QObject *, const std::exception_ptr &exception) {
        reporter->ReportException(exception, ErCallerAddress());
    };
}

void TErExceptionReporter::ReportException(const std::exception_ptr &AExceptObject, quint64 AExceptAddr) noexcept
{
    if (FReportingException.exchange(true))
        return;
    try {
        QString message;
        bool silent = false;
        if (!AExceptObject) {
            message = QStringLiteral("Unknown Error");
        } else {
            try {
                std::rethrow_exception(AExceptObject);
            } catch (const EAbort &) {
                silent = true;
            } catch (const std::exception &e) {
                message = ExceptionMessage(e);
            } catch (...) {
                message = QStringLiteral("Unknown Error (") + CurrentExceptionTypeName() + u')';
            }
        }
        if (!silent) {
            // Exceptions carry no captured frames here, so the report has no call stack.
            TErCallStackEntry location;
            location.Clear();
            location.CodeAddress = AExceptAddr;
            auto report = std::make_shared<TErExceptionReport>(message, location, TErCallStack{});
            const TErExceptionReportMessage reportMessage(std::move(report));
            TMessageManager::DefaultManager().SendMessage(this, reportMessage);
        }
    } catch (...) {
    }
    FReportingException.store(false);
}

void TErExceptionReporter::RunThreadBody(const std::function<void()> &ABody) noexcept
{
    try {
        if (ABody)
            ABody();
    } catch (...) {
        if (TErExceptionReporter *reporter = Instance())
            reporter->ReportException(std::current_exception(), ErCallerAddress());
    }
}

__attribute__((noinline)) quint64 ErCallerAddress() noexcept
{
    return reinterpret_cast<quint64>(__builtin_extract_return_addr(__builtin_return_address(0)));
}
