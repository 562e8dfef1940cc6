#include "controllers/currency/Controller.Currency.h"

#include "core/Core.Common.h"
#include "core/Core.Json.h"
#include "core/Core.Strings.h"

namespace {

// One value "&<name>=<value>", or several (comma-separated) as repeated
// "&<name>s[]=<value>" pairs; every value percent-encoded, so an id or a code
// can add no parameter of its own.
QString CurrencyValuesParam(const QString &AValues, const QString &AName)
{
    if (AValues.isEmpty())
        return {};
    if (!AValues.contains(u','))
        return u'&' + AName + u'=' + PercentEncode(AValues);
    QString result;
    const QString prefix = u'&' + AName + QStringLiteral("s") + PercentEncode(QStringLiteral("[]")) + u'=';
    for (const QString &part : Trim(AValues).split(u','))
        result += prefix + PercentEncode(part);
    return result;
}

} // namespace

QString TCurrencyEntity::Query(const TFilterCurrencies &AFilter)
{
    return QStringLiteral("page=%1&count=%2").arg(AFilter.Page()).arg(AFilter.Count()) +
           CurrencyValuesParam(AFilter.IDs(), QStringLiteral("filter_id")) +
           CurrencyValuesParam(AFilter.Codes(), QStringLiteral("filter_code")) +
           QStringLiteral("&order_by=code&sort_direction=ASC");
}

void StartCurrenciesRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TCurrencies>> &AStatus,
                             const TFilterCurrencies *AFilter)
{
    StartEntitiesRetrieve<TCurrencyEntity>(ABroker, AStatus, AFilter);
}

bool ParseCurrency(const TJsonValue &AJson, TCurrencyRecord *ACurrency)
{
    return ParseRecord<TCurrencyEntity>(AJson, ACurrency);
}
