#pragma once
// The modal tenant picker. The caller hands in its filter, its current tenant
// and the mode; on true SelectedClientSystem is the choice, or null when the
// chosen row is not on the page shown (the caller then keeps its tenant). The
// record belongs to the form: copy it before the form goes.
#include "forms/Form.Base.Find.h"
#include "views/clientsystems/View.ClientSystems.Find.h"

class TFormClientSystemsFind : public TFormBaseFindOf<TViewClientSystemsFind>
{
public:
    using TFormBaseFindOf::TFormBaseFindOf;
    using TFormBaseFindOf::StartModal;

    bool StartModal(const QString &ATitle, bool AIsUnselectEnable, const TFilterClientSystems *AFilter,
                    const TClientSystem *ASelected, bool AIsRegistration)
    {
        if (TViewClientSystemsFind *view = View()) {
            view->SetFilter(AFilter);
            view->SetSelectedClientSystem(ASelected);
            view->SetIsRegistration(AIsRegistration);
        }
        return TFormBaseFindOf::StartModal(ATitle, AIsUnselectEnable);
    }
    bool StartModal(const QString &ATitle, const TFilterClientSystems *AFilter, const TClientSystem *ASelected,
                    bool AIsRegistration)
    {
        return StartModal(ATitle, false, AFilter, ASelected, AIsRegistration);
    }
    const TClientSystem *SelectedClientSystem() const { return View() ? View()->SelectedClientSystem() : nullptr; }
};
