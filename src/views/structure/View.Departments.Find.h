#pragma once
// The department picker: one department of a tenant, or several, searched
// and listed by name. The caller's options carry the tenant (and, when it
// wants one, the visible-only switch); the picker always lists by name,
// ascending. Its form is TFormDepartmentsFind (forms/structure/Form.Departments.Find.h).
#include "controllers/department/Controller.Department.h"
#include "views/base/View.Base.FindV2.Entity.h"
#include "views/base/View.Base.FindV2.Of.h"

// Hand-built options may confirm an empty choice.
using TDepartmentsFindOptions = TFindV2UnselectOptions<TFilterDepartments>;

struct TDepartmentsFindDecl : TFindV2EntityDecl<TDepartmentEntity>
{
    using TOptions = TDepartmentsFindOptions;
    static QString ItemTitle(const TDepartment &AItem) { return AItem.Title(); }
    static void PrepareFilter(TFilterDepartments &AFilter, const TOptions &AOptions)
    {
        Q_UNUSED(AOptions)
        AFilter.SetResponse(TFilterResponseDepartments::ComboBoxList);
        AFilter.SetIsSortByTitle(true);
        AFilter.SetIsSortAsc(true);
    }
};

class TViewDepartmentsFind : public TViewFindV2Of<TDepartmentsFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewDepartmentsFind)
public:
    using TViewFindV2Of::TViewFindV2Of;
};
