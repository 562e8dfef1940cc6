#include "core/Core.ErrorReporting.h"
#include "core/Core.Exceptions.h"
#include "support/Singleton.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cstdio>
#include <stdexcept>
#include <thread>

struct TestThrownThing
{
};

namespace {

// Collects every report broadcast while it lives.
class ReportCollector
{
public:
    ReportCollector()
        : FSubscription(TMessageManager::DefaultManager().SubscribeScoped(
              typeid(TErExceptionReportMessage), [this](const void *sender, const TMessageBase &message) {
                  Senders.push_back(sender);
                  Threads.push_back(std::this_thread::get_id());
                  Reports.push_back(static_cast<const TErExceptionReportMessage &>(message).Report());
              }))
    {
    }
    std::vector<IErExceptionReportPtr> Reports;
    std::vector<const void *> Senders;
    std::vector<std::thread::id> Threads;

private:
    TMessageSubscription FSubscription;
};

TErExceptionReporter &Reporter()
{
    TErExceptionReporter *reporter = TErExceptionReporter::Instance();
    if (!reporter)
        throw std::runtime_error("no reporter");
    return *reporter;
}

} // namespace

TEST(ExceptionReporter, PublicConstructorIsRefused)
{
    ExpectSingletonConstructorRefused<TErExceptionReporter>();
    ASSERT_NE(TErExceptionReporter::Instance(), nullptr);
    EXPECT_EQ(TErExceptionReporter::Instance()->MaxCallStackDepth(), 20);
    EXPECT_TRUE(static_cast<bool>(TErExceptionReporter::GetApplicationExceptionHandler()));
}

TEST(ExceptionReporter, ReportReachesEverySubscriberWithMessageAndAddress)
{
    ReportCollector first;
    ReportCollector second;
    Reporter().ReportException(std::make_exception_ptr(EConvertError(QStringLiteral("bad value"))), 0x1234ABCDull);
    ASSERT_EQ(first.Reports.size(), 1u);
    ASSERT_EQ(second.Reports.size(), 1u);
    EXPECT_EQ(first.Reports[0], second.Reports[0]);
    EXPECT_EQ(first.Senders[0], TErExceptionReporter::Instance());

    const IErExceptionReportPtr &report = first.Reports[0];
    EXPECT_EQ(report->GetExceptionMessage(), QStringLiteral("bad value"));
    EXPECT_EQ(report->GetExceptionLocation().CodeAddress, 0x1234ABCDull);
    EXPECT_TRUE(report->GetExceptionLocation().RoutineName.isEmpty());
    EXPECT_TRUE(report->GetCallStack().empty());
    EXPECT_EQ(report->GetReport(), QStringLiteral("bad value\nAt address: $000000001234ABCD\n\n"));
}

TEST(ExceptionReporter, MessageNamesWhatWasThrown)
{
    const struct
    {
        std::exception_ptr thrown;
        const char *message;
    } cases[] = {
        {nullptr, "Unknown Error"},
        {std::make_exception_ptr(std::runtime_error("standard")), "standard"},
        {std::make_exception_ptr(EListError(QStringLiteral("Out of bounds."))), "Out of bounds."},
        {std::make_exception_ptr(42), "Unknown Error (int)"},
        {std::make_exception_ptr(TestThrownThing()), "Unknown Error (TestThrownThing)"},
    };
    for (const auto &c : cases) {
        ReportCollector collector;
        Reporter().ReportException(c.thrown, 0);
        ASSERT_EQ(collector.Reports.size(), 1u) << c.message;
        EXPECT_EQ(collector.Reports[0]->GetExceptionMessage(), QString::fromUtf8(c.message));
    }
}

TEST(ExceptionReporter, SilentAbortIsNeverReported)
{
    ReportCollector collector;
    Reporter().ReportException(std::make_exception_ptr(EAbort(QStringLiteral("quiet"))), 0);
    EXPECT_TRUE(collector.Reports.empty());
}

TEST(ExceptionReporter, ReportTextListsTheCallStackWithPaddedModuleNames)
{
    TErCallStackEntry location;
    location.CodeAddress = 0x1010;
    location.RoutineAddress = 0x1000;
    location.RoutineName = QStringLiteral("TView.Click");
    TErCallStackEntry first;
    first.CodeAddress = 0xABC;
    first.RoutineAddress = 0xAB0;
    first.RoutineName = QStringLiteral("Run");
    first.ModuleName = QStringLiteral("/opt/corvanta/bin/corvanta");
    TErCallStackEntry second;
    second.CodeAddress = 0xFFFFFFFFFFFFFFFFull;
    second.ModuleName = QStringLiteral("libQt6Core.so.6");
    const TErExceptionReport report(QStringLiteral("boom"), location, {first, second});
    const QString text = report.GetReport();
    EXPECT_EQ(text, QStringLiteral("boom\n"
                                   "At address: $0000000000001010 (TView.Click + 16)\n"
                                   "\n"
                                   "Call stack:\n"
                                   "corvanta                  $0000000000000ABC Run + 12\n"
                                   "libQt6Core.so.6           $FFFFFFFFFFFFFFFF\n"));
    // Built once: the second call hands back the stored text.
    EXPECT_TRUE(report.GetReport().isSharedWith(text));

    TErCallStackEntry cleared = first;
    cleared.Clear();
    EXPECT_EQ(cleared.CodeAddress, 0u);
    EXPECT_TRUE(cleared.RoutineName.isEmpty() && cleared.ModuleName.isEmpty());
}

TEST(ExceptionReporter, ReportsRaisedWhileReportingAreDroppedAndListenerFailuresSwallowed)
{
    ReportCollector collector;
    int nested = 0;
    {
        TMessageSubscription reentering = TMessageManager::DefaultManager().SubscribeScoped(
            typeid(TErExceptionReportMessage), [&](const void *, const TMessageBase &) {
                ++nested;
                Reporter().ReportException(std::make_exception_ptr(std::runtime_error("inner")), 0);
                throw std::runtime_error("listener fails");
            });
        EXPECT_NO_THROW(Reporter().ReportException(std::make_exception_ptr(std::runtime_error("outer")), 0));
    }
    EXPECT_EQ(nested, 1);
    ASSERT_EQ(collector.Reports.size(), 1u);
    EXPECT_EQ(collector.Reports[0]->GetExceptionMessage(), QStringLiteral("outer"));

    // The guard was cleared: the next report goes through.
    Reporter().ReportException(std::make_exception_ptr(std::runtime_error("next")), 0);
    ASSERT_EQ(collector.Reports.size(), 2u);
}

TEST(ExceptionReporter, ThreadBodyFailuresAreReportedOnTheirThread)
{
    ReportCollector collector;
    std::thread::id bodyThread;
    bool after = false;
    std::thread([&] {
        bodyThread = std::this_thread::get_id();
        TErExceptionReporter::RunThreadBody([] { throw EConvertError(QStringLiteral("worker failed")); });
        after = true;
    }).join();
    EXPECT_TRUE(after);
    ASSERT_EQ(collector.Reports.size(), 1u);
    EXPECT_EQ(collector.Reports[0]->GetExceptionMessage(), QStringLiteral("worker failed"));
    EXPECT_EQ(collector.Threads[0], bodyThread);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^worker failed\nAt address: \\$[0-9A-F]{16}\n\n$"))
                    .match(collector.Reports[0]->GetReport())
                    .hasMatch());
}

namespace {
[[noreturn]] void FailWithConvertError()
{
    throw EConvertError(QStringLiteral("nothing caught this"));
}
void ThrowThroughNoexcept() noexcept
{
    FailWithConvertError();
}
} // namespace

TEST(ExceptionReporterDeathTest, ExceptionNothingCaughtIsReportedBeforeTheProcessEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            const TMessageSubscription printer = TMessageManager::DefaultManager().SubscribeScoped(
                typeid(TErExceptionReportMessage), [](const void *, const TMessageBase &message) {
                    const QString text = static_cast<const TErExceptionReportMessage &>(message).Report()->GetReport();
                    std::fprintf(stderr, "reported: %s", text.toUtf8().constData());
                });
            TErExceptionReporter::Instance();
            ThrowThroughNoexcept();
        },
        "reported: nothing caught this\nAt address: \\$[0-9A-F]+");
}
