#include "fake_service/FakeService.CompanyProfiles.h"

#include "fake_service/FakeService.Json.h"

namespace {

// The text of a part searched for occurs in the member's raw JSON.
bool FakeProfileHas(const FakeObject &record, const FakeRequest &request, const char *param, const char *key)
{
    const std::string text = request.Param(param);
    if (text.empty())
        return true;
    const std::string *raw = record.Find(key);
    return raw && raw->find(text) != std::string::npos;
}

bool PassesFakeCompanyProfileFilters(const FakeObject &record, const FakeRequest &request)
{
    for (const auto &[param, key] : {std::pair{"filter_client_system_id", "client_system_id"},
                                     {"filter_company_id", "company_id"}})
        if (const std::string id = request.Param(param); !id.empty() && record.Text(key) != id)
            return false;
    if (const std::string shared = request.Param("filter_is_shared"); !shared.empty() && record.Text("is_shared") != shared)
        return false;
    return FakeProfileHas(record, request, "filter_structure_name", "structure")
           && FakeProfileHas(record, request, "filter_company_name", "company")
           && FakeProfileHas(record, request, "filter_phone", "phone");
}

} // namespace

void AddFakeCompanyProfiles(FakeService &service)
{
    service.AddCollection("/company_profiles", "company_profile");
    service.SetListFilter("/company_profiles", &PassesFakeCompanyProfileFilters);
}

std::int64_t AddFakeCompanyProfile(FakeService &service, std::int64_t clientSystemId, const std::string &structure,
                                   const std::string &company, const std::string &phone, bool isShared)
{
    return service.AddRecord("/company_profiles",
                             R"({"client_system_id":)" + std::to_string(clientSystemId) + R"(,"structure":{"name":)"
                                 + JsonQuote(structure) + R"(},"company":{"name":)" + JsonQuote(company)
                                 + R"(},"phone":)" + JsonQuote(phone) + R"(,"email":"office@example.com","is_shared":)"
                                 + (isShared ? "true" : "false")
                                 + R"(,"legal_address":"Москва, ул. Ленина, 1","actual_address_eq_legal_address":true,)"
                                 + R"("type_property":{"id":1,"name":"ООО"},"type_taxation":{"id":2,"name":"УСН"}})");
}

void SeedFakeCompanyProfiles(FakeService &service, std::int64_t clientSystemId)
{
    AddFakeCompanyProfile(service, clientSystemId, "Альфа", "ООО «Альфа»", "+74950000001", true);
    AddFakeCompanyProfile(service, clientSystemId, "Бета", "ООО «Бета»", "+74950000002", false);
    AddFakeCompanyProfile(service, clientSystemId, "Гамма", "АО «Гамма»", "+74950000003", true);
}
