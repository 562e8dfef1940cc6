#pragma once
// The modal currency picker. The caller hands in its filter and current
// currency (an id below 0: none); on true SelectedCurrency is the choice,
// or null when the user cleared it (only with unselect allowed), to be
// copied before the form goes.
#include "forms/Form.Base.Find.h"
#include "views/geography/View.Currencies.Find.h"

class TFormCurrenciesFind : public TFormBaseFindOf<TViewCurrenciesFind>
{
public:
    using TFormBaseFindOf::TFormBaseFindOf;

    bool StartModal(const QString &ATitle, bool AIsUnselectEnable, const TFilterCurrencies *AFilter,
                    const TCurrencyRecord *ASelected)
    {
        if (TViewCurrenciesFind *view = View()) {
            view->SetFilter(AFilter);
            view->SetSelectedCurrency(ASelected);
        }
        return TFormBaseFindOf::StartModal(ATitle, AIsUnselectEnable);
    }
    bool StartModal(const QString &ATitle, const TFilterCurrencies *AFilter, const TCurrencyRecord *ASelected)
    {
        return StartModal(ATitle, false, AFilter, ASelected);
    }
    // Null without a view or a choice on the page shown.
    const TCurrencyRecord *SelectedCurrency() const { return View() ? View()->SelectedCurrency() : nullptr; }
};
