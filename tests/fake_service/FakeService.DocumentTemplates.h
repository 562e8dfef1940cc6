#pragma once
// The service's document templates: the "/document_templates" collection.
// Its list keeps "client_system_id" (empty: any tenant), "filter_name" (a
// part of the name) and "filter_visible=true". A "file" data URL sent with a
// template is kept and served; the template answers with its "file_url".
#include "fake_service/FakeService.h"

void AddFakeDocumentTemplates(FakeService &service);
// A stored template of the tenant; with file content, its file is served. The id.
std::int64_t AddFakeDocumentTemplate(FakeService &service, std::int64_t clientSystemId, const std::string &name,
                                     bool visible, const std::string &content = {});
// A few templates of tenant 1, with files.
void SeedFakeDocumentTemplates(FakeService &service);
