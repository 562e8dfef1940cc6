// The work procedures, their document and the work instructions join the
// main window's table; the two pickers join the factory only (other screens
// open them in their forms).
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/workprocedures/View.WorkInstructions.h"
#include "views/workprocedures/View.WorkProcedure.Document.h"
#include "views/workprocedures/View.WorkProcedures.Find.h"
#include "views/workprocedures/View.WorkProcedures.h"

void RegisterViewsWorkProcedures(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewWorkProcedures::StaticViewClass());
    ARegistrations.Supply(TViewWorkInstructions::StaticViewClass());
    // From the list the document opens with the procedure asked for,
    // editable by the list's right; from anywhere else it opens empty, with
    // nothing to save.
    ARegistrations.Supply(TViewWorkProcedureDoc::StaticViewClass(), [](TViewBase *AView, TViewBase *APrevView) {
        auto *document = dynamic_cast<TViewWorkProcedureDoc *>(AView);
        if (const auto *list = dynamic_cast<const TViewWorkProcedures *>(APrevView); document && list) {
            document->SetWorkProcedure(list->SelectedWorkProcedure());
            document->SetIsEditable(list->IsEditable());
        }
    });
    for (RViewBase view : {TViewWorkProceduresFind::StaticViewClass(), TViewWorkInstructionsFind::StaticViewClass()})
        if (!TViewFactory::GetClass(view->ClassName()))
            TViewFactory::ViewRegister(view);
}
