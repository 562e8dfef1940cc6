#include "fake_service/FakeService.WorkProcedures.h"
#include "fake_service/FakeService.TypeDicts.h"

#include <QByteArray>

#include <vector>

namespace {

constexpr char FakeWorkProceduresPath[] = "/work_procedures";

// The tenant goes as "client_system_id"; the search and the switch as the type dictionaries'.
bool IsFakeWorkProcedureListed(const FakeObject &record, const FakeRequest &request)
{
    const std::string tenant = request.Param("client_system_id");
    return (tenant.empty() || record.Text("client_system_id") == tenant) && PassesFakeTypeFilters(record, request);
}

} // namespace

void AddFakeWorkProcedures(FakeService &service)
{
    service.AddCollection(FakeWorkProceduresPath, "work_procedure");
    service.On("GET", FakeWorkProceduresPath, [&service](const FakeRequest &request) {
        std::vector<FakeObject> records;
        for (const std::string &raw : service.Records(FakeWorkProceduresPath))
            if (auto record = FakeObject::Parse(raw); record && IsFakeWorkProcedureListed(*record, request))
                records.push_back(std::move(*record));
        return FakeService::NameOrderedList(std::move(records), request);
    });
}

std::int64_t AddFakeWorkProcedure(FakeService &service, std::int64_t clientSystemId, const std::string &name,
                                  const std::string &rtf, bool visible)
{
    const std::string description = QByteArray::fromStdString(rtf).toBase64().toStdString();
    return service.AddRecord(FakeWorkProceduresPath,
                             R"({"client_system_id":)" + std::to_string(clientSystemId) + R"(,"name":)"
                                 + JsonQuote(name) + R"(,"description":)" + JsonQuote(description)
                                 + R"(,"visible":)" + (visible ? "true" : "false") + "}");
}

void SeedFakeWorkProcedures(FakeService &service, std::int64_t clientSystemId)
{
    AddFakeWorkProcedure(service, clientSystemId, "Приемка работ",
                         "{\\rtf1\\ansi {\\b \\u1055?\\u1088?\\u1080?\\u1077?\\u1084?\\u1082?\\u1072?}\\par"
                         " \\u1040?\\u1082?\\u1090? \\u1087?\\u1086?\\u1076?\\u1087?\\u1080?\\u1089?\\u1099?"
                         "\\u1074?\\u1072?\\u1077?\\u1090? \\u1079?\\u1072?\\u1082?\\u1072?\\u1079?\\u1095?"
                         "\\u1080?\\u1082?.\\par}",
                         true);
    AddFakeWorkProcedure(service, clientSystemId, "Закрытие месяца", "", false);
}
