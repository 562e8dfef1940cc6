#include "core/Core.ErrorReporting.h"
#include "core/Core.Exceptions.h"
#include "platform/Platform.Application.h"
#include "support/Sandbox.h"

#include <QEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ThrowingObject : public QObject
{
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw EConvertError(QStringLiteral("in event"));
        return QObject::event(e);
    }
};

// Sets the application's exception event for the test and restores it after.
class ApplicationExceptionEventScope
{
public:
    explicit ApplicationExceptionEventScope(TApplication::TExceptionEvent AHandler)
        : FApplication(TApplication::Current()), FOld(FApplication ? FApplication->OnException() : TApplication::TExceptionEvent())
    {
        if (FApplication)
            FApplication->SetOnException(std::move(AHandler));
    }
    ~ApplicationExceptionEventScope()
    {
        if (FApplication)
            FApplication->SetOnException(FOld);
    }

private:
    TApplication *FApplication;
    TApplication::TExceptionEvent FOld;
};

} // namespace

TEST(Application, ExceptionInAnEventHandlerIsReportedAndTheLoopGoesOn)
{
    ASSERT_NE(TApplication::Current(), nullptr);
    const ApplicationExceptionEventScope scope(TErExceptionReporter::GetApplicationExceptionHandler());
    std::vector<IErExceptionReportPtr> reports;
    const TMessageSubscription subscription = TMessageManager::DefaultManager().SubscribeScoped(
        typeid(TErExceptionReportMessage), [&](const void *, const TMessageBase &message) {
            reports.push_back(static_cast<const TErExceptionReportMessage &>(message).Report());
        });

    bool later = false;
    QTimer::singleShot(0, [] { throw EConvertError(QStringLiteral("in timer")); });
    QTimer::singleShot(1, [&] { later = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return later; }, 5000));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->GetExceptionMessage(), QStringLiteral("in timer"));

    // Sent events come back as "not handled" instead of unwinding through Qt.
    ThrowingObject object;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]->GetExceptionMessage(), QStringLiteral("in event"));
}

TEST(Application, WithoutAnExceptionEventTheFailureIsLogged)
{
    ASSERT_NE(TApplication::Current(), nullptr);
    const ApplicationExceptionEventScope scope({});
    const TestLoggerSandbox logger;
    TLogger::SetIsLogToList(true);
    ThrowingObject object;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&object, &event);
    ASSERT_EQ(TLogger::Messages().size(), 1u);
    EXPECT_EQ(TLogger::Messages().back().Message,
              QStringLiteral("[TApplication.HandleException] exception: EConvertError, detail: in event"));
}
