#include "fake_service/FakeService.EmailTemplates.h"

#include <algorithm>
#include <tuple>
#include <string>
#include <vector>

namespace {

constexpr char FakeEmailTemplatesPath[] = "/email_message_templates";

bool IsFakeEmailTemplateListed(const FakeObject &record, const FakeRequest &request)
{
    const std::string tenant = request.Param("client_system_id");
    if (!tenant.empty() && record.Text("client_system_id") != tenant)
        return false;
    const std::string name = request.Param("filter_name");
    return name.empty() || record.Text("name").find(name) != std::string::npos;
}

FakeReply FakeEmailTemplatesList(const FakeService &service, const FakeRequest &request)
{
    std::vector<FakeObject> records;
    for (const std::string &raw : service.Records(FakeEmailTemplatesPath))
        if (auto record = FakeObject::Parse(raw); record && IsFakeEmailTemplateListed(*record, request))
            records.push_back(std::move(*record));
    return FakeService::NameOrderedList(std::move(records), request);
}

} // namespace

void AddFakeEmailTemplates(FakeService &service)
{
    service.AddCollection(FakeEmailTemplatesPath, "email_message_template");
    service.On("GET", FakeEmailTemplatesPath,
               [&service](const FakeRequest &request) { return FakeEmailTemplatesList(service, request); });
}

void SeedFakeEmailTemplates(FakeService &service, std::int64_t clientSystemId)
{
    const std::string tenant = std::to_string(clientSystemId);
    const std::string recipients =
        R"(,"cc":[{"id":3,"user":{"surname":"Орлова","name":"Анна","patronymic":"Петровна"}}],)"
        R"("bcc":[{"id":4,"user":{"surname":"Смирнов","name":"Олег"}}])";
    for (const auto &[name, visible, extra] :
         {std::tuple{"Приглашение на собеседование", true, recipients}, {"Напоминание об оплате", true, std::string()},
          {"Проверка почты", false, std::string()}, {"Welcome letter", true, std::string()}})
        service.AddRecord(FakeEmailTemplatesPath,
                          R"({"client_system_id":)" + tenant + R"(,"kind":"test_message","lang":"ru","name":)"
                              + JsonQuote(name) + R"(,"subject":)" + JsonQuote(std::string("Тема: ") + name)
                              + R"(,"body":"Здравствуйте!","visible":)" + (visible ? "true" : "false") + extra
                              + "}");
}
