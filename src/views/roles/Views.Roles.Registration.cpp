// The roles register opens from the main menu; the role card from it, taking
// the role the register loaded. The role picker is opened by other screens in
// its form; the factory knows it so that it is created by its class name like
// the other pickers.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/roles/View.Role.h"
#include "views/roles/View.Roles.Find.h"
#include "views/roles/View.Roles.h"

void RegisterViewsRoles(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewRoles::StaticViewClass());
    ARegistrations.Supply(TViewRole::StaticViewClass(), [](TViewBase *AView, TViewBase *APrevView) {
        auto *card = dynamic_cast<TViewRole *>(AView);
        if (!card)
            return;
        // Back from help the card keeps its role.
        if (const auto *roles = dynamic_cast<TViewRoles *>(APrevView))
            card->SetRole(roles->SelectedRole());
    });
    if (!TViewFactory::GetClass(TViewRolesFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewRolesFind::StaticViewClass());
}
