// The tenant picker is no screen of the main window: screens open it from
// their tenant buttons. The factory knows it so that its texts are
// registered with the others.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/clientsystems/View.ClientSystems.Find.h"

void RegisterViewsClientSystems(TViewRegistrations &ARegistrations)
{
    Q_UNUSED(ARegistrations)
    if (!TViewFactory::GetClass(TViewClientSystemsFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewClientSystemsFind::StaticViewClass());
}
