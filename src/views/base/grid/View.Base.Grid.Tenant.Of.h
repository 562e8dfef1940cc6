#pragma once
// TViewGridTenantOf<TDecl>: the record side of a tenant register screen
// (View.Base.Grid.Tenant.h) on an engine declaration whose record has Id and
// ClientSystemId, and mostly Title and Visible (edited in place when it has them). "+" adds a record of the working tenant
// and opens its title for typing; a finished title edit (changed or not) and
// a visibility click are sent at once, each through a status object of its
// own, and the grid keeps what the user entered when one fails; a delete
// asks, then the page is reloaded whatever the answer; the export writes
// every record of the tenant (fetched first) or the marked rows. The record's
// screen states its texts, masks and export values:
//
//   class TViewDepartments : public TViewGridTenantOf<TDepartmentEntity>
//   {
//       QString AddMask() const override { return "#ClientSystemId#|#Title#|#Visible#"; }
//       ...
//   };
#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.Entity.h"
#include "core/Core.StatusWatch.h"
#include "platform/Platform.Grid.h"
#include "platform/Platform.Spreadsheet.h"
#include "views/base/grid/View.Base.Grid.Of.h"
#include "views/base/grid/View.Base.Grid.Tenant.h"

#include <QPushButton>

#include <cstdint>
#include <memory>
#include <vector>

template <class TDecl>
class TViewGridTenantOf : public TViewGridOf<TDecl, TViewBaseGridTenant>
{
    using TBase = TViewGridOf<TDecl, TViewBaseGridTenant>;

public:
    using typename TBase::TColumn;
    using TEntity = typename TDecl::TEntity;
    using TList = typename TDecl::TList;
    using TFilter = typename TDecl::TFilter;

    TViewGridTenantOf(TBroker *ABroker, std::initializer_list<TColumn> AColumns) : TBase(ABroker, AColumns)
    {
        TGrid *grid = this->GridEntities;
        QObject::connect(this->ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
        grid->SetOnGetCellReadOnly([this](int ACol, int ARow) { return GridEntitiesGetCellReadOnly(ACol, ARow); });
        QObject::connect(grid, &TGrid::CellEditDone, this, [this](int ACol, int ARow, const QString &AText) {
            GridEntitiesCellEditDone(ACol, ARow, AText);
        });
        QObject::connect(grid, &TGrid::CellEditTyping, this, [this](int ACol, int ARow, const QString &AText) {
            if (IsSentWhileTyping())
                GridEntitiesCellEditDone(ACol, ARow, AText);
        });
        QObject::connect(grid, &TGrid::CellCheckedChanged, this, [this](int ACol, int ARow, bool AIsChecked) {
            GridEntitiesCellCheckBoxClick(ACol, ARow, AIsChecked);
        });
        QObject::connect(grid, &TGrid::CellControlClicked, this,
                         [this](int ACol, int ARow) { GridEntitiesCellButtonClick(ACol, ARow); });
    }

    // The grid outlives this part of the screen and asks about its cells
    // while the bases tear down; the question needs the column table.
    ~TViewGridTenantOf() override { this->GridEntities->SetOnGetCellReadOnly({}); }

    // The record of the last clicked row; -1 for none.
    std::int64_t SelectedId() const { return FSelectedId; }
    void SetSelectedId(std::int64_t AValue) { FSelectedId = AValue; }
    // That record on the page shown; null when it is not there.
    const TEntity *SelectedItem() const
    {
        const int index = this->List().IndexOfById(FSelectedId, false);
        return index >= 0 ? &this->List().GetItem(index) : nullptr;
    }

    // ---- handlers ----
    void ButtonAddClick()
    {
        try {
            if (!this->Broker() || this->GetWaitState() != this->WaitNone)
                return;
            this->ResetErrors();
            this->ResetEditFocuses();
            FSelectedId = -1;
            StartAdd();
        } catch (const std::exception &e) {
            this->LogFailure(this->RetrieveClassNameTag() + QStringLiteral(".ButtonAddClick"), e);
        }
    }
    bool GridEntitiesGetCellReadOnly(int ACol, int ARow) const
    {
        return !(ARow >= TGrid::FixedRows && this->ButtonAdd->isVisibleTo(this) && !TypedCodeAt(ACol).isEmpty());
    }
    void GridEntitiesCellEditDone(int ACol, int ARow, const QString &AText)
    {
        try {
            TEntity *entity = EntityAt(ARow);
            const QString code = TypedCodeAt(ACol);
            if (!entity || code.isEmpty() || !this->Broker())
                return;
            // Sent key by key already: closing the editor sends nothing new.
            if (IsSentWhileTyping() && TypedValue(code, ARow) == AText)
                return;
            FSelectedId = entity->Id();
            if (const QString mask = ApplyTyped(code, *entity, AText); !mask.isEmpty())
                StartUpdate(*entity, mask);
        } catch (const std::exception &e) {
            this->LogFailure(this->RetrieveClassNameTag() + QStringLiteral(".GridEntitiesCellEditDone"), e);
        }
    }
    void GridEntitiesCellCheckBoxClick(int ACol, int ARow, bool AIsChecked)
    {
        try {
            TEntity *entity = EntityAt(ARow);
            if (!entity)
                return;
            this->GridEntities->SelectRow(ARow);
            FSelectedId = entity->Id();
            if (ACol != this->GetColumnOrder(this->VisibleColumn) || !this->IsEditGranted() || !this->Broker())
                return;
            if constexpr (requires { entity->SetVisible(AIsChecked); }) {
                entity->SetVisible(AIsChecked);
                StartUpdate(*entity, VisibleMask());
            }
        } catch (const std::exception &e) {
            this->LogFailure(this->RetrieveClassNameTag() + QStringLiteral(".GridEntitiesCellCheckBoxClick"), e);
        }
    }
    void GridEntitiesCellButtonClick(int ACol, int ARow)
    {
        try {
            const TEntity *entity = EntityAt(ARow);
            if (!entity || this->GridEntities->CellKind(ACol, ARow) != TGridCellKind::Button)
                return;
            this->GridEntities->SelectRow(ARow);
            FSelectedId = entity->Id();
            if (ACol == this->GetColumnOrder(this->DeleteColumn))
                this->DeleteSelectedRecord();
            else
                CellButtonClicked(ACol, ARow);
        } catch (const std::exception &e) {
            this->LogFailure(this->RetrieveClassNameTag() + QStringLiteral(".GridEntitiesCellButtonClick"), e);
        }
    }

    // ---- from the bases ----
    void ApplyDefaultValues() override
    {
        TBase::ApplyDefaultValues();
        FSelectedId = -1;
        ClearPage();
    }
    void FillGrid(bool AIsBeginUpdate) override
    {
        if (AIsBeginUpdate)
            this->GridEntities->BeginUpdate();
        TBase::FillGrid(false);
        try {
            if (const int col = this->GetColumnOrder(this->DeleteColumn); col >= 0)
                for (int row = TGrid::FixedRows; row < this->GridEntities->RowCount(); ++row) {
                    this->GridEntities->AddButton(col, row, QStringLiteral("✕"));
                    this->GridEntities->SetCellControlEnabled(col, row, IsGridCellEnabled(col, row));
                }
        } catch (const std::exception &e) {
            this->LogGridFailure(QStringLiteral("FillGrid"), e);
        }
        if (AIsBeginUpdate)
            this->GridEntities->EndUpdate();
    }
    bool IsGridCellEnabled(int ACol, int ARow) const override
    {
        Q_UNUSED(ARow)
        if (ACol == this->GetColumnOrder(this->VisibleColumn))
            return this->IsEditGranted();
        return true;
    }
    void StartExportAllToExcel() override
    {
        try {
            if (!this->IsReady() || !this->Broker() || this->GetWaitState() != this->WaitNone)
                return;
            TFilter filter = ExportFilter();
            FStatusExport = std::make_shared<TBrokerTaskStatus<TList>>();
            StartEntitiesRetrieve<TDecl>(this->Broker(), FStatusExport, &filter);
            this->SetWaitState(this->WaitExport);
            this->UpdateWait();
        } catch (const std::exception &e) {
            this->LogFailure(this->RetrieveClassNameTag() + QStringLiteral(".StartExportAllToExcel"), e);
        }
    }
    // Every record of the tenant (fetched first), or the marked rows, one
    // sheet row each, in the shown exported columns (ExportText).
    void ExportDataToExcel(TSpreadsheet &AXls, int AStartRow, bool AIsSelectedOnly) override
    {
        try {
            std::vector<const TEntity *> entities;
            if (AIsSelectedOnly) {
                const int select = this->SelectColumnOrder();
                for (int row = TGrid::FixedRows; row < this->GridEntities->RowCount(); ++row)
                    if (select < 0 || this->GridEntities->CellKind(select, row) != TGridCellKind::CheckBox
                        || this->GridEntities->IsCellChecked(select, row))
                        if (const TEntity *entity = this->ItemAt(row - TGrid::FixedRows))
                            entities.push_back(entity);
            } else {
                for (const TEntity *entity : FExportList.ToArray())
                    entities.push_back(entity);
            }
            int sheetRow = AStartRow;
            for (const TEntity *entity : entities) {
                int c = 0;
                for (const TGridColumn *column : this->Columns()->ToArray()) {
                    if (!this->IsColumnVisible(column) || !column->IsExportToExcel())
                        continue;
                    this->ExportCellToExcel(AXls, TValueType::vaString, ExportText(column->Code(), *entity),
                                            Qt::AlignLeft, false, false, c++, sheetRow, 1, 1, true, true, true, true,
                                            true);
                }
                ++sheetRow;
            }
        } catch (const std::exception &e) {
            this->LogGridFailure(QStringLiteral("ExportDataToExcel"), e);
        }
    }

protected:
    // ---- what the record's screen states ----
    // "+": a record of the working tenant is added at once and its title
    // opened for typing; a screen whose records are made in a card opens it here.
    virtual void StartAdd()
    {
        TEntity entity;
        // A record of no tenant of its own (a process) is never added here.
        if constexpr (requires { entity.SetClientSystemId(std::int64_t{}); })
            entity.SetClientSystemId(this->WorkingClientSystemId());
        PrepareNew(entity);
        FStatusAdd = std::make_shared<TBrokerTaskStatus<TEntity>>();
        StartEntityAdd<TDecl>(this->Broker(), FStatusAdd, &entity, AddMask());
        this->SetWaitState(this->WaitAdd);
        this->UpdateWait();
    }
    // A new record beyond its tenant (a flag, a default).
    virtual void PrepareNew(TEntity &AEntity) const { Q_UNUSED(AEntity) }
    virtual QString AddMask() const { return {}; }
    virtual QString TitleMask() const { return {}; }
    virtual QString VisibleMask() const { return {}; }
    // The columns typed into in place (the title; a screen adds a rate, a code).
    virtual bool IsTypedColumn(const QString &ACode) const { return ACode == this->TitleColumn; }
    // A finished edit of such a column: the record takes the text, and the
    // answer is the mask the update sends (empty: nothing is sent).
    virtual QString ApplyTyped(const QString &ACode, TEntity &AEntity, const QString &AText) const
    {
        if constexpr (requires { AEntity.SetTitle(AText); }) {
            if (ACode == this->TitleColumn) {
                AEntity.SetTitle(AText);
                return TitleMask();
            }
        }
        return {};
    }
    // The text of an exported column: the title, and the visibility as
    // "checkbox_on" / "checkbox_off"; empty for other columns.
    virtual QString ExportText(const QString &ACode, const TEntity &AEntity) const
    {
        if constexpr (requires { AEntity.Title(); })
            if (ACode == this->TitleColumn)
                return AEntity.Title();
        if constexpr (requires { AEntity.Visible(); })
            if (ACode == this->VisibleColumn)
                return AEntity.Visible() ? this->SharedText("checkbox_on", "Да") : this->SharedText("checkbox_off", "Нет");
        return {};
    }
    // True: a typed column is sent at every change while its editor is open
    // (one update a key), not once when it closes.
    virtual bool IsSentWhileTyping() const { return false; }
    // True: a delete first asks the service whether the record is still used
    // (the check's failure under CheckTag, a record in use under InUseTag) and
    // deletes only a record that is not.
    virtual bool IsUseChecked() const { return false; }
    virtual QString CheckTag() const { return QStringLiteral("#check#"); }
    virtual QString InUseTag() const { return QStringLiteral("#in_use#"); }
    // A record the service added, appended to the page and shown: what else follows.
    virtual void RecordAdded(const TEntity &AEntity) { Q_UNUSED(AEntity) }
    // A button of another column clicked in a data row (its row selected).
    virtual void CellButtonClicked(int ACol, int ARow) { Q_UNUSED(ACol) Q_UNUSED(ARow) }
    // The filter of the export of every record: the screen's, unpaged.
    virtual TFilter ExportFilter() const
    {
        TFilter filter = BuildFilter();
        filter.SetIsPages(false);
        return filter;
    }

    TFilter BuildFilter() const override
    {
        TFilter filter = TBase::BuildFilter();
        // A list of no tenant (the program's own records) names none.
        if constexpr (requires { filter.SetClientSystemId(std::int64_t{}); })
            filter.SetClientSystemId(this->WorkingClientSystemId());
        if (this->SortKey().isEmpty()) {
            if constexpr (requires { filter.SetIsSortByTitle(false); })
                filter.SetIsSortByTitle(false);
            filter.SetIsSortAsc(true);
        }
        return filter;
    }
    void ClearPage() override
    {
        this->ClearGrid(true);
        this->MutableList().Clear();
    }

    // The page's record of grid row ARow; null outside the data rows.
    TEntity *EntityAt(int ARow)
    {
        const int index = ARow - TGrid::FixedRows;
        return index >= 0 && index < this->List().Count() ? &this->MutableList().GetItem(index) : nullptr;
    }
    // Sends an edit of ARecord at once; WaitIdleTasks shows a failure.
    void StartUpdate(const TEntity &AEntity, const QString &AMask)
    {
        auto status = std::make_shared<TBrokerTaskStatus<TEntity>>();
        StartEntityUpdate<TDecl>(this->Broker(), status, &AEntity, AMask);
        FStatusUpdates.push_back(std::move(status));
    }
    // The tag of the screen's update failures ("#department_update").
    virtual QString UpdateTag() const = 0;
    virtual QString AddTag() const = 0;
    virtual QString DeleteTag() const = 0;
    virtual QString ExportTag() const = 0;

    void WaitIdleTasks() override
    {
        // The grid keeps what the user typed or ticked.
        WatchEach(FStatusUpdates, UpdateTag(), [this](const TStatusOutcome &AOutcome) {
            if (AOutcome.IsFailed())
                this->MakeError(AOutcome.Errors);
        });
    }
    void WaitAddTask() override
    {
        TEntity added;
        const TStatusOutcome outcome =
            WatchStatus(FStatusAdd.get(), AddTag(), [&] { added.Assign(&FStatusAdd->Entity()); });
        if (!outcome.IsDone())
            return;
        this->SetWaitState(this->WaitNone);
        if (outcome.IsFailed()) {
            this->MakeError(outcome.Errors);
            this->UpdateWait();
            return;
        }
        this->MutableList().Add(&added);
        this->UpdateWait();
        FillGrid(true);
        const int row = TGrid::FixedRows + this->List().Count() - 1;
        FSelectedId = added.Id();
        RecordAdded(added);
        this->GridEntities->SelectRow(row);
        // The name is typed at once into the new row.
        if (this->IsEditGranted())
            this->GridEntities->EditCell(this->GetColumnOrder(this->TitleColumn), row);
    }
    void WaitDeleteTask() override
    {
        if (FStatusCheck) {
            WaitCheckTask();
            return;
        }
        this->DeleteEnded(WatchStatus(FStatusDelete.get(), DeleteTag()));
    }
    void WaitExportTask() override
    {
        const TStatusOutcome outcome =
            WatchStatus(FStatusExport.get(), ExportTag(), [this] { FExportList.Assign(&FStatusExport->Entity()); });
        if (!outcome.IsDone())
            return;
        this->SetWaitState(this->WaitNone);
        this->UpdateWait();
        if (outcome.IsFailed()) {
            this->MakeError(outcome.Errors);
            return;
        }
        this->setCursor(Qt::WaitCursor);
        this->ExportToExcel(false);
        this->unsetCursor();
        FExportList.Clear();
    }

private:
    // The code of the typed column shown at grid column ACol; empty for any other.
    QString TypedCodeAt(int ACol) const
    {
        for (const TGridColumnDef &def : this->ColumnDefs())
            if (IsTypedColumn(def.Code) && this->GetColumnOrder(def.Code) == ACol)
                return def.Code;
        return {};
    }
    // The current value of the typed column ACode in grid row ARow.
    QString TypedValue(const QString &ACode, int ARow) const
    {
        for (const TGridColumnDef &def : this->ColumnDefs())
            if (def.Code == ACode && def.Value)
                return def.Value(ARow - TGrid::FixedRows).toString();
        return {};
    }
    bool StartDeleteTask() override
    {
        const TEntity *chosen = SelectedItem();
        if (!chosen)
            return false;
        FDeletedId = chosen->Id();
        if (IsUseChecked()) {
            FStatusCheck = std::make_shared<TBrokerTaskStatus<TEntityCheck>>();
            StartEntityCheck<TDecl>(this->Broker(), FStatusCheck, FDeletedId);
            return true;
        }
        StartDelete(*chosen);
        return true;
    }
    void StartDelete(const TEntity &AEntity)
    {
        FStatusDelete = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
        StartEntityDelete<TDecl>(this->Broker(), FStatusDelete, &AEntity);
    }
    // The check before a delete: a record not in use (and still on the page)
    // is deleted next; otherwise the delete ends with the reason.
    void WaitCheckTask()
    {
        bool isUsed = true;
        const TStatusOutcome checked =
            WatchStatus(FStatusCheck.get(), CheckTag(), [&] { isUsed = FStatusCheck->Entity().IsUsed(); });
        if (!checked.IsDone())
            return;
        FStatusCheck.reset();
        const int index = this->List().IndexOfById(FDeletedId, false);
        if (checked.IsSuccess() && !isUsed && index >= 0) {
            StartDelete(this->List().GetItem(index));
            return;
        }
        TStatusOutcome refused = checked;
        if (checked.IsSuccess()) {
            refused.Step = TStatusStep::Failed;
            refused.IsAnswered = true;
            refused.Errors = isUsed ? InUseTag() : QString();
        }
        this->DeleteEnded(refused);
    }
    void RemoveDeletedRecord() override
    {
        const int index = this->List().IndexOfById(FDeletedId, false);
        if (index < 0)
            return;
        this->MutableList().Delete(index);
        FillGrid(true);
    }

    std::int64_t FSelectedId = -1;
    // The record of the last delete started.
    std::int64_t FDeletedId = -1;
    std::shared_ptr<TBrokerTaskStatus<TEntity>> FStatusAdd;
    std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FStatusDelete;
    // The use check of the delete under way, until it has answered.
    std::shared_ptr<TBrokerTaskStatus<TEntityCheck>> FStatusCheck;
    std::shared_ptr<TBrokerTaskStatus<TList>> FStatusExport;
    // The whole list while an export of all rows is written.
    TList FExportList;
    // One per edit sent, so that no failure goes unseen.
    std::vector<std::shared_ptr<TBrokerTaskStatus<TEntity>>> FStatusUpdates;
};
