#include "fake_service/FakeService.DocumentTemplates.h"

namespace {

bool PassesFakeDocumentTemplateFilters(const FakeObject &record, const FakeRequest &request)
{
    if (const std::string tenant = request.Param("client_system_id");
        !tenant.empty() && record.Text("client_system_id") != tenant)
        return false;
    if (const std::string name = request.Param("filter_name");
        !name.empty() && record.Text("name").find(name) == std::string::npos)
        return false;
    return request.Param("filter_visible") != "true" || record.Text("visible") == "true";
}

} // namespace

void AddFakeDocumentTemplates(FakeService &service)
{
    service.AddCollection("/document_templates", "document_template");
    service.SetListFilter("/document_templates", &PassesFakeDocumentTemplateFilters);
    service.SetFileMember("/document_templates", "file", "file_url");
}

std::int64_t AddFakeDocumentTemplate(FakeService &service, std::int64_t clientSystemId, const std::string &name,
                                     bool visible, const std::string &content)
{
    std::string json = R"({"client_system_id":)" + std::to_string(clientSystemId) + R"(,"name":)" + JsonQuote(name) +
                       R"(,"visible":)" + (visible ? "true" : "false");
    if (!content.empty()) {
        const std::string path =
            "/files/document_templates/" + std::to_string(service.Records("/document_templates").size() + 1) + ".docx";
        service.AddFile(path, content);
        json += R"(,"file_url":)" + JsonQuote(service.BaseUrl() + path);
    }
    return service.AddRecord("/document_templates", json + "}");
}

void SeedFakeDocumentTemplates(FakeService &service)
{
    AddFakeDocumentTemplate(service, 1, "Договор оказания услуг", true, "PK-contract");
    AddFakeDocumentTemplate(service, 1, "Акт выполненных работ", true, "PK-act");
    AddFakeDocumentTemplate(service, 1, "Счёт на оплату", false);
}
