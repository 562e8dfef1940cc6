#include "fake_service/FakeService.Companies.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr char FakeCompaniesPath[] = "/companies";

bool IsFakeCompanyListed(const FakeObject &record, const FakeRequest &request)
{
    const std::string tenant = request.HasParam("filter_client_system_id") ? request.Param("filter_client_system_id")
                                                                           : request.Param("filter_client_system");
    if (!tenant.empty() && record.Text("client_system_id") != tenant)
        return false;
    const std::string name = request.Param("filter_name");
    if (!name.empty() && record.Text("name").find(name) == std::string::npos)
        return false;
    return request.Param("filter_visible") != "true" || record.Text("visible") == "true";
}

// The service answers with the taxation type a company names by
// "type_taxation_id" nested whole, as the screens read it.
void NestFakeTypeTaxation(const FakeService &service, FakeObject &record)
{
    const auto id = record.Integer("type_taxation_id");
    if (!id)
        return;
    if (const auto taxation = service.Record("/type_taxations", *id))
        record.Set("type_taxation", *taxation);
}

FakeReply FakeCompaniesList(const FakeService &service, const FakeRequest &request)
{
    std::vector<FakeObject> records;
    for (const std::string &raw : service.Records(FakeCompaniesPath))
        if (auto record = FakeObject::Parse(raw); record && IsFakeCompanyListed(*record, request)) {
            NestFakeTypeTaxation(service, *record);
            records.push_back(std::move(*record));
        }
    return FakeService::NameOrderedList(std::move(records), request);
}

} // namespace

void AddFakeCompanies(FakeService &service)
{
    service.AddCollection(FakeCompaniesPath, "company");
    service.On("GET", FakeCompaniesPath, [&service](const FakeRequest &request) { return FakeCompaniesList(service, request); });
}

void SeedFakeCompanies(FakeService &service, std::int64_t clientSystemId)
{
    const std::string tenant = std::to_string(clientSystemId);
    const std::int64_t taxation = service.AddRecord(
        "/type_taxations", R"({"client_system_id":)" + tenant + R"(,"name":"УСН 6%","vat":0,"visible":true})");
    const std::string nested = taxation < 0 ? std::string("null") : std::to_string(taxation);
    for (const auto &[name, visible] : {std::pair{"ООО Корванта", true}, {"ООО Корванта Финанс", true},
                                        {"ИП Смирнов", false}, {"АО Северный ветер", true}})
        service.AddRecord(FakeCompaniesPath, R"({"client_system_id":)" + tenant + R"(,"name":)" + JsonQuote(name)
                                             + R"(,"visible":)" + (visible ? "true" : "false")
                                             + R"(,"type_taxation_id":)" + nested + "}");
}
