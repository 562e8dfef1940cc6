#include "fake_service/FakeService.WorkDicts.h"
#include "fake_service/FakeService.TypeDicts.h"

#include <string>
#include <utility>

namespace {

const std::pair<const char *, const char *> WorkDictCollections[] = {
    {"/grades", "grade"},         {"/industries", "industry"}, {"/jobs", "job"},
    {"/leadsources", "leadsource"}, {"/leadways", "leadway"},  {"/type_properties", "type_property"},
};

// The type dictionaries' filters, and the grades' level.
bool PassesFakeWorkDictFilters(const FakeObject &record, const FakeRequest &request)
{
    const std::string level = request.Param("filter_lvl");
    return (level.empty() || record.Text("lvl") == level) && PassesFakeTypeFilters(record, request);
}

// The records of `path` of the country asked for, as a page.
void AddFakeSignUpList(FakeService &service, const std::string &signUpPath, const std::string &path)
{
    service.AddPublicPath(signUpPath);
    service.On("GET", signUpPath, [&service, path](const FakeRequest &request) {
        std::vector<std::string> found;
        for (const std::string &raw : service.Records(path))
            if (const auto record = FakeObject::Parse(raw);
                record && record->Text("country_id") == request.Param("country_id")
                && PassesFakeWorkDictFilters(*record, request))
                found.push_back(raw);
        return FakeService::PagedList(found, request);
    });
}

} // namespace

void AddFakeWorkDicts(FakeService &service)
{
    for (const auto &[path, wrapper] : WorkDictCollections) {
        service.AddCollection(path, wrapper);
        service.SetListFilter(path, &PassesFakeWorkDictFilters);
    }
    AddFakeSignUpList(service, "/sign_up/industries", "/industries");
    AddFakeSignUpList(service, "/sign_up/type_properties", "/type_properties");
}

void SeedFakeWorkDicts(FakeService &service)
{
    const auto row = [](const std::string &name, const std::string &more = {}) {
        return R"({"client_system_id":1,"visible":"true","name":)" + JsonQuote(name) + more + "}";
    };
    int level = 0;
    for (const auto &[name, salary] : {std::pair{"Стажёр", "45000"}, {"Специалист", "80000"},
                                       {"Ведущий специалист", "120000"}, {"Руководитель", "180000.5"}})
        service.AddRecord("/grades", row(name, ",\"lvl\":" + std::to_string(++level) + ",\"salary\":" + salary +
                                                   ",\"travel_sum\":1500"));
    for (const char *name : {"Строительство", "Розничная торговля", "Информационные технологии", "Логистика"})
        service.AddRecord("/industries", row(name, ",\"country_id\":1"));
    // Briefs travel in Base64: "Ведёт учёт." and "Проверяет сметы.".
    const auto job = [](const std::string &name, const std::string &brief, bool isDefault) {
        return R"({"client_system_id":1,"visible":true,"brief_visible":true,"name":)" + JsonQuote(name) +
               R"(,"brief":")" + brief + R"(","is_default":)" + (isDefault ? "true" : "false") + "}";
    };
    service.AddRecord("/jobs", job("Бухгалтер", "0JLQtdC00ZHRgiDRg9GH0ZHRgi4=", false));
    service.AddRecord("/jobs", job("Сметчик", "0J/RgNC+0LLQtdGA0Y/QtdGCINGB0LzQtdGC0Ysu", true));
    service.AddRecord("/jobs", job("Менеджер проектов", "", false));
    for (const char *name : {"Сайт", "Рекомендация", "Выставка"})
        service.AddRecord("/leadsources", row(name));
    for (const char *name : {"Телефон", "Электронная почта", "Мессенджер"})
        service.AddRecord("/leadways", row(name));
    for (const char *name : {"ООО", "АО", "ИП"})
        service.AddRecord("/type_properties", row(name, ",\"country_id\":1"));
}
