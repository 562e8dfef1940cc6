#pragma once
// The departments screen ("ОТДЕЛЫ"): one page of a tenant's departments with
// a row-selection column, the title (edited in place), the visibility check
// box and a delete button. "+" adds a department and opens its title for
// typing; every title or visibility edit goes to the service at once; a
// delete asks first and then reloads the page. The signed-in user's role
// decides: the right "departments" granted (or a service administrator)
// shows "+" and opens titles and check boxes; its admin level (or a service
// administrator) shows the delete column and the export. A service
// administrator also chooses the tenant in the title row, which becomes the
// tenant the whole client works in.
#include "controllers/department/Controller.Department.h"
#include "views/base/grid/View.Base.Grid.Of.h"

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class TDropDownEditButton;

class TViewDepartments : public TViewGridOf<TDepartmentEntity>
{
    CORVANTA_VIEW_CLASS(TViewDepartments)

public:
    // What the screen waits for (0: nothing; the page and the edits are polled quietly).
    enum TWait : std::uint16_t {
        WaitNone = 0,
        WaitRole = 1,
        WaitClientSystems = 2,
        WaitExport = 3,
        WaitAdd = 4,
        WaitDelete = 5,
        WaitReload = 6
    };

    explicit TViewDepartments(TBroker *ABroker);

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("departments"); }
    static QString TranslateTitleItem() { return QStringLiteral("departments_title"); }

    // ---- components ----
    QWidget *LayoutHeaderTitle = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    QPushButton *ButtonAdd = nullptr;
    QWidget *LayoutClientSystem = nullptr;
    QLabel *LabelClientSystemTitle = nullptr;
    QLineEdit *EditClientSystem = nullptr;
    TDropDownEditButton *ButtonClientSystem = nullptr;
    QWidget *LayoutClearFilters = nullptr;
    QPushButton *ButtonClearFilters = nullptr;

    // The department of the last clicked row; -1 for none.
    std::int64_t SelectedDepartmentId() const { return FSelectedDepartmentId; }
    void SetSelectedDepartmentId(std::int64_t AValue) { FSelectedDepartmentId = AValue; }
    // That department on the page shown; null when it is not there.
    const TDepartment *SelectedDepartment() const;

    // ---- handlers ----
    void ButtonAddClick();
    void ButtonClientSystemClick();
    // A tenant confirmed in the tenant picker: the screen lists its
    // departments from page 1, and the signed-in user works in it from now on.
    void ClientSystemChosen(std::int64_t AId, const QString &ATitle);
    void ButtonClearFiltersClick();
    void GridColumnHeaderSelectAllClick(bool AIsChecked);
    bool GridEntitiesGetCellReadOnly(int ACol, int ARow) const;
    void GridEntitiesCellEditDone(int ACol, int ARow, const QString &AText);
    void GridEntitiesCellCheckBoxClick(int ACol, int ARow, bool AIsChecked);
    void GridEntitiesCellButtonClick(int ACol, int ARow);

    // ---- from the bases ----
    void ApplyDefaultValues() override;
    void ApplyScreenOptions() override;
    void BeforeSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void InitializeView() override;
    using TViewGridOf::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ScreenTasks(RViewBase &ANewView) override;
    void StartDataRetrieve() override;
    void RegisterGridColumns() override;
    void FillGrid(bool AIsBeginUpdate) override;
    bool IsGridCellEnabled(int ACol, int ARow) const override;
    void UpdateButtonExportToExcel() override;
    void RetrieveExportToExcelModes(bool &AIsAll, bool &AIsSelectedOnly) override;
    // Every department of the tenant (fetched first), or the marked rows: the
    // title, and the visibility as the "checkbox_on" / "checkbox_off" text.
    void ExportDataToExcel(TSpreadsheet &AXls, int AStartRow, bool AIsSelectedOnly) override;
    void StartExportAllToExcel() override;

protected:
    void ApplySort(TFilterDepartments &AFilter, const QString &AKey, bool AIsAsc) const override;
    TFilterDepartments BuildFilter() const override;
    TStatusOutcome WaitListRetrieve() override;
    QString ListErrorText() const override;

private:
    // The granted gate: "+", editable titles, clickable visibility.
    bool IsGranted() const;
    // The admin gate: the delete column and the export.
    bool IsAdminGranted() const;
    // The tenant of new departments and of the list.
    std::int64_t WorkingClientSystemId() const;
    void RoleArrived();
    void WaitClientSystemsRetrieve();
    void WaitDepartmentAdd();
    void WaitDepartmentUpdate();
    void WaitDepartmentDelete();
    void WaitExportDepartmentsRetrieve();
    void UpdateColumnDelete();
    void StartDepartmentUpdate(const TDepartment &ADepartment, const char *AMask);
    // The page's department of grid row ARow; null outside the data rows.
    TDepartment *DepartmentAt(int ARow);

    std::int64_t FSelectedDepartmentId = -1;
    // False from the switch to the screen until the role (and the tenants) arrived.
    bool FIsReady = false;
    std::shared_ptr<TBrokerTaskStatus<TDepartment>> FStatusDepartmentAdd;
    std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FStatusDepartmentDelete;
    std::shared_ptr<TBrokerTaskStatus<TDepartments>> FStatusExportDepartmentsRetrieve;
    // The whole list while an export of all rows is written.
    TDepartments FExportDepartments;
    // One per edit sent, so that no failure goes unseen.
    std::vector<std::shared_ptr<TBrokerTaskStatus<TDepartment>>> FStatusDepartmentUpdates;
};
