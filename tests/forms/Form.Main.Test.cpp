#include "core/Core.Config.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.Exceptions.h"
#include "forms/main/Form.Main.h"
#include "platform/Platform.Application.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

class FormMainTest : public ::testing::Test
{
protected:
    TestHomeSandbox FHome;
    TestLoggerSandbox FLogger;
};

namespace {

void SendReport(const QString &AMessage)
{
    TErExceptionReporter::Instance()->ReportException(std::make_exception_ptr(EConvertError(AMessage)), 0xBEEF);
}

} // namespace

TEST_F(FormMainTest, CreationSetsUpTheLoggerAndTheApplicationExceptionEvent)
{
    TLogger::SetFileNamePrefix(QStringLiteral("other"));
    TLogger::SetIsLogToFile(true);
    TLogger::SetIsLogToList(true);
    TLogger::SetLevel(TLogLevel::Info);
    TApplication::Current()->SetOnException({});

    const TFormMain form;
    EXPECT_EQ(TLogger::FileNamePrefix(), QStringLiteral("corvanta"));
    EXPECT_FALSE(TLogger::IsLogToFile());
    EXPECT_FALSE(TLogger::IsLogToList());
    EXPECT_EQ(TLogger::Level(), TLogLevel::Error);
    EXPECT_EQ(QDir::cleanPath(TLogger::Path()), QDir::cleanPath(FHome.Path() + QStringLiteral("/Corvanta/cached/log")));
    EXPECT_TRUE(static_cast<bool>(TApplication::Current()->OnException()));
}

TEST_F(FormMainTest, ExceptionReportsAreLoggedWhileTheWindowExists)
{
    {
        const TFormMain form;
        TLogger::SetIsLogToList(true);
        SendReport(QStringLiteral("first"));
        ASSERT_EQ(TLogger::Messages().size(), 1u);
        const TLogMessage &entry = TLogger::Messages().back();
        EXPECT_EQ(entry.Message, QStringLiteral("[TFormMain.RecieveExceptionReport] unhandled exception: \n"));
        EXPECT_EQ(entry.Value, QStringLiteral("first\nAt address: $000000000000BEEF\n\n"));
        EXPECT_EQ(entry.LogLevel, TLogLevel::Error);
    }
    SendReport(QStringLiteral("after the window"));
    EXPECT_EQ(TLogger::Messages().size(), 1u);
}

TEST_F(FormMainTest, ExceptionInAnEventHandlerEndsInTheLogAndTheLoopGoesOn)
{
    TFormMain form;
    TLogger::SetIsLogToList(true);
    bool later = false;
    QTimer::singleShot(0, &form, [] { throw EListError(QStringLiteral("Out of bounds.")); });
    QTimer::singleShot(1, &form, [&] { later = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return later; }, 5000));
    ASSERT_EQ(TLogger::Messages().size(), 1u);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Out of bounds\\.\nAt address: \\$[0-9A-F]{16}\n\n$"))
                    .match(TLogger::Messages().back().Value)
                    .hasMatch())
        << TLogger::Messages().back().Value.toStdString();
}

TEST_F(FormMainTest, SettingsFileIsLoadedAtStartAndWrittenBackOnClose)
{
    QDir(FHome.Path()).mkpath(QStringLiteral("Corvanta"));
    {
        TApplicationConfig seed;
        seed.SetViewConfig(QStringLiteral("TFormMain"), QStringLiteral("{\"Config\":{\"Theme\":\"dark\"}}"));
        seed.SetViewConfig(QStringLiteral("TViewRoles"), QStringLiteral("{\"cols\":[]}"));
        ASSERT_EQ(seed.SaveToFile(TFormMain::SettingsFileName()), 0);
    }
    {
        TFormMain form;
        EXPECT_EQ(form.Config().GetViewConfig(QStringLiteral("TViewRoles")), QStringLiteral("{\"cols\":[]}"));
        form.show();
        form.close();
    }
    TApplicationConfig reread;
    ASSERT_EQ(reread.LoadFromFile(TFormMain::SettingsFileName()), 0);
    EXPECT_TRUE(reread.GetViewConfig(QStringLiteral("TFormMain")).contains(QStringLiteral("\"Theme\":\"dark\"")));
    EXPECT_EQ(reread.GetViewConfig(QStringLiteral("TViewRoles")), QStringLiteral("{\"cols\":[]}"));
}
