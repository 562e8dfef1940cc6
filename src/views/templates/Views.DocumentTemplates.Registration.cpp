// The document templates screen joins the main window's table; its picker
// is no screen of the window, but the factory knows it like the others.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/templates/View.DocumentTemplates.Find.h"
#include "views/templates/View.DocumentTemplates.h"

void RegisterViewsDocumentTemplates(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewDocumentTemplates::StaticViewClass());
    if (!TViewFactory::GetClass(TViewDocumentTemplatesFind::StaticViewClass()->ClassName()))
        TViewFactory::ViewRegister(TViewDocumentTemplatesFind::StaticViewClass());
}
