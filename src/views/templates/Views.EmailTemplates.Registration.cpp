// The e-mail templates screen joins the main window's table; the picker is
// no screen of the main window, the factory knows it for its texts.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/templates/View.EmailTemplates.Find.h"
#include "views/templates/View.EmailTemplates.h"

void RegisterViewsEmailTemplates(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewEmailTemplates::StaticViewClass());
    if (!TViewFactory::GetClass(TViewEmailTemplatesFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewEmailTemplatesFind::StaticViewClass());
}
