#pragma once
// TViewRequestBase: the card every request kind derives from. It shows one
// request, new or existing: a header (kind title, number, status badge,
// bookmark), the kind's own data area, the times section the tenant's process
// configuration lets the author set, one activities panel per run of steps
// of one type, and the action buttons (save, save and send, sign, reject,
// reopen, add a signer).
//
// The card never fetches the request: it shows the copy it is handed and
// replaces it with the request every successful action returns. It fetches
// the process configuration of its kind for the request's tenant and the
// signed-in user's role (an administrator of "requests" acts on any waiting
// step).
//
// A kind is a declaration on TViewRequestOf<TPayload> (below): its payload
// class gives the kind code and the request object; the kind adds its
// controls in InitializeComponents (AddDataRow), fills them in
// ApplyRequestToComponents, writes them back in ApplyComponentsToRequest,
// checks them in CheckRequestData (keys joined into one error text) and
// words its keys in KindErrorTexts. Wait states 0 to 10 are the card's; a
// kind's own start at 11 and are handled in WaitKindState.
//
// Opening (the main window's switch, in this order): ApplyDefaultValues,
// OpenRequest (the list's request, or none for a new one), then the usual
// BeforeSwitchToView / AfterSwitchToView.
#include "views/base/View.Base.AuthRole.h"

#include <QList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class TRequest;
class TRequestActivities;
class TStatusRequestAdd_OLD;
class TSystemProcess;
class TSystemProcessConfig;
class TViewRequestActivities;

// A kind's error key ("#error_reason_empty#"), its message, and the edit it
// marks with the error look (none: null).
struct TRequestErrorText
{
    QString Key;
    QString Text;
    QLineEdit *Edit = nullptr;
};

class TViewRequestBase : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewRequestBase)

public:
    // The card's wait states; a kind numbers its own from KindWaitStateFirst.
    enum TWaitState : std::uint16_t {
        WaitIdle = 0,
        WaitManual = 1,
        WaitAdd = 2,
        WaitAddAndSign = 3,
        WaitConfig = 4,
        WaitSign = 5,
        WaitReject = 6,
        WaitReopen = 7,
        WaitSignerAdd = 8,
        KindWaitStateFirst = 11
    };

    // ARequest: an object of the kind's payload class (null: a plain
    // request); it stays the card's request object for the card's life.
    explicit TViewRequestBase(TBroker *ABroker, std::unique_ptr<TRequest> ARequest = nullptr);
    ~TViewRequestBase() override;

    // ---- components ----
    QScrollArea *ScrollBoxArea = nullptr;
    QFrame *LayoutRequest = nullptr;
    QFrame *RectangleArea = nullptr;
    QWidget *LayoutHeader = nullptr;
    QToolButton *SpeedButtonBookmark = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    QWidget *LayoutHeaderNumber = nullptr;
    QLabel *LabelHeaderNumberTitle = nullptr;
    QLabel *LabelHeaderNumber = nullptr;
    QFrame *RectangleHeaderNumber = nullptr;
    QFrame *RectangleStatus = nullptr;
    QLabel *LabelStatus = nullptr;
    QWidget *ScrollBoxRequest = nullptr;
    QWidget *LayoutData = nullptr;
    QWidget *LayoutTimes = nullptr;
    QLabel *LabelTimesTitle = nullptr;
    QLineEdit *EditApprovalTotalTime = nullptr;
    QLineEdit *EditApprovalTime = nullptr;
    QLineEdit *EditExecuteTotalTime = nullptr;
    QLineEdit *EditExecuteTime = nullptr;
    QLineEdit *EditConfirmationTotalTime = nullptr;
    QLineEdit *EditConfirmationTime = nullptr;
    QFrame *PanelActivities = nullptr;
    QWidget *LayoutActivities = nullptr;
    QWidget *LayoutButtons = nullptr;
    QPushButton *ButtonRequestManual = nullptr;
    QWidget *LayoutButtonsRequest = nullptr;
    QPushButton *ButtonRequestReopen = nullptr;
    QWidget *LayoutButtonsRequestSighReject = nullptr;
    QPushButton *ButtonRequestSignerAdd = nullptr;
    QPushButton *ButtonRequestSign = nullptr;
    QPushButton *ButtonRequestReject = nullptr;
    QWidget *LayoutRequestAdd = nullptr;
    QPushButton *ButtonRequestAdd = nullptr;
    QPushButton *ButtonRequestAddAndSign = nullptr;

    // ---- the kind's declaration ----
    // The kind code ("technical_support"): the payload class's.
    virtual QString RetrieveRequestType() const;
    // The role right that makes the user an administrator of requests.
    virtual QString RetrieveRoleRightId() const { return QStringLiteral("requests"); }

    // ---- properties ----
    // The request shown; never null.
    TRequest *Request() const { return FRequest.get(); }
    // Copies AValue in (null clears); a new request takes its times from the
    // configuration; then shows it.
    void SetRequest(const TRequest *AValue);
    const TSystemProcessConfig &RequestConfig() const { return *FRequestConfig; }
    void SetRequestConfig(const TSystemProcessConfig *AValue);
    bool IsAdmin() const { return FIsAdmin; }
    void SetIsAdmin(bool AValue);
    bool IsEditable() const { return FIsEditable; }
    void SetIsEditable(bool AValue) { FIsEditable = AValue; }
    bool IsHeaderVisible() const { return FIsHeaderVisible; }
    void SetIsHeaderVisible(bool AValue);
    bool IsDataVisible() const { return FIsDataVisible; }
    void SetIsDataVisible(bool AValue);
    // A container that embeds the card hears of its height changes.
    void SetOnHeightChange(std::function<void(TViewRequestBase *)> AValue) { FOnHeightChange = std::move(AValue); }
    const std::vector<TViewRequestActivities *> &Views() const { return FViews; }

    // The opening: ARequest copied in (null: a new request of the tenant
    // AClientSystemId, below 0 the signed-in user's), then the configuration
    // of the kind for the request's tenant is fetched.
    void OpenRequest(const TRequest *ARequest, std::int64_t AClientSystemId = -1);
    // Fetches the kind's process configuration for the tenant (wait state 4).
    void StartRequestConfigRetrieve(std::int64_t AClientSystemId);

    // ---- view life cycle ----
    QString BookmarkTitle() const override;
    void InitializeView() override;
    void ApplyDefaultValues() override;
    void BeforeSwitchToView() override;
    void AfterSwitchToView() override;
    void AfterSwitchFromView() override;
    void ResizeView() override;
    double RetrieveHeight() const override;
    void ScreenTasks(RViewBase &ANewView) override;
    void DisableClicks() override;
    void EnableClicks() override;
    using TViewBaseAuthRole::MakeError;
    void MakeError(const QString &AErrorCodes) override;

    // Shows the request: header, status, times, buttons, panels. Kinds call
    // it first, then fill their controls.
    virtual void ApplyRequestToComponents();
    // Writes the shown time edits into the request. Kinds call it first,
    // then write their controls.
    virtual void ApplyComponentsToRequest();

    // ---- actions (the buttons' handlers run these) ----
    virtual void ButtonRequestAddClicked();
    virtual void ButtonRequestSignClicked();
    void ButtonRequestSignerAddClicked();
    void ButtonRequestRejectClicked();
    void ButtonRequestReopenClicked();

    // The comment of the first panel with a current step; empty without one.
    QString GetCurrentComment() const;
    // Whether the times section is shown by the current rules.
    bool IsTimesVisible() const;

protected:
    // The kind's captions and styles; the base sets the header title.
    virtual void InitializeComponents();
    // The kind's own field checks before a save: the failing keys ("#key#"),
    // reported together through MakeError; empty lets the save go on.
    virtual QStringList CheckRequestData() const { return {}; }
    // The kind's error keys, in the order they are looked for.
    virtual std::vector<TRequestErrorText> KindErrorTexts() const { return {}; }
    // Idle (state 0, after the role poll) and the kind's own states (from 11).
    virtual void WaitKindState(std::uint16_t AWaitState, RViewBase &ANewView)
    {
        Q_UNUSED(AWaitState) Q_UNUSED(ANewView)
    }
    // Gives the data titles one width; the base aligns the rows of AddDataRow.
    virtual void ResizeDataTitles();
    virtual void ResizeAreaWidth();
    virtual void ResizeAreaHeight();
    // The instruction's view class.
    virtual void SwitchToManual(RViewBase &ANewView);

    void ApplyAuthRoleToComponents() override;

    // A row of the data area: a title label (its name AName + "Title") and
    // AControl, appended in order; returns the title.
    QLabel *AddDataRow(const QString &AName, const QString &ATitle, QWidget *AControl);
    // The same with AControls side by side at their own widths, from the
    // left, after the room of a required-row mark (AMark, or left empty), so
    // the values of such rows line up whether they are required or not. A
    // control that expands horizontally takes the rest of the row.
    QLabel *AddDataRow(const QString &AName, const QString &ATitle, const QList<QWidget *> &AControls,
                       QLabel *AMark = nullptr);
    // The red "*" of a required row; it keeps its room while hidden, so the
    // row's controls do not move when the card turns read-only.
    static QLabel *MakeDataMark(const QString &AName);
    static constexpr int DataMarkWidth = 10;
    // A value of a data row as plain text, and a square button of a data row.
    static QLabel *MakeDataValue(const QString &AName);
    static QPushButton *MakeDataButton(const QString &AName);
    QVBoxLayout *DataLayout() const { return FDataLayout; }
    // Asks AQuestion (Yes/No) behind the shadow; true for Yes.
    bool ConfirmAction(const QString &AQuestion);
    // Stacks header, data and times and fixes the card's height.
    void UpdateLayout();

private:
    struct TTimeRow;

    void InitializeTimeEdits();
    void InitializeButtons();
    void BuildTimeRows();
    void ApplyTimesToComponents();
    void ApplyButtonsToComponents();
    void ApplyActivitiesToViews(bool AMayAct);
    void SetViewActivities(int AIndex, const TRequestActivities &AGroup);
    void DeleteView(int AIndex);
    void FreeViews();
    void ResizeHeaderNumber();
    void ResizeActivitiesPanel();
    void ResizeButtons();
    void AlignTimeTitles();
    void PresetTimes();
    void NotifyHeightChange();
    std::int64_t ExecutorSignerId() const;
    bool IsPrivilegedOnRequest() const;
    bool CheckTimes();
    bool CheckFiles();
    // Saves or resends after the checks; false when a check stopped it.
    bool StartSave(const std::function<void()> &AStart);
    void ForEachView(const char *AStep, const std::function<void(TViewRequestActivities &)> &AAction) const;
    void LogPanelFailure(const char *AStep, size_t AIndex, const std::exception &e) const;

    void ButtonRequestAddClick();
    void ButtonRequestAddAndSignClick();
    void ButtonRequestManualClick();
    void RunClick(const char *AStep, const std::function<void()> &AAction);

    void PollAuthRole();
    void WaitRequestConfigRetrieve();
    // One look at an action's status: the returned request replaces the
    // card's; then ADone (on success) and the popup.
    void WaitRequestAction(TData *AStatus, const TRequest *AReturned, const QString &AErrorKey,
                           const QString &ADoneMessage, const std::function<void()> &ADone = {});

    std::shared_ptr<TBrokerTaskStatus<TSystemProcess>> FStatusRequestConfigRetrieve;
    std::shared_ptr<TBrokerTaskStatus<TRequest>> FStatusSignerAdd;
    // The save, sign, reject or reopen under way (one at a time).
    std::shared_ptr<TStatusRequestAdd_OLD> FStatusRequestAction;
    std::unique_ptr<TRequest> FRequest;
    std::unique_ptr<TSystemProcessConfig> FRequestConfig;
    bool FIsAdmin = false;
    bool FIsHeaderVisible = true;
    bool FIsDataVisible = true;
    bool FIsEditable = false;
    bool FIsViewsEnabled = false;
    std::vector<TViewRequestActivities *> FViews;
    std::function<void(TViewRequestBase *)> FOnHeightChange;
    std::vector<std::unique_ptr<TTimeRow>> FTimeRows;
    QVBoxLayout *FDataLayout = nullptr;
    QList<QLabel *> FDataTitles;
};

// A kind's card: its payload class gives the request object and the kind
// code; Payload() is the request as that class.
//
//   class TViewRequestSupport : public TViewRequestOf<TRequestSupport>
//   {
//       CORVANTA_VIEW_CLASS(TViewRequestSupport)
//   public:
//       using TViewRequestOf::TViewRequestOf;
//       ...
//   };
//   CORVANTA_VIEW_CLASS_IMPL(TViewRequestSupport, TViewRequestBase)
template <class TPayload>
class TViewRequestOf : public TViewRequestBase
{
public:
    explicit TViewRequestOf(TBroker *ABroker) : TViewRequestBase(ABroker, std::make_unique<TPayload>()) {}
    TPayload &Payload() const { return static_cast<TPayload &>(*Request()); }
};
