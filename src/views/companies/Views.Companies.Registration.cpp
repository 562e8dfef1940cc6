// The company picker is opened by other screens in its form; the factory
// knows it so that it is created by its class name like the other pickers.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/companies/View.Companies.Find.h"

void RegisterViewsCompanies(TViewRegistrations &ARegistrations)
{
    Q_UNUSED(ARegistrations)
    if (!TViewFactory::GetClass(TViewCompaniesFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewCompaniesFind::StaticViewClass());
}
