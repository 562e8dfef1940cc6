#include "models/geography/Model.Currency.h"

#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Singleton.h"
#include "core/Core.Strings.h"
#include "models/common/Model.Translate.h"

#include <QLocale>

namespace {
constinit TSingletonInstance<TCurrenciesManager> GCurrenciesManagerInstance;
} // namespace

const TJsonFields<TCurrencyRecord> &TCurrencyRecord::Fields()
{
    using F = TJsonFields<TCurrencyRecord>;
    static const F fields{
        F::Field(u"id", &TCurrencyRecord::FId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"code", &TCurrencyRecord::FCode, TJsonRead::Text, TJsonWrite::Never),
        F::Stored(&TCurrencyRecord::FTitle),
        F::Stored(&TCurrencyRecord::FSymbol),
    };
    return fields;
}

TCurrenciesManager::TCurrenciesManager()
{
    RaiseInvalidSingletonConstructorCall();
}

TCurrenciesManager::TCurrenciesManager(TPrivateTag) {}

TCurrenciesManager::~TCurrenciesManager() = default;

TCurrenciesManager *TCurrenciesManager::Check()
{
    return GCurrenciesManagerInstance.Check("[TCurrenciesManager.Check] exception: ", [] {
        return std::unique_ptr<TCurrenciesManager>(new TCurrenciesManager(TPrivateTag{}));
    });
}

TCurrencies *TCurrenciesManager::GetCurrencies()
{
    TCurrenciesManager *const self = Check();
    return self ? &self->FCurrencies : nullptr;
}

void TCurrenciesManager::Register(const QString &ACode)
{
    TCurrencies *const currencies = GetCurrencies();
    if (!currencies)
        return;
    TObjectLock lock(*currencies);
    if (!lock || currencies->IndexOfByCode(ACode, false) >= 0)
        return;
    TCurrencyRecord currency;
    currency.SetCode(ACode);
    currencies->Add(&currency);
}

void TCurrenciesManager::Free() noexcept
{
    GCurrenciesManagerInstance.Free();
}

void RegisterCurrencies()
{
    try {
        for (const char *code : {"eur", "rub", "usd"})
            TCurrenciesManager::Register(QString::fromLatin1(code));
        TCurrencies *const currencies = TCurrenciesManager::GetCurrencies();
        if (!currencies)
            return;
        currencies->SortByCode(true);
        const QString group = QStringLiteral("currencies");
        TTranslatesManager::Register(group);
        TObjectLock lock(*currencies);
        if (!lock)
            return;
        for (const TCurrencyRecord *currency : currencies->ToArray())
            for (const char *key : {"currency_#code#", "currency_#code#_format", "currency_#code#_symbol"})
                TTranslatesManager::Register(group, QString::fromLatin1(key).replace(QStringLiteral("#code#"), currency->Code()),
                                             QString());
    } catch (const std::exception &e) {
        CoreRelease::LogFailure("[Model.Currency.DoInitialize] exception: ", &e);
    }
}

QString CurrencyAmountText(double AAmount, const QString &ACode, const QString &ASymbolSuffix)
{
    const QString key = QStringLiteral("currency_") + ACode;
    QString format = TLocaleManager::GetLocaleValue(key + QStringLiteral("_format"), QString());
    // Without a format the code would stand alone and the amount be lost.
    if (!format.contains(u"#value#"))
        format = QStringLiteral("#value# #symbol#");
    const QString symbol = TLocaleManager::GetLocaleValue(key + QStringLiteral("_symbol"), ACode) + ASymbolSuffix;
    const QString value = FloatToText(RoundAmount(AAmount), 15).replace(u'.', QLocale().decimalPoint());
    // The symbol last: a symbol holding "#value#" stays as it is.
    return Trim(format.replace(QStringLiteral("#value#"), value).replace(QStringLiteral("#symbol#"), symbol));
}
