// The super-administrator's lists of tenants and templates join the main
// window's table, and the tenant profile, which takes the tenant chosen on
// the tenant list. The tenant picker is no screen of the main window: screens
// open it from their tenant buttons; the factory knows it so that its texts
// are registered with the others.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/clientsystems/View.ClientSystem.Operations.h"
#include "views/clientsystems/View.ClientSystem.TariffPlan.h"
#include "views/clientsystems/View.ClientSystems.Find.h"
#include "views/clientsystems/View.ClientSystems.h"

void RegisterViewsClientSystems(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewClientSystems::StaticViewClass());
    ARegistrations.Supply(TViewClientSystemTemplates::StaticViewClass());
    ARegistrations.Supply(TViewClientSystem::StaticViewClass(), [](TViewBase *AView, TViewBase *APrevView) {
        auto *profile = dynamic_cast<TViewClientSystem *>(AView);
        const auto *list = dynamic_cast<TViewClientSystems *>(APrevView);
        if (profile)
            profile->SetClientSystem(list ? list->SelectedClientSystem() : nullptr);
    });
    // The tariff screen's top-up switches here: the balance then asks for the amount.
    ARegistrations.Supply(TViewClientSystemOperations::StaticViewClass(), [](TViewBase *AView, TViewBase *APrevView) {
        auto *balance = dynamic_cast<TViewClientSystemOperations *>(AView);
        const auto *tariff = dynamic_cast<TViewClientSystemTariffPlan *>(APrevView);
        if (balance && tariff && tariff->IsReplenishAsked())
            balance->StartTopUp();
    });
    if (!TViewFactory::GetClass(TViewClientSystemsFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewClientSystemsFind::StaticViewClass());
}
