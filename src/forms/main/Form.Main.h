#pragma once
// TFormMain: the single main window. It owns what lives as long as the
// program (settings store, broker, the views, the updater state), brings them
// up and down in order, keeps its window entry in the settings file, drives
// the current view from its 50 ms timer and offers the application update.
#include "core/Core.Messaging.h"
#include "views/base/View.Base.h"

#include <QHash>
#include <QMainWindow>
#include <QRect>
#include <functional>
#include <map>
#include <memory>

class QAbstractAnimation;
class QVariantAnimation;
class QFrame;
class QGraphicsOpacityEffect;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class QWidget;
class TApplicationConfig;
class TBookmarkSelector;
class TMainMenu;
class TMainMenuItem;
class TRole;
class TRoleRights;
class TBroker;
class TViewRegistrations;
struct TViewSwitchProc;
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

    // The tabs and their views (Form.Main.Bookmarks.h).
    class TBookmark;
    class TBookmarks;

    // AArguments: the command line, program path first (the application's by
    // default). ARegistrations: the view classes the window switches between
    // (the production table by default).
    explicit TFormMain(QWidget *AParent = nullptr);
    TFormMain(const QStringList &AArguments, QWidget *AParent = nullptr);
    TFormMain(const QStringList &AArguments, std::shared_ptr<TViewRegistrations> ARegistrations,
              QWidget *AParent = nullptr);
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

    // Views (Form.Main.Switch.cpp). SetCurrentRView is the one entry of every
    // switch: it makes the class current in the active tab (opening tab 0 on
    // the first switch, a new tab when a bookmarked view is left) and runs the
    // class's switch procedure. A class without one does not switch and logs
    // a warning. RegisterView adds a class with a plain procedure of its own.
    void RegisterView(RViewBase AClass);
    RViewBase ViewClassByName(const QString &AClassName) const;
    RViewBase FindViewClass(const QString &AClassName) const override { return ViewClassByName(AClassName); }
    const TViewSwitchProc *ViewSwitch(RViewBase AClass) const;
    TViewRegistrations &Registrations() const { return *FRegistrations; }
    void SetCurrentRView(RViewBase NewRView);
    RViewBase CurrentRView() const;
    TViewBase *CurrentView() const;
    TBookmarks &Bookmarks() const { return *FBookmarks; }
    TBookmarkSelector *BookmarkSelector() const { return FBookmarkSelector; }

    // Commands of the tab strip, the control bar and the status bar.
    void BookmarkClick(int AIndex);
    void BookmarksClearClick(bool &AIsEnable);
    void BookmarkDeleteClick(int AIndex, bool &AIsEnable);
    void UpdateActiveBookmark(TViewBase *AView) override;
    void ButtonBackClick();
    void ButtonHelpClick();
    void LabelSupportClick();
    void LabelAppVersionClick();
    // ATag 1 (the user's icon) opens the card again from scratch.
    void CurrentUserClick(int ATag);
    // Closes every tab and its views, forgets the menu rights and the
    // session, then opens the sign-in screen.
    void ButtonLogoutClick();
    void VideoClick();
    // A menu entry: the class named by the entry; ATag 1 clears the current
    // class first so that the view is switched to again.
    void ButtonMenuItemClick(const QString &AClassName, int ATag);
    // The add entries: the list opens and is asked to add (its
    // "IsAddAfterSwitchToView" property is set).
    void ButtonMenuItemUsersAddClick();
    void ButtonMenuItemClientCompanyAddClick();
    void ButtonMenuItemClientPeopleAddClick();
    // The panel: narrow (saved as "IsMenuCollapsed") or full width.
    void ButtonMenuCollapseClick();
    void ButtonMenuRestoreClick();
    void CollapseMenu() override;
    TMainMenu *Menu() const { return FMenu; }
    // The panel's width runs from 250 (expanded) to 43 (collapsed) in 0.2 s,
    // forward when collapsing, inverse when restoring; at its end the entries
    // of the groups take the indent of the new width.
    static constexpr int MenuExpandedWidth = 250;
    static constexpr int MenuCollapsedWidth = 43;
    QVariantAnimation *AnimationMenuOuter() const { return FAnimationMenuOuter; }
    void AnimationMenuOuterFinish();

    // The menu entry marked as current (empty: none) and the entries the
    // signed-in user may see; the menu itself reads them.
    const QString &HighlightedMenuItem() const { return FHighlightedMenuItem; }
    void HighlightMenuItem(const QString &AMenuItem);
    void InitializeMenu(bool AIsCollapsed);
    const QStringList &MenuRights() const { return FMenuRights; }
    // Rights to the menu: a role's own, or the broker's current role when it
    // is not waiting or failed. Failures are logged.
    void ApplyRole(TRole *ARole) override;
    void ApplyRoleRights() override;
    void SetMenuRights(const QStringList &AValue) { FMenuRights = AValue; }
    bool IsMenuItemAllowed(const QString &AMenuItem) const { return FMenuRights.contains(AMenuItem); }

    // The 50 ms tick (tests call it directly). A tick started while another
    // runs (a modal dialog's loop inside it) returns at once.
    void TimerAppTimer();
    QTimer *TimerApp() const { return FTimerApp; }
    // The update command of the status bar.
    void ButtonAppUpdateClick();

    // The translation groups "common" and "main_menu" with their default
    // texts, and the light theme (RegisterFormMain runs both at start-up).
    static void RegisterTranslates();
    static void RegisterThemes();

    // Look and messages.
    void ApplyTheme(const QString &ATheme, const QString &ABaseFontName, int ABaseFontSize) override;
    void ApplyLocale() override;
    // After the show-hints switch changed: the video link follows it.
    void ApplyShowHint() override;
    void ShowShadow() override;
    void HideShadow(bool AIsAppToTop) override;
    void StartPopupMessage(const QString &AText, const QString &AId, TPopupMessageType AType) override;
    // The end of the message's fade-out (the animation calls it).
    void AnimationMessageOpacityFinish();
    // The fade-out of each message kind: 4 s shown, then 0.2 s from opacity 1 to 0.
    QAbstractAnimation *AnimationMessageOpacity(TPopupMessageType AType) const;
    QGraphicsOpacityEffect *MessageOpacity(TPopupMessageType AType) const;
    void HidePopupMessages();

    const QString &Theme() const { return FTheme; }
    const QString &BaseFontName() const { return FBaseFontName; }
    int BaseFontSize() const { return FBaseFontSize; }
    const QString &Locale() const { return FLocale; }
    // The zoom of the whole window in percent (from the settings entry).
    int GetScale() const { return FScale; }
    static constexpr int MinScale = 25;
    static constexpr int MaxScale = 400;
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
    // A length of the window's layout at the current zoom.
    int Scaled(int AValue) const;
    // Whether the video link shows for AView: hints on, control bar shown, a video to open.
    static bool IsVideoVisible(const TViewBase *AView);
    // The buttons of the new state, then the width: animated, or set at once
    // (start-up and a new look).
    void ApplyMenuCollapsed(bool AValue, bool AIsAnimated = true);
    void ApplyRightsToMenu(const TRoleRights &ARights);
    void MenuItemClick(TMainMenuItem *AItem);
    // Sets "IsAddAfterSwitchToView" on the active tab's view of that class.
    void AddAfterSwitch(const QString &AClassName);
    void BuildMenu(class QVBoxLayout *AMenuLayout);
    void ApplyStartupParameters(const QStringList &AArguments);
    void FormShow();
    void MakeViewDictionaries();
    void AddViewSwitch(RViewBase AClass, const TViewSwitchProc *ASwitchProc);
    void BuildBookmarks();
    // A new view of AClass in the view area, styled and given its stored settings.
    void ViewCreate(RViewBase AClass, TViewBase *&AView);
    void RunSwitch(const TViewSwitchProc &AProc, TViewBase *APrevView);
    void ShowCurrentView(RViewBase APrevRView);
    void SwitchBookmarkView(TViewBase *ANewView, TViewBase *AOldView);
    void PutViewAway(TViewBase *AView);
    void StoreViewConfig(TViewBase *AView);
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
    std::shared_ptr<TViewRegistrations> FRegistrations;
    QHash<QString, RViewBase> FViewClasses;
    std::map<RViewBase, const TViewSwitchProc *> FViewSwitches;
    std::unique_ptr<TBookmarks> FBookmarks;
    QString FHighlightedMenuItem;
    QStringList FMenuRights;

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
    TMainMenu *FMenu = nullptr;
    QWidget *FRectangleMenuButtonCollapse = nullptr;
    QWidget *FRectangleMenuButtonRestore = nullptr;
    QVariantAnimation *FAnimationMenuOuter = nullptr;
    QFrame *FRectangleControlBar = nullptr;
    QPushButton *FRectangleButtonBack = nullptr;
    QWidget *FLayoutBookmarks = nullptr;
    TBookmarkSelector *FBookmarkSelector = nullptr;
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
    QAbstractAnimation *FAnimationMessageInfoOpacity = nullptr;
    QAbstractAnimation *FAnimationMessageErrorOpacity = nullptr;
    QGraphicsOpacityEffect *FMessageInfoOpacity = nullptr;
    QGraphicsOpacityEffect *FMessageErrorOpacity = nullptr;
    QWidget *FRectangleShadow = nullptr;
    QTimer *FTimerApp = nullptr;
};

// Start-up registration of the main window's translation groups and theme;
// never raises (a failure is logged).
void RegisterFormMain();
