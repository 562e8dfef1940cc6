#pragma once
// The picker of lead ways: the tenant's visible ones by title. Its form is
// TFormLeadwaysFind (forms/workdicts/Form.WorkDicts.Find.h).
#include "controllers/workdicts/Controller.Leadway.h"
#include "views/workdicts/View.WorkDicts.Find.h"

class TViewLeadwaysFind : public TViewWorkDictFindOf<TLeadwayEntity>
{
    CORVANTA_VIEW_CLASS(TViewLeadwaysFind)
public:
    using TViewWorkDictFindOf::TViewWorkDictFindOf;

    const TLeadway *SelectedLeadway() const { return SelectedItem(); }
};
