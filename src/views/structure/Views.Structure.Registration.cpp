// The structures screen opens from the main menu ("Компании"); the structure
// picker is opened by other screens in its form, and the factory knows it so
// that it is created by its class name like the other pickers.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/structure/View.Structures.Find.h"
#include "views/structure/View.Structures.h"

void RegisterViewsStructure(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewStructures::StaticViewClass());
    if (!TViewFactory::GetClass(TViewStructuresFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewStructuresFind::StaticViewClass());
}
