#include "controllers/city/Controller.City.h"

#include "core/Core.Json.h"

QString TCityEntity::ListPath(const TFilterCities &AFilter)
{
    return AFilter.IsRegistration() ? QStringLiteral("/sign_up/cities") : QString::fromLatin1(Path);
}

QString TCityEntity::Query(const TFilterCities &AFilter)
{
    QString query = AFilter.PagingToHttpsParams() +
                    TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"));
    if (AFilter.CountryId() >= 0)
        query += QStringLiteral("&filter_country_id=") + QString::number(AFilter.CountryId());
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByTitle(), "name"}}, AFilter.IsSortAsc());
}

void StartCitiesRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TCities>> &AStatus,
                         const TFilterCities *AFilter)
{
    StartEntitiesRetrieve<TCityEntity>(ABroker, AStatus, AFilter);
}

bool ParseCity(const TJsonValue &AJson, TCity *ACity)
{
    return ParseRecord<TCityEntity>(AJson, ACity);
}

bool ParseCities(const TJsonValue &AJson, TCities *ACities)
{
    return ParseRecords<TCityEntity>(AJson, ACities);
}
