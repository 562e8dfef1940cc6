// The registers and the job brief editor join the main window's table. The pickers of the
// work dictionaries are no screens of the main window: other screens open
// them in their forms. The factory knows them so that their translation
// groups are registered with the others.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/workdicts/View.Grades.Find.h"
#include "views/workdicts/View.Grades.h"
#include "views/workdicts/View.Industries.Find.h"
#include "views/workdicts/View.Industries.h"
#include "views/workdicts/View.Job.Brief.h"
#include "views/workdicts/View.Jobs.Find.h"
#include "views/workdicts/View.Jobs.h"
#include "views/workdicts/View.Leadsources.Find.h"
#include "views/workdicts/View.Leadsources.h"
#include "views/workdicts/View.Leadways.Find.h"
#include "views/workdicts/View.Leadways.h"
#include "views/workdicts/View.Products.Find.h"

void RegisterViewsWorkDicts(TViewRegistrations &ARegistrations)
{
    for (RViewBase view : {TViewIndustries::StaticViewClass(), TViewLeadsources::StaticViewClass(),
                           TViewLeadways::StaticViewClass(), TViewGrades::StaticViewClass(),
                           TViewJobs::StaticViewClass()})
        ARegistrations.Supply(view);
    // From a screen that lists jobs the brief opens with the job asked for,
    // editable as that screen says; from anywhere else it opens empty, with
    // nothing to save.
    ARegistrations.Supply(TViewJobBrief::StaticViewClass(), [](TViewBase *AView, TViewBase *APrevView) {
        auto *brief = dynamic_cast<TViewJobBrief *>(AView);
        if (const auto *source = dynamic_cast<const TJobBriefSource *>(APrevView); brief && source) {
            brief->SetJob(source->SelectedJob());
            brief->SetIsEditable(source->IsJobBriefEditable());
        }
    });
    for (RViewBase view : {TViewGradesFind::StaticViewClass(), TViewIndustriesFind::StaticViewClass(),
                           TViewJobsFind::StaticViewClass(), TViewLeadsourcesFind::StaticViewClass(),
                           TViewLeadwaysFind::StaticViewClass(), TViewProductsFind::StaticViewClass()})
        if (!TViewFactory::GetClass(view->ClassName()))
            TViewFactory::ViewRegister(view);
}
