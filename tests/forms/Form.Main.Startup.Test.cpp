#include "core/Core.Exceptions.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "forms/main/Form.Main.Startup.h"
#include "forms/main/Form.Main.h"
#include "models/users/Model.RoleRight.h"
#include "models/common/Model.Theme.h"
#include "models/common/Model.Translate.h"
#include "support/Sandbox.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/Core.ViewFactory.Shared.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A main window that fails after the real one has set the logger up.
class ThrowingFormMain : public TFormMain
{
public:
    ThrowingFormMain() { throw EConvertError(QStringLiteral("window failed")); }
};

// Freed at the end of the run, they note whether the shared calculator was still there.
class TStartupFactoryView : public TViewBase
{
    CORVANTA_VIEW_CLASS(TStartupFactoryView)
public:
    using TViewBase::TViewBase;
    ~TStartupFactoryView() override
    {
        IsFreed = true;
        SawCalculator = TViewFactoryShared::Calculator() != nullptr;
    }
    static inline bool IsFreed = false;
    static inline bool SawCalculator = false;
};
CORVANTA_VIEW_CLASS_IMPL(TStartupFactoryView, TViewBase)

class TStartupWindow : public QMainWindow
{
public:
    explicit TStartupWindow(bool &ASawCalculator) : FSawCalculator(ASawCalculator) {}
    ~TStartupWindow() override { FSawCalculator = TViewFactoryShared::Calculator() != nullptr; }

private:
    bool &FSawCalculator;
};

int RunWithOneArgument(const TMainWindowFactory &AFactory)
{
    int argc = 1;
    char name[] = "corvanta";
    char *argv[] = {name, nullptr};
    return RunApplication(argc, argv, AFactory);
}

QString ReadLogFile(const QString &AFileName)
{
    QFile file(AFileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(Startup, ExceptionWhileCreatingTheMainWindowIsLoggedToTheDayFileAndEndsNormally)
{
    const TestHomeSandbox home;
    const TestLoggerSandbox logger;

    EXPECT_EQ(RunWithOneArgument([] { return std::make_unique<ThrowingFormMain>(); }), 0);

    const QDir folder(home.Path() + QStringLiteral("/Corvanta/cached/log"));
    const QStringList files = folder.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1) << files.join(u',').toStdString();
    const QRegularExpressionMatch name = QRegularExpression(QStringLiteral("^corvanta-(\\d{4})(\\d{2})(\\d{2})\\.log$")).match(files[0]);
    ASSERT_TRUE(name.hasMatch()) << files[0].toStdString();
    const QString text = ReadLogFile(folder.filePath(files[0]));
    const QRegularExpression line(QStringLiteral("^%1-%2-%3 \\d{2}:\\d{2}:\\d{2}\t\\[error\\]\t"
                                                 "\\[Application\\] exception: EConvertError, detail: window failed\n$")
                                      .arg(name.captured(1), name.captured(2), name.captured(3)));
    EXPECT_TRUE(line.match(text).hasMatch()) << text.toStdString();
}

TEST(Startup, ExceptionBeforeTheMainWindowSetTheLoggerUsesTheLoggerDefaults)
{
    const TestHomeSandbox home;
    const TestLoggerSandbox logger;

    EXPECT_EQ(RunWithOneArgument([]() -> std::unique_ptr<QMainWindow> { throw std::runtime_error("early"); }), 0);

    EXPECT_TRUE(TLogger::IsLogToFile());
    ASSERT_EQ(logger.LogFiles().size(), 1);
    EXPECT_TRUE(logger.LogFiles()[0].startsWith(u'-'));
    EXPECT_TRUE(logger.LogText().endsWith(QStringLiteral("\t[error]\t[Application] exception: std::runtime_error, detail: early\n")))
        << logger.LogText().toStdString();
    EXPECT_FALSE(QDir(home.Path() + QStringLiteral("/Corvanta")).exists());
}

TEST(Startup, ClosingTheMainWindowEndsTheLoopWithoutALogLine)
{
    const TestHomeSandbox home;
    const TestLoggerSandbox logger;
    // Only a safety net against a loop that never ends: it starts when the
    // window is closed, however long the start took.
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });

    QString title;
    EXPECT_EQ(RunWithOneArgument([&] {
                  auto window = std::make_unique<TFormMain>();
                  QTimer::singleShot(0, window.get(), [w = window.get(), &title, &watchdog] {
                      title = QGuiApplication::applicationDisplayName();
                      w->close();
                      watchdog.start(60000);
                  });
                  return window;
              }),
              0);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(title, QStringLiteral("Nelvarion ERP"));
    EXPECT_FALSE(TLogger::IsLogToFile());
    EXPECT_FALSE(QDir(home.Path() + QStringLiteral("/Corvanta/cached/log")).exists());
}

TEST(Startup, RegistersTheBuiltInLocalesTextsAndThemeBeforeTheMainWindowExists)
{
    const TestHomeSandbox home;
    const TestLoggerSandbox logger;
    TLocaleManager::Free();

    TTranslatesManager::Free();
    TThemesManager::Free();

    QStringList codesSeenByTheWindow;
    QStringList groupsSeenByTheWindow;
    QStringList themesSeenByTheWindow;
    EXPECT_EQ(RunWithOneArgument([&]() -> std::unique_ptr<QMainWindow> {
                  codesSeenByTheWindow = TLocaleManager::GetLocales().keys();
                  groupsSeenByTheWindow = TTranslatesManager::GetGroups();
                  themesSeenByTheWindow = TThemesManager::ThemeCodesToArray();
                  return nullptr;
              }),
              0);
    EXPECT_EQ(groupsSeenByTheWindow, (QStringList{QStringLiteral("common"), QStringLiteral("main_menu"),
                                                  QStringLiteral("currencies")}));
    EXPECT_EQ(themesSeenByTheWindow, QStringList{QStringLiteral("light")});
    TTranslatesManager::Free();
    TThemesManager::Free();
    codesSeenByTheWindow.sort();
    EXPECT_EQ(codesSeenByTheWindow, (QStringList{QStringLiteral("en"), QStringLiteral("ru")}));
    EXPECT_EQ(TLocaleManager::IdToCode(QStringLiteral("1049")), QStringLiteral("ru"));
    TLocaleManager::Free();
}

TEST(Startup, SectionRightsAreRegisteredBeforeTheMainWindowIsMade)
{
    const TestHomeSandbox home;
    const TestLoggerSandbox logger;
    TRoleRightsManager::Free();
    int sections = -1;
    RunWithOneArgument([&] {
        sections = TRoleRightsManager::GetRights()->Count();
        return std::unique_ptr<QMainWindow>();
    });
    EXPECT_EQ(sections, 93);
    TRoleRightsManager::Free();
}

TEST(Startup, TheSharedCalculatorIsThereForTheRunAndGoesAfterTheViews)
{
    const TestHomeSandbox home;
    const TestLoggerSandbox logger;
    TStartupFactoryView::IsFreed = false;
    TStartupFactoryView::SawCalculator = false;
    bool madeBeforeTheWindow = false;
    bool windowSawIt = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::quit(); });
    watchdog.start(5000);
    EXPECT_EQ(RunWithOneArgument([&] {
                  madeBeforeTheWindow = TViewFactoryShared::Calculator() != nullptr;
                  TViewFactory::ViewRegister(TStartupFactoryView::StaticViewClass());
                  TViewFactory::SetOnViewCreate(
                      [](RViewBase AClass, TViewBase *&AView) { AView = AClass->Create(nullptr, nullptr); });
                  EXPECT_NE(TViewFactory::GetView(TStartupFactoryView::StaticViewClass()), nullptr);
                  auto window = std::make_unique<TStartupWindow>(windowSawIt);
                  QTimer::singleShot(0, window.get(), [w = window.get()] { w->close(); });
                  return window;
              }),
              0);
    EXPECT_TRUE(madeBeforeTheWindow);
    EXPECT_TRUE(windowSawIt);
    EXPECT_TRUE(TStartupFactoryView::IsFreed) << "the factory's views are freed at the end of the run";
    EXPECT_TRUE(TStartupFactoryView::SawCalculator);
    EXPECT_EQ(TViewFactoryShared::Calculator(), nullptr);
    EXPECT_EQ(TViewFactory::GetClass(TStartupFactoryView::StaticClassName()), nullptr);
}
