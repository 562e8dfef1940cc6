// The departments screen takes its row of the main window's table; the
// department picker is opened by other screens in its form, and the factory
// knows it by name like the other pickers.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/structure/View.Departments.Find.h"
#include "views/structure/View.Departments.h"

void RegisterViewsStructureDepartments(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewDepartments::StaticViewClass());
    if (!TViewFactory::GetClass(TViewDepartmentsFind::StaticClassName()))
        TViewFactory::ViewRegister(TViewDepartmentsFind::StaticViewClass());
}
