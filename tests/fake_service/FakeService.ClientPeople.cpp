#include "fake_service/FakeService.ClientPeople.h"

#include <array>
#include <string>

namespace {

constexpr char FakeClientPeoplePath[] = "/client_people";

FakeReply FakeClientPeopleList(const FakeService &service, const FakeRequest &request)
{
    const std::string tenant = request.Param("filter_client_system");
    const std::string company = request.Param("filter_client_company");
    const std::string name = request.Param("filter_full_fio");
    std::vector<std::string> records;
    for (const std::string &raw : service.Records(FakeClientPeoplePath)) {
        const auto record = FakeObject::Parse(raw);
        if (!record || (!tenant.empty() && record->Text("client_system_id") != tenant)
            || (!company.empty() && record->Text("client_company_id") != company)
            || (!name.empty() && record->Text("surname").find(name) == std::string::npos))
            continue;
        records.push_back(raw);
    }
    return FakeService::PagedList(records, request);
}

} // namespace

void AddFakeClientPeople(FakeService &service)
{
    service.AddCollection(FakeClientPeoplePath, "client_people");
    service.On("GET", FakeClientPeoplePath,
               [&service](const FakeRequest &request) { return FakeClientPeopleList(service, request); });
}

std::vector<std::int64_t> SeedFakeClientPeople(FakeService &service, std::int64_t clientSystemId,
                                               const std::vector<std::int64_t> &clientCompanyIds)
{
    static constexpr std::array<const char *, 6> surnames{"Орлов", "Зайцева", "Ким", "Лебедев", "Новикова", "Титов"};
    std::vector<std::int64_t> ids;
    std::size_t next = 0;
    for (const std::int64_t company : clientCompanyIds)
        for (int i = 0; i < 2; ++i, ++next)
            ids.push_back(service.AddRecord(
                FakeClientPeoplePath, R"({"client_system_id":)" + std::to_string(clientSystemId) + R"(,"surname":)"
                                          + JsonQuote(surnames[next % surnames.size()])
                                          + R"(,"name":"Анна","patronymic":"","client_company_id":)"
                                          + std::to_string(company) + "}"));
    return ids;
}
