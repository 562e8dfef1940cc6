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
// tenant the whole client works in. The family's behaviour is the tenant
// register base's (View.Base.Grid.Tenant.Of.h).
#include "controllers/department/Controller.Department.h"
#include "views/base/grid/View.Base.Grid.Tenant.Of.h"

#include <cstdint>

class TViewDepartments : public TViewGridTenantOf<TDepartmentEntity>
{
    CORVANTA_VIEW_CLASS(TViewDepartments)

public:
    explicit TViewDepartments(TBroker *ABroker);

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("departments"); }
    static QString TranslateTitleItem() { return QStringLiteral("departments_title"); }

    // The department of the last clicked row; -1 for none.
    std::int64_t SelectedDepartmentId() const { return SelectedId(); }
    void SetSelectedDepartmentId(std::int64_t AValue) { SetSelectedId(AValue); }
    // That department on the page shown; null when it is not there.
    const TDepartment *SelectedDepartment() const { return SelectedItem(); }

    void ApplyScreenOptions() override;

protected:
    void ApplySort(TFilterDepartments &AFilter, const QString &AKey, bool AIsAsc) const override;
    QString ListErrorText() const override;
    QString ScreenTitleText() const override;
    QString RightSection() const override { return QStringLiteral("departments"); }
    std::vector<std::pair<QString, QString>> ErrorTexts() const override;
    QString DeleteQuestion() const override;
    QString DeletedText() const override;
    QString AddMask() const override { return QString::fromLatin1(DepartmentAddMask); }
    QString TitleMask() const override { return QString::fromLatin1(DepartmentTitleMask); }
    QString VisibleMask() const override { return QString::fromLatin1(DepartmentVisibleMask); }
    QString UpdateTag() const override { return QStringLiteral("#department_update"); }
    QString AddTag() const override { return QStringLiteral("#department_add"); }
    QString DeleteTag() const override { return QStringLiteral("#department_delete"); }
    QString ExportTag() const override { return QStringLiteral("#export_departments_retrieve"); }
};
