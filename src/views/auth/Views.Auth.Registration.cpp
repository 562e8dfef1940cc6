// The sign-in and first-start screens join the main window's table.
#include "View.Auth.h"
#include "View.Registrations.h"
#include "View.Welcome.h"

void RegisterViewsAuth(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewWelcome::StaticViewClass());
    ARegistrations.Supply(TViewAuth::StaticViewClass());
}
