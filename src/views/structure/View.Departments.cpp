#include "views/structure/View.Departments.h"

#include "views/base/View.Translate.h"

#include <QLabel>

CORVANTA_VIEW_CLASS_IMPL(TViewDepartments, TViewBaseGridBound)

namespace {

constexpr TViewTextDefault DepartmentsTexts[] = {
    {"departments_title", "ОТДЕЛЫ"},
    {"departments_video", ""},
    {"departments_error_export_retrieve", "Не удается загрузить список отделов для экспорта в Excel"},
    {"departments_error_add", "Не удается добавить отдел"},
    {"departments_error_delete", "Не удается удалить отдел"},
    {"departments_error_update", "Не удается обновить отдел"},
    {"departments_error_all_retrieve", "Не удается загрузить список отделов"},
    {"departments_grid_column_select", "Выбор строк"},
    {"departments_grid_column_title", "Отдел"},
    {"departments_grid_column_visible", "Видимость"},
    {"departments_grid_column_delete", "Удаление"},
    {"departments_delete", "Вы действительно желаете удалить отдел?"},
    {"departments_success_deleted", "Отдел успешно удален"},
};

QString DepartmentsText(const char *AKey)
{
    return TranslateViewText(DepartmentsTexts, QString::fromLatin1(AKey));
}

} // namespace

TViewDepartments::TViewDepartments(TBroker *ABroker)
    : TViewGridTenantOf(ABroker,
                        {
                            {u"select", u"Выбор строк", 100, TGridValueKind::Check,
                             [](const TDepartment &) { return QVariant(false); }},
                            {u"title", u"Отдел", 200, TGridValueKind::Text, Value(&TDepartment::Title), u"name",
                             &TFilterDepartments::SetTitle, TGridColumnVisibility::AlwaysVisible},
                            {u"visible", u"Видимость", 100, TGridValueKind::Check, Value(&TDepartment::Visible)},
                            {u"delete", u"Удаление", 80, TGridValueKind::Text, {}, {}, {},
                             TGridColumnVisibility::AlwaysInvisible},
                        })
{
    LabelHeaderTitle->setText(QStringLiteral("ОТДЕЛЫ"));
    LabelHeaderTitle->setFixedWidth(LabelHeaderTitle->sizeHint().width());
}

void TViewDepartments::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), DepartmentsTexts);
}

QString TViewDepartments::ScreenTitleText() const { return DepartmentsText("departments_title"); }

void TViewDepartments::ApplyScreenOptions()
{
    TViewGridTenantOf::ApplyScreenOptions();
    try {
        SetColumnHeaderTitle(SelectColumn, DepartmentsText("departments_grid_column_select"));
        SetColumnHeaderTitle(TitleColumn, DepartmentsText("departments_grid_column_title"));
        SetColumnHeaderTitle(VisibleColumn, DepartmentsText("departments_grid_column_visible"));
        SetColumnHeaderTitle(DeleteColumn, DepartmentsText("departments_grid_column_delete"));
        SetColumnHeaderButton1Text(SelectColumn, SharedText("button_select_all", "Выбрать все"));
        SetColumnHeaderButton2Text(SelectColumn, SharedText("button_unselect_all", "Снять все"));
        FillGrid(true);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

void TViewDepartments::ApplySort(TFilterDepartments &AFilter, const QString &AKey, bool AIsAsc) const
{
    Q_UNUSED(AKey)
    AFilter.SetIsSortByTitle(true);
    AFilter.SetIsSortAsc(AIsAsc);
}

QString TViewDepartments::ListErrorText() const { return DepartmentsText("departments_error_all_retrieve"); }

std::vector<std::pair<QString, QString>> TViewDepartments::ErrorTexts() const
{
    return {{ExportTag(), DepartmentsText("departments_error_export_retrieve")},
            {AddTag(), DepartmentsText("departments_error_add")},
            {DeleteTag(), DepartmentsText("departments_error_delete")},
            {UpdateTag(), DepartmentsText("departments_error_update")}};
}

QString TViewDepartments::DeleteQuestion() const { return DepartmentsText("departments_delete"); }

QString TViewDepartments::DeletedText() const { return DepartmentsText("departments_success_deleted"); }
