#include "fake_service/FakeService.Roles.h"

#include <string>

namespace {

// One "accesses" element with the five levels.
std::string Access(const std::string &name, bool dataAccess, bool view, bool fullView, bool extended, bool admin)
{
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    return R"({"name":)" + JsonQuote(name) + R"(,"standart":)" + flag(dataAccess) + R"(,"visible":)" + flag(view)
           + R"(,"full_view":)" + flag(fullView) + R"(,"extended":)" + flag(extended) + R"(,"admin":)"
           + flag(admin) + "}";
}

} // namespace

void AddFakeRoles(FakeService &service)
{
    service.AddCollection("/roles", "role");
    service.SetListFilter("/roles", IsFakeRoleListed);
}

bool IsFakeRoleListed(const FakeObject &record, const FakeRequest &request)
{
    std::string tenant = request.Param("filter_client_system_id");
    if (tenant.empty())
        tenant = request.Param("filter_client_system");
    if (!tenant.empty() && record.Text("client_system_id") != tenant)
        return false;
    const std::string number = request.Param("filter_number");
    if (!number.empty() && record.Text("number") != number)
        return false;
    const std::string name = request.Param("filter_name");
    if (!name.empty() && record.Text("name").find(name) == std::string::npos)
        return false;
    return request.Param("filter_visible") != "true" || record.Text("visible") == "true";
}

void SeedFakeRoles(FakeService &service, std::int64_t clientSystemId)
{
    const std::string tenant = std::to_string(clientSystemId);
    std::string everything;
    for (const char *section : {"projects", "roles", "users", "client_people", "client_companies", "contractors",
                                "employee", "cash_boxes", "cash_box_operations", "invoices", "payments",
                                "document_flows", "requests", "estimates", "time_plans", "office_months", "structures",
                                "subordinates", "production_calendar", "system_locales", "type_taxations",
                                "products", "type_contracts", "type_documents", "type_expenses",
                                "type_properties", "jobs",
                                "company_profiles",
                                "client_system_operations",
                                "tariff_plans",
                                "document_templates",
                                "email_message_templates",
                                "type_motivations",
                                "work_procedures"})
        everything += (everything.empty() ? "" : ",") + Access(section, true, true, true, true, true);
    service.AddRecord("/roles", R"({"id":1,"client_system_id":)" + tenant
                                    + R"(,"number":1,"name":"Администратор","is_default":false,"visible":true,)"
                                      R"("is_admin":true,"creator_id":1,"screen":{"accesses":[)"
                                    + everything + "]}}");
    service.AddRecord("/roles", R"({"id":2,"client_system_id":)" + tenant
                                    + R"(,"number":2,"name":"Менеджер проектов","is_default":true,"visible":true,)"
                                      R"("is_admin":false,"creator_id":1,"screen":{"accesses":[)"
                                    + Access("projects", true, true, false, true, false) + "]}}");
}
