#include "fake_service/FakeService.ClientSystems.h"

#include <string>
#include <vector>

namespace {

const char TenantsPath[] = "/client_systems";

bool IsTemplate(const FakeObject &record)
{
    return record.Text("template") == "true";
}

} // namespace

void AddFakeClientSystems(FakeService &service)
{
    service.AddCollection(TenantsPath, "client_system");
    service.SetListFilter(TenantsPath, [](const FakeObject &record, const FakeRequest &request) {
        if (request.Param("filter_visible") == "true" && record.Text("visible") != "true")
            return false;
        const std::string kind = request.Param("filter_template");
        if (!kind.empty() && IsTemplate(record) != (kind == "true"))
            return false;
        const std::string id = request.Param("filter_id");
        if (!id.empty() && record.Text("id") != id)
            return false;
        const std::string name = request.Param("filter_name");
        return name.empty() || record.Text("name").find(name) != std::string::npos;
    });
    service.On("GET", "/sign_up/client_system_templates", [&service](const FakeRequest &request) {
        const std::string country = request.Param("filter_country_id");
        std::vector<std::string> templates;
        for (const std::string &raw : service.Records(TenantsPath)) {
            const auto record = FakeObject::Parse(raw);
            if (record && IsTemplate(*record) && record->Text("visible") == "true"
                && (country.empty() || record->Text("country_id") == country))
                templates.push_back(raw);
        }
        return FakeService::PagedList(templates, request);
    });
}

void SeedFakeClientSystems(FakeService &service)
{
    service.AddRecord(TenantsPath, R"({"id":1,"name":"Демо","visible":true,"template":false,"time_plan_id":1,)"
                                   R"("country_id":1,"country":{"id":1,"code":"RU","name_ru":"Россия","name_en":"Russia"},)"
                                   R"("accreditation_duration":12,"begin_date_salary_calculation":"2024-01-01"})");
    service.AddRecord(TenantsPath, R"({"id":2,"name":"Демо, филиал","visible":true,"template":false,"time_plan_id":2,)"
                                   R"("country_id":1,"country":{"id":1,"code":"RU","name_ru":"Россия","name_en":"Russia"}})");
    service.AddRecord(TenantsPath, R"({"id":3,"name":"Архив","visible":false,"template":false,"country_id":1})");
    service.AddRecord(TenantsPath, R"({"id":4,"name":"Шаблон: торговля","visible":true,"template":true,)"
                                   R"("country_id":1,"country":{"id":1,"name_ru":"Россия","name_en":"Russia"}})");
}
