#include "fake_service/FakeService.TypeDicts.h"

#include <initializer_list>
#include <string>

namespace {

// A "filter_<name>=true" switch keeps only records whose member is true.
bool PassesFakeTypeSwitch(const FakeObject &record, const FakeRequest &request, const std::string &param,
                          const std::string &member)
{
    return request.Param(param) != "true" || record.Text(member) == "true";
}

} // namespace

bool PassesFakeTypeFilters(const FakeObject &record, const FakeRequest &request)
{
    const std::string tenant = request.Param("filter_client_system");
    if (!tenant.empty() && record.Text("client_system_id") != tenant)
        return false;
    const std::string name = request.Param("filter_name");
    if (!name.empty() && record.Text("name").find(name) == std::string::npos)
        return false;
    const std::string vat = request.Param("filter_vat");
    if (!vat.empty() && record.Text("vat") != vat)
        return false;
    return PassesFakeTypeSwitch(record, request, "filter_visible", "visible")
           && PassesFakeTypeSwitch(record, request, "filter_mandatory", "mandatory")
           && PassesFakeTypeSwitch(record, request, "filter_project", "project")
           && PassesFakeTypeSwitch(record, request, "filter_office", "office");
}

void AddFakeTypeDicts(FakeService &service)
{
    for (const auto &[path, wrapper] : {std::pair{"/type_taxations", "type_taxation"},
                                        {"/type_documents", "type_document"},
                                        {"/type_expenses", "type_expense"},
                                        {"/type_contracts", "type_contract"}}) {
        service.AddCollection(path, wrapper);
        service.SetListFilter(path, &PassesFakeTypeFilters);
    }
}

void SeedFakeTypeDicts(FakeService &service)
{
    const auto seed = [&service](const char *path, std::initializer_list<const char *> names, const std::string &more) {
        for (const char *name : names)
            service.AddRecord(path, R"({"client_system_id":1,"visible":true,"name":)" + JsonQuote(name) + more + "}");
    };
    seed("/type_contracts", {"Трудовой договор", "Договор ГПХ"}, {});
    seed("/type_taxations", {"ОСН", "УСН", "Патент"}, R"(,"vat":0)");
    seed("/type_documents", {"Акт", "Счёт", "Договор"}, R"(,"mandatory":false)");
    seed("/type_expenses", {"Аренда", "Транспорт", "Питание"}, R"(,"project":true,"office":true)");
}
