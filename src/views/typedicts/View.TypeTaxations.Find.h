#pragma once
// The picker of taxation types: the tenant's visible ones by title. Its form is
// TFormTypeTaxationsFind (forms/typedicts/Form.TypeDicts.Find.h).
#include "controllers/typedicts/Controller.TypeTaxation.h"
#include "views/workdicts/View.WorkDicts.Find.h"

class TViewTypeTaxationsFind : public TViewWorkDictFindOf<TTypeTaxationEntity>
{
    CORVANTA_VIEW_CLASS(TViewTypeTaxationsFind)
public:
    using TViewWorkDictFindOf::TViewWorkDictFindOf;

    const TTypeTaxation *SelectedTypeTaxation() const { return SelectedItem(); }
};
