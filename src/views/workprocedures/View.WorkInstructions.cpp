#include "views/workprocedures/View.WorkInstructions.h"

#include "models/users/Model.RoleRight.h"
#include "views/workdicts/View.Jobs.h"

CORVANTA_VIEW_CLASS_IMPL(TViewWorkInstructions, TViewBaseGridBound)

const QString TViewWorkInstructions::BriefColumn = QStringLiteral("brief");

TViewWorkInstructions::TViewWorkInstructions(TBroker *ABroker)
    : TViewGridTenantOf(
          ABroker,
          {
              {u"title", u"Название должности", 350, TGridValueKind::Text, Value(&TJob::Title), u"name",
               &TFilterJobs::SetTitle, TGridColumnVisibility::AlwaysVisible},
              {u"brief", u"Открыть", 90, TGridValueKind::Button, [](const TJob &) { return QVariant(QStringLiteral("→")); },
               {}, {}, TGridColumnVisibility::AlwaysVisible},
          })
{
}

void TViewWorkInstructions::RegisterHelp() { SetHelp(JobsHelpLines()); }

void TViewWorkInstructions::RegisterGridColumns()
{
    TViewGridTenantOf::RegisterGridColumns();
    if (TGridColumn *select = GetColumn(SelectColumn))
        select->SetVisibility(TGridColumnVisibility::AlwaysInvisible);
    if (TGridColumn *title = GetColumn(TitleColumn))
        title->SetSort(TGridColumnSort::Asc);
}

bool TViewWorkInstructions::IsTenantChoiceGranted() const
{
    const TRoleRight *right = SectionRight();
    return IsUserAdmin() && right && right->IsAdmin();
}

void TViewWorkInstructions::ApplySort(TFilterJobs &AFilter, const QString &AKey, bool AIsAsc) const
{
    AFilter.SetIsSortByTitle(AKey == u"name");
    AFilter.SetIsSortAsc(AIsAsc);
}

void TViewWorkInstructions::CellButtonClicked(int ACol, int ARow)
{
    Q_UNUSED(ARow)
    if (ACol != GetColumnOrder(BriefColumn) || GetWaitState() != WaitNone || !SelectedItem())
        return;
    ResetErrors();
    ResetEditFocuses();
    RequestView(TViewJobBrief::StaticViewClass());
}
