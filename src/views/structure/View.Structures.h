#pragma once
// The structures screen ("КОМПАНИИ"): the tenant's structures, hidden ones
// included, page by page, searched and sorted by name. With both the
// data-access and the view level of the "structures" right the user adds a
// structure (created hidden and nameless; its name cell opens at once),
// renames it in its cell, switches its visibility and deletes it; without
// them the names are read-only, the visibility boxes disabled and the delete
// column and "+" gone. An administrator of the service with the right also
// chooses the tenant, which becomes the working tenant of the whole client.
//
// Every rename and visibility change is sent at once with a status object of
// its own, so each failure is reported even when changes overlap; the cell
// keeps what the user left in it.
#include "controllers/structure/Controller.Structure.h"
#include "views/base/grid/View.Base.Grid.Of.h"

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class TDropDownEditButton;
struct TStatusOutcome;

class TViewStructures : public TViewGridOf<TStructureEntityOldV2>
{
    CORVANTA_VIEW_CLASS(TViewStructures)

public:
    // Wait states of the screen's own steps (0: idle, the list and the edits polled).
    enum : std::uint16_t { WaitRole = 1, WaitClientSystems = 2, WaitAdd = 3, WaitDelete = 4 };

    explicit TViewStructures(TBroker *ABroker);

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("structures"); }
    static QString TranslateTitleItem() { return QStringLiteral("structures_title"); }

    // ---- components ----
    QLabel *LabelHeaderTitle = nullptr;
    QPushButton *ButtonAdd = nullptr;
    // The tenant chooser: hidden unless an administrator of the service edits.
    QWidget *LayoutClientSystem = nullptr;
    QLabel *LabelClientSystem = nullptr;
    QLineEdit *EditClientSystem = nullptr;
    TDropDownEditButton *ButtonClientSystem = nullptr;

    // Both levels of the "structures" right.
    bool IsStructuresEditable() const;
    // The tenant of every request: the chosen one while the chooser shows,
    // else the signed-in user's working tenant; -1 without a broker.
    std::int64_t GetClientSystemId() const;
    // The structure last touched by a check box or a delete button; null when none.
    const TStructure *SelectedStructure() const;

    // ---- what the user does ----
    void ButtonAddClick();
    void ButtonClientSystemClick();
    void GridCellEdited(int ACol, int ARow, const QString &AText);
    void GridCheckBoxChange(int ACol, int ARow, bool AChecked);
    void GridButtonDeleteClick(int ACol, int ARow);

    // ---- from the bases ----
    QString BookmarkTitle() const override;
    void ApplyScreenOptions() override;
    void BeforeSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void FillGrid(bool AIsBeginUpdate) override;
    // The visibility boxes take clicks only with the right.
    bool IsGridCellEnabled(int ACol, int ARow) const override;
    void InitializeView() override;
    using TViewGridOf::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ScreenTasks(RViewBase &ANewView) override;
    // Nothing until the role has come: it decides what the rows offer.
    void StartDataRetrieve() override;

protected:
    TFilterStructures BuildFilter() const override;
    void ApplySort(TFilterStructures &AFilter, const QString &AKey, bool AIsAsc) const override;
    void ApplyAuthRoleToComponents() override;
    QString ListErrorText() const override;

private:
    void AfterAuthRole();
    // The end of an add or a delete: back to idle, a failure shown; true on success.
    bool EndWait(const TStatusOutcome &AOutcome);
    void WaitClientSystemsRetrieve();
    void WaitStructureAdd();
    void WaitStructureDelete();
    void WaitStructureUpdates();
    void SendStructureUpdate(const TStructure &AStructure);
    void SetClientSystemChooser(bool AIsVisible);
    // The row's record on the page; null outside it.
    TStructure *RowStructure(int ARow);

    std::shared_ptr<TStatusStructureOldV2> FStatusStructureAdd;
    std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FStatusStructureDelete;
    // One per change still running.
    std::vector<std::shared_ptr<TStatusStructureOldV2>> FStatusStructureUpdates;
    std::int64_t FSelectedClientSystemId = -1;
    std::int64_t FSelectedStructureId = -1;
    bool FIsRoleTaken = false;
    bool FIsEditable = false;
    bool FIsClientSystemChooser = false;
};
