#include "fake_service/FakeService.TypeDicts.h"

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
