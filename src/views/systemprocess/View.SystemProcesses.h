#pragma once
// The system processes screen ("СИСТЕМНЫЕ ПРОЦЕССЫ"): a page of the tenant's
// processes with their name, description, comment and status, searched and
// sorted by name. The configuration button of a row opens the process card
// with that process. Nothing is added or deleted here; the export needs the
// admin level of "process" (or a service administrator). An administrator
// also chooses the tenant, which becomes the working tenant of the whole
// client. The family's behaviour is the tenant register base's.
#include "controllers/systemprocess/Controller.SystemProcess.h"
#include "views/base/grid/View.Base.Grid.Tenant.Of.h"

#include <cstdint>

class TViewSystemProcesses : public TViewGridTenantOf<TSystemProcessEntity>
{
    CORVANTA_VIEW_CLASS(TViewSystemProcesses)

public:
    // The card opens at the next tick (past the base's own wait states).
    enum : std::uint16_t { WaitOpenCard = 7 };
    static const QString ConfigColumn;
    static const QString StatusColumn;

    explicit TViewSystemProcesses(TBroker *ABroker);

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("system_processes"); }
    static QString TranslateTitleItem() { return QStringLiteral("system_processes_title"); }
    // The card the configuration button opens, as registered by its area.
    static RViewBase CardClass();

    // The process the card opens with (the page's own record); null for none.
    const TSystemProcess *SelectedSystemProcess() const { return SelectedItem(); }

    // ---- from the bases ----
    QString BookmarkTitle() const override;
    void ApplyScreenOptions() override;
    void ScreenTasks(RViewBase &ANewView) override;
    void RegisterGridColumns() override;
    void InitializeGridCellLayout(int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState AState) override;

protected:
    void ApplySort(TFilterSystemProcesses &AFilter, const QString &AKey, bool AIsAsc) const override;
    QString ListErrorText() const override;
    QString ScreenTitleText() const override;
    QString RightSection() const override { return QStringLiteral("process"); }
    bool IsEditGranted() const override { return false; }
    bool IsDeleteGranted() const override { return false; }
    bool IsExportGranted() const override;
    std::vector<std::pair<QString, QString>> ErrorTexts() const override;
    QString DeleteQuestion() const override { return {}; }
    QString ExportText(const QString &ACode, const TSystemProcess &AProcess) const override;
    void StartAdd() override {}
    void CellButtonClicked(int ACol, int ARow) override;
    QString UpdateTag() const override { return QStringLiteral("#error_process_update#"); }
    QString AddTag() const override { return QStringLiteral("#error_process_add#"); }
    QString DeleteTag() const override { return QStringLiteral("#error_process_delete#"); }
    QString ExportTag() const override { return QStringLiteral("#error_export_processes_retrieve#"); }
};
