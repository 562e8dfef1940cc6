#include "fake_service/FakeService.Structures.h"

#include "fake_service/FakeService.TypeDicts.h"

#include <string>

void AddFakeStructures(FakeService &service)
{
    service.AddCollection("/structures", "structure");
    // The tenant, the name and the visible-only switch, as the dictionaries filter.
    service.SetListFilter("/structures", &PassesFakeTypeFilters);
}

void SeedFakeStructures(FakeService &service)
{
    const char *names[] = {"Альфа Дизайн", "Бюро Север", "Вектор Строй", "Гранит", "Дельта Проект", "Европа Тур",
                           "Жемчужина", "Зенит Медиа", "Искра", "Квант", "Лотос", "Меридиан"};
    for (const char *name : names)
        service.AddRecord("/structures", std::string(R"({"client_system_id":1,"name":")") + name + R"(","visible":)"
                                             + (std::string(name) == "Гранит" ? "false" : "true") + "}");
    service.AddRecord("/structures", R"({"client_system_id":2,"name":"Филиал Восток","visible":true})");
    service.AddRecord("/structures", R"({"client_system_id":2,"name":"Филиал Запад","visible":true})");
}
