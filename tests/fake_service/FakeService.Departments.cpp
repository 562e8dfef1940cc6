#include "fake_service/FakeService.Departments.h"

#include "fake_service/FakeService.TypeDicts.h"

#include <string>

void AddFakeDepartments(FakeService &service)
{
    service.AddCollection("/departments", "department");
    // The tenant, the name and the visible-only switch, as the dictionaries filter.
    service.SetListFilter("/departments", &PassesFakeTypeFilters);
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
