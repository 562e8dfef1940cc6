// The tariff screen opens from the main menu ("Тарифы"); its cards are made
// by the screen itself and join no table.
#include "views/base/View.Registrations.h"
#include "views/clientsystems/View.ClientSystem.TariffPlan.h"

void RegisterViewsClientSystemTariff(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewClientSystemTariffPlan::StaticViewClass());
}
