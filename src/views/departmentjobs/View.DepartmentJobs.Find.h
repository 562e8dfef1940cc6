#pragma once
// The picker of departments and positions: without a department in its
// filter it offers the departments of the tenant, with one the positions in
// it; in the sign-up it lists the service's entries for new tenants. Its
// form is TFormDepartmentJobsFind (forms/departmentjobs/Form.DepartmentJobs.Find.h).
#include "controllers/departmentjobs/Controller.DepartmentJob.h"
#include "views/base/View.Base.Find.Of.h"

class TViewDepartmentJobsFind : public TViewBaseFindOf<TDepartmentJobs, TFilterDepartmentJobs>
{
    CORVANTA_VIEW_CLASS(TViewDepartmentJobsFind)
public:
    explicit TViewDepartmentJobsFind(TBroker *ABroker);

    // The department, or with a department in the filter the position.
    QString GetItemTitle(int AIndex) const override;
};
