#pragma once
#include <utility>
#include <vector>
// TViewBase: the frame every screen descends from. The main window (or a
// modal host) creates it through its view class, drives it through the
// virtual steps below and polls it every 50 ms through ScreenTasks; all of it
// runs on the UI thread. Status objects are shared with the tasks that fill
// them, so dropping a view never frees one under a running task.
#include "core/Core.DateTime.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Json.h"

#include <QFrame>
#include <QPointer>
#include <QRgb>
#include <QRectF>
#include <QImage>
#include <QStringList>

#include <exception>

#include <functional>
#include <map>
#include <memory>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QVariantAnimation;
class TDropDownEditButton;
class TEditButton;
class TPasswordEditButton;
class TSwitch;
struct TTextSettings;
class QPushButton;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;
class TBroker;
class TData;
class TRemoteData;
class TRole;
class TSystemProcessEnableds;
class TViewBase;
class TViewClass;
class TViewWaitOverlay;

// The dynamic property holding a control's style name; the theme's style
// sheets select on it ([StyleName="labeltitlestyle"]).
inline constexpr char ViewStyleNameProperty[] = "StyleName";
// The property holding a control's hint text.
inline constexpr char ViewHintProperty[] = "Hint";
// Sets a style name and has the style sheet re-applied.
void SetStyleName(QWidget *AWidget, const QString &AStyleName);

// Class reference of a view: views are registered, switched and compared by it.
using RViewBase = const TViewClass *;

enum class TPopupMessageType : std::uint8_t { Info, Error };

// Asks a host to create (AView null on entry) or free (AView set) a view of AClass.
using TViewFactoryEvent = std::function<void(RViewBase AClass, TViewBase *&AView)>;

// Kinds and buttons of the message dialog.
enum class TMsgDlgType : std::uint8_t { Warning, Error, Information, Confirmation, Custom };
enum class TMsgDlgBtn : std::uint16_t {
    Yes = 0x1, No = 0x2, OK = 0x4, Cancel = 0x8, Abort = 0x10, Retry = 0x20,
    Ignore = 0x40, All = 0x80, NoToAll = 0x100, YesToAll = 0x200, Help = 0x400, Close = 0x800
};
using TMsgDlgButtons = std::uint16_t;
constexpr TMsgDlgButtons operator|(TMsgDlgBtn A, TMsgDlgBtn B) { return TMsgDlgButtons(A) | TMsgDlgButtons(B); }
constexpr TMsgDlgButtons operator|(TMsgDlgButtons A, TMsgDlgBtn B) { return A | TMsgDlgButtons(B); }
// Modal results: the pressed button's value as TMsgDlgBtn, 0 when closed without one.
using TModalResult = int;

// What a dialog would show; tests replace the runner and answer for the user.
struct TMessageDialogRequest
{
    TMsgDlgType Type = TMsgDlgType::Information;
    QString Title;
    QString Content;
    TMsgDlgButtons Buttons = 0; // only Yes, No, OK, Cancel, Retry and Close survive
    QWidget *Parent = nullptr;
};
using TMessageDialogRunner = std::function<TModalResult(const TMessageDialogRequest &ARequest)>;

// The operations of the main window a view may call. The main window
// implements them; a view finds it among its ancestors (forwarders) or among
// the top-level windows (StartPopupMessage). Defaults do nothing.
class TViewHost
{
public:
    virtual ~TViewHost() = default;
    virtual void ApplyLocale() {}
    virtual void ApplyTheme(const QString &ATheme, const QString &ABaseFontName, int ABaseFontSize)
    {
        Q_UNUSED(ATheme) Q_UNUSED(ABaseFontName) Q_UNUSED(ABaseFontSize)
    }
    // The role a view fetched for the signed-in user; the host applies its rights.
    virtual void ApplyRole(TRole *ARole) { Q_UNUSED(ARole) }
    virtual void ApplyRoleRights() {}
    virtual void ApplyShowHint() {}
    virtual void CollapseMenu() {}
    virtual void ShowShadow() {}
    virtual void HideShadow(bool AIsAnimated) { Q_UNUSED(AIsAnimated) }
    virtual void UpdateActiveBookmark(TViewBase *AView) { Q_UNUSED(AView) }
    virtual void StartPopupMessage(const QString &AText, const QString &AId, TPopupMessageType AType)
    {
        Q_UNUSED(AText) Q_UNUSED(AId) Q_UNUSED(AType)
    }
    // The class the window switches to under that name (a placeholder
    // included); null when it has none.
    virtual RViewBase FindViewClass(const QString &AClassName) const { Q_UNUSED(AClassName) return nullptr; }
};

// The main window among the top-level windows, for what is not inside it
// (a modal dialog's view, a message); null when there is none.
QWidget *TopLevelViewHost();

// The class-level side of a view class: its name, how to create one, and the
// class operations (translation group, title keys, help flag). One instance
// per class, made by TViewClassOf<T>().
class TViewClass
{
public:
    using TCreate = std::function<TViewBase *(QWidget *AParent, TBroker *ABroker)>;

    TViewClass(QString AClassName, RViewBase AParent, TCreate ACreate, void (*ALazyRegister)(RViewBase),
               bool (*AIsViewHelp)(), QString (*ATranslateGroup)(), QString (*ATitleItem)(),
               QString (*AVideoItem)());

    const QString &ClassName() const { return FClassName; }
    RViewBase ParentClass() const { return FParent; }
    // True for this class and its descendants.
    bool InheritsFrom(RViewBase AClass) const;
    // Builds a view of this class (see TViewBase::Construct); raises on failure.
    TViewBase *Create(QWidget *AParent, TBroker *ABroker) const;
    void LazyRegisterView() const { FLazyRegister(this); }
    bool RetrieveIsViewHelp() const { return FIsViewHelp(); }
    QString RetrieveTranslateGroup() const { return FTranslateGroup(); }
    QString TranslateTitleItem() const { return FTitleItem(); }
    QString TranslateVideoItem() const { return FVideoItem(); }

private:
    QString FClassName;
    RViewBase FParent;
    TCreate FCreate;
    void (*FLazyRegister)(RViewBase);
    bool (*FIsViewHelp)();
    QString (*FTranslateGroup)();
    QString (*FTitleItem)();
    QString (*FVideoItem)();
};

// Declares the class reference of a view class. Put it first in the class body.
#define CORVANTA_VIEW_CLASS(TName)                                                                   \
public:                                                                                              \
    static QString StaticClassName() { return QStringLiteral(#TName); }                              \
    static RViewBase StaticViewClass();                                                              \
    RViewBase ViewClass() const override { return StaticViewClass(); }                               \
                                                                                                     \
private:

// Defines it, in the view's .cpp: CORVANTA_VIEW_CLASS_IMPL(TMyView, TViewBase)
#define CORVANTA_VIEW_CLASS_IMPL(TName, TParentName)                                                 \
    RViewBase TName::StaticViewClass()                                                               \
    {                                                                                                \
        static const TViewClass Class(                                                               \
            TName::StaticClassName(), TParentName::StaticViewClass(),                                \
            [](QWidget *AParent, TBroker *ABroker) -> TViewBase * {                                  \
                return TViewBase::Construct(new TName(ABroker), AParent);                            \
            },                                                                                       \
            &TName::LazyRegisterView, &TName::RetrieveIsViewHelp, &TName::RetrieveTranslateGroup,    \
            &TName::TranslateTitleItem, &TName::TranslateVideoItem);                                 \
        return &Class;                                                                               \
    }

class TViewBase : public QFrame
{
    Q_OBJECT
public:
    static QString StaticClassName() { return QStringLiteral("TViewBase"); }
    static RViewBase StaticViewClass();
    virtual RViewBase ViewClass() const { return StaticViewClass(); }
    QString ClassName() const;

    // A view is built without a parent; Construct (which TViewClass::Create
    // uses) finishes it: RegisterHelp, the frame's set-up, then AParent.
    // On failure the view is deleted and the exception passes on.
    explicit TViewBase(TBroker *ABroker);
    ~TViewBase() override;
    static TViewBase *Construct(TViewBase *AView, QWidget *AParent);

    // Class-level operations; a descendant hides them with its own static.
    static void LazyRegisterView(RViewBase ASelf) { Q_UNUSED(ASelf) }
    static bool RetrieveIsViewHelp() { return false; }
    static QString RetrieveTranslateGroup() { return {}; }
    static QString TranslateTitleItem() { return {}; }
    static QString TranslateVideoItem() { return {}; }

    // Properties.
    const QString &BaseFontName() const { return FBaseFontName; }
    void SetBaseFontName(const QString &AValue) { FBaseFontName = AValue; }
    int BaseFontSize() const { return FBaseFontSize; }
    void SetBaseFontSize(int AValue) { FBaseFontSize = AValue; }
    TBroker *Broker() const { return FBroker; }
    void SetBroker(TBroker *AValue) { FBroker = AValue; }
    // The client-aligned content area; descendants put their controls in it.
    QFrame *Container() const { return FContainer; }
    const QStringList &Help() const { return FHelp; }
    bool IsInitialized() const { return FIsInitialized; }
    void SetIsInitialized(bool AValue) { FIsInitialized = AValue; }
    bool IsPeriodicallyDataRetrieveEnabled() const { return FIsPeriodicallyDataRetrieveEnabled; }
    void SetIsPeriodicallyDataRetrieveEnabled(bool AValue) { FIsPeriodicallyDataRetrieveEnabled = AValue; }
    bool IsSceletonMode() const { return FIsSceletonMode; }
    void SetIsSceletonMode(bool AValue);
    bool IsScreenTasksEnabled() const { return FIsScreenTasksEnabled; }
    void SetIsScreenTasksEnabled(bool AValue) { FIsScreenTasksEnabled = AValue; }
    bool IsWidgetMode() const { return FIsWidgetMode; }
    void SetIsWidgetMode(bool AValue);
    TDateTime LastStartDataRetrieve() const { return FLastStartDataRetrieve; }
    void SetLastStartDataRetrieve(TDateTime AValue) { FLastStartDataRetrieve = AValue; }
    const QString &Locale() const { return FLocale; }
    void SetLocale(const QString &AValue) { FLocale = AValue; }
    TDateTime PeriodicallyDataRetrieveInterval() const { return FPeriodicallyDataRetrieveInterval; }
    void SetPeriodicallyDataRetrieveInterval(TDateTime AValue) { FPeriodicallyDataRetrieveInterval = AValue; }
    const QString &Theme() const { return FTheme; }
    void SetTheme(const QString &AValue) { FTheme = AValue; }
    // The host window's zoom in percent: ApplyScreenOptions scales the fonts by it.
    int Scale() const { return FScale; }
    void SetScale(int AValue) { FScale = AValue; }
    RViewBase PrevView() const { return FPrevView; }
    void SetPrevView(RViewBase AValue) { FPrevView = AValue; }
    // Themed icons handed over by the main window (not owned).
    QObject *ThemeBitmaps() const { return FThemeBitmaps; }
    void SetThemeBitmaps(QObject *AValue) { FThemeBitmaps = AValue; }
    const std::function<void(TViewBase *)> &OnBookmarkChanged() const { return FOnBookmarkChanged; }
    void SetOnBookmarkChanged(std::function<void(TViewBase *)> AValue) { FOnBookmarkChanged = std::move(AValue); }

    // The view's settings: one JSON object, stored as its compact text.
    virtual QString Config() const;
    virtual void SetConfig(const QString &AValue);
    virtual TJsonValue JsonConfig() const;
    // AValue is null when the stored text was not a JSON object.
    virtual void SetJsonConfig(const TJsonValue *AValue);

    virtual QString BookmarkTitle() const;
    virtual std::int64_t EntityId() const { return -1; }
    virtual bool IsBackAvaliable() const { return true; }
    virtual bool IsBookmarkSupport() const { return true; }
    // The state of the heading's bookmark button ("SpeedButtonBookmark"); a
    // screen without one is never bookmarked.
    virtual bool IsBookmarked() const;
    virtual void SetIsBookmarked(bool AValue);
    virtual bool IsControlBarVisible() const { return true; }
    virtual bool IsHelpAvaliable() const { return !FHelp.isEmpty(); }
    virtual bool IsMenuVisible() const { return true; }
    // Whether the view may be shown to ARole with these processes enabled;
    // the base allows every role.
    virtual bool IsVisibleAvailable(TRole *ARole, TSystemProcessEnableds *AEnableds)
    {
        Q_UNUSED(ARole) Q_UNUSED(AEnableds) return true;
    }
    virtual QString TranslateTitle() const;
    virtual QString TranslateVideo() const;

    virtual QRgb RetrieveColor(const QString &AKey) const { Q_UNUSED(AKey) return 0; }
    // Cursor shape for an action control; a view may have its own rule.
    virtual Qt::CursorShape RetrieveCursor(bool AEnabled) const
    {
        return AEnabled ? Qt::PointingHandCursor : Qt::ArrowCursor;
    }
    // The current locale's text of AKey, else the registered default.
    virtual QString Translate(const QString &AKey) const;

    // Life cycle, in the order the hosts call them.
    virtual void RegisterHelp() {}
    virtual void ApplySceletonMode() {}
    virtual void ApplyWidgetMode() {}
    virtual void InitializeView();
    virtual void ApplyScreenOptions();
    virtual void ApplyDefaultValues() {}
    virtual void BeforeSwitchToView();
    virtual void AfterSwitchToView() {}
    virtual void BeforeSwitchFromView();
    virtual void AfterSwitchFromView() {}
    virtual void ResizeView() {}
    virtual double RetrieveHeight() const { return 0; }
    virtual void StartDataRetrieve();
    virtual void ClearLastDataRetrieve();
    // Polled every 50 ms while the view is current and IsScreenTasksEnabled;
    // leave another class in ANewView to ask the host to switch to it.
    virtual void ScreenTasks(RViewBase &ANewView);
    virtual void ViewKeyDown(int &AKey, QChar &AKeyChar, Qt::KeyboardModifiers AShift);
    virtual void ViewKeyUp(int &AKey, QChar &AKeyChar, Qt::KeyboardModifiers AShift);
    virtual void DisableClicks() {}
    virtual void EnableClicks() {}
    virtual void ShowWait();
    virtual void HideWait();
    virtual void ResetEditFocuses();
    virtual void MakeError(std::uint64_t AErrorMask) { Q_UNUSED(AErrorMask) }
    virtual void MakeError(const QString &AErrorCodes);

    // Waiting for a broker operation.
    std::uint16_t GetWaitState() const { return FWaitState; }
    void SetWaitState(std::uint16_t AValue) { FWaitState = AValue; }
    void UpdateWait();
    // One look at a save the user waits on: once AStatus ended, leaves the
    // wait state and shows why it failed or pops ADoneMessage up (when there
    // is one); true then.
    // ATakeOver runs under the status lock before the message, on success only.
    bool EndSaveWait(TData *AStatus, const QString &AErrorKey, const QString &ADoneMessage,
                     const std::function<void()> &ATakeOver = {});
    // Whether the waiting overlay is up (it swallows mouse and keys).
    bool IsWaitShown() const;
    // Status objects of the view, keyed by text. Shared with the tasks that
    // fill them: clearing only drops the view's reference.
    void AddWaitStatus(const QString &AKey, std::shared_ptr<TRemoteData> AStatus);
    std::shared_ptr<TRemoteData> WaitStatus(const QString &AKey) const;
    void WaitStatusesClear();

    // Errors.
    void ResetErrors();
    static bool CheckError(const QString &AErrors, const QString &ATag, QString &ACode);
    static bool CheckError(const QString &AErrors, const QString &ATag);
    static QString BuildErrorText(const QString &AText, const QString &ACode);

    // Dialogs.
    TModalResult ShowMessageDialog(TMsgDlgType AType, const QString &ATitle, const QString &AContent,
                                   TMsgDlgButtons AButtons);
    static void SetMessageDialogRunner(TMessageDialogRunner ARunner);
    // Shows ARequest through the installed runner, else as a message box.
    static TModalResult RunMessageDialog(const TMessageDialogRequest &ARequest);
    // Places a dialog next to AControl; the form's "Tag" property tells
    // where: 0 below, 1 above, 2 centred on the main window.
    void DialogMoveToButton(QWidget *AForm, QWidget *AControl, double AOffsetX, double AOffsetY);
    void DialogMoveToCenter(QWidget *AForm);

    // Helpers.
    QRgb GetThemeColor(const QString &AKey) const;
    QString RetrieveMonthTitle(int AMonth) const;
    static void ClearEdit(QLineEdit *AEdit);
    // Centre square of ASource, scaled to nothing: the largest square it holds.
    static QImage CropToSquare(const QImage &ASource);
    // A local picture into ATarget (a QLabel shows it); APlaceholder shows
    // when there is none. Returns whether a picture was loaded.
    bool LoadPhoto(const QString &AFileName, QLabel *ATarget, QWidget *APlaceholder, bool ACrop);
    // The same with the picture of AUrl from the broker's download cache.
    bool LoadDownloadedPhoto(const QString &AUrl, QLabel *ATarget, QWidget *APlaceholder, bool ACrop);
    // Common width of a label column; each label's parent gets it.
    double AlignLabelWidths(const QList<QLabel *> &ALabels, bool AAddW);

    // Edit looks: the frame around an edit (ARect) and the edit take the style
    // names of their state; a disabled edit is read-only and shows no caret.
    static void ChangeEditStyle(QWidget *ARect, QLineEdit *AEdit, bool ADisabled, bool AFocused, bool AError);
    // The frame is the edit's parent when that is a plain frame.
    static void ChangeEditStyle(QLineEdit *AEdit, bool ADisabled, bool AFocused, bool AError);
    static void ChangeEditHeaderStyle(QWidget *ARect, QLineEdit *AEdit, bool ADisabled, bool AFocused, bool AError);
    static void ChangeEditHeaderStyle(QLineEdit *AEdit, bool ADisabled, bool AFocused, bool AError);
    static void ChangeGridCellEditStyle(QLineEdit *AEdit, bool AFocused);
    // Focus handlers for edits (a read-only edit uses the plain pair).
    void EditEnter(QObject *ASender);
    void EditExit(QObject *ASender);
    void EditEditableEnter(QObject *ASender);
    void EditEditableExit(QObject *ASender);
    void EditHeaderEnter(QObject *ASender);
    void EditHeaderExit(QObject *ASender);
    void EditHeaderEditableEnter(QObject *ASender);
    void EditHeaderEditableExit(QObject *ASender);
    void GridCellEditEnter(QObject *ASender);
    void GridCellEditExit(QObject *ASender);

    // Builders of run-time controls: each makes a frame under AParent with
    // the control inside and sets nothing but parents; the caller frees the frame.
    static QFrame *CreateButton(QWidget *AParent, QPushButton *&AButton);
    static QFrame *CreateCheckBox(QWidget *AParent, QCheckBox *&ACheckBox);
    static QFrame *CreateCheckBox(QWidget *AParent, QCheckBox *&ACheckBox, QLabel *&ALabel);
    static QFrame *CreateEdit(QWidget *AParent, QLineEdit *&AEdit);
    static QFrame *CreateImageCircle(QWidget *AParent, QLabel *&ACircle);
    static QFrame *CreateLabel(QWidget *AParent, QLabel *&ALabel);
    static QLabel *CreateLabel(QWidget *AParent);
    // Rectangle buttons (View.Base.Builders.cpp): the picture form is a cell
    // frame holding the button frame, which holds the picture and the click
    // (colour) and hover (opacity) animations; the caption form is the button
    // frame itself with its caption and the two animations.
    static QFrame *CreateButtonImage(QWidget *AParent, QFrame *&AButton, QLabel *&AImage,
                                     QVariantAnimation *&AColorAnimation, QVariantAnimation *&AOpacityAnimation);
    static QFrame *CreateButtonLabel(QWidget *AParent, QLabel *&ALabel, QVariantAnimation *&AColorAnimation,
                                     QVariantAnimation *&AOpacityAnimation);

    // Deferred button actions: a click stores an index, the next tick more
    // than 150 ms later hands it to RunButtonAction.
    int GetButtonIndex() const { return FButtonIndex; }
    void SetButtonIndex(int AValue);
    TDateTime GetButtonPressed() const { return FButtonPressed; }
    void SetButtonPressed(TDateTime AValue) { FButtonPressed = AValue; }
    // For a click handler of a button carrying its index in the "Tag" property.
    void ButtonClick(QObject *ASender);
    void ButtonFastClick(QObject *ASender);
    // Clicks of the coloured and image buttons (index in "Tag", at least 1):
    // the action runs from the first tick more than 150 ms after the click.
    void ButtonNavyClick(QObject *ASender) { ButtonAnimatedClick(ASender); }
    void ButtonRedClick(QObject *ASender) { ButtonAnimatedClick(ASender); }
    void ButtonGrayClick(QObject *ASender) { ButtonAnimatedClick(ASender); }
    void ButtonGreenClick(QObject *ASender) { ButtonAnimatedClick(ASender); }
    void ButtonImageClick(QObject *ASender) { ButtonAnimatedClick(ASender); }
    void StopButtonAnimations() {}

    // Hints: the "Hint" property of a control (HTML), shown to its right.
    // InitializeView hooks labels, edits and buttons that carry one.
    void ShowHint(QWidget *AControl);
    void HideHint();
    QWidget *HintTarget() const { return FHintTarget; }
    // While disabled a size change does not call ResizeView.
    void DisableResizeEvent() { FIsResizeEventEnabled = false; }
    void EnableResizeEvent() { FIsResizeEventEnabled = true; }

    // Forwarders to the main window (the TViewHost among the ancestors).
    void LocaleChanged();
    void ThemeChanged(const QString &ATheme, const QString &ABaseFontName, int ABaseFontSize);
    void RoleChanged(TRole *ARole);
    void RoleRightsChanged();
    void ShowHintChanged();
    void CollapseMenuApp();
    void ShowShadow();
    void HideShadow();
    void UpdateBookmark();
    void BookmarkChanged();
    TViewHost *GetMainForm() const;
    // The class to hand back from ScreenTasks for a switch by name: the
    // window's, else the factory's; null when neither knows it.
    RViewBase FindViewClass(const QString &AClassName) const;
    void StartPopupMessage(const QString &AText, const QString &AId, TPopupMessageType AType);

    // ---- Control toolkit (View.Base.Controls/.Cells/.Layout.cpp) ----
    // Screens set style names, states, cursors and hover handlers only
    // through these. Every routine ignores a null control.
    //
    // State: each sets the state, then the cursor by RetrieveCursor.
    void DisableButton(QAbstractButton *AButton);
    void EnableButton(QAbstractButton *AButton);
    void DisableCheckBox(QCheckBox *ACheckBox);
    void EnableCheckBox(QCheckBox *ACheckBox);
    void DisableComboBox(QComboBox *AComboBox);
    void EnableComboBox(QComboBox *AComboBox);
    void DisableRadioButton(QRadioButton *ARadioButton);
    void EnableRadioButton(QRadioButton *ARadioButton);
    void DisableSwitch(TSwitch *ASwitch);
    void EnableSwitch(TSwitch *ASwitch);
    // Focus-only keeps the edit enabled (readable, selectable) but unfocusable.
    void DisableEdit(QLineEdit *AEdit, bool AIsFocusOnly = false);
    void EnableEdit(QLineEdit *AEdit, bool AIsFocusOnly = false);
    void DisableEdit(QLineEdit *AEdit, TEditButton *AButton);
    void EnableEdit(QLineEdit *AEdit, TEditButton *AButton);
    // A push button, edit or label: hit testing, and on enabling the hover
    // (hint) handlers of its kind.
    void DisableHitTest(QWidget *AControl);
    void EnableHitTest(QWidget *AControl);
    void DisableImage(QLabel *AImage);
    void EnableImage(QLabel *AImage);
    void DisableLinkLabel(QLabel *ALabel);
    void EnableLinkLabel(QLabel *ALabel);
    // A disabled memo is read-only, not greyed.
    void DisableMemo(QPlainTextEdit *AMemo);
    void EnableMemo(QPlainTextEdit *AMemo);
    // Hover look of a link label: bold while the mouse is over it.
    void LinkLabelMouseEnter(QObject *ASender);
    void LinkLabelMouseLeave(QObject *ASender);

    // Style setters: style name, enabled state, cursor, sometimes the caption.
    void InitializeButton(QPushButton *AButton, const QString &AStyleName, const QString &ACaption, bool ADisabled);
    void InitializeButton(QToolButton *AButton, const QString &AStyleName, const QString &ACaption, bool ADisabled);
    void InitializeButton(QPushButton *AButton, const QString &ACaption, bool ADisabled);
    void InitializeButton(QToolButton *AButton, const QString &ACaption, bool ADisabled);
    void InitializeButtonAdd(QPushButton *AButton, bool ADisabled);
    void InitializeButtonArrowDown(QPushButton *AButton, bool ADisabled);
    void InitializeButtonDelete(QPushButton *AButton, bool ADisabled);
    void InitializeButtonDelete(QToolButton *AButton, bool ADisabled);
    void InitializeButtonDetail(QPushButton *AButton, bool ADisabled);
    void InitializeButtonDetails(QPushButton *AButton, bool ADisabled);
    void InitializeButtonDown(QPushButton *AButton, bool ADisabled);
    void InitializeButtonDown(QToolButton *AButton, bool ADisabled);
    void InitializeButtonUp(QPushButton *AButton, bool ADisabled);
    void InitializeButtonUp(QToolButton *AButton, bool ADisabled);
    // Left and right reuse the down and up looks turned by 90 degrees (the
    // "RotationAngle" property tells the style).
    void InitializeButtonLeft(QPushButton *AButton, bool ADisabled);
    void InitializeButtonRight(QPushButton *AButton, bool ADisabled);
    void InitializeButtonFirstPage(QPushButton *AButton, bool ADisabled);
    void InitializeButtonPrevPage(QPushButton *AButton, bool ADisabled);
    void InitializeButtonNextPage(QPushButton *AButton, bool ADisabled);
    void InitializeButtonLastPage(QPushButton *AButton, bool ADisabled);
    void InitializeButtonGridCollapse(QPushButton *AButton, bool ADisabled);
    void InitializeButtonGridExpand(QPushButton *AButton, bool ADisabled);
    void InitializeButtonGridNoExpand(QPushButton *AButton, bool ADisabled);
    void InitializeButtonView(QPushButton *AButton, bool ADisabled);
    void InitializeButtonTintedRed(QPushButton *AButton, const QString &ACaption, bool ADisabled);
    void InitializeButtonTintedGreen(QPushButton *AButton, const QString &ACaption, bool ADisabled);
    void InitializeButtonBookmark(QToolButton *AButton, bool ADisabled);
    void InitializeButtonClose(QToolButton *AButton, bool ADisabled);
    void InitializeButtonMaximize(QToolButton *AButton, bool ADisabled);
    void InitializeButtonMinimize(QToolButton *AButton, bool ADisabled);
    void InitializeButtonNext(QToolButton *AButton, bool ADisabled);
    void InitializeButtonPrev(QToolButton *AButton, bool ADisabled);
    void InitializeButtonAlternate(QToolButton *AButton, const QString &ACaption, bool ADisabled);
    // Column-header icons: always disabled and click-through.
    void InitializeButtonFilter(QToolButton *AButton);
    void InitializeButtonSortAsc(QToolButton *AButton);
    void InitializeButtonSortDesc(QToolButton *AButton);
    void InitializeButtonDropDown(TDropDownEditButton *AButton, bool ADisabled);
    void InitializeButtonPassword(TPasswordEditButton *AButton, bool ADisabled);
    void InitializeCheckBox(QCheckBox *ACheckBox, bool ADisabled);
    void InitializeComboBox(QComboBox *AComboBox, bool ADisabled);
    void InitializeRadioButton(QRadioButton *ARadioButton, bool ADisabled);
    void InitializeSwitch(TSwitch *ASwitch, bool ADisabled);
    // The error look only for an edit enabled before the call.
    void InitializeEdit(QLineEdit *AEdit, bool ADisabled, bool AError);
    // A click anywhere on the edit does what the drop-down button does.
    void InitializeEdit(QLineEdit *AEdit, TDropDownEditButton *AButton, bool ADisabled, bool AError);
    void InitializeEdit(QLineEdit *AEdit, TPasswordEditButton *AButton, bool ADisabled, bool AError);
    void InitializeMemo(QPlainTextEdit *AMemo, bool ADisabled);
    void InitializeGrid(QAbstractItemView *AGrid, bool ADisabled);
    void InitializeLinkLabel(QLabel *ALabel, const QString &ACaption, bool ADisabled);
    // Buttons holding a themed picture (AImage is put inside the button).
    void InitializeButtonDelete(QPushButton *AButton, QLabel *AImage, bool ADisabled);
    void InitializeButtonLink(QPushButton *AButton, QLabel *AImage, bool ADisabled);
    void InitializeButtonOptions(QPushButton *AButton, QLabel *AImage, bool ADisabled);
    void InitializeButtonSettings(QPushButton *AButton, QLabel *AImage, bool ADisabled);
    // Rectangle buttons: a frame with a caption label or a picture, a colour
    // (click) and an opacity (hover) animation; ATag is the button index.
    // The picture forms carry "Image" in their names (label and picture are
    // both QLabels here).
    void InitializeButtonGray(QFrame *ARectangle, QLabel *ALabel, const QString &ACaption,
                              QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation);
    void InitializeButtonGrayImage(QFrame *ARectangle, QLabel *AImage, const QString &AResourceName,
                                   QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation);
    void InitializeButtonNavy(QFrame *ARectangle, QLabel *ALabel, const QString &ACaption,
                              QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation, int ATag);
    void InitializeButtonNavyImage(QFrame *ARectangle, QLabel *AImage, const QString &AResourceName,
                                   QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation, int ATag);
    void InitializeButtonNavyCompact(QFrame *ARectangle, QLabel *ALabel, const QString &ACaption,
                                     QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation,
                                     int ATag);
    void InitializeButtonNavy(QPushButton *AButton, const QString &ACaption, int ATag);
    void InitializeButtonRed(QFrame *ARectangle, QLabel *ALabel, const QString &ACaption,
                             QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation, int ATag);
    void InitializeButtonRedImage(QFrame *ARectangle, QLabel *AImage, const QString &AResourceName,
                                  QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation, int ATag);

    // Pictures. Themed ones come from ThemeBitmaps (a property per name
    // holding a QPixmap, QImage or QIcon); resources are ":/images/<name>.png"
    // and a missing one raises EResNotFound. The TagString remembers what a
    // control shows.
    void InitializeImage(QLabel *AImage, const QString &ABitmapName);
    void InitializeImageError(QLabel *AImage, bool AIsAlternate);
    void InitializeImageWait(QLabel *AImage, bool AIsAlternate);
    static void LoadImageResource(QLabel *AImage, const QString &AResourceName, const QString &ATagString);
    // The picture of a resource (a grid cell's, say); raises as above.
    static QImage RetrieveImageResource(const QString &AResourceName);
    // The cached download of AKey, when there is one; a circle (a label with
    // the "IsCircle" property) shows it round.
    void UpdateImage(QLabel *AImage, const QString &AKey, const QString &ATagString);
    static void UpdateImageResource(QLabel *ACircle, const QString &AResourceName, const QString &ATagString);
    static void UpdateImageResource(QFrame *ARectangle, const QString &AResourceName, const QString &ATagString);

    // Set a value as the program: the change handlers do not fire; with
    // ARestore they are connected again (AHandler), else left detached.
    using TControlHandler = std::function<void(QObject *ASender)>;
    static void UpdateCheckBox(QCheckBox *ACheckBox, bool AChecked, const QString &ATagString, bool ARestore,
                               const TControlHandler &AHandler);
    static void UpdateEdit(QLineEdit *AEdit, const QString &AText, const QString &ATagString, bool ARestore,
                           const TControlHandler &AHandler);
    static void UpdateEdit(QLineEdit *AEdit, const QString &AText, bool ARestore, const TControlHandler &AHandler);
    static void UpdateText(QLabel *ALabel, const QString &AText, const QString &ATagString);
    static void UpdateText(QAbstractButton *AButton, const QString &AText, const QString &ATagString);

    // Grid cells: frames stacked at the top of a column in the order of AY,
    // looking like the cell templates, with one control inside.
    void InitializeGridCell(QFrame *ACell, double AY);
    void InitializeGridCellDelete(QFrame *ACell, QPushButton *AButton, double AY);
    void InitializeGridCellDetail(QFrame *ACell, QPushButton *AButton, double AY);
    void InitializeGridCellDetails(QFrame *ACell, QPushButton *AButton, double AY);
    void InitializeGridCellButton(QFrame *ACell, QFrame *AButton, QLabel *AImage, double AY);
    // The three above: a centred tool button, square or 1.3 times as wide.
    void InitializeGridCellToolButton(QFrame *ACell, QPushButton *AButton, double AY,
                                      void (TViewBase::*AStyle)(QPushButton *, bool), bool AIsWide);
    // The caption label is placed after its check box, so it needs one.
    void InitializeGridCellCheckBox(QFrame *ACell, QCheckBox *ACheckBox, QLabel *ALabel, const QString &ACaption,
                                    double AY);
    void InitializeGridCellEdit(QFrame *ACell, QLineEdit *AEdit, double AY);
    void InitializeGridCellImage(QFrame *ACell, QLabel *APicture, int AAlign, double AY);
    void InitializeGridCellLabel(QLabel *ALabel, Qt::Alignment AHorzAlign);
    void InitializeGridCellLabel(QFrame *ACell, QLabel *ALabel, Qt::Alignment AHorzAlign, double AY);
    // Selection wins over the even-row colour.
    static void UpdateGridCell(QFrame *ACell, bool AIsSelected, bool AIsEvenRow);
    // Takes at most one control out of every cell below the grid's fixed
    // rows (its "FixedRows" property, 0 when unset).
    void RemoveGridCellControls(QTableWidget *AGrid);
    // Header sort arrow: hidden when inactive; a click on the shown arrow
    // flips the sign of ASortComponent's Tag; a new column starts ascending.
    static void UpdateGridSortImage(bool AIsActive, QLabel *AImage, QObject *ASortComponent);

    // Measuring and sizing (the measuring rule of Platform.TextMeasure).
    static void RetrieveTextExtent(const QString &AText, const TTextSettings *ASettings, double &AWidth,
                                   double &AHeight, double AMaxWidth);
    // A label, button or edit: its text and font.
    static void RetrieveTextExtent(const QWidget *AControl, double &AWidth, double &AHeight, double AMaxWidth);
    static double RetrieveTextHeight(const QString &AText, const TTextSettings *ASettings, double AMaxWidth);
    static double RetrieveTextHeight(const QWidget *AControl, double AMaxWidth);
    static double RetrieveTextWidth(const QString &AText, const TTextSettings *ASettings, double AMaxWidth);
    static double RetrieveTextWidth(const QWidget *AControl, double AMaxWidth);
    // Width := the caption's first line with ASuffix, truncated, made even.
    static void UpdateWidth(QAbstractButton *AButton, const QString &ASuffix);
    // As UpdateWidth; a first line shorter than AMinChars measures as that many "W".
    static void UpdateButtonWidth(QAbstractButton *AButton, int AMinChars, const QString &ASuffix);
    static void UpdateSquareWidth(QWidget *AControl);
    static void ResizeButtons(QWidget *AContainer, const QList<QAbstractButton *> &AButtons);
    void ResizeFields(QWidget *AContainer, const QList<QLabel *> &ALabels, const QList<QLineEdit *> &AEdits,
                      int AMinChars, int AMaxChars);
    static void ResizeHeight(QWidget *AControl, double AMinHeight);
    static double RetrieveDropDownButtonWidth(const QObjectList &AControls);
    // Flow layout by |Tag|; a negative Tag starts a new row. Returns the used height.
    double RealignChildControls(QWidget *AContainer, int AHorzGap, int AVertGap);
    // The centred square of ASource masked to a circle, ASize across (the
    // cropped width when below 1); null when there is no source.
    static QImage MakeRoundBitmap(const QImage *ASource, int ASize);
    // As MakeRoundBitmap; without a source a transparent 48 by 48 picture.
    static void RetrieveRoundBitmap(const QImage *ASource, QImage &AResult, int ASize);
    // Room the current hint's text needs.
    QRectF RetrieveHintTextRect() const;

    // Seam: the clock read by ScreenTasks and the deferred clicks.
    static void SetClock(std::function<TDateTime()> AClock);
    static TDateTime CurrentTime();

protected:
    // The end of a MakeError override: "#server" or "#connection" replace
    // AMessage with the no-connection text; a message pops up under the
    // view's class name; then the overlay goes and clicks come back.
    void FinishMakeError(const QString &AErrorCodes, QString AMessage);
    // The first of ATexts (tag, message) whose tag AErrorCodes carries ends
    // the error with the service's code; false when none is there.
    bool FinishTaggedError(const QString &AErrorCodes, const std::vector<std::pair<QString, QString>> &ATexts);
    // Runs a deferred button action; false for an index the view does not know.
    virtual bool RunButtonAction(int AIndex) { Q_UNUSED(AIndex) return false; }
    // Runs the pending deferred action when its time has come; call first in ScreenTasks.
    void RunDeferredButton();
    void SetHelp(const QStringList &AHelp) { FHelp = AHelp; }
    void resizeEvent(QResizeEvent *AEvent) override;
    // Value labels: any click resets errors and focus, a right click opens the copy menu.
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;
    void MenuItemValueCopyClick(QObject *ASender);
    // The log tag of the base class for this view ("TViewBase" or "TMyView(TViewBase)").
    QString RetrieveClassNameTag() const;
    void LogFailure(const QString &ATag, const std::exception &e) const;

private:
    void FinishConstruction(QWidget *AParent);
    void ButtonAnimatedClick(QObject *ASender);
    void EditFocusChanged(QObject *ASender, bool AHeader, bool ADisabled, bool AEntering);
    void ApplyScreenOptionsTo(QWidget *AWidget);
    int ScaledFontSize(int ASize) const;
    static bool ShowPhoto(QImage AImage, QLabel *ATarget, QWidget *APlaceholder, bool ACrop);
    template <class TCall>
    void ForwardToHost(const QString &ATag, const TCall &ACall);

    TBroker *FBroker = nullptr;
    int FButtonIndex = -1;
    TDateTime FButtonPressed = 0;
    QString FBaseFontName = QStringLiteral("Arial");
    int FBaseFontSize = 12;
    QStringList FHelp;
    bool FIsInitialized = false;
    bool FIsPeriodicallyDataRetrieveEnabled = false;
    bool FIsSceletonMode = false;
    bool FIsScreenTasksEnabled = true;
    bool FIsWidgetMode = false;
    TDateTime FLastStartDataRetrieve = 0;
    QString FLocale;
    TDateTime FPeriodicallyDataRetrieveInterval = 5.0 / (24 * 60);
    QString FTheme;
    int FScale = 100;
    QObject *FThemeBitmaps = nullptr;
    RViewBase FPrevView = nullptr;
    std::uint16_t FWaitState = 0;
    std::map<QString, std::shared_ptr<TRemoteData>> FWaitStatuses;
    std::function<void(TViewBase *)> FOnBookmarkChanged;
    QFrame *FContainer = nullptr;
    TViewWaitOverlay *FWait = nullptr;
    QMenu *FMenuValue = nullptr;
    QPointer<QWidget> FHintTarget;
    bool FIsResizeEventEnabled = true;
    QAction *FMenuItemValueCopy = nullptr;
};

// A picture resource the program does not have.
CORVANTA_DECLARE_EXCEPTION(EResNotFound, Exception)

// Application-wide hint switch (the home screen writes it).
extern bool IsShowHint;
// False for null, else the class's own answer.
bool IsViewHelp(RViewBase AViewClass);
// The object's view class when it is a view, else null.
RViewBase ViewClassOf(const QObject *AObject);
