// The import mapping dialog is no screen of the window's table; the factory
// must know it so that its translation group is registered with the others.
#include "views/base/View.Registrations.h"
#include "views/tools/View.Import.Excel.h"

void RegisterViewsTools(TViewRegistrations &ARegistrations)
{
    Q_UNUSED(ARegistrations)
    RegisterViewImportExcel();
}
