// The system processes screen opens from the administration menu; the
// process card from its configuration buttons, taking the list's selected
// process (the card's own row). The pickers and the card's block editors are
// no screens of the main window; the factory knows them by class name.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/systemprocess/View.SystemProcess.Base.h"
#include "views/systemprocess/View.SystemProcess.Enableds.Find.h"
#include "views/systemprocess/View.SystemProcess.h"
#include "views/systemprocess/View.SystemProcesses.Find.h"
#include "views/systemprocess/View.SystemProcesses.h"

void RegisterViewsSystemProcess(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewSystemProcesses::StaticViewClass());
    ARegistrations.Supply(TViewSystemProcess::StaticViewClass(), [](TViewBase *AView, TViewBase *APrevView) {
        auto *card = dynamic_cast<TViewSystemProcess *>(AView);
        if (const auto *list = dynamic_cast<TViewSystemProcesses *>(APrevView); card && list)
            card->SetSystemProcess(list->SelectedSystemProcess());
    });
    for (RViewBase view : {TViewSystemProcessesFind::StaticViewClass(), TViewSystemProcessEnabledsFind::StaticViewClass(),
                           TViewSystemProcessBase::StaticViewClass(), TViewSystemProcessApproval::StaticViewClass(),
                           TViewSystemProcessExecute::StaticViewClass(),
                           TViewSystemProcessConfirmation::StaticViewClass()})
        if (!TViewFactory::GetClass(view->ClassName()))
            TViewFactory::ViewRegister(view);
}
