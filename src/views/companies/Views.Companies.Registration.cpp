// The legal entities screen opens from the main menu ("Юридические лица");
// the company picker is opened by other screens in its form; the factory
// knows it so that it is created by its class name like the other pickers.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/companies/View.Companies.Find.h"
#include "views/companies/View.Companies.h"

void RegisterViewsCompanies(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewCompanies::StaticViewClass());
    if (!TViewFactory::GetClass(TViewCompaniesFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewCompaniesFind::StaticViewClass());
}
