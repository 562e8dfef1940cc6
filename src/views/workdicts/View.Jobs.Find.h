#pragma once
// The picker of jobs: the tenant's visible ones by title. Its form is
// TFormJobsFind (forms/workdicts/Form.WorkDicts.Find.h).
#include "controllers/workdicts/Controller.Job.h"
#include "views/workdicts/View.WorkDicts.Find.h"

class TViewJobsFind : public TViewWorkDictFindOf<TJobEntity>
{
    CORVANTA_VIEW_CLASS(TViewJobsFind)
public:
    using TViewWorkDictFindOf::TViewWorkDictFindOf;

    const TJob *SelectedJob() const { return SelectedItem(); }
};
