// The pickers of the type dictionaries are no screens of the main window:
// other screens open them in their forms. The factory knows them so that
// their translation groups are registered with the others.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/typedicts/View.TypeContracts.Find.h"
#include "views/typedicts/View.TypeDocuments.Find.h"
#include "views/typedicts/View.TypeExpenses.Find.h"
#include "views/typedicts/View.TypeProperties.Find.h"
#include "views/typedicts/View.TypeTaxations.Find.h"

void RegisterViewsTypeDictsPickers(TViewRegistrations &ARegistrations)
{
    Q_UNUSED(ARegistrations)
    for (RViewBase view : {TViewTypePropertiesFind::StaticViewClass(), TViewTypeContractsFind::StaticViewClass(),
                           TViewTypeTaxationsFind::StaticViewClass(), TViewTypeDocumentsFind::StaticViewClass(),
                           TViewTypeExpensesFind::StaticViewClass()})
        if (!TViewFactory::GetClass(view->ClassName()))
            TViewFactory::ViewRegister(view);
}
