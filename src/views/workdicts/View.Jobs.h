#pragma once
// The register of the tenant's jobs: titles edited in place, the default,
// visibility and "brief for everyone" flags, a button that opens the job's
// brief, adding and deleting (refused while a job is used). Only a role whose
// "jobs" right allows editing may change, add or delete jobs; everyone may
// open the briefs, which open editable exactly when the list is.
#include "controllers/workdicts/Controller.Job.h"
#include "views/base/View.Base.Register.Of.h"
#include "views/workdicts/View.Job.Brief.h"

// The help of the screens that list jobs (this one and the work instructions).
QStringList JobsHelpLines();

class TViewJobs : public TViewRegisterOf<TJobEntity>, public TJobBriefSource
{
    CORVANTA_VIEW_CLASS(TViewJobs)

public:
    explicit TViewJobs(TBroker *ABroker);

    // The job whose brief was asked for last; null when it is not on the page.
    const TJob *SelectedJob() const override;
    bool IsJobBriefEditable() const override { return IsEditable(); }

    void RegisterHelp() override;

protected:
    // A new job is neither default nor visible, and its brief is hidden.
    void PrepareNewItem(TJob &AJob) const override { Q_UNUSED(AJob) }

private:
    std::int64_t FSelectedJobId = -1;
};
