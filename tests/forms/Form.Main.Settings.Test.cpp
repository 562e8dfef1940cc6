#include "controllers/Controller.Broker.h"
#include "core/Core.Config.h"
#include "forms/main/Form.Main.h"
#include "support/FormMainHelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct SettingsReadCase
{
    const char *Name;
    const char *Text;
    bool IsMaximized;
    QRect Bounds;
    const char *Theme;
    int FontSize;
    bool IsFirstRun;
    bool IsMenuCollapsed;
};

} // namespace

TEST(FormMainSettings, ReadsTheWindowEntryOverTheCurrentValues)
{
    const QRect start(0, 0, 1000, 700);
    const SettingsReadCase cases[] = {
        {"empty text keeps everything", "", true, start, "", 13, true, false},
        {"unparsable text keeps everything", "{\"Config\":", true, start, "", 13, true, false},
        {"no Config member keeps everything", "{\"Other\":{\"Theme\":\"dark\"}}", true, start, "", 13, true, false},
        {"strings as written",
         R"({"Config":{"IsMaximized":"FALSE","Top":"10","Left":"20","Width":"900","Height":"650","Theme":"dark",)"
         R"("FontSize":"15","IsFirstRun":"FALSE","IsMenuCollapsed":"TRUE"}})",
         false, QRect(20, 10, 900, 650), "dark", 15, false, true},
        {"numbers and other true texts", R"({"Config":{"IsMaximized":"0","Top":5,"Width":800,"IsMenuCollapsed":"on"}})",
         false, QRect(0, 5, 800, 700), "", 13, true, true},
        {"bounds ignored while maximized", R"({"Config":{"IsMaximized":"true","Top":"300","Width":"10"}})", true,
         start, "", 13, true, false},
        {"unreadable numbers keep their values", R"({"Config":{"IsMaximized":"FALSE","Top":"x","FontSize":"1.5"}})",
         false, start, "", 13, true, false},
    };
    for (const SettingsReadCase &c : cases) {
        TFormMainSettings settings;
        settings.Bounds = start;
        settings.ReadConfig(QString::fromUtf8(c.Text));
        EXPECT_EQ(settings.IsMaximized, c.IsMaximized) << c.Name;
        EXPECT_EQ(settings.Bounds, c.Bounds) << c.Name;
        EXPECT_EQ(settings.Theme, QString::fromUtf8(c.Theme)) << c.Name;
        EXPECT_EQ(settings.FontSize, c.FontSize) << c.Name;
        EXPECT_EQ(settings.IsFirstRun, c.IsFirstRun) << c.Name;
        EXPECT_EQ(settings.IsMenuCollapsed, c.IsMenuCollapsed) << c.Name;
    }
}

TEST(FormMainSettings, NormalBoundsAreClampedFullyOntoTheDesktop)
{
    const QRect desktop(0, 0, 1280, 800);
    const struct
    {
        const char *Name;
        QRect Stored;
        QRect Expected;
    } cases[] = {
        {"inside stays", QRect(100, 50, 900, 600), QRect(100, 50, 900, 600)},
        {"bottom edge below the desktop", QRect(0, 500, 900, 600), QRect(0, 200, 900, 600)},
        {"right edge beyond the desktop", QRect(700, 0, 900, 600), QRect(380, 0, 900, 600)},
        {"left and top off screen", QRect(-300, -100, 900, 600), QRect(0, 0, 900, 600)},
        {"larger than the desktop", QRect(-10, 10, 3000, 2000), QRect(0, 0, 1280, 800)},
        {"on a screen that is gone", QRect(3000, 2000, 900, 600), QRect(380, 200, 900, 600)},
    };
    for (const auto &c : cases) {
        TFormMainSettings settings;
        settings.IsMaximized = false;
        settings.Bounds = c.Stored;
        settings.ClampToDesktop(desktop);
        EXPECT_EQ(settings.Bounds, c.Expected) << c.Name;
    }
}

TEST(FormMainSettings, WritesEveryValueAsTextAndTheBoundsOnlyForANormalWindow)
{
    TFormMainSettings settings;
    settings.Locale = QStringLiteral("en");
    EXPECT_EQ(settings.WriteConfig(),
              QStringLiteral(R"({"Config":{"IsMaximized":"TRUE","Theme":"","FontName":"San Francisco","FontSize":"13",)"
                             R"("Locale":"en","Scale":"100","IsFirstRun":"TRUE","IsMenuCollapsed":"FALSE"}})"));
    settings.IsMaximized = false;
    settings.Bounds = QRect(20, 10, 900, 650);
    settings.IsFirstRun = false;
    TFormMainSettings reread;
    reread.ReadConfig(settings.WriteConfig());
    EXPECT_FALSE(reread.IsMaximized);
    EXPECT_EQ(reread.Bounds, QRect(20, 10, 900, 650));
    EXPECT_FALSE(reread.IsFirstRun);
    EXPECT_EQ(reread.Locale, QStringLiteral("en"));
}

TEST(FormMainParameters, ParsesServerAndUpdater)
{
    const struct
    {
        const char *Text;
        const char *Server;
        const char *Updater;
    } cases[] = {
        {"-server:http://127.0.0.1:8080", "http://127.0.0.1:8080", ""},
        {"/SERVER:https://a.test -Updater:https://u.test/client", "https://a.test", "https://u.test/client"},
        {"-updater:https://u.test", "", "https://u.test"},
        {"-server: -server", "", ""},
        {"server:https://a.test", "", ""},
        {"-other:x -server:https://a.test -server:https://b.test", "https://b.test", ""},
        {"-server:https://a.test\n-updater:https://u.test", "https://a.test\n-updater:https://u.test", ""},
        {"  -server:https://a.test   ", "https://a.test", ""},
    };
    for (const auto &c : cases) {
        TStartupParameters parameters;
        parameters.ParseParameters(QString::fromUtf8(c.Text));
        EXPECT_EQ(parameters.Server, QString::fromUtf8(c.Server)) << c.Text;
        EXPECT_EQ(parameters.Updater, QString::fromUtf8(c.Updater)) << c.Text;
    }
}

TEST(FormMainParameters, TheCommandLineWinsOverTheParameterFile)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("corvanta.cfg"));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("  -server:https://file.test -updater:https://file-updates.test\n");
    file.close();

    TStartupParameters both;
    both.Parse(fileName, {QStringLiteral("corvanta"), QStringLiteral(" -server:https://line.test ")});
    EXPECT_EQ(both.Server, QStringLiteral("https://line.test"));
    EXPECT_EQ(both.Updater, QStringLiteral("https://file-updates.test"));

    TStartupParameters noFile;
    noFile.Parse(dir.filePath(QStringLiteral("missing.cfg")), {QStringLiteral("corvanta")});
    EXPECT_TRUE(noFile.Server.isEmpty());
    EXPECT_TRUE(noFile.Updater.isEmpty());
}

class FormMainStartupParameters : public ::testing::Test, public TestFormMainFixture
{
};

TEST_F(FormMainStartupParameters, CommandLineServerBecomesTheBrokerBaseUrl)
{
    const auto plain = MakeForm();
    EXPECT_EQ(plain->Broker()->BaseUrl(), TBroker::DefaultBaseUrl());
    EXPECT_EQ(plain->Broker()->UpdaterUrl(), QStringLiteral("https://corvanta.app/client"));
    EXPECT_EQ(plain->Broker()->DownloadedPath(), TFormMain::RetrieveCachePath());

    const auto pointed = MakeForm({QStringLiteral("corvanta"), QStringLiteral("-server:http://127.0.0.1:9"),
                                   QStringLiteral("-updater")});
    EXPECT_EQ(pointed->Broker()->BaseUrl(), QStringLiteral("http://127.0.0.1:9"));
    EXPECT_EQ(pointed->Broker()->UpdaterUrl(), QStringLiteral("https://corvanta.app/client"));
}

TEST_F(FormMainStartupParameters, UnknownStoredLocaleIsAppliedAndSavedEmpty)
{
    QDir(FHome.Path()).mkpath(QStringLiteral("Corvanta"));
    {
        TApplicationConfig seed;
        seed.SetViewConfig(QStringLiteral("TFormMain"),
                           QStringLiteral(R"({"Config":{"Locale":"xx","Theme":" dark ","FontSize":"15"}})"));
        ASSERT_EQ(seed.SaveToFile(TFormMain::SettingsFileName()), 0);
    }
    {
        const auto form = MakeForm();
        EXPECT_TRUE(form->Locale().isEmpty());
        EXPECT_EQ(form->Theme(), QStringLiteral("dark"));
        EXPECT_EQ(form->BaseFontSize(), 15);
        form->close();
    }
    TApplicationConfig reread;
    ASSERT_EQ(reread.LoadFromFile(TFormMain::SettingsFileName()), 0);
    TFormMainSettings saved;
    saved.Locale = QStringLiteral("not read");
    saved.ReadConfig(reread.GetViewConfig(QStringLiteral("TFormMain")));
    EXPECT_TRUE(saved.Locale.isEmpty());
    EXPECT_EQ(saved.Theme, QStringLiteral("dark"));
}

TEST_F(FormMainStartupParameters, StoredUpdaterKeyReachesTheBrokerAndIsSavedBack)
{
    QDir(FHome.Path()).mkpath(QStringLiteral("Corvanta"));
    {
        TApplicationConfig seed;
        seed.SetViewConfig(QStringLiteral("TFormMain"), QStringLiteral(R"({"Config":{"UpdaterPublicKey":" a2V5 "}})"));
        ASSERT_EQ(seed.SaveToFile(TFormMain::SettingsFileName()), 0);
    }
    {
        const auto form = MakeForm();
        EXPECT_EQ(form->Broker()->UpdaterPublicKey(), QStringLiteral("a2V5"));
        form->close();
    }
    TApplicationConfig reread;
    ASSERT_EQ(reread.LoadFromFile(TFormMain::SettingsFileName()), 0);
    TFormMainSettings saved;
    saved.ReadConfig(reread.GetViewConfig(QStringLiteral("TFormMain")));
    EXPECT_EQ(saved.UpdaterPublicKey, QStringLiteral("a2V5"));
}

TEST_F(FormMainStartupParameters, NoSettingsFileGivesTheRussianLocaleAndTheDefaults)
{
    const auto form = MakeForm();
    // No key: no update file or package ever passes.
    EXPECT_TRUE(form->Broker()->UpdaterPublicKey().isEmpty());
    EXPECT_EQ(form->Locale(), QStringLiteral("ru"));
    EXPECT_EQ(form->BaseFontName(), QStringLiteral("San Francisco"));
    EXPECT_EQ(form->BaseFontSize(), 13);
    EXPECT_EQ(form->GetScale(), 100);
    EXPECT_TRUE(form->IsFirstRun());
    EXPECT_TRUE(form->isMaximized());
}
