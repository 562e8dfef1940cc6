// The motivation type card joins the main window's table. Opened from the
// types list it takes the type the list fetched; opened any other way it
// fetches the type it holds.
#include "views/base/View.Registrations.h"
#include "views/motivation/View.TypeMotivation.h"
#include "views/motivation/View.TypeMotivations.h"

void RegisterViewsMotivationCard(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewTypeMotivation::StaticViewClass(), [](TViewBase *AView, TViewBase *APrevView) {
        auto *card = dynamic_cast<TViewTypeMotivation *>(AView);
        const auto *types = dynamic_cast<const TViewTypeMotivations *>(APrevView);
        if (card && types)
            card->SetTypeMotivation(types->SelectedTypeMotivation());
    });
}
