#include "fake_service/FakeService.ClientCompanies.h"

#include <string>
#include <utility>

namespace {

constexpr char FakeClientCompaniesPath[] = "/client_companies";

FakeReply FakeClientCompaniesList(const FakeService &service, const FakeRequest &request)
{
    const std::string tenant = request.Param("filter_client_system");
    const std::string name = request.Param("filter_client_structure_name");
    std::vector<std::string> records;
    for (const std::string &raw : service.Records(FakeClientCompaniesPath)) {
        const auto record = FakeObject::Parse(raw);
        if (!record || (!tenant.empty() && record->Text("client_system_id") != tenant)
            || (!name.empty() && record->Text("client_structure_name").find(name) == std::string::npos))
            continue;
        records.push_back(raw);
    }
    return FakeService::PagedList(records, request);
}

} // namespace

void AddFakeClientCompanies(FakeService &service)
{
    service.AddCollection(FakeClientCompaniesPath, "client_company");
    service.On("GET", FakeClientCompaniesPath,
               [&service](const FakeRequest &request) { return FakeClientCompaniesList(service, request); });
}

std::vector<std::int64_t> SeedFakeClientCompanies(FakeService &service, std::int64_t clientSystemId)
{
    const std::string tenant = std::to_string(clientSystemId);
    std::vector<std::int64_t> ids;
    for (const auto &[structure, company] : {std::pair{"Альфа Девелопмент", "ООО Альфа"},
                                             {"Бета Логистик", "АО Бета Логистик"}, {"Гамма", ""}})
        ids.push_back(service.AddRecord(FakeClientCompaniesPath,
                                        R"({"client_system_id":)" + tenant + R"(,"client_structure_name":)"
                                            + JsonQuote(structure) + R"(,"client_entity_name":)" + JsonQuote(company)
                                            + "}"));
    return ids;
}
