#pragma once
// The picker of lead sources: the tenant's visible ones by title. Its form is
// TFormLeadsourcesFind (forms/workdicts/Form.WorkDicts.Find.h).
#include "controllers/workdicts/Controller.Leadsource.h"
#include "views/workdicts/View.WorkDicts.Find.h"

class TViewLeadsourcesFind : public TViewWorkDictFindOf<TLeadsourceEntity>
{
    CORVANTA_VIEW_CLASS(TViewLeadsourcesFind)
public:
    using TViewWorkDictFindOf::TViewWorkDictFindOf;

    const TLeadsource *SelectedLeadsource() const { return SelectedItem(); }
};
