// The department-and-position picker is no screen of the main window; the
// factory knows it so that its texts are registered with the others.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/departmentjobs/View.DepartmentJobs.Find.h"

void RegisterViewsDepartmentJobs(TViewRegistrations &ARegistrations)
{
    Q_UNUSED(ARegistrations)
    if (!TViewFactory::GetClass(TViewDepartmentJobsFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewDepartmentJobsFind::StaticViewClass());
}
