// The list-screen base is no screen of its own, but the factory must know it
// so that its shared translation group is registered with the others.
#include "views/base/Core.ViewFactory.h"
#include "views/base/grid/View.Base.Grid.h"
#include "views/base/View.Registrations.h"

void RegisterViewsBase(TViewRegistrations &ARegistrations)
{
    Q_UNUSED(ARegistrations)
    if (!TViewFactory::GetClass(TViewBaseGrid::StaticClassName()))
        TViewFactory::ViewRegister(TViewBaseGrid::StaticViewClass());
}
