#pragma once
// The picker of contract types: the tenant's visible ones by title. Its form is
// TFormTypeContractsFind (forms/typedicts/Form.TypeDicts.Find.h).
#include "controllers/typedicts/Controller.TypeContract.h"
#include "views/workdicts/View.WorkDicts.Find.h"

class TViewTypeContractsFind : public TViewWorkDictFindOf<TTypeContractEntity>
{
    CORVANTA_VIEW_CLASS(TViewTypeContractsFind)
public:
    using TViewWorkDictFindOf::TViewWorkDictFindOf;

    const TTypeContract *SelectedTypeContract() const { return SelectedItem(); }
};
