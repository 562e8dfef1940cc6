// The user card joins the main window's table (the users list and the
// project card hand it their chosen user); the user picker is opened by
// other screens in its form, and the factory knows it so that it is created
// by its class name like the other pickers.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/users/View.User.h"
#include "views/users/View.Users.Find.h"

void RegisterViewsUsersCard(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewUser::StaticViewClass());
    if (!TViewFactory::GetClass(TViewUsersFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewUsersFind::StaticViewClass());
}
