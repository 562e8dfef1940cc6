#include "fake_service/FakeService.Departments.h"

#include <string>

namespace {

bool PassesFakeDepartmentFilters(const FakeObject &record, const FakeRequest &request)
{
    const std::string tenant = request.Param("filter_client_system");
    if (!tenant.empty() && record.Text("client_system_id") != tenant)
        return false;
    const std::string name = request.Param("filter_name");
    if (!name.empty() && record.Text("name").find(name) == std::string::npos)
        return false;
    return request.Param("filter_visible") != "true" || record.Text("visible") == "true";
}

} // namespace

void AddFakeDepartments(FakeService &service)
{
    service.AddCollection("/departments", "department");
    service.SetListFilter("/departments", &PassesFakeDepartmentFilters);
}

void SeedFakeDepartments(FakeService &service, std::int64_t clientSystemId)
{
    const std::string tenant = std::to_string(clientSystemId);
    int day = 10;
    for (const auto &[name, visible] : {std::pair{"Бухгалтерия", true},
                                        {"Отдел продаж", true},
                                        {"Отдел кадров", true},
                                        {"Производство", true},
                                        {"Логистика", false},
                                        {"Юридический отдел", true},
                                        {"Архив", false}})
        service.AddRecord("/departments", R"({"client_system_id":)" + tenant + R"(,"name":")" + name
                                              + R"(","visible":)" + (visible ? "true" : "false")
                                              + R"(,"created_at":"2024-01-)" + std::to_string(day++)
                                              + R"(T09:00:00.000Z","updated_at":"2024-02-01T09:00:00.000Z"})");
}
