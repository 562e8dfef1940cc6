// The users list opens from the administration menu and the quick-add menu;
// the invitation screen opens from the list and invites into the list's
// tenant. The user card takes the list's selected user (its own area hands
// it over).
#include "views/base/View.Registrations.h"
#include "views/users/View.Users.Add.h"
#include "views/users/View.Users.h"

void RegisterViewsUsers(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewUsers::StaticViewClass());
    ARegistrations.Supply(TViewUsersAdd::StaticViewClass(), [](TViewBase *AView, TViewBase *APrevView) {
        auto *invite = dynamic_cast<TViewUsersAdd *>(AView);
        if (!invite)
            return;
        const auto *users = dynamic_cast<const TViewUsers *>(APrevView);
        invite->SetClientSystemId(users ? users->InviteClientSystemId() : -1);
    });
}
