#pragma once
// The currency dictionary on the service: pages of "/sign_up/currencies"
// (reached without signing in, so sent without the session headers, and a
// failure never asks for a new sign-in) by ids or codes, merged by id into a
// TBrokerTaskStatus<TCurrencies>; and the reader of a currency, also of the
// currencies other payloads embed. Elements without an id are left out.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.Currencies.h"
#include "models/geography/Model.Currency.h"

struct TCurrencyEntity : TBrokerEntity<TCurrencyRecord, TCurrencies, TFilterCurrencies>
{
    static constexpr char Name[] = "Currency";
    static constexpr char Names[] = "Currencies";
    static constexpr char Path[] = "/sign_up/currencies";
    static constexpr char Wrapper[] = "currency";
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr bool IsListWithIdsOnly = true;
    static constexpr bool IsWithAuth = false;
    static constexpr bool IsReAuth = false;

    static const TJsonFields<TCurrencyRecord> &Fields() { return TCurrencyRecord::Fields(); }
    // Always paged, no locale; the order by code comes last.
    static QString ListTemplate() { return QStringLiteral("?"); }
    static QString Query(const TFilterCurrencies &AFilter);
};

using TBrokerTaskCurrenciesRetrieve = TBrokerTaskEntitiesRetrieve<TCurrencyEntity>;

// Asserts "Empty broker", "Empty status", "Empty filter"; the task works on a
// copy of the filter.
void StartCurrenciesRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TCurrencies>> &AStatus,
                             const TFilterCurrencies *AFilter);

// As ParseRecord of the engine.
bool ParseCurrency(const TJsonValue &AJson, TCurrencyRecord *ACurrency);
