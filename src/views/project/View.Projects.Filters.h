#pragma once
// The filter side of the projects list: the bar above its grid (which date
// the period is of, the period, our structure and legal entity, the client
// company and its contact person, the two sort boxes and the box that hides
// the plan figures), the four chips of the filters other screens hand in
// (contractor, finance indicator, chart report, a user's projects), the
// status choice behind the grid's "status" header and the state all of them
// hold. The list screen embeds it as LayoutFilters in its header, gives it
// the grid's "status" header button, forwards its hand-in properties and its
// clear to it and copies it into every list query (CopyTo).
//
// No control here talks to the service (the pickers list through their own
// areas); a choice only stores its value, shows it and emits FilterChanged,
// which the screen turns into a retrieve on its next tick. Edits take no
// focus or typing: a filter changes through the drop-down button beside its
// edit (a modal picker or calendar under the button), a check box or a chip's
// close button. An empty choice clears that filter; cancel changes nothing.
//
// The bar flows: groups go left to right in the order of their key, wrap
// when the width runs out, and the chips start a row of their own.
//
// What the screen does with it: FilterChanged -> page 1 when asked, then
// RequestDataRetrieve; ExtendedHideChanged -> retitle and refill; LayoutChanged
// -> its header as high as the bar; BuildFilter -> CopyTo; ClearFilters ->
// Clear, then the grid base's; ClearGridColumnHeader("status") ->
// SetFilterStatuses(""); the "status" header's drop-down ->
// GridColumnHeaderStatusesClick; ApplyScreenOptions -> ApplyTexts;
// ResizeHeader and the clear button -> UpdateFilterButtons(false);
// Disable/EnableClicks -> SetClicksEnabled; its translation group registers
// Texts(); its hand-in properties forward here.
#include "core/Core.DateTime.h"
#include "filters/Filter.Projects.h"
#include "views/base/View.Translate.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class TClientCompany;
class TClientPeople;
class TContractor;
class TDropDownEditButton;
class TFlowLayout;
class TReportFinanceIndicator;
class TUser;
class TViewBaseGrid;

class TViewProjectsFilters : public QWidget
{
    Q_OBJECT

public:
    // The two values of FilterMode: which date of a project the period is of.
    static const QString ModeStarted;   // "started"
    static const QString ModeFinished;  // "finished"

    // AView is the list screen: its pickers are themed like it, placed over it
    // and see its tenant; the status header and the typed client filters are
    // its grid's.
    TViewProjectsFilters(TViewBaseGrid &AView, QWidget *AParent);
    ~TViewProjectsFilters() override;

    // The texts of the bar, the chips and the status dialog with their
    // defaults: the screen registers them with its translation group.
    static std::span<const TViewTextDefault> Texts();

    // The tenant of the pickers' lists; by default the view's ClientSystemId.
    void SetClientSystemSource(std::function<std::int64_t()> ASource) { FClientSystemSource = std::move(ASource); }

    // ---- components (the groups carry their key as the flow order) ----
    TFlowLayout *Flow = nullptr;
    QWidget *LayoutFilterMode = nullptr;
    QLabel *LabelFilterModeTitle = nullptr;
    QLineEdit *EditFilterMode = nullptr;
    TDropDownEditButton *ButtonFilterMode = nullptr;
    QWidget *LayoutFilterDates = nullptr;
    QLabel *LabelFilterStartedTitle = nullptr;
    QLineEdit *EditFilterStarted = nullptr;
    TDropDownEditButton *ButtonFilterStarted = nullptr;
    QLabel *LabelFilterFinishedTitle = nullptr;
    QLineEdit *EditFilterFinished = nullptr;
    TDropDownEditButton *ButtonFilterFinished = nullptr;
    QWidget *LayoutFilterOur = nullptr;
    QLabel *LabelFilterStructuresTitle = nullptr;
    QLineEdit *EditFilterStructures = nullptr;
    TDropDownEditButton *ButtonFilterStructures = nullptr;
    QLabel *LabelFilterCompaniesTitle = nullptr;
    QLineEdit *EditFilterCompanies = nullptr;
    TDropDownEditButton *ButtonFilterCompanies = nullptr;
    QWidget *LayoutFilterClients = nullptr;
    QLabel *LabelFilterClientCompaniesTitle = nullptr;
    QLineEdit *EditFilterClientCompanies = nullptr;
    TDropDownEditButton *ButtonFilterClientCompanies = nullptr;
    QLabel *LabelFilterClientPeoplesTitle = nullptr;
    QLineEdit *EditFilterClientPeoples = nullptr;
    TDropDownEditButton *ButtonFilterClientPeoples = nullptr;
    QWidget *LayoutFilterSort = nullptr;
    QCheckBox *CheckBoxIsSortByFinished = nullptr;
    QLabel *LabelIsSortByFinished = nullptr;
    QCheckBox *CheckBoxIsSortByPlan = nullptr;
    QLabel *LabelIsSortByPlan = nullptr;
    QWidget *LayoutFilterExtended = nullptr;
    QCheckBox *CheckBoxIsExtendedHide = nullptr;
    QLabel *LabelIsExtendedHide = nullptr;
    // Opens the row of the chips.
    QWidget *LayoutFilterSplitter1 = nullptr;
    QFrame *PanelFilterContractor = nullptr;
    QLabel *LabelFilterContractor = nullptr;
    QToolButton *ButtonFilterContractorClose = nullptr;
    QFrame *PanelFilterFinanceIndicator = nullptr;
    QLabel *LabelFilterFinanceIndicator = nullptr;
    QToolButton *ButtonFilterFinanceIndicatorClose = nullptr;
    QFrame *PanelFilterUser = nullptr;
    QLabel *LabelFilterUser = nullptr;
    QToolButton *ButtonFilterUserClose = nullptr;
    QFrame *PanelFilterReportHash = nullptr;
    QLabel *LabelFilterReportHash = nullptr;
    QToolButton *ButtonFilterReportHashClose = nullptr;

    // ---- the filter state ----
    // "started", "finished"; empty counts as "started".
    QString FilterMode() const { return FFilterMode; }
    void SetFilterMode(const QString &AValue);
    // 0: no date.
    TDate FilterStarted() const { return FFilterStarted; }
    void SetFilterStarted(TDate AValue);
    TDate FilterFinished() const { return FFilterFinished; }
    void SetFilterFinished(TDate AValue);
    // One id in decimal, several joined by ",", or empty for all.
    QString FilterStructures() const { return FFilterStructures; }
    void SetFilterStructures(const QString &AValue);
    QString FilterCompanies() const { return FFilterCompanies; }
    void SetFilterCompanies(const QString &AValue);
    QString FilterClientCompanies() const { return FFilterClientCompanies; }
    void SetFilterClientCompanies(const QString &AValue);
    QString FilterClientPeoples() const { return FFilterClientPeoples; }
    void SetFilterClientPeoples(const QString &AValue);
    // Status codes joined by ","; empty: every status. The setter refreshes the "status" header edit.
    QString FilterStatuses() const { return FFilterStatuses; }
    void SetFilterStatuses(const QString &AValue);
    bool IsSortByFinished() const;
    void SetIsSortByFinished(bool AValue);
    bool IsSortByPlan() const;
    void SetIsSortByPlan(bool AValue);
    // Ticked when made: one row per project, actual figures only.
    bool IsExtendedHide() const;
    void SetIsExtendedHide(bool AValue);

    // ---- what other screens hand in (each setter copies, never keeps the caller's object) ----
    const TClientCompany &ClientCompany() const { return *FClientCompany; }
    // Seeds the client-company filter (an id below 0 empties it) and empties the contact person.
    void SetClientCompany(const TClientCompany *AValue);
    const TClientPeople &ClientPeople() const { return *FClientPeople; }
    // Seeds the contact-person filter and empties the client company.
    void SetClientPeople(const TClientPeople *AValue);
    const TContractor &Contractor() const { return *FContractor; }
    void SetContractor(const TContractor *AValue);
    bool FilterByContractor() const { return FFilterByContractor; }
    void SetFilterByContractor(bool AValue);
    const TReportFinanceIndicator &FinanceIndicator() const { return *FFinanceIndicator; }
    void SetFinanceIndicator(const TReportFinanceIndicator *AValue);
    bool FilterByFinanceIndicator() const { return FFilterByFinanceIndicator; }
    // On: also sets our structure and legal entity from the indicator.
    void SetFilterByFinanceIndicator(bool AValue);
    // Set both before FilterByReportHash.
    QString ReportHash() const { return FReportHash; }
    void SetReportHash(const QString &AValue) { FReportHash = AValue; }
    QString ReportTitle() const { return FReportTitle; }
    void SetReportTitle(const QString &AValue) { FReportTitle = AValue; }
    bool FilterByReportHash() const { return FFilterByReportHash; }
    void SetFilterByReportHash(bool AValue);
    const TUser &User() const { return *FUser; }
    void SetUser(const TUser *AValue);
    TFilterProjectsByUser FilterByUser() const { return FFilterByUser; }
    void SetFilterByUser(TFilterProjectsByUser AValue);

    // ---- what the screen calls ----
    // The state into the list query: mode, period, ids, sort boxes, the one
    // chip filter on and, while the "status" column shows, the statuses. The
    // tenant, paging, header texts and column sort are the screen's.
    void CopyTo(TFilterProjects &AFilter) const;
    // The filters back to a new screen's: by start date, no start, today as
    // the end, every id filter and status empty, no chip. The sort boxes, the
    // hide box and the handed-in client company and person objects stay.
    // The screen's ClearFilters calls it before the grid base's.
    void Clear();
    // Labels, captions and the status header in the current language.
    void ApplyTexts();
    // Fits the groups to their texts (unless AIsKeepSizes) and re-flows the
    // bar to its width; its height follows and LayoutChanged tells the screen.
    void UpdateFilterButtons(bool AIsKeepSizes);
    // The height the bar needs at AWidth.
    int HeightAt(int AWidth) const;
    // The drop-down buttons, check boxes and close buttons on or off together.
    void SetClicksEnabled(bool AValue);

    // ---- handlers ----
    void ButtonFilterModeClick();
    void ButtonFilterStartedClick();
    void ButtonFilterFinishedClick();
    void ButtonFilterStructuresClick();
    void ButtonFilterCompaniesClick();
    void ButtonFilterClientCompaniesClick();
    void ButtonFilterClientPeoplesClick();
    void CheckBoxSortChange();
    void CheckBoxIsExtendedHideChange();
    void ButtonFilterContractorCloseClick();
    void ButtonFilterFinanceIndicatorCloseClick();
    void ButtonFilterReportHashCloseClick();
    void ButtonFilterUserCloseClick();
    // The drop-down of the grid's "status" header: the status choice.
    void GridColumnHeaderStatusesClick();

Q_SIGNALS:
    // A filter changed: the screen asks for the list again on its next tick,
    // from page 1 when AIsFirstPage.
    void FilterChanged(bool AIsFirstPage);
    // The hide box changed: the screen retitles its figure columns and refills the grid.
    void ExtendedHideChanged(bool AIsHidden);
    // The bar's height may have changed: the screen lays its header out again.
    void LayoutChanged();

protected:
    // A click on a check box's caption works the box.
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;
    // A new width may wrap the groups differently.
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    void ApplyClientCompany();
    void ApplyClientPeople();
    void ApplyContractor();
    void ApplyFinanceIndicator();
    void ApplyReportHash();
    void ApplyUser();
    // Switches the chip filters other than AKeep off.
    void SwitchOtherChipsOff(const QFrame *AKeep);
    // The frame of every dialog handler: errors and focus reset, AChoose run,
    // a failure logged under AHandler; true when AChoose changed something.
    bool FilterClick(const char *AHandler, const std::function<bool()> &AChoose);
    bool ChooseDate(bool AIsStarted);
    void FitGroups();
    QString Text(const char *AKey) const;
    std::int64_t WorkingClientSystemId() const;

    TViewBaseGrid &FView;
    std::function<std::int64_t()> FClientSystemSource;
    QString FFilterMode;
    TDate FFilterStarted = 0;
    TDate FFilterFinished = 0;
    QString FFilterStructures;
    QString FFilterCompanies;
    QString FFilterClientCompanies;
    QString FFilterClientPeoples;
    QString FFilterStatuses;
    std::unique_ptr<TClientCompany> FClientCompany;
    std::unique_ptr<TClientPeople> FClientPeople;
    std::unique_ptr<TContractor> FContractor;
    bool FFilterByContractor = false;
    std::unique_ptr<TReportFinanceIndicator> FFinanceIndicator;
    bool FFilterByFinanceIndicator = false;
    QString FReportHash;
    QString FReportTitle;
    bool FFilterByReportHash = false;
    std::unique_ptr<TUser> FUser;
    TFilterProjectsByUser FFilterByUser = TFilterProjectsByUser::None;
};
