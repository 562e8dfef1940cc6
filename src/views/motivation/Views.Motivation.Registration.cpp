// The motivation types screen joins the main window's table; its picker is
// no screen of the main window, and the factory knows it by class name.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/motivation/View.TypeMotivations.Find.h"
#include "views/motivation/View.TypeMotivations.h"

void RegisterViewsMotivation(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewTypeMotivations::StaticViewClass());
    if (!TViewFactory::GetClass(TViewTypeMotivationsFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewTypeMotivationsFind::StaticViewClass());
}
