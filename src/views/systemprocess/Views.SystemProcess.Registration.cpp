// The system processes screen opens from the administration menu; the
// process card from its configuration buttons, taking the list's selected
// process (the card's own row). The pickers are no screens of the main
// window; the factory knows them by class name.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/systemprocess/View.SystemProcess.Enableds.Find.h"
#include "views/systemprocess/View.SystemProcesses.Find.h"
#include "views/systemprocess/View.SystemProcesses.h"

void RegisterViewsSystemProcess(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewSystemProcesses::StaticViewClass());
    for (RViewBase view : {TViewSystemProcessesFind::StaticViewClass(), TViewSystemProcessEnabledsFind::StaticViewClass()})
        if (!TViewFactory::GetClass(view->ClassName()))
            TViewFactory::ViewRegister(view);
}
