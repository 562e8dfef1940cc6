#pragma once
// The city dictionary on the service: pages of "/cities" (or, for the tenant
// sign-up wizard before anyone signs in, "/sign_up/cities") filtered by
// country, name and visibility and ordered by name, read into a
// TBrokerTaskStatus<TCities>; and the reader of a city, also of the cities
// other payloads embed. Only the JSON literal true counts as success; a
// missing or odd "data" is an empty list.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.Cities.h"
#include "models/geography/Model.City.h"

struct TCityEntity : TBrokerEntity<TCity, TCities, TFilterCities>
{
    static constexpr char Name[] = "City";
    static constexpr char Names[] = "Cities";
    static constexpr char Path[] = "/cities";
    static constexpr char Wrapper[] = "city";
    static constexpr TBrokerSuccessTest SuccessTest = TBrokerSuccessTest::Boolean;
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr char ListError[] = "Parse the list failed.";

    static const TJsonFields<TCity> &Fields() { return TCity::Fields(); }
    static QString ListPath(const TFilterCities &AFilter);
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterCities &AFilter);
};

using TBrokerTaskCitiesRetrieve = TBrokerTaskEntitiesRetrieve<TCityEntity>;

// Asserts "Empty broker", "Empty status", "Empty filter"; the task works on a
// copy of the filter.
void StartCitiesRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TCities>> &AStatus,
                         const TFilterCities *AFilter);

// As ParseRecord / ParseRecords of the engine.
bool ParseCity(const TJsonValue &AJson, TCity *ACity);
bool ParseCities(const TJsonValue &AJson, TCities *ACities);
