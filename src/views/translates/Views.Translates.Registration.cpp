// The translation editor opens from the main menu ("Локализация").
#include "views/base/View.Registrations.h"
#include "views/translates/View.Translates.h"

void RegisterViewsTranslates(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewTranslates::StaticViewClass());
}
