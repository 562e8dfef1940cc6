#include "fake_service/FakeService.Geography.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

const char CountriesPath[] = "/countries";
const char CitiesPath[] = "/cities";
const char CurrenciesPath[] = "/currencies";

bool HasNamePart(const FakeObject &record, const std::string &part)
{
    return part.empty() || record.Text("name_ru").find(part) != std::string::npos ||
           record.Text("name_en").find(part) != std::string::npos;
}

// The id of the country of the city's region, "" when it has none.
std::string CityCountryId(const FakeObject &city)
{
    const std::string *state = city.Find("state");
    const auto region = state ? FakeObject::Parse(*state) : std::nullopt;
    const std::string *country = region ? region->Find("country") : nullptr;
    const auto parsed = country ? FakeObject::Parse(*country) : std::nullopt;
    return parsed ? parsed->Text("id") : std::string();
}

bool IsCityShown(const FakeObject &city, const FakeRequest &request)
{
    if (request.Param("filter_visible") == "true" && city.Text("visible") != "true")
        return false;
    const std::string country = request.Param("filter_country_id");
    return (country.empty() || CityCountryId(city) == country) && HasNamePart(city, request.Param("filter_name"));
}

// The values of "name" and of the repeated "name[]" pairs.
std::vector<std::string> GeoValues(const FakeRequest &request, const std::string &name)
{
    std::vector<std::string> values;
    for (const auto &[key, value] : request.Query)
        if (key == name || key == name + "s[]")
            values.push_back(value);
    return values;
}

bool GeoIsIn(const std::vector<std::string> &values, const std::string &value)
{
    return values.empty() || std::find(values.begin(), values.end(), value) != values.end();
}

std::vector<std::string> GeoMatching(const FakeService &service, const std::string &path,
                                  const std::function<bool(const FakeObject &)> &keep)
{
    std::vector<std::string> result;
    for (const std::string &raw : service.Records(path))
        if (const auto record = FakeObject::Parse(raw); record && keep(*record))
            result.push_back(raw);
    return result;
}

} // namespace

void AddFakeGeography(FakeService &service)
{
    service.AddCollection(CountriesPath, "country");
    service.SetListFilter(CountriesPath, [](const FakeObject &record, const FakeRequest &request) {
        return HasNamePart(record, request.Param("filter_name"));
    });
    service.AddCollection(CitiesPath, "city");
    service.SetListFilter(CitiesPath, IsCityShown);
    service.AddCollection(CurrenciesPath, "currency");

    service.AddPublicPath("/sign_up/cities");
    service.On("GET", "/sign_up/cities", [&service](const FakeRequest &request) {
        return FakeService::PagedList(
            GeoMatching(service, CitiesPath, [&](const FakeObject &city) { return IsCityShown(city, request); }), request);
    });
    service.AddPublicPath("/sign_up/currencies");
    service.On("GET", "/sign_up/currencies", [&service](const FakeRequest &request) {
        const auto ids = GeoValues(request, "filter_id");
        const auto codes = GeoValues(request, "filter_code");
        auto found = GeoMatching(service, CurrenciesPath, [&](const FakeObject &currency) {
            return GeoIsIn(ids, currency.Text("id")) && GeoIsIn(codes, currency.Text("code"));
        });
        std::sort(found.begin(), found.end(), [](const std::string &a, const std::string &b) {
            return FakeObject::Parse(a)->Text("code") < FakeObject::Parse(b)->Text("code");
        });
        return FakeService::PagedList(found, request);
    });
}

void SeedFakeGeography(FakeService &service)
{
    const char *countries[] = {
        R"({"id":1,"code":"RU","name_ru":"Россия","name_en":"Russia"})",
        R"({"id":2,"code":"KZ","name_ru":"Казахстан","name_en":"Kazakhstan"})",
        R"({"id":3,"code":"CL","name_ru":"","name_en":"Chile"})",
    };
    for (const char *country : countries)
        service.AddRecord(CountriesPath, country);
    const std::string russia = R"("country":{"id":1,"name_ru":"Россия","name_en":"Russia"})";
    const std::string kazakhstan = R"("country":{"id":2,"name_ru":"Казахстан","name_en":"Kazakhstan"})";
    const std::string chile = R"("country":{"id":3,"name_ru":"","name_en":"Chile"})";
    const auto city = [](int id, const char *ru, const char *en, const char *stateRu, const char *stateEn,
                         const std::string &country, bool visible) {
        return "{\"id\":" + std::to_string(id) + ",\"name_ru\":" + JsonQuote(ru) + ",\"name_en\":" + JsonQuote(en) +
               ",\"visible\":" + (visible ? "true" : "false") + ",\"state\":{\"name_ru\":" + JsonQuote(stateRu) +
               ",\"name_en\":" + JsonQuote(stateEn) + "," + country + "}}";
    };
    service.AddRecord(CitiesPath, city(1, "Омск", "Omsk", "Омская область", "Omsk Oblast", russia, true));
    service.AddRecord(CitiesPath, city(2, "Томск", "Tomsk", "Томская область", "Tomsk Oblast", russia, true));
    service.AddRecord(CitiesPath,
                      city(3, "Новосибирск", "Novosibirsk", "Новосибирская область", "Novosibirsk Oblast", russia, true));
    service.AddRecord(CitiesPath, city(4, "Алматы", "Almaty", "Алматы", "Almaty", kazakhstan, true));
    service.AddRecord(CitiesPath, city(5, "", "Santiago", "", "Santiago Metropolitan", chile, true));
    service.AddRecord(CitiesPath, city(6, "Петропавловск", "Petropavl", "Северо-Казахстанская область",
                                       "North Kazakhstan", kazakhstan, false));
    const char *currencies[] = {
        R"({"id":1,"code":"rub"})",
        R"({"id":2,"code":"eur"})",
        R"({"id":3,"code":"usd"})",
        R"({"id":4,"code":"kzt"})",
    };
    for (const char *currency : currencies)
        service.AddRecord(CurrenciesPath, currency);
}
