#pragma once
// A currency of the service's dictionary. The service sends only its id and
// code ("usd"); screens show the translation of "currency_" + code, so the
// codes the client knows are registered at start with their translation keys
// (RegisterCurrencies). Title and Symbol are the client's own and not sent.
// (TCurrency itself is the fixed-point money type of Core.ValueType.)
#include "core/Core.LocaleManager.h"
#include "core/Model.BaseList.h"
#include "core/Model.ListOf.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

class TCurrencyRecord : public TRecordOf<TCurrencyRecord, TData>
{
    CORVANTA_DATA_CLASS(TCurrencyRecord)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(QString, Code, QString())
    CORVANTA_FIELD(TLocaleValue, Title, TLocaleValue())
    CORVANTA_FIELD(QString, Symbol, QString())

public:
    static const TJsonFields<TCurrencyRecord> &Fields();
};

CORVANTA_DECLARE_EXCEPTION(ECurrencyError, Exception)
CORVANTA_DECLARE_EXCEPTION(ECurrenciesError, Exception)

class TCurrencies : public TBaseListOf<TCurrencyRecord, ECurrenciesError>
{
    CORVANTA_DATA_CLASS(TCurrencies)

public:
    // Codes compare with ASCII letters folded ("USD" finds "usd").
    int IndexOfByCode(const QString &ACode, bool AIsSorted) const
    {
        return IndexOfByKey(ACode, AIsSorted, &TCurrencyRecord::Code);
    }
    void SortByCode(bool AIsByAsc) { SortByKey(AIsByAsc, &TCurrencyRecord::Code); }
};

// The currency codes the client knows, each with Id -1.
class TCurrenciesManager
{
public:
    // Only the hidden instance exists: always raises EInvalidOpException.
    TCurrenciesManager();
    ~TCurrenciesManager();
    TCurrenciesManager(const TCurrenciesManager &) = delete;
    TCurrenciesManager &operator=(const TCurrenciesManager &) = delete;

    // The live list (made on first use); null only when that failed (logged).
    static TCurrencies *GetCurrencies();
    // Adds the code unless it is there in any ASCII letter case.
    static void Register(const QString &ACode);
    // Frees the instance and its list (program end; tests).
    static void Free() noexcept;

private:
    struct TPrivateTag
    {
    };
    explicit TCurrenciesManager(TPrivateTag);
    static TCurrenciesManager *Check();

    TCurrencies FCurrencies;
};

// At start: the codes "eur", "rub" and "usd" in code order, and for each the
// keys "currency_<code>", "currency_<code>_format" and "currency_<code>_symbol"
// of the translation group "currencies", without default texts.
void RegisterCurrencies();

// An amount in a currency as the screens show it: the locale text of
// "currency_<code>_format" with "#value#" the amount rounded to two decimals
// (halves to even, no grouping, no trailing zeros, the locale's decimal
// separator) and "#symbol#" the text of "currency_<code>_symbol" (the code
// when the table has none) followed by ASymbolSuffix ("/мес."). A code the
// tables do not know shows the amount followed by the code ("1500,5 chf"),
// never the bare code.
QString CurrencyAmountText(double AAmount, const QString &ACode, const QString &ASymbolSuffix = {});
