// The pickers of countries, cities and currencies are no screens of the main
// window: other screens open them in their forms. The factory knows them so
// that their translation groups are registered with the others.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/geography/View.Cities.Find.h"
#include "views/geography/View.Countries.Find.h"
#include "views/geography/View.Currencies.Find.h"

void RegisterViewsGeography(TViewRegistrations &ARegistrations)
{
    Q_UNUSED(ARegistrations)
    for (RViewBase view : {TViewCountriesFind::StaticViewClass(), TViewCitiesFind::StaticViewClass(),
                           TViewCurrenciesFind::StaticViewClass()})
        if (!TViewFactory::GetClass(view->ClassName()))
            TViewFactory::ViewRegister(view);
}
