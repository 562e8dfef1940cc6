#pragma once
// The picker of industries: the tenant's visible ones by title, or, in the
// new-tenant wizard, those of the country being registered. Its form is
// TFormIndustriesFind (forms/workdicts/Form.WorkDicts.Find.h).
#include "controllers/workdicts/Controller.Industry.h"
#include "views/workdicts/View.WorkDicts.Find.h"

class TViewIndustriesFind : public TViewWorkDictFindOf<TIndustryEntity>
{
    CORVANTA_VIEW_CLASS(TViewIndustriesFind)
public:
    using TViewWorkDictFindOf::TViewWorkDictFindOf;

    const TIndustry *SelectedIndustry() const { return SelectedItem(); }
};
