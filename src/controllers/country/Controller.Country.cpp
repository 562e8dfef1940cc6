#include "controllers/country/Controller.Country.h"

#include "core/Core.Json.h"

QString TCountryEntity::Query(const TFilterCountries &AFilter)
{
    return AFilter.PagingToHttpsParams() + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name")) +
           TFilterListBase::SortToHttpsParams({{AFilter.IsSortByTitle(), "name"}}, AFilter.IsSortAsc());
}

void StartCountriesRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TCountries>> &AStatus,
                            const TFilterCountries *AFilter)
{
    StartEntitiesRetrieve<TCountryEntity>(ABroker, AStatus, AFilter);
}

bool ParseCountry(const TJsonValue &AJson, TCountry *ACountry)
{
    return ParseRecord<TCountryEntity>(AJson, ACountry);
}

bool ParseCountries(const TJsonValue &AJson, TCountries *ACountries)
{
    return ParseRecords<TCountryEntity>(AJson, ACountries);
}
