#pragma once
// The picker of type properties (legal forms): the tenant's visible ones by
// title, or, in the new-tenant wizard, those of the country being
// registered. Its form is
// TFormTypePropertiesFind (forms/typedicts/Form.TypeDicts.Find.h).
#include "controllers/typedicts/Controller.TypeProperty.h"
#include "views/workdicts/View.WorkDicts.Find.h"

class TViewTypePropertiesFind : public TViewWorkDictFindOf<TTypePropertyEntity>
{
    CORVANTA_VIEW_CLASS(TViewTypePropertiesFind)
public:
    using TViewWorkDictFindOf::TViewWorkDictFindOf;

    const TTypeProperty *SelectedTypeProperty() const { return SelectedItem(); }
};
