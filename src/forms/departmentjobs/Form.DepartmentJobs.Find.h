#pragma once
// The modal picker of departments and positions. StartModal takes the
// heading, the tenant, the department whose positions are offered (empty:
// the departments), the current entry and the sign-up mode; on true
// SelectedItem is the choice (copy it before the form goes).
#include "forms/Form.Base.Find.h"
#include "views/departmentjobs/View.DepartmentJobs.Find.h"

class TFormDepartmentJobsFind : public TFormBaseFindOf<TViewDepartmentJobsFind>
{
public:
    using TFormBaseFindOf::TFormBaseFindOf;

    bool StartModal(const QString &ATitle, std::int64_t AClientSystemId, const QString &ADepartment,
                    const TDepartmentJob *ASelected, bool AIsRegistration)
    {
        if (TViewDepartmentJobsFind *view = View()) {
            TFilterDepartmentJobs &filter = view->Filter();
            filter.SetClientSystemId(AClientSystemId);
            filter.SetDepartment(ADepartment);
            filter.SetIsRegistration(AIsRegistration);
            view->SetSelectedItem(ASelected);
        }
        return TFormBaseFind::StartModal(ATitle, false);
    }
    const TDepartmentJob *SelectedItem() const { return View() ? View()->SelectedItem() : nullptr; }
};
