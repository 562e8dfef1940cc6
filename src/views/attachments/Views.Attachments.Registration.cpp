// The attachments panel is no screen of the main window: cards embed it.
// The factory knows it by class name like their other sub-views.
#include "views/attachments/View.FileAttachments.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"

void RegisterViewsAttachments(TViewRegistrations &ARegistrations)
{
    Q_UNUSED(ARegistrations)
    if (!TViewFactory::GetClass(TViewFileAttachments::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewFileAttachments::StaticViewClass());
}
