#pragma once
// TFormMain: the single main window. It owns what lives as long as the
// program (settings store, broker, the views, the updater state), brings them
// up and down in order, keeps its window entry in the settings file, drives
// the current view from its 50 ms timer and offers the application update.
#include "Core.Messaging.h"
#include "View.Base.h"

#include <QHash>
#include <QMainWindow>
#include <QRect>
#include <functional>
#include <map>
#include <memory>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class QWidget;
class TApplicationConfig;
class TBroker;
class TUpdaterFiles;
class TStatusFindLocales;

// The window entry of the settings file, as read from or written to "TFormMain".
struct TFormMainSettings
{
    bool IsMaximized = true;
    QRect Bounds;
    QString Theme;
    QString FontName = QStringLiteral("San Francisco");
    int FontSize = 13;
    QString Locale;
    int Scale = 100;
    bool IsFirstRun = true;
    bool IsMenuCollapsed = false;
    // Base64 of the key update files are signed with; empty refuses every update.
    QString UpdaterPublicKey;

    // Reads AText over the current values (a member missing keeps its value;
    // the bounds only when not maximized). An unreadable text changes nothing;
    // a failure part way is logged at Info and keeps what was read before it.
    void ReadConfig(const QString &AText);
    // {"Config":{...}}, every value a JSON string; the bounds only when not maximized.
    QString WriteConfig() const;
    // Fits normal bounds fully onto ADesktop: moved in from the left and the
    // top, then shortened at the right and the bottom.
    void ClampToDesktop(const QRect &ADesktop);
};

// The service addresses given at start-up; empty when not given.
struct TStartupParameters
{
    QString Server;
    QString Updater;

    // Space-separated parts; "-name:value" or "/name:value" ("server",
    // "updater", ASCII case ignored). A part without value or prefix is ignored.
    void ParseParameters(const QString &AText);
    // The file's text (when readable), then the arguments after the program
    // path, so that the command line wins.
    void Parse(const QString &AFileName, const QStringList &AArguments);
};

class TFormMain : public QMainWindow, public TViewHost
{
    Q_OBJECT
public:
    // What the window does outside itself; tests replace them.
    struct TSeams
    {
        // The task dialog; returns the pressed button (TMsgDlgBtn).
        TMessageDialogRunner MessageDialog;
        // Opens an http(s) address in the default application.
        std::function<bool(const QString &AUrl)> OpenDocument;
        // True only for an installer package whose signature ("<package>.sig"
        // beside it) verifies under the key.
        std::function<bool(const QString &APackageFileName, const QString &APublicKey)> VerifyPackage;
        // Starts a program with an argument vector (never through a shell).
        std::function<bool(const QString &AProgram, const QStringList &AArguments)> StartProcess;
        // Starts the file update (StartUpdater of the updater).
        // Starts the file update; the task shares the updater state.
        std::function<void(TBroker *ABroker, std::shared_ptr<TUpdaterFiles> AUpdaterFiles)> StartUpdater;
    };
    static TSeams DefaultSeams();

    // AArguments: the command line, program path first (the application's by default).
    explicit TFormMain(QWidget *AParent = nullptr);
    TFormMain(const QStringList &AArguments, QWidget *AParent = nullptr);
    ~TFormMain() override;

    // "corvanta.cfg" in the product folder "Corvanta" of the user's home.
    static QString SettingsFileName();
    // The broker's download folder: "Corvanta/cached" in the user's home.
    static QString RetrieveCachePath();
    // The start-up parameter file: the program's path with the extension ".cfg".
    static QString RetrieveParametersFileName();
    // The default update address: the update host (a setting) + "/client".
    static QString RetrieveDefaultUpdaterUrl();
    static QString DefaultUpdaterHost() { return QStringLiteral("https://corvanta.app"); }

    TApplicationConfig &Config() { return *FAppConfig; }
    TBroker *Broker() const { return FBroker.get(); }
    TSeams &Seams() { return FSeams; }

    // Views. A class is registered once per window (the registration table
    // fills it); SetCurrentRView is the one entry of every switch: it makes
    // the class current (its view created on first use and reused), stores
    // the left view's settings and hides it. An unregistered class does not
    // switch and logs a warning.
    void RegisterView(RViewBase AClass);
    RViewBase ViewClassByName(const QString &AClassName) const;
    void SetCurrentRView(RViewBase AClass);
    RViewBase CurrentRView() const { return FCurrentClass; }
    TViewBase *CurrentView() const;

    // The 50 ms tick (tests call it directly). A tick started while another
    // runs (a modal dialog's loop inside it) returns at once.
    void TimerAppTimer();
    QTimer *TimerApp() const { return FTimerApp; }
    // The update command of the status bar.
    void ButtonAppUpdateClick();

    // Look and messages.
    void ApplyTheme(const QString &ATheme, const QString &ABaseFontName, int ABaseFontSize) override;
    void ApplyLocale() override;
    void ShowShadow() override;
    void HideShadow(bool AIsAppToTop) override;
    void StartPopupMessage(const QString &AText, const QString &AId, TPopupMessageType AType) override;
    // The end of the message's fade-out (the animation calls it).
    void AnimationMessageOpacityFinish();
    void HidePopupMessages();

    const QString &Theme() const { return FTheme; }
    const QString &BaseFontName() const { return FBaseFontName; }
    int BaseFontSize() const { return FBaseFontSize; }
    const QString &Locale() const { return FLocale; }
    int GetScale() const { return FScale; }
    bool IsFirstRun() const { return FIsFirstRun; }
    bool IsMenuCollapsed() const { return FIsMenuCollapsed; }

    // The window entry and how it is applied (public for the settings table).
    void SetConfig(const QString &AText);
    QString GetConfig() const;
    // The desktop the window's bounds are fitted to.
    QRect DesktopRect() const;

protected:
    void showEvent(QShowEvent *AEvent) override;
    void closeEvent(QCloseEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;
    void keyPressEvent(QKeyEvent *AEvent) override;
    void keyReleaseEvent(QKeyEvent *AEvent) override;

private:
    void Create(const QStringList &AArguments);
    void BuildLayout();
    void CreateInternalMemory();
    void FreeInternalMemory();
    // Logs every exception report of the process.
    void RecieveExceptionReport(const void *ASender, const TMessageBase &AMessage);
    void SaveConfigs();
    TFormMainSettings CurrentSettings() const;
    void SetLocale(const QString &AValue);
    void SetScale(int APercent);
    void ApplyMenuCollapsed(bool AValue);
    void ApplyStartupParameters(const QStringList &AArguments);
    void FormShow();
    void MakeViewDictionaries();
    // A new view of AClass in the view area, styled and given its stored settings.
    TViewBase *ViewCreate(RViewBase AClass);
    void ApplyStyles();
    void ApplyFonts(QWidget *ARoot);
    void UpdateControlBar(bool AIsBackVisible, bool AIsVideoVisible, bool AIsHelpVisible);
    void UpdateStatusBar();
    void UpdateDownloadState();
    void ConsumeUpdaterState();
    TModalResult ShowDialogOverShadow(const TMessageDialogRequest &ARequest);
    bool RunInstaller(const QString &APackageFileName);
    void PlaceMessages(int ABottomGap);
    void ForwardKey(QKeyEvent *AEvent, bool AIsDown);

    TSeams FSeams;
    TMessageSubscription FExceptionReportSubscription;

    std::unique_ptr<TApplicationConfig> FAppConfig;
    std::unique_ptr<TBroker> FBroker;
    // The language list read on a local worker; the tick hands it to the locale registry.
    std::shared_ptr<TStatusFindLocales> FStatusFindLocales;
    // Shared with the file-update task, which may still write it at shutdown.
    std::shared_ptr<TUpdaterFiles> FUpdaterFiles;
    QHash<QString, RViewBase> FViewClasses;
    std::map<RViewBase, TViewBase *> FViews;
    RViewBase FCurrentClass = nullptr;

    QString FBaseFontName = QStringLiteral("San Francisco");
    int FBaseFontSize = 13;
    bool FIsFirstRun = true;
    bool FIsSwitchFromMenu = false;
    QString FLocale;
    QString FTheme;
    int FScale = 100;
    bool FIsMenuCollapsed = false;
    bool FIsShown = false;
    bool FIsInTimer = false;
    bool FIsReleased = false;

    // Layout (parented to the window).
    QWidget *FLayoutApp = nullptr;
    QFrame *FRectangleMenu = nullptr;
    QLabel *FLabelLogo1 = nullptr;
    QLabel *FLabelLogo2 = nullptr;
    QFrame *FRectangleControlBar = nullptr;
    QPushButton *FRectangleButtonBack = nullptr;
    QWidget *FLayoutBookmarks = nullptr;
    QLabel *FLabelVideo = nullptr;
    QLabel *FLabelUser = nullptr;
    QPushButton *FButtonHelp = nullptr;
    QLabel *FLabelLogout = nullptr;
    QStackedWidget *FRectangleView = nullptr;
    QWidget *FPanelAppVersion = nullptr;
    QLabel *FLabelAppVersion = nullptr;
    QPushButton *FButtonAppUpdate = nullptr;
    QWidget *FLayoutUpdateDownload = nullptr;
    QProgressBar *FProgressBarUpdateDownload = nullptr;
    QLabel *FLabelUpdateDownload = nullptr;
    QLabel *FLabelSupport = nullptr;
    QFrame *FLayoutMessages = nullptr;
    QFrame *FRectangleMessageInfo = nullptr;
    QFrame *FRectangleMessageError = nullptr;
    QLabel *FLabelMessageInfo = nullptr;
    QLabel *FLabelMessageError = nullptr;
    QTimer *FMessageTimer = nullptr;
    QWidget *FRectangleShadow = nullptr;
    QTimer *FTimerApp = nullptr;
};
