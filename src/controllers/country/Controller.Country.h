#pragma once
// The country dictionary on the service: pages of "/countries" filtered by
// name and ordered by name, read into a TBrokerTaskStatus<TCountries>, and
// the reader of a country, also of countries other payloads embed. Only the
// JSON literal true counts as success; a missing or odd "data" is an empty list.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.Countries.h"
#include "models/geography/Model.Country.h"

struct TCountryEntity : TBrokerEntity<TCountry, TCountries, TFilterCountries>
{
    static constexpr char Name[] = "Country";
    static constexpr char Names[] = "Countries";
    static constexpr char Path[] = "/countries";
    static constexpr char Wrapper[] = "country";
    static constexpr TBrokerSuccessTest SuccessTest = TBrokerSuccessTest::Boolean;
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr char ListError[] = "Parse the list failed.";

    static const TJsonFields<TCountry> &Fields() { return TCountry::Fields(); }
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterCountries &AFilter);
};

using TBrokerTaskCountriesRetrieve = TBrokerTaskEntitiesRetrieve<TCountryEntity>;

// Asserts "Empty broker", "Empty status", "Empty filter"; the task works on a
// copy of the filter.
void StartCountriesRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TCountries>> &AStatus,
                            const TFilterCountries *AFilter);

// Clears ACountry and reads it from an object (anything else leaves it
// cleared); false only without a country.
bool ParseCountry(const TJsonValue &AJson, TCountry *ACountry);
// Clears ACountries and appends the objects of an array (other values give an
// empty list); false without a list or when an element could not be added.
bool ParseCountries(const TJsonValue &AJson, TCountries *ACountries);
