// The process card opens from the process list. The block editors are parts
// of the card, no screens of the main window; the factory knows them by
// class name (and so their texts).
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/systemprocess/View.SystemProcess.Base.h"
#include "views/systemprocess/View.SystemProcess.h"

void RegisterViewsSystemProcess(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewSystemProcess::StaticViewClass());
    for (RViewBase view : {TViewSystemProcessBase::StaticViewClass(), TViewSystemProcessApproval::StaticViewClass(),
                           TViewSystemProcessExecute::StaticViewClass(),
                           TViewSystemProcessConfirmation::StaticViewClass()})
        if (!TViewFactory::GetClass(view->ClassName()))
            TViewFactory::ViewRegister(view);
}
