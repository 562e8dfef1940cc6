// The help screens join the main window's table; the paragraph screen takes
// the help of the screen it is opened from.
#include "views/base/View.Registrations.h"
#include "views/help/View.Help.h"

void RegisterViewsHelp(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewHelp::StaticViewClass(), [](TViewBase *AView, TViewBase *APrevView) {
        if (auto *help = dynamic_cast<TViewHelp *>(AView))
            help->ShowHelp(APrevView ? APrevView->Help() : QStringList());
    });
    ARegistrations.Supply(TViewRtfHelp::StaticViewClass());
}
