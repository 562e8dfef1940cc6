#pragma once
// TViewBaseGridTenant: the list screens of a tenant's small registers
// (departments, own companies). Their title row holds the screen title, "+"
// and, for a service administrator, the tenant chooser; below it the
// "clear filters" button. Switching to the screen loads the role first (the
// gates decide "+", the editable cells, the delete column and the export),
// then, for a service administrator, the tenants; only then the first page.
// Columns every such screen has: "select" (row marks with the "select all"
// and "unselect all" header buttons, hidden at first, never exported),
// "title", "visible" (exported as the "checkbox_on" / "checkbox_off" text)
// and "delete" (shown only when the delete gate is open, also against the
// column chooser). Choosing another tenant also makes it the tenant the whole
// client works in. The record side (add, edits, delete, export) is
// TViewGridTenantOf<TDecl> (View.Base.Grid.Tenant.Of.h).
#include "views/base/grid/View.Base.Grid.Bound.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class TDropDownEditButton;
class TRoleRight;

class TViewBaseGridTenant : public TViewBaseGridBound
{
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

    static const QString SelectColumn;
    static const QString TitleColumn;
    static const QString VisibleColumn;
    static const QString DeleteColumn;

    explicit TViewBaseGridTenant(TBroker *ABroker);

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

    // ---- handlers ----
    void ButtonClientSystemClick();
    // A tenant confirmed in the tenant picker: the screen lists its records
    // from page 1, and the signed-in user works in it from now on.
    void ClientSystemChosen(std::int64_t AId, const QString &ATitle);
    void ButtonClearFiltersClick();
    void GridColumnHeaderSelectAllClick(bool AIsChecked);

    // The tenant of new records and of the list: the chosen one where the
    // chooser is shown, else the signed-in user's.
    std::int64_t WorkingClientSystemId() const;

    // ---- from the bases ----
    void ApplyScreenOptions() override;
    void BeforeSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void InitializeView() override;
    using TViewBaseGridBound::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ScreenTasks(RViewBase &ANewView) override;
    void StartDataRetrieve() override;
    void RegisterGridColumns() override;
    // A window too narrow for the title, "+" and the tenant box moves the box
    // down to the filter row.
    void ResizeHeader() override;
    void UpdateButtonExportToExcel() override;
    void RetrieveExportToExcelModes(bool &AIsAll, bool &AIsSelectedOnly) override;

protected:
    // ---- what a screen of the family states ----
    // The screen's title ("ОТДЕЛЫ") and its role-right section.
    virtual QString ScreenTitleText() const = 0;
    virtual QString RightSection() const = 0;
    // "+", the title cells and the visibility check boxes. Default: a
    // service administrator, or the section granted at all.
    virtual bool IsEditGranted() const;
    // The delete column. Default: a service administrator, or the section's
    // admin level where the role editor offers it.
    virtual bool IsDeleteGranted() const;
    // The export button; default: the delete gate.
    virtual bool IsExportGranted() const { return IsDeleteGranted(); }
    // The tenant chooser, once the role came. Default: a service administrator.
    virtual bool IsTenantChoiceGranted() const { return IsUserAdmin(); }
    // After a delete the service confirmed: true (default) reloads the page
    // whatever the answer; false takes the record off the page shown, and a
    // failed delete leaves the page as it was.
    virtual bool IsReloadedAfterDelete() const { return true; }
    // The screen's operation tags ("#department_add") and their messages, looked for in this order.
    virtual std::vector<std::pair<QString, QString>> ErrorTexts() const { return {}; }
    // The question a delete asks.
    virtual QString DeleteQuestion() const = 0;
    // The message after a delete the service confirmed; none when empty.
    virtual QString DeletedText() const { return {}; }
    // The role has been read and "+", the delete column and the export follow
    // it: a screen lays out what else depends on it (columns, captions).
    virtual void RoleApplied() {}
    // The quick-add of the main menu, once the role (and the tenants) came:
    // true when the screen took it, and then no page is loaded.
    virtual bool AddAfterSwitch() { return false; }

    // ---- the record side (TViewGridTenantOf) ----
    virtual void WaitIdleTasks() {}
    virtual void WaitAddTask() {}
    virtual void WaitDeleteTask() {}
    virtual void WaitExportTask() {}
    // Empties the page on screen and the grid.
    virtual void ClearPage() {}
    // Starts the delete of the record the user asked to delete; false when
    // it is no longer on the page.
    virtual bool StartDeleteTask() { return false; }
    // Takes the record of the last delete off the page and the grid.
    virtual void RemoveDeletedRecord() {}

    // The next tick, with nothing awaited, switches to AView (a card, a
    // document of the row clicked); null asks for nothing.
    void RequestView(RViewBase AView) { FRequestedView = AView; }
    // A delete button: the question, then the delete; the screen waits for it.
    void DeleteSelectedRecord();
    // One look at the running delete: once it ended, its message, then the
    // page reloaded whatever the answer (or the record taken off it).
    void DeleteEnded(const TStatusOutcome &AOutcome);
    // A failed page shows nothing (not the rows of another filter) and no
    // pages bar; a reload after a delete ends the wait.
    void ListRetrieveEnded(const TStatusOutcome &AOutcome) override;

    // The section's right in the role in force; null without one.
    const TRoleRight *SectionRight() const;
    bool IsUserAdmin() const;
    // False from the switch to the screen until the role (and the tenants) arrived.
    bool IsReady() const { return FIsReady; }
    // Asks the delete question behind the shadow: true for Yes.
    bool ConfirmDelete();
    // A text of the shared groups, with its default where no table is loaded.
    static QString SharedText(const char *AKey, const char *ADefault);
    // The column of the row marks, when shown; -1 otherwise.
    int SelectColumnOrder() const { return GetColumnOrder(SelectColumn); }

private:
    void RoleArrived();
    void WaitClientSystemsRetrieve();
    void UpdateColumnDelete();

    bool FIsReady = false;
    RViewBase FRequestedView = nullptr;
};
