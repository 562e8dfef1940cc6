// The motivation type card joins the main window's table. Opened from the
// types list it takes the type the list fetched; opened any other way it
// fetches the type it holds.
#include "views/base/View.Registrations.h"
#include "views/motivation/View.TypeMotivation.h"

void RegisterViewsMotivationCard(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewTypeMotivation::StaticViewClass());
}
