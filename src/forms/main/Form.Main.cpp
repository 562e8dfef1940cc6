#include "forms/main/Form.Main.h"
#include "forms/main/Form.Main.Bookmarks.h"
#include "controllers/Controller.Broker.h"
#include "controllers/updater/Controller.Updater.h"
#include "core/Core.Common.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Common.Files.h"
#include "controllers/locale/Controller.Locale.h"
#include "core/Core.Config.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.Json.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "views/base/Core.ViewFactory.h"
#include "forms/main/Form.Main.Locale.h"
#include "forms/main/Form.Main.Menu.h"
#include "core/Model.UpdaterFile.h"
#include "platform/Platform.Application.h"
#include "views/base/View.Registrations.h"
#include "views/base/View.Base.FindV2.h"
#include "views/base/View.Base.Select.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>

namespace {

const QString FormMainConfigKey = QStringLiteral("TFormMain");

QString FormMainBooleanText(bool AValue)
{
    return AValue ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool FormMainReadBoolean(const TJsonValue &AConfig, const char *AKey, bool ADefault)
{
    return TextToBoolean(SafeJsonString(AConfig, QLatin1String(AKey), FormMainBooleanText(ADefault)));
}

void FormMainLogFailure(const char *ATag, const std::exception &AError, TLogLevel ALevel = TLogLevel::Error)
{
    TLogger::Send(QLatin1String(ATag) + ExceptionDetail(AError), ALevel);
}

// Runs one release step; a failure is logged with ATag and the next step runs.
template <class TAction>
void FormMainGuardedStep(const char *ATag, TAction &&AAction) noexcept
{
    CoreRelease::Guarded(std::forward<TAction>(AAction), ATag, ATag);
}

} // namespace

// --- Window entry and start-up parameters ------------------------------------

void TFormMainSettings::ReadConfig(const QString &AText)
{
    QString error;
    const TJsonValue root = TJsonValue::Parse(AText.toUtf8(), &error);
    const TJsonValue *config = root.IsObject() ? root.Find(u"Config") : nullptr;
    if (!config || !config->IsObject())
        return;
    try {
        IsMaximized = FormMainReadBoolean(*config, "IsMaximized", true);
        if (!IsMaximized) {
            const int top = SafeJsonInteger(*config, u"Top", std::int32_t(Bounds.top()));
            const int left = SafeJsonInteger(*config, u"Left", std::int32_t(Bounds.left()));
            const int width = SafeJsonInteger(*config, u"Width", std::int32_t(Bounds.width()));
            const int height = SafeJsonInteger(*config, u"Height", std::int32_t(Bounds.height()));
            Bounds = QRect(left, top, width, height);
        }
        Theme = SafeJsonString(*config, u"Theme", Theme);
        FontName = SafeJsonString(*config, u"FontName", FontName);
        FontSize = SafeJsonInteger(*config, u"FontSize", std::int32_t(FontSize));
        Locale = SafeJsonString(*config, u"Locale", Locale);
        Scale = SafeJsonInteger(*config, u"Scale", std::int32_t(Scale));
        IsFirstRun = FormMainReadBoolean(*config, "IsFirstRun", true);
        IsMenuCollapsed = FormMainReadBoolean(*config, "IsMenuCollapsed", false);
        UpdaterPublicKey = SafeJsonString(*config, u"UpdaterPublicKey", UpdaterPublicKey);
    } catch (const std::exception &e) {
        FormMainLogFailure("[TFormMain.SetConfig] exception: ", e, TLogLevel::Info);
    }
}

QString TFormMainSettings::WriteConfig() const
{
    TJsonValue config = TJsonValue::Object();
    AddJsonString(config, QStringLiteral("IsMaximized"), FormMainBooleanText(IsMaximized));
    if (!IsMaximized) {
        AddJsonString(config, QStringLiteral("Top"), QString::number(Bounds.top()));
        AddJsonString(config, QStringLiteral("Left"), QString::number(Bounds.left()));
        AddJsonString(config, QStringLiteral("Width"), QString::number(Bounds.width()));
        AddJsonString(config, QStringLiteral("Height"), QString::number(Bounds.height()));
    }
    AddJsonString(config, QStringLiteral("Theme"), Theme);
    AddJsonString(config, QStringLiteral("FontName"), FontName);
    AddJsonString(config, QStringLiteral("FontSize"), QString::number(FontSize));
    AddJsonString(config, QStringLiteral("Locale"), Locale);
    AddJsonString(config, QStringLiteral("Scale"), QString::number(Scale));
    AddJsonString(config, QStringLiteral("IsFirstRun"), FormMainBooleanText(IsFirstRun));
    AddJsonString(config, QStringLiteral("IsMenuCollapsed"), FormMainBooleanText(IsMenuCollapsed));
    if (!UpdaterPublicKey.isEmpty())
        AddJsonString(config, QStringLiteral("UpdaterPublicKey"), UpdaterPublicKey);
    TJsonValue root = TJsonValue::Object();
    root.Add(QStringLiteral("Config"), std::move(config));
    return QString::fromUtf8(root.ToJson());
}

void TFormMainSettings::ClampToDesktop(const QRect &ADesktop)
{
    // A window stored on a screen that is gone, or larger than this one,
    // still comes up whole and reachable.
    int width = qMin(Bounds.width(), ADesktop.width());
    int height = qMin(Bounds.height(), ADesktop.height());
    const int left = qBound(ADesktop.left(), Bounds.left(), ADesktop.left() + ADesktop.width() - qMax(width, 0));
    const int top = qBound(ADesktop.top(), Bounds.top(), ADesktop.top() + ADesktop.height() - qMax(height, 0));
    Bounds = QRect(left, top, qMax(width, 0), qMax(height, 0));
}

void TStartupParameters::ParseParameters(const QString &AText)
{
    for (const QString &raw : AText.split(u' ')) {
        const QString part = Trim(raw);
        if (part.isEmpty() || (part[0] != u'-' && part[0] != u'/'))
            continue;
        const QString rest = part.mid(1);
        const qsizetype colon = rest.indexOf(u':');
        const QString name = colon < 0 ? rest : rest.left(colon);
        const QString value = colon < 0 ? QString() : rest.mid(colon + 1);
        if (value.isEmpty())
            continue;
        if (SameText(name, QStringLiteral("server")))
            Server = value;
        else if (SameText(name, QStringLiteral("updater")))
            Updater = value;
    }
}

void TStartupParameters::Parse(const QString &AFileName, const QStringList &AArguments)
{
    try {
        if (IsFileReadable(AFileName)) {
            QFile file(AFileName);
            if (file.open(QIODevice::ReadOnly)) {
                const QString text = Trim(QString::fromUtf8(file.readAll()));
                if (!text.isEmpty())
                    ParseParameters(text);
            }
        }
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.ApplyStartupParameters.ParseFile] file: \"") + AFileName +
                          QStringLiteral("\", exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
    QStringList parts;
    for (qsizetype i = 1; i < AArguments.size(); ++i)
        parts << Trim(AArguments[i]);
    if (!parts.isEmpty())
        ParseParameters(parts.join(u' '));
}

// --- Start-up ----------------------------------------------------------------

TFormMain::TSeams TFormMain::DefaultSeams()
{
    TSeams seams;
    seams.MessageDialog = TViewBase::RunMessageDialog;
    seams.OpenDocument = [](const QString &AUrl) {
        const QUrl url(AUrl, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        return url.isValid() && (scheme == u"http" || scheme == u"https") && QDesktopServices::openUrl(url);
    };
    seams.VerifyPackage = VerifyUpdaterPackage;
    seams.StartProcess = [](const QString &AProgram, const QStringList &AArguments) {
        return QProcess::startDetached(AProgram, AArguments);
    };
    seams.StartUpdater = [](TBroker *ABroker, std::shared_ptr<TUpdaterFiles> AUpdaterFiles) {
        StartUpdater(ABroker, std::move(AUpdaterFiles));
    };
    return seams;
}

TFormMain::TFormMain(QWidget *AParent) : TFormMain(QCoreApplication::arguments(), AParent) {}

TFormMain::TFormMain(const QStringList &AArguments, QWidget *AParent)
    : TFormMain(AArguments, TViewRegistrations::Production(), AParent)
{
}

TFormMain::TFormMain(const QStringList &AArguments, std::shared_ptr<TViewRegistrations> ARegistrations,
                     QWidget *AParent)
    : QMainWindow(AParent), FSeams(DefaultSeams()), FRegistrations(std::move(ARegistrations))
{
    if (!FRegistrations)
        FRegistrations = std::make_shared<TViewRegistrations>();
    Create(AArguments);
}

void TFormMain::Create(const QStringList &AArguments)
{
    // First, so that anything failing below is logged where it belongs.
    TLogger::SetFileNamePrefix(QStringLiteral("corvanta"));
    TLogger::SetIsLogToFile(false);
    TLogger::SetIsLogToList(false);
    TLogger::SetLevel(TLogLevel::Error);
    TLogger::SetPath(QDir(RetrieveCachePath()).filePath(QStringLiteral("log")));

    if (TApplication *application = TApplication::Current())
        application->SetOnException(TErExceptionReporter::GetApplicationExceptionHandler());
    FExceptionReportSubscription = TMessageManager::DefaultManager().SubscribeScoped(
        typeid(TErExceptionReportMessage),
        [this](const void *sender, const TMessageBase &message) { RecieveExceptionReport(sender, message); });

    CreateInternalMemory();
    BuildLayout();
    BuildBookmarks();

    // Maximized on the work area until the settings say otherwise.
    setGeometry(DesktopRect());
    setWindowState(Qt::WindowMaximized);
    setMinimumSize(800, 600);

    HidePopupMessages();
    HideShadow(false);

    FAppConfig->LoadFromFile(SettingsFileName());
    SetConfig(FAppConfig->GetViewConfig(FormMainConfigKey));
    setWindowTitle(FormMainLocaleValue(QStringLiteral("app_title"), QStringLiteral("Nelvarion ERP")));

    SetLocale(FormMainSelectLocale(FLocale.isEmpty() ? QStringLiteral("ru") : FLocale));
    ApplyLocale();

    FRegistrations->RegisterWithFactory();
    // Dialog views the window never switches to.
    RegisterViewBaseSelect();
    RegisterViewBaseFindV2();
    TViewFactory::LazyRegisterViews();

    // The broker's setters take its lock, so no pause after its start is needed.
    FBroker->Start();
    FBroker->SetDownloadedPath(RetrieveCachePath());
    FBroker->SetUpdaterUrl(RetrieveDefaultUpdaterUrl());
    ApplyStartupParameters(AArguments);
    FStatusFindLocales = std::make_shared<TStatusFindLocales>();
    StartFindLocales(FBroker.get(), FStatusFindLocales);

    FLabelAppVersion->setText(FormatApplicationVersion(QStringLiteral("%0:d.%1:d.%3:d")));
    FButtonAppUpdate->hide();
    FLayoutUpdateDownload->hide();
    UpdateStatusBar();
}

TFormMain::~TFormMain()
{
    if (FTimerApp)
        FTimerApp->stop();
    FreeInternalMemory();
    FExceptionReportSubscription.Reset();
}

void TFormMain::CreateInternalMemory()
{
    try {
        FAppConfig = std::make_unique<TApplicationConfig>();
        FBroker = std::make_unique<TBroker>();
        FUpdaterFiles = std::make_shared<TUpdaterFiles>();
        FBookmarks = std::make_unique<TBookmarks>(
            [this](RViewBase AClass, TViewBase *&AView) { ViewCreate(AClass, AView); });
        MakeViewDictionaries();
    } catch (...) {
        FreeInternalMemory();
        throw;
    }
}


void TFormMain::FreeInternalMemory()
{
    FormMainGuardedStep("[TFormMain.FreeInternalMemory.1] exception: ", [this] {
        if (FBroker)
            FBroker->ChildTerminate();
        if (FLayoutMessages)
            HidePopupMessages();
    });
    // The views go before the broker they were created with.
    FormMainGuardedStep("[TFormMain.FreeInternalMemory.2] exception: ", [this] {
        if (FBookmarks)
            FBookmarks->Clear();
    });
    FormMainGuardedStep("[TFormMain.FreeInternalMemory.2] exception: ", [this] { SafeFree(std::move(FBroker)); });
    // A file-update task that still holds the updater state keeps it alive.
    FUpdaterFiles.reset();
    FViewClasses.clear();
    FViewSwitches.clear();
    FIsReleased = true;
}

void TFormMain::RecieveExceptionReport(const void *, const TMessageBase &AMessage)
{
    try {
        const auto &report = static_cast<const TErExceptionReportMessage &>(AMessage).Report();
        TLogger::Send(QStringLiteral("[TFormMain.RecieveExceptionReport] unhandled exception: \n"),
                      report ? report->GetReport() : QString(), TLogLevel::Error);
    } catch (...) {
    }
}

QString TFormMain::SettingsFileName()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("Corvanta/corvanta.cfg"));
}

QString TFormMain::RetrieveCachePath()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("Corvanta/cached"));
}

QString TFormMain::RetrieveParametersFileName()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return program.dir().filePath(program.completeBaseName() + QStringLiteral(".cfg"));
}

QString TFormMain::RetrieveDefaultUpdaterUrl()
{
    return DefaultUpdaterHost() + QStringLiteral("/client");
}

void TFormMain::ApplyStartupParameters(const QStringList &AArguments)
{
    TStartupParameters parameters;
    parameters.Parse(RetrieveParametersFileName(), AArguments);
    if (!parameters.Server.isEmpty())
        FBroker->SetBaseUrl(parameters.Server);
    if (!parameters.Updater.isEmpty())
        FBroker->SetUpdaterUrl(parameters.Updater);
}

QRect TFormMain::DesktopRect() const
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

TFormMainSettings TFormMain::CurrentSettings() const
{
    TFormMainSettings settings;
    settings.IsMaximized = isMaximized();
    settings.Bounds = geometry();
    settings.Theme = FTheme;
    settings.FontName = FBaseFontName;
    settings.FontSize = FBaseFontSize;
    settings.Locale = FLocale;
    settings.Scale = GetScale();
    settings.IsFirstRun = FIsFirstRun;
    settings.UpdaterPublicKey = FBroker ? FBroker->UpdaterPublicKey() : QString();
    return settings;
}

void TFormMain::SetConfig(const QString &AText)
{
    // Read over the current values; the menu starts expanded.
    TFormMainSettings settings = CurrentSettings();
    settings.ReadConfig(AText);

    if (settings.IsMaximized) {
        setWindowState(Qt::WindowMaximized);
    } else {
        settings.ClampToDesktop(DesktopRect());
        setWindowState(Qt::WindowNoState);
        setGeometry(settings.Bounds);
    }
    FTheme = Trim(settings.Theme);
    FBaseFontName = Trim(settings.FontName);
    FBaseFontSize = settings.FontSize;
    SetLocale(settings.Locale);
    FIsFirstRun = settings.IsFirstRun;
    if (FBroker)
        FBroker->SetUpdaterPublicKey(Trim(settings.UpdaterPublicKey));
    ApplyMenuCollapsed(settings.IsMenuCollapsed);
    setUpdatesEnabled(false);
    ApplyStyles();
    setUpdatesEnabled(true);
    SetScale(settings.Scale);
}

QString TFormMain::GetConfig() const
{
    TFormMainSettings settings = CurrentSettings();
    const QRect desktop = DesktopRect();
    // The frame, not the client area, fills the desktop of a maximized window.
    const QSize outer = frameGeometry().size();
    settings.IsMaximized = isMaximized() && outer.width() == desktop.width() && outer.height() == desktop.height();
    settings.IsMenuCollapsed = FIsMenuCollapsed;
    return settings.WriteConfig();
}

void TFormMain::SetLocale(const QString &AValue)
{
    FLocale = Trim(AValue);
}

void TFormMain::SetScale(int APercent)
{
    // A zoom of zero or below would leave an empty window that nothing in
    // the program can undo; such values are brought into range.
    const int scale = qBound(MinScale, APercent, MaxScale);
    if (scale == FScale)
        return;
    FScale = scale;
    if (!FLayoutApp)
        return;
    setUpdatesEnabled(false);
    ApplyStyles();
    setUpdatesEnabled(true);
    update();
}

int TFormMain::Scaled(int AValue) const
{
    return qRound(AValue * FScale / 100.0);
}



void TFormMain::showEvent(QShowEvent *AEvent)
{
    QMainWindow::showEvent(AEvent);
    if (!FIsShown) {
        FIsShown = true;
        FormShow();
    }
}

void TFormMain::FormShow()
{
    SetCurrentRView(ViewClassByName(FIsFirstRun ? QStringLiteral("TViewWelcome") : QStringLiteral("TViewAuth")));
    FIsFirstRun = false;
    FTimerApp->setInterval(50);
    FTimerApp->start();
}

// --- Shutdown ----------------------------------------------------------------

void TFormMain::SaveConfigs()
{
    FAppConfig->SetViewConfig(FormMainConfigKey, GetConfig());
    for (TViewBase *view : FBookmarks->AllViews())
        FAppConfig->SetViewConfig(view->ClassName(), view->Config());
}

void TFormMain::closeEvent(QCloseEvent *AEvent)
{
    if (!FIsReleased) {
        try {
            if (FAppConfig) {
                SaveConfigs();
                FAppConfig->SaveToFile(SettingsFileName());
            }
        } catch (const std::exception &e) {
            FormMainLogFailure("[TFormMain.FormCloseQuery] exception: ", e);
        }
        // No tick may run against released objects.
        FTimerApp->stop();
        FreeInternalMemory();
    }
    QMainWindow::closeEvent(AEvent);
}

