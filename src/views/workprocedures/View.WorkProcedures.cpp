#include "views/workprocedures/View.WorkProcedures.h"

#include "core/Core.Strings.h"
#include "models/users/Model.RoleRight.h"
#include "views/workprocedures/View.WorkProcedure.Document.h"

CORVANTA_VIEW_CLASS_IMPL(TViewWorkProcedures, TViewBaseGridBound)

const QString TViewWorkProcedures::OpenColumn = QStringLiteral("open");

TViewWorkProcedures::TViewWorkProcedures(TBroker *ABroker)
    : TViewGridTenantOf(
          ABroker,
          {
              {u"title", u"Название регламента", 250, TGridValueKind::Text, Value(&TWorkProcedure::Title), u"name",
               &TFilterWorkProcedures::SetTitle, TGridColumnVisibility::AlwaysVisible},
              {u"visible", u"Отображение", 120, TGridValueKind::Check, Value(&TWorkProcedure::Visible), {}, {},
               TGridColumnVisibility::AlwaysInvisible},
              {u"open", u"Открыть", 140, TGridValueKind::Button,
               [](const TWorkProcedure &) { return QVariant(QStringLiteral("→")); }, {}, {},
               TGridColumnVisibility::AlwaysVisible},
              {u"delete", u"Удаление", 90, TGridValueKind::Text, {}, {}, {}, TGridColumnVisibility::AlwaysInvisible},
          })
{
}

QString TViewWorkProcedures::ScreenTitleText() const { return QStringLiteral("РЕГЛАМЕНТЫ РАБОТ"); }

QString TViewWorkProcedures::ListErrorText() const
{
    return QStringLiteral("Не удается загрузить список регламентов работ");
}

std::vector<std::pair<QString, QString>> TViewWorkProcedures::ErrorTexts() const
{
    const QString inUse = QStringLiteral("Регламент работ используется, удаление невозможно");
    return {{AddTag(), QStringLiteral("Не удается добавить новый регламент работ")},
            {UpdateTag(), QStringLiteral("Не удается обновить регламент работ")},
            {DeleteTag(), QStringLiteral("Не удается удалить регламент работ")},
            {CheckTag(), inUse},
            {InUseTag(), inUse}};
}

QString TViewWorkProcedures::DeleteQuestion() const
{
    return QStringLiteral("Вы действительно желаете удалить регламент работ?");
}

// Asked before the deleted row leaves the page: the record is still there.
QString TViewWorkProcedures::DeletedText() const
{
    const TWorkProcedure *deleted = SelectedItem();
    const QString title = deleted ? Trim(deleted->Title()) : QString();
    return QStringLiteral("Регламент работ ") + (title.isEmpty() ? QString() : QStringLiteral("\"") + title + QStringLiteral("\" "))
           + QStringLiteral("удален.");
}

bool TViewWorkProcedures::IsEditGranted() const
{
    const TRoleRight *right = SectionRight();
    return right && right->IsAdmin();
}

void TViewWorkProcedures::ApplySort(TFilterWorkProcedures &AFilter, const QString &AKey, bool AIsAsc) const
{
    AFilter.SetIsSortByTitle(AKey == u"name");
    AFilter.SetIsSortAsc(AIsAsc);
}

void TViewWorkProcedures::RegisterGridColumns()
{
    TViewGridTenantOf::RegisterGridColumns();
    // Nothing is exported here: no row marks.
    if (TGridColumn *select = GetColumn(SelectColumn))
        select->SetVisibility(TGridColumnVisibility::AlwaysInvisible);
    if (TGridColumn *title = GetColumn(TitleColumn))
        title->SetSort(TGridColumnSort::Asc);
    if (TGridColumn *column = GetColumn(DeleteColumn))
        column->SetWidth(90);
}

void TViewWorkProcedures::ApplyScreenOptions()
{
    TViewGridTenantOf::ApplyScreenOptions();
    ApplyEditLayout(IsReady() && IsEditGranted());
}

void TViewWorkProcedures::BeforeSwitchToView()
{
    const bool isBack = IsViewHelp(PrevView());
    TViewGridTenantOf::BeforeSwitchToView();
    // Read only until the role says otherwise.
    if (!isBack)
        ApplyEditLayout(false);
}

void TViewWorkProcedures::RoleApplied() { ApplyEditLayout(IsEditGranted()); }

void TViewWorkProcedures::ApplyEditLayout(bool AIsEditable)
{
    if (TGridColumn *visible = GetColumn(VisibleColumn)) {
        visible->SetVisibility(AIsEditable ? TGridColumnVisibility::Changeable
                                           : TGridColumnVisibility::AlwaysInvisible);
        if (AIsEditable) {
            visible->SetVisible(true);
            ShowGridColumn(VisibleColumn, true);
        } else {
            HideGridColumn(VisibleColumn, true);
        }
    }
    SetColumnHeaderTitle(OpenColumn, AIsEditable ? QStringLiteral("Редактировать регламент работ")
                                                 : QStringLiteral("Открыть"));
    FillGrid(true);
}

void TViewWorkProcedures::CellButtonClicked(int ACol, int ARow)
{
    Q_UNUSED(ARow)
    if (ACol != GetColumnOrder(OpenColumn) || GetWaitState() != WaitNone || !SelectedItem())
        return;
    ResetErrors();
    ResetEditFocuses();
    RequestView(TViewWorkProcedureDoc::StaticViewClass());
}
