#include "views/geography/View.Currencies.Find.h"

#include "core/Core.Strings.h"
#include "views/base/View.Translate.h"

CORVANTA_VIEW_CLASS_IMPL(TViewCurrenciesFind, TViewBaseFind)

namespace {
QString CurrencyTitleKey(const QString &ACode) { return QStringLiteral("currency_") + ACode; }
} // namespace

QString CurrencyCodesOfTitle(const QString &AText)
{
    if (AText.isEmpty())
        return QString();
    const QString wanted = UpperCaseAscii(AText);
    QStringList codes;
    if (const TCurrencies *known = TCurrenciesManager::GetCurrencies()) {
        TObjectLock lock(*known);
        for (int i = 0; lock && i < known->Count(); ++i) {
            const QString code = known->GetItem(i).Code();
            if (UpperCaseAscii(TranslateText(CurrencyTitleKey(code))).contains(wanted))
                codes << code;
        }
    }
    return codes.isEmpty() ? QStringLiteral("-1") : codes.join(u',');
}

TViewCurrenciesFind::TViewCurrenciesFind(TBroker *ABroker) : TViewBaseFindOf(ABroker, &StartCurrenciesRetrieve) {}

void TViewCurrenciesFind::SetFilter(const TFilterCurrencies *AFilter)
{
    Filter() = AFilter ? *AFilter : TFilterCurrencies();
}

void TViewCurrenciesFind::SetSelectedCurrency(const TCurrencyRecord *ACurrency)
{
    SetSelectedItem(ACurrency);
}

QString TViewCurrenciesFind::GetItemTitle(int AIndex) const
{
    const TCurrencyRecord *item = ItemAt(AIndex);
    if (!item)
        return QString();
    const QString code = item->Code();
    return TranslateText(CurrencyTitleKey(code), code);
}

void TViewCurrenciesFind::ApplyFilterText(TFilterCurrencies &AFilter, const QString &AText)
{
    AFilter.SetCodes(CurrencyCodesOfTitle(AText));
}
