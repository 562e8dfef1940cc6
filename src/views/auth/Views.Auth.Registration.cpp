// The sign-in and first-start screens join the main window's table.
#include "views/auth/View.Auth.h"
#include "views/base/View.Registrations.h"
#include "views/auth/View.Welcome.h"

void RegisterViewsAuth(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewWelcome::StaticViewClass());
    ARegistrations.Supply(TViewAuth::StaticViewClass());
}
