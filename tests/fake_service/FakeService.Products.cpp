#include "fake_service/FakeService.Products.h"

#include "fake_service/FakeService.TypeDicts.h"

void AddFakeProducts(FakeService &service)
{
    service.AddCollection("/products", "product");
    service.SetListFilter("/products", &PassesFakeTypeFilters);
}

void SeedFakeProducts(FakeService &service)
{
    for (const char *record : {
             R"({"client_system_id":1,"name":"Аренда оборудования","visible":true})",
             R"({"client_system_id":1,"name":"Доставка","visible":true})",
             R"({"client_system_id":1,"name":"Монтаж сцены","visible":true})",
             R"({"client_system_id":1,"name":"Световое шоу","visible":false})",
             R"({"client_system_id":1,"name":"Фотосъёмка","visible":true})",
             R"({"client_system_id":2,"name":"Кейтеринг","visible":true})",
         })
        service.AddRecord("/products", record);
}
