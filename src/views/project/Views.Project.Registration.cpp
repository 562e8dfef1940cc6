// The projects list opens from the main menu and from the screens that hand
// it a filter; its row buttons open the project card on the project read.
#include "views/base/View.Registrations.h"
#include "views/project/View.Projects.h"

void RegisterViewsProject(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewProjects::StaticViewClass());
}
