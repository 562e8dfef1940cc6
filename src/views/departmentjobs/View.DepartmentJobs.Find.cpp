#include "views/departmentjobs/View.DepartmentJobs.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewDepartmentJobsFind, TViewBaseFind)

TViewDepartmentJobsFind::TViewDepartmentJobsFind(TBroker *ABroker)
    : TViewBaseFindOf(ABroker, &StartEntitiesRetrieve<TDepartmentJobEntity>)
{
}

QString TViewDepartmentJobsFind::GetItemTitle(int AIndex) const
{
    const TDepartmentJob *item = ItemAt(AIndex);
    if (!item)
        return {};
    return Filter().Department().isEmpty() ? item->Department() : item->Job();
}
