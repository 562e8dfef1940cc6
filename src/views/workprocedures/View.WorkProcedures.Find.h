#pragma once
// The pickers of a tenant's work procedures and work instructions (jobs):
// visible ones only, by title ascending, searched by title. Their forms are
// in forms/workprocedures/Form.WorkProcedures.Find.h.
#include "controllers/workprocedures/Controller.WorkProcedure.h"
#include "views/workdicts/View.Jobs.Find.h"
#include "views/workdicts/View.WorkDicts.Find.h"

class TViewWorkProceduresFind : public TViewWorkDictFindOf<TWorkProcedureEntity>
{
    CORVANTA_VIEW_CLASS(TViewWorkProceduresFind)
public:
    using TViewWorkDictFindOf::TViewWorkDictFindOf;

    const TWorkProcedure *SelectedWorkProcedure() const { return SelectedItem(); }
};

// A work instruction is a job: the job picker under its own name.
class TViewWorkInstructionsFind : public TViewJobsFind
{
    CORVANTA_VIEW_CLASS(TViewWorkInstructionsFind)
public:
    using TViewJobsFind::TViewJobsFind;

    const TJob *SelectedWorkInstruction() const { return SelectedItem(); }
};
