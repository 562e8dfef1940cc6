// The subordinates screen opens from the main menu; the subordinate card is a
// frame other screens embed and is registered nowhere.
#include "views/base/View.Registrations.h"
#include "views/subordinate/View.Subordinates.h"

void RegisterViewsSubordinate(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewSubordinates::StaticViewClass());
}
