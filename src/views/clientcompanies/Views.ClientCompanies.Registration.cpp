// The picker is opened by other screens in its form; the factory knows it so
// that it is created by its class name like the other pickers.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/clientcompanies/View.ClientCompanies.Find.h"

void RegisterViewsClientCompanies(TViewRegistrations &ARegistrations)
{
    Q_UNUSED(ARegistrations)
    if (!TViewFactory::GetClass(TViewClientCompaniesFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewClientCompaniesFind::StaticViewClass());
}
