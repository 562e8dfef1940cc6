#pragma once
// The work procedures screen ("РЕГЛАМЕНТЫ РАБОТ"): a page of the tenant's
// procedures, hidden ones too, searched and sorted by name. Everyone opens a
// procedure's document; the admin level of "work_procedures" also adds
// procedures ("+"), renames them in place (each key sent at once), switches
// their visibility and deletes them (after the service said the procedure is
// not used; the row goes without a reload), and opens the documents
// editable. A service administrator with that level chooses the tenant,
// which becomes the working tenant of the whole client. The family's
// behaviour is the tenant register base's (View.Base.Grid.Tenant.Of.h).
#include "controllers/workprocedures/Controller.WorkProcedure.h"
#include "views/base/grid/View.Base.Grid.Tenant.Of.h"

#include <cstdint>

class TViewWorkProcedures : public TViewGridTenantOf<TWorkProcedureEntity>
{
    CORVANTA_VIEW_CLASS(TViewWorkProcedures)

public:
    static const QString OpenColumn;

    explicit TViewWorkProcedures(TBroker *ABroker);

    // The procedure whose document was asked for (the page's own record); null for none.
    const TWorkProcedure *SelectedWorkProcedure() const { return SelectedItem(); }
    // Whether the document opens editable.
    bool IsEditable() const { return IsEditGranted(); }

    QString BookmarkTitle() const override { return ScreenTitleText(); }
    void ApplyScreenOptions() override;
    void BeforeSwitchToView() override;
    void RegisterGridColumns() override;
    double HeaderTypingDelay() const override { return 1.0; }

protected:
    void ApplySort(TFilterWorkProcedures &AFilter, const QString &AKey, bool AIsAsc) const override;
    std::vector<std::pair<QString, QString>> ConfigKeys() const override
    {
        return {{TitleColumn, QStringLiteral("TitleWidth")},
                {VisibleColumn, QStringLiteral("VisibleWidth")},
                {OpenColumn, QStringLiteral("DetailWidth")},
                {DeleteColumn, QStringLiteral("DeleteWidth")}};
    }
    QString ListErrorText() const override;
    QString ScreenTitleText() const override;
    QString RightSection() const override { return QStringLiteral("work_procedures"); }
    bool IsEditGranted() const override;
    bool IsDeleteGranted() const override { return IsEditGranted(); }
    bool IsExportGranted() const override { return false; }
    bool IsTenantChoiceGranted() const override { return IsUserAdmin() && IsEditGranted(); }
    bool IsReloadedAfterDelete() const override { return false; }
    bool IsSentWhileTyping() const override { return true; }
    bool IsUseChecked() const override { return true; }
    // The body always carries the whole procedure.
    QString TitleMask() const override { return QStringLiteral("#title#"); }
    QString VisibleMask() const override { return QStringLiteral("#visible#"); }
    std::vector<std::pair<QString, QString>> ErrorTexts() const override;
    QString DeleteQuestion() const override;
    QString DeletedText() const override;
    void RoleApplied() override;
    void CellButtonClicked(int ACol, int ARow) override;
    QString UpdateTag() const override { return QStringLiteral("#work_procedure_update"); }
    QString AddTag() const override { return QStringLiteral("#work_procedure_add"); }
    QString DeleteTag() const override { return QStringLiteral("#work_procedure_delete"); }
    QString CheckTag() const override { return QStringLiteral("#work_procedure_check"); }
    QString InUseTag() const override { return QStringLiteral("#work_procedure_in_use"); }
    QString ExportTag() const override { return QStringLiteral("#work_procedures_export"); }

private:
    // Visibility column and the open column's caption: editable or read only.
    void ApplyEditLayout(bool AIsEditable);
};
