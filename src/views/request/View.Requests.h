#pragma once
// The requests list ("ЗАДАЧИ"): one page of the tenant's requests of every
// kind. Two rows of filters (type, which date the period is of, the period,
// our structure and legal entity), two chips other screens set (a user with a
// category of that user's requests, and a request kind), the grid's header
// filters and sort. Every change asks for page 1 a second after the last
// one; the list is asked again five minutes after the last fetch. A row's
// detail button fetches the whole request into its kind's class and opens
// the card registered as "request:<kind>" (a project's request also loads
// its project, client request, estimates and teams); its delete button
// asks, deletes and lists page 1 again. The role's "requests" admin level
// widens deletion, and with a service administrator brings the tenant box.
#include "controllers/request/Controller.Request.h"
#include "filters/Filter.Requests.h"
#include "models/requests/Model.Request.h"
#include "views/base/grid/View.Base.Grid.Of.h"
#include "views/base/grid/View.Base.Grid.Tenant.h"

#include <cstdint>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TDropDownEditButton;
class TOfficeMonth;
class TProject;
class TUser;

// The list of the screen: the requests' own list task.
struct TRequestsListDecl
{
    using TEntity = TRequest;
    using TList = TRequests;
    using TFilter = TFilterRequests;
    static void StartList(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRequests>> &AStatus,
                          const TFilterRequests *AFilter)
    {
        StartRequestsRetrieve(ABroker, AStatus, AFilter);
    }
};

class TViewRequests : public TViewGridOf<TRequestsListDecl, TViewBaseGridTenant>
{
    CORVANTA_VIEW_CLASS(TViewRequests)

public:
    // Past the tenant base's own wait states.
    enum : std::uint16_t { WaitRequest = 7, WaitProject = 8 };
    // The statuses listed until the user chooses: all but the removed ones.
    static const QString DefaultStatuses;

    explicit TViewRequests(TBroker *ABroker);
    ~TViewRequests() override;

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("requests"); }
    static QString TranslateTitleItem() { return QStringLiteral("requests_title"); }

    // ---- components ----
    QWidget *LayoutFilters1 = nullptr;
    QWidget *LayoutFilters2 = nullptr;
    QLabel *LabelType = nullptr;
    QLineEdit *EditType = nullptr;
    TDropDownEditButton *ButtonType = nullptr;
    QLabel *LabelShowByDate = nullptr;
    QLineEdit *EditShowByDate = nullptr;
    TDropDownEditButton *ButtonShowByDate = nullptr;
    QLabel *LabelStarted = nullptr;
    QLineEdit *EditStarted = nullptr;
    TDropDownEditButton *ButtonStarted = nullptr;
    QLabel *LabelFinished = nullptr;
    QLineEdit *EditFinished = nullptr;
    TDropDownEditButton *ButtonFinished = nullptr;
    QLabel *LabelStructures = nullptr;
    QLineEdit *EditStructures = nullptr;
    TDropDownEditButton *ButtonStructures = nullptr;
    QLabel *LabelCompanies = nullptr;
    QLineEdit *EditCompanies = nullptr;
    TDropDownEditButton *ButtonCompanies = nullptr;
    QPushButton *ButtonSettings = nullptr;
    QMenu *PopupMenuSettings = nullptr;
    QWidget *LayoutChips = nullptr;
    QFrame *RectangleFilterByRequestType = nullptr;
    QLabel *LabelFilterByRequestType = nullptr;
    QToolButton *ButtonFilterByRequestTypeClose = nullptr;
    QFrame *RectangleFilterByUser = nullptr;
    QLabel *LabelFilterByUser = nullptr;
    QToolButton *ButtonFilterByUserClose = nullptr;

    // ---- what other screens hand over ----
    const TUser *User() const { return FUser.get(); }
    // A copy (null clears it); the user chip follows.
    void SetUser(const TUser *AValue);
    TFilterRequestsByUser FilterByUser() const { return FFilterByUser; }
    void SetFilterByUser(TFilterRequestsByUser AValue);
    QString FilterByRequestType() const { return FFilterByRequestType; }
    void SetFilterByRequestType(const QString &AValue);
    // The request being opened, an object of its kind's class; never null.
    const TRequest *SelectedRequest() const { return FSelectedRequest.get(); }
    // A copy of the value's own class (a plain request for null).
    void SetSelectedRequest(const TRequest *AValue);
    // The project of the request being opened.
    const TProject *Project() const { return FProject.get(); }
    void SetProject(const TProject *AValue);
    // The office month a card is handed; this screen only clears it.
    const TOfficeMonth *Month() const { return FMonth.get(); }
    void SetMonth(const TOfficeMonth *AValue);

    // The tenant of every query, picker, fetch and delete: the chosen one
    // while the tenant box shows, else the signed-in user's.
    std::int64_t SelectedClientSystemId() const { return WorkingClientSystemId(); }
    // The status header filter: wire texts joined by ",", empty for all,
    // "none" for nothing chosen.
    QString StatusFilter() const { return FStatusFilter; }
    void SetStatusFilter(const QString &AValue);
    // The role's "requests" right carries the admin level.
    bool IsRequestsAdmin() const;
    // The kinds whose titles contain the longest leading phrase of AText,
    // joined by ","; the rest of the words are the title search.
    static void ParseTitleFilter(const QString &AText, QString &AKinds, QString &ATitle);
    // What a row shows in the title column.
    static QString TitleText(const TRequest &ARequest);
    static QString StatusText(const TRequest &ARequest);
    static QString AmountText(const TRequest &ARequest);
    // Whether the row offers the delete button.
    bool IsDeleteAllowed(const TRequest &ARequest) const;

    // ---- handlers ----
    void ButtonTypeClick();
    void ButtonShowByDateClick();
    void ButtonStartedClick();
    void ButtonFinishedClick();
    void ButtonStructuresClick();
    void ButtonCompaniesClick();
    void ButtonStatusFilterClick();
    void ButtonFilterByUserCloseClick();
    void ButtonFilterByRequestTypeCloseClick();
    void ButtonSettingsClick();
    // The row buttons, by the request's place on the page.
    void GridButtonDetailClick(int ARow);
    void GridButtonDeleteClick(int ARow);
    // A filter changed: page 1 a second from now.
    void MarkFilterChanged();

    // ---- from the bases ----
    QString BookmarkTitle() const override;
    TJsonValue JsonConfig() const override;
    void SetJsonConfig(const TJsonValue *AValue) override;
    void ApplyScreenOptions() override;
    void ApplyDefaultValues() override;
    void ClearFilters() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void FillGrid(bool AIsBeginUpdate) override;
    void InitializeGridCellLayout(int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState AState) override;
    void InitializeView() override;
    void RegisterGridColumns() override;
    void ResizeHeader() override;
    void ScreenTasks(RViewBase &ANewView) override;
    double HeaderTypingDelay() const override { return 1.0; }

protected:
    TFilterRequests BuildFilter() const override;
    void ApplySort(TFilterRequests &AFilter, const QString &AKey, bool AIsAsc) const override;
    QString ListErrorText() const override;
    QString ScreenTitleText() const override;
    QString RightSection() const override { return QStringLiteral("requests"); }
    bool IsEditGranted() const override { return false; }
    // The delete column is always there; each row decides its button.
    bool IsDeleteGranted() const override { return true; }
    bool IsExportGranted() const override { return false; }
    bool IsTenantChoiceGranted() const override;
    std::vector<std::pair<QString, QString>> ErrorTexts() const override;
    QString DeleteQuestion() const override;
    void ClearPage() override;
    bool StartDeleteTask() override;
    void WaitDeleteTask() override;

private:
    void UpdateFilterByUser();
    void UpdateFilterByRequestType();
    void UpdateChips();
    // The filter, settings and chip buttons, on or off together.
    void SetFilterButtonsEnabled(bool AValue);
    void SetDateFilter(QLineEdit *AEdit, TDate ADate);
    // A filter control's click: errors and edit focuses reset, the choice
    // made, page 1 a second after a confirmed one; a failure is logged.
    void FilterClick(const char *AHandler, const std::function<bool()> &AChoose);
    // The calendar of the first or last date; true when one was confirmed.
    bool ChooseDate(QWidget *AButton, QLineEdit *AEdit, QLineEdit *AOther, bool AIsFirst);
    void WaitRequestRetrieve(RViewBase &ANewView);
    void WaitProjectRetrieve(RViewBase &ANewView);
    void SwitchToRequestView(RViewBase &ANewView);
    // The card class of a kind, when it is a request card.
    static RViewBase RequestCardClass(const QString &AKind);

    std::unique_ptr<TUser> FUser;
    TFilterRequestsByUser FFilterByUser = TFilterRequestsByUser::None;
    QString FFilterByRequestType;
    QString FStatusFilter;
    std::unique_ptr<TRequest> FSelectedRequest;
    std::unique_ptr<TProject> FProject;
    std::unique_ptr<TOfficeMonth> FMonth;
    // The request of the delete asked for.
    std::int64_t FDeleteId = -1;
    std::shared_ptr<TBrokerTaskStatus<TRequest>> FStatusRequestRetrieve;
    std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FStatusRequestDelete;
};

// The hand-over of a request card opened from the list: the card takes the
// list's SelectedRequest. A kind's area passes it when it supplies its card.
void HandOverSelectedRequest(TViewBase *AView, TViewBase *APrevView);
