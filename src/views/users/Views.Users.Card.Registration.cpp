// The user card joins the main window's table (the users list and the
// project card hand it their chosen user); the user picker is opened by
// other screens in its form, and the factory knows it so that it is created
// by its class name like the other pickers.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/users/View.User.h"
#include "views/users/View.Users.Find.h"
#include "views/users/View.Users.h"

void RegisterViewsUsersCard(TViewRegistrations &ARegistrations)
{
    // From the list: its selected user, or for "+" an empty one of the list's tenant.
    ARegistrations.Supply(TViewUser::StaticViewClass(), [](TViewBase *AView, TViewBase *APrevView) {
        auto *card = dynamic_cast<TViewUser *>(AView);
        const auto *users = dynamic_cast<const TViewUsers *>(APrevView);
        if (card && users)
            card->SetUser(users->SelectedUser());
    });
    if (!TViewFactory::GetClass(TViewUsersFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewUsersFind::StaticViewClass());
}
