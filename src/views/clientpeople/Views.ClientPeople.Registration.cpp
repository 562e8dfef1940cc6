// The picker is opened by other screens in its form; the factory knows it so
// that it is created by its class name like the other pickers.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/clientpeople/View.ClientPeoples.Find.h"

void RegisterViewsClientPeople(TViewRegistrations &ARegistrations)
{
    Q_UNUSED(ARegistrations)
    if (!TViewFactory::GetClass(TViewClientPeoplesFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewClientPeoplesFind::StaticViewClass());
}
