// The type dictionary registers join the main window's table.
#include "views/base/View.Registrations.h"
#include "views/typedicts/View.TypeContracts.h"
#include "views/typedicts/View.TypeDocuments.h"
#include "views/typedicts/View.TypeExpenses.h"
#include "views/typedicts/View.TypeProperties.h"
#include "views/typedicts/View.TypeTaxations.h"

void RegisterViewsTypeDicts(TViewRegistrations &ARegistrations)
{
    for (RViewBase view : {TViewTypeContracts::StaticViewClass(), TViewTypeDocuments::StaticViewClass(),
                           TViewTypeExpenses::StaticViewClass(), TViewTypeProperties::StaticViewClass(),
                           TViewTypeTaxations::StaticViewClass()})
        ARegistrations.Supply(view);
}
