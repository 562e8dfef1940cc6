#include "fake_service/FakeService.RequestGroups.h"

#include "fake_service/FakeService.Json.h"

#include <string>
#include <vector>

namespace {

struct FakeRequestKind
{
    const char *Group;
    const char *Kind;
    const char *Name;
};

constexpr FakeRequestKind FakeRequestKinds[] = {
    {"career", "career_grade", "Изменение грейда"},
    {"career", "career_salary", "Изменение оклада"},
    {"career", "dismiss", "Увольнение"},
    {"vacation", "miss_vacation", "Отпуск"},
    {"vacation", "miss_sick_leave", "Больничный"},
    {"salary_motivation", "motivation_cash_bonus", "Денежная премия"},
    {"salary_motivation", "", "Без кода"},
    {"salary_motivation", "motivation_thanks", "Благодарность"},
    {"salary_motivation", "motivation_fine", "Штраф"},
    {"", "technical_support", "Техническая поддержка"},
};

FakeReply FakeRequestGroupList(const FakeRequest &request)
{
    const std::string group = request.Param("filter_group");
    const std::string name = request.Param("filter_name");
    std::string data = "[";
    for (const FakeRequestKind &kind : FakeRequestKinds) {
        if (!group.empty() && group != kind.Group)
            continue;
        if (!name.empty() && std::string(kind.Name).find(name) == std::string::npos)
            continue;
        if (data.size() > 1)
            data += ',';
        data += R"({"kind":)" + JsonQuote(kind.Kind) + R"(,"name":)" + JsonQuote(kind.Name) + "}";
    }
    return FakeReply::Success(data + "]");
}

} // namespace

void AddFakeRequestGroups(FakeService &service)
{
    service.On("GET", "/requests/kind_groups", FakeRequestGroupList);
}
