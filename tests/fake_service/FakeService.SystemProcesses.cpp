#include "fake_service/FakeService.SystemProcesses.h"

#include <algorithm>
#include <vector>

namespace {

constexpr char FakeSystemProcessesPath[] = "/setup_processes";

std::string FakeProcessName(const FakeObject &record)
{
    const std::string *process = record.Find("system_process");
    const auto parsed = process ? FakeObject::Parse(*process) : std::nullopt;
    return parsed ? parsed->Text("name") : std::string();
}

std::string FakeProcessKind(const FakeObject &record)
{
    const std::string *process = record.Find("system_process");
    const auto parsed = process ? FakeObject::Parse(*process) : std::nullopt;
    return parsed ? parsed->Text("kind") : std::string();
}

std::vector<FakeObject> FakeProcessRecords(const FakeService &service)
{
    std::vector<FakeObject> records;
    for (const std::string &raw : service.Records(FakeSystemProcessesPath))
        if (auto record = FakeObject::Parse(raw))
            records.push_back(std::move(*record));
    return records;
}

FakeReply FakeSystemProcessesList(const FakeService &service, const FakeRequest &request)
{
    const std::string tenant = request.Param("filter_client_system_id");
    const std::string name = request.Param("filter_name");
    std::vector<FakeObject> records;
    for (FakeObject &record : FakeProcessRecords(service))
        if ((tenant.empty() || record.Text("client_system_id") == tenant) &&
            (name.empty() || FakeProcessName(record).find(name) != std::string::npos))
            records.push_back(std::move(record));
    if (request.Param("order_by") == "name") {
        const bool isDesc = request.Param("sort_direction") == "DESC";
        std::stable_sort(records.begin(), records.end(), [&](const FakeObject &a, const FakeObject &b) {
            return isDesc ? FakeProcessName(b) < FakeProcessName(a) : FakeProcessName(a) < FakeProcessName(b);
        });
    }
    std::vector<std::string> items;
    for (const FakeObject &record : records)
        items.push_back(record.ToJson());
    return FakeService::PagedList(items, request);
}

FakeReply FakeSystemProcessByKind(const FakeService &service, const FakeRequest &request)
{
    const std::string kind = request.Param("kind");
    const std::string tenant = request.Param("client_system_id");
    for (const FakeObject &record : FakeProcessRecords(service))
        if (FakeProcessKind(record) == kind && (tenant.empty() || record.Text("client_system_id") == tenant))
            return FakeReply::Success(record.ToJson());
    return FakeReply::Failure(404);
}

FakeReply FakeSystemProcessEnabledKinds(const FakeService &service, const FakeRequest &request)
{
    const std::string tenant = request.Param("client_system_id");
    std::vector<std::string> wanted;
    for (const auto &[key, value] : request.Query)
        if (key == "filter_kind" || key == "filter_kinds[]")
            wanted.push_back(value);
    std::string data = "[";
    for (const FakeObject &record : FakeProcessRecords(service)) {
        const std::string kind = FakeProcessKind(record);
        if (record.Text("status") != "true" || (!tenant.empty() && record.Text("client_system_id") != tenant))
            continue;
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), kind) == wanted.end())
            continue;
        data += (data.size() > 1 ? "," : "") + JsonQuote(kind);
    }
    return FakeReply::Success(data + "]");
}

} // namespace

void AddFakeSystemProcesses(FakeService &service)
{
    service.AddCollection(FakeSystemProcessesPath, "setup_process");
    service.On("GET", FakeSystemProcessesPath,
               [&service](const FakeRequest &request) { return FakeSystemProcessesList(service, request); });
    service.On("GET", "/setup_processes/by_kind",
               [&service](const FakeRequest &request) { return FakeSystemProcessByKind(service, request); });
    service.On("GET", "/setup_processes/enabled_kinds",
               [&service](const FakeRequest &request) { return FakeSystemProcessEnabledKinds(service, request); });
}

std::int64_t AddFakeSystemProcess(FakeService &service, const FakeSystemProcess &process)
{
    const auto flag = [](bool value) { return value ? std::string("true") : std::string("false"); };
    std::string json = "{";
    if (process.ConfigId >= 0)
        json += R"("id":)" + std::to_string(process.ConfigId) + ",";
    json += R"("client_system_id":)" + std::to_string(process.ClientSystemId) + R"(,"basic_process":)" +
            flag(process.IsBasic) + R"(,"status":)" + flag(process.IsEnabled) + R"(,"system_process":{"id":)" +
            std::to_string(process.ProcessId) + R"(,"kind":)" + JsonQuote(process.Kind) + R"(,"name":)" +
            JsonQuote(process.Name) + R"(,"description":)" + JsonQuote(process.Description) + R"(,"comment":)" +
            JsonQuote(process.Comment) + R"(},"approval_settings":)" + process.Approval + R"(,"execute_settings":)" +
            process.Execute + R"(,"review_settings":)" + process.Review + "}";
    return service.AddRecord(FakeSystemProcessesPath, json);
}

std::string FakeSystemProcessUserBlock(std::int64_t userId, const std::string &surname, const std::string &name)
{
    return R"({"enabled":true,"logic":"fixed_user","fixed_user_id":)" + std::to_string(userId) +
           R"(,"fixed_user":{"id":)" + std::to_string(userId) + R"(,"surname":)" + JsonQuote(surname) +
           R"(,"name":)" + JsonQuote(name) + R"(,"patronymic":""},"conditions":["comment"],)"
           R"("permissions":{"edit_total_time_by_author":false,"edit_time_by_author":true,"reject_request":true,)"
           R"("edit_request":false,"file_upload":true},)"
           R"("notification":{"leader_recipient_failed_time_task":true,"author_rejected_task":true},)"
           R"("total_time":2,"time":120,"motivation":{"enabled":false,"reward_from":null,"reward_to":null,)"
           R"("penalty_from":null,"penalty_to":null},"instruction":{"enabled":false,"text":""}})";
}

void SeedFakeSystemProcesses(FakeService &service, std::int64_t clientSystemId)
{
    const std::string approval = FakeSystemProcessUserBlock(1, "Администратор", "Демо");
    const std::string leader = R"({"enabled":true,"logic":"leader","conditions":[],"total_time":1,"time":null})";
    const std::string off = R"({"enabled":false,"logic":"project_responsible"})";
    AddFakeSystemProcess(service, {-1, clientSystemId, 1, "contractor_accreditation", "Аккредитация подрядчика",
                                   "Проверка подрядчика перед первой оплатой", "", true, true, approval, leader, off});
    AddFakeSystemProcess(service, {-1, clientSystemId, 2, "payment", "Оплата подрядчику",
                                   "Согласование и проведение платежа", "Бухгалтерия проверяет счёт", false, true,
                                   approval, leader, approval});
    AddFakeSystemProcess(service, {-1, clientSystemId, 3, "project_tender", "Тендер проекта",
                                   "Отбор исполнителя по проекту", "", false, false, leader, off, off});
    AddFakeSystemProcess(service, {-1, clientSystemId, 4, "dismiss", "Увольнение сотрудника",
                                   "Оформление увольнения", "Кадровая служба", false, true, approval, approval, off});
    AddFakeSystemProcess(service, {-1, clientSystemId, 5, "technical_support", "Техническая поддержка",
                                   "Обращение в поддержку сервиса", "", false, true, approval, approval, approval});
}
