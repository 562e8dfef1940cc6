// The list-screen base is no screen of its own, but the factory must know it
// so that its shared translation group is registered with the others.
#include "Core.ViewFactory.h"
#include "View.Base.Grid.h"
#include "View.Registrations.h"

void RegisterViewsBase(TViewRegistrations &ARegistrations)
{
    Q_UNUSED(ARegistrations)
    if (!TViewFactory::GetClass(TViewBaseGrid::StaticClassName()))
        TViewFactory::ViewRegister(TViewBaseGrid::StaticViewClass());
}
