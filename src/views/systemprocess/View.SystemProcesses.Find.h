#pragma once
// The system process picker: one process or several of the caller's tenant,
// searched by name and listed by name ascending (unless the caller's filter
// turns the sort off). Processes chosen on one page stay chosen while the
// user pages or searches. Its form is TFormSystemProcessesFind
// (forms/systemprocess/Form.SystemProcesses.Find.h).
#include "controllers/systemprocess/Controller.SystemProcess.h"
#include "views/base/View.Base.FindV2.Entity.h"
#include "views/base/View.Base.FindV2.Of.h"

// OK may return an empty choice unless the caller says otherwise.
using TSystemProcessesFindOptions = TFindV2UnselectOptions<TFilterSystemProcesses>;

struct TSystemProcessesFindDecl : TFindV2EntityDecl<TSystemProcessEntity>
{
    using TOptions = TSystemProcessesFindOptions;
    static QString ItemTitle(const TSystemProcess &AItem) { return AItem.Title(); }
    static void PrepareFilter(TFilterSystemProcesses &AFilter, const TOptions &AOptions)
    {
        Q_UNUSED(AOptions)
        AFilter.SetIsSortAsc(true);
    }
};

class TViewSystemProcessesFind : public TViewFindV2Of<TSystemProcessesFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewSystemProcessesFind)

public:
    using TViewFindV2Of::TViewFindV2Of;
};
