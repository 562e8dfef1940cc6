#pragma once
// The currency picker: one currency of the service's list, named by the
// translation of "currency_<code>" (the code itself without one). The
// service knows no currency names, so a search turns the typed text into the
// codes of the known currencies whose name holds it. Its form is
// TFormCurrenciesFind (forms/geography/Form.Currencies.Find.h).
#include "controllers/currency/Controller.Currency.h"
#include "views/base/View.Base.Find.Of.h"

// The codes of TCurrenciesManager whose translated name holds AText (ASCII
// letters folded), in its order, joined by ","; empty for an empty text and
// "-1", which matches no currency, when none holds it.
QString CurrencyCodesOfTitle(const QString &AText);

class TViewCurrenciesFind : public TViewBaseFindOf<TCurrencies, TFilterCurrencies>
{
    CORVANTA_VIEW_CLASS(TViewCurrenciesFind)
public:
    explicit TViewCurrenciesFind(TBroker *ABroker);

    // A copy of the caller's filter; null: page 1, 50 a page, no ids, no codes.
    void SetFilter(const TFilterCurrencies *AFilter);
    // The chosen currency (the one chosen on another page, or preselected,
    // too); null when none is chosen.
    const TCurrencyRecord *SelectedCurrency() const { return SelectedItem(); }
    // Preselects by id: null, or an id below 0, chooses nothing.
    void SetSelectedCurrency(const TCurrencyRecord *ACurrency);

    QString GetItemTitle(int AIndex) const override;

protected:
    void ApplyFilterText(TFilterCurrencies &AFilter, const QString &AText) override;
};
