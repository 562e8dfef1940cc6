#pragma once
// Turns every exception that reaches a top-level handler (the application's
// event dispatch, a thread body, an exception nothing caught) into a report
// and broadcasts it as a TErExceptionReportMessage through the process-wide
// message manager.
#include "core/Core.Messaging.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QObject;

// One code location.
struct TErCallStackEntry
{
    quint64 CodeAddress = 0;
    quint64 RoutineAddress = 0; // 0 when no routine was found
    quint64 ModuleAddress = 0;  // 0 when no module was found
    QString RoutineName;
    QString ModuleName; // the module's file path

    void Clear();
};

using TErCallStack = std::vector<TErCallStackEntry>;

class IErExceptionReport
{
public:
    virtual ~IErExceptionReport() = default;
    virtual QString GetExceptionMessage() const = 0;
    virtual TErCallStackEntry GetExceptionLocation() const = 0;
    virtual TErCallStack GetCallStack() const = 0;
    // The report text, built on the first call.
    virtual QString GetReport() const = 0;
};

// Reports are shared: the message holds one while it is delivered and any
// listener may keep it.
using IErExceptionReportPtr = std::shared_ptr<const IErExceptionReport>;

class TErExceptionReport : public IErExceptionReport
{
public:
    TErExceptionReport(QString AExceptionMessage, TErCallStackEntry AExceptionLocation, TErCallStack ACallStack);

    QString GetExceptionMessage() const override { return FExceptionMessage; }
    TErCallStackEntry GetExceptionLocation() const override { return FExceptionLocation; }
    TErCallStack GetCallStack() const override { return FCallStack; }
    QString GetReport() const override;

private:
    QString BuildReport() const;

    TErCallStack FCallStack;
    TErCallStackEntry FExceptionLocation;
    QString FExceptionMessage;
    mutable QString FReport;
    mutable std::once_flag FReportOnce;
};

class TErExceptionReportMessage : public TMessageBase
{
public:
    explicit TErExceptionReportMessage(IErExceptionReportPtr AReport) : FReport(std::move(AReport)) {}
    const IErExceptionReportPtr &Report() const { return FReport; }

private:
    IErExceptionReportPtr FReport;
};

class TErExceptionReporter
{
public:
    // The application object's exception event: the sender and the exception
    // that escaped an event handler.
    using TApplicationExceptionHandler = std::function<void(QObject *ASender, const std::exception_ptr &AException)>;

    static constexpr int DefaultMaxCallStackDepth = 20;

    // Only the hidden instance exists; constructing another is a programming error.
    TErExceptionReporter();

    // Made on first use, which also installs the process-wide hook for
    // exceptions nothing caught; null only when making it failed.
    static TErExceptionReporter *Instance();

    // Bound to Instance; empty when there is none.
    static TApplicationExceptionHandler GetApplicationExceptionHandler();

    // Makes one report and broadcasts it. No object gives "Unknown Error", a
    // thrown object that is no std::exception "Unknown Error (<type>)", and
    // EAbort nothing. Reports made while another one is being made (on any
    // thread) are dropped; nothing raised while broadcasting gets out.
    void ReportException(const std::exception_ptr &AExceptObject, quint64 AExceptAddr) noexcept;

    // Runs a thread body; whatever it throws is reported and goes no further.
    static void RunThreadBody(const std::function<void()> &ABody) noexcept;

    int MaxCallStackDepth() const { return FMaxCallStackDepth; }

private:
    struct TPrivateTag
    {
    };
    explicit TErExceptionReporter(TPrivateTag);

    int FMaxCallStackDepth = DefaultMaxCallStackDepth;
    std::atomic<bool> FReportingException{false};
};

// The code address the calling function returns to: the best stand-in for
// "where it happened" that a catch site has.
quint64 ErCallerAddress() noexcept;
