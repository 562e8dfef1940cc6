#pragma once
// The motivation type picker: the types of the caller's tenant (hidden ones
// too), searched by the trimmed name and always by name ascending, one name
// a row. Its form is TFormTypeMotivationsFind
// (forms/motivation/Form.TypeMotivations.Find.h); a caller hands it a filter
// with the tenant and the current type, and copies the chosen type's id and
// name:
//
//   TFormTypeMotivationsFind form(nullptr, broker);
//   if (form.StartModal(TViewTypeMotivationsFind::PromptType, true, &filter, &current)) ... form.SelectedItem() ...
#include "controllers/type_motivation/Controller.TypeMotivation.h"
#include "views/base/View.Base.Find.Of.h"

class TViewTypeMotivationsFind : public TViewBaseFindTitleOf<TTypeMotivations, TFilterTypeMotivations>
{
    CORVANTA_VIEW_CLASS(TViewTypeMotivationsFind)
public:
    // The prompts of the user and employee cards (unselecting allowed) and
    // of the request that changes an employee's type.
    static const QString PromptType;
    static const QString PromptSystem;

    explicit TViewTypeMotivationsFind(TBroker *ABroker);

    const TTypeMotivation *SelectedTypeMotivation() const { return SelectedItem(); }
};
