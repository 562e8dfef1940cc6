#pragma once
// The modal currency picker. The caller hands in its filter and current
// currency (an id below 0: none); on true SelectedCurrency is the choice,
// or null when the user cleared it (only with unselect allowed), to be
// copied before the form goes.
#include "forms/Form.Base.Find.h"
#include "views/geography/View.Currencies.Find.h"

class TFormCurrenciesFind : public TFormBaseFindFilteredOf<TViewCurrenciesFind>
{
public:
    using TFormBaseFindFilteredOf::TFormBaseFindFilteredOf;

    // Null without a view or a choice.
    const TCurrencyRecord *SelectedCurrency() const { return SelectedItem(); }
};
