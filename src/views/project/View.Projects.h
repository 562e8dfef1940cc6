#pragma once
// The projects list ("ПРОЕКТЫ"): one page of the tenant's projects with the
// filter bar above the grid, header filters and sort, a bold totals row
// under the page and a spreadsheet export. A project takes one grid row
// while the "hide finish date and plan figures" box is ticked, else two: the
// upper row holds the plan figures and every single-valued cell merged over
// both rows, the lower one the actual figures and the finish date. The role
// decides: the "projects" section granted at all shows the export, its
// admin level (or a service administrator) the delete column; a service
// administrator also gets the tenant box. A row's detail button reads the
// whole project and opens its card; its delete button asks, deletes and
// lists the page again under the wait overlay.
#include "controllers/Controller.Broker.h"
#include "filters/Filter.Projects.h"
#include "models/projects/Model.Project.h"
#include "views/base/grid/View.Base.Grid.Of.h"
#include "views/base/grid/View.Base.Grid.Tenant.h"

#include <cstdint>
#include <memory>

class TClientCompany;
class TClientPeople;
class TContractor;
class TReportFinanceIndicator;
class TUser;
class TViewProjectsFilters;

// The list of the screen: the projects' own list task.
struct TProjectsListDecl
{
    using TEntity = TProject;
    using TList = TProjects;
    using TFilter = TFilterProjects;
    static void StartList(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TProjects>> &AStatus,
                          const TFilterProjects *AFilter);
};

class TViewProjects : public TViewGridOf<TProjectsListDecl, TViewBaseGridTenant>
{
    CORVANTA_VIEW_CLASS(TViewProjects)

public:
    // Past the tenant base's own wait states: the project read for its card.
    enum : std::uint16_t { WaitProject = 7 };

    explicit TViewProjects(TBroker *ABroker);
    ~TViewProjects() override;

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("projects"); }
    static QString TranslateTitleItem() { return QStringLiteral("projects_title"); }
    static QString TranslateVideoItem() { return QStringLiteral("projects_video"); }

    // ---- components ----
    // The filter bar between the title row and the grid.
    QWidget *LayoutFilters = nullptr;
    TViewProjectsFilters *Filters = nullptr;

    // ---- what other screens hand in (kept by the filter bar) ----
    const TClientCompany &ClientCompany() const;
    void SetClientCompany(const TClientCompany *AValue);
    const TClientPeople &ClientPeople() const;
    void SetClientPeople(const TClientPeople *AValue);
    const TContractor &Contractor() const;
    void SetContractor(const TContractor *AValue);
    bool FilterByContractor() const;
    void SetFilterByContractor(bool AValue);
    const TReportFinanceIndicator &FinanceIndicator() const;
    void SetFinanceIndicator(const TReportFinanceIndicator *AValue);
    bool FilterByFinanceIndicator() const;
    void SetFilterByFinanceIndicator(bool AValue);
    QString ReportHash() const;
    void SetReportHash(const QString &AValue);
    QString ReportTitle() const;
    void SetReportTitle(const QString &AValue);
    bool FilterByReportHash() const;
    void SetFilterByReportHash(bool AValue);
    const TUser &User() const;
    void SetUser(const TUser *AValue);
    TFilterProjectsByUser FilterByUser() const;
    void SetFilterByUser(TFilterProjectsByUser AValue);

    // ---- the row of the last row button ----
    std::int64_t SelectedProjectId() const { return FSelectedProjectId; }
    void SetSelectedProjectId(std::int64_t AValue) { FSelectedProjectId = AValue; }
    // That project on the page; null when it is not there. After its card
    // was asked for it holds the whole project read.
    const TProject *SelectedProject() const;

    // True: one grid row per project (finish date and plan figures hidden).
    bool IsExtendedHide() const;
    // The titles and the rows follow at once.
    void SetIsExtendedHide(bool AValue);

    // What a project's cells show.
    static QString StatusText(const TProject &AProject);
    static QString PercentText(double AValue);

    // ---- handlers ----
    // The row buttons of the page's item AIndex.
    void GridButtonDetailClick(int AIndex);
    void GridButtonDeleteClick(int AIndex);

    // ---- from the bases ----
    QString BookmarkTitle() const override;
    TJsonValue JsonConfig() const override;
    void SetJsonConfig(const TJsonValue *AValue) override;
    void ApplyScreenOptions() override;
    void BeforeSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void InitializeView() override;
    void RegisterGridColumns() override;
    void ClearFilters() override;
    void ClearGridColumnHeader(const QString &ACode) override;
    void ResizeHeader() override;
    void ScreenTasks(RViewBase &ANewView) override;
    void FillGrid(bool AIsBeginUpdate) override;
    bool IsGridCellEnabled(int ACol, int ARow) const override;
    void StartExportAllToExcel() override;
    void ExportDataToExcel(TSpreadsheet &AXls, int AStartRow, bool AIsSelectedOnly) override;

protected:
    TFilterProjects BuildFilter() const override;
    bool IsHiddenColumnFiltered() const override { return false; }
    TStatusOutcome WaitListRetrieve() override;
    QString ListErrorText() const override;
    QString ScreenTitleText() const override;
    QString RightSection() const override { return QStringLiteral("projects"); }
    bool IsEditGranted() const override { return false; }
    bool IsExportGranted() const override;
    std::vector<std::pair<QString, QString>> ErrorTexts() const override;
    QString DeleteQuestion() const override;
    QString DeletedText() const override;
    void ClearPage() override;
    bool StartDeleteTask() override;
    void WaitDeleteTask() override;
    void WaitExportTask() override;

private:
    // The project of item AIndex of the page; null for the totals row and beyond.
    const TProject *ProjectAtIndex(int AIndex) const;
    // Writes one item from grid row ARow on: a project, or the totals row.
    void FillGridRow(int ARow, const TProject &AProject, bool AIsTotals);
    void WaitProjectRetrieve(RViewBase &ANewView);
    // The column titles that follow the hide box.
    void UpdateColumnTitles();
    // The header as high as its rows shown.
    void FitHeader();
    // The hide box changed: titles and rows follow.
    void ExtendedHideApplied();

    std::int64_t FSelectedProjectId = -1;
    std::shared_ptr<TBrokerTaskStatus<TProjects>> FStatusExport;
    std::shared_ptr<TBrokerTaskStatus<TProject>> FStatusProjectRetrieve;
    std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FStatusProjectDelete;
    // The whole list (and its totals row) while an export of all rows is written.
    TProjects FExportList;
};
