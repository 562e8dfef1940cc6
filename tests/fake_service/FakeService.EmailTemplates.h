#pragma once
// The service's e-mail templates: the "/email_message_templates" collection
// with the list filters the client sends, and demo templates for tools/run.
#include "fake_service/FakeService.h"

#include <cstdint>

// GET "/email_message_templates" honours "client_system_id" (empty: any),
// "filter_name" (a part of the name) and "order_by=name" with
// "sort_direction"; the rest is the generic collection.
void AddFakeEmailTemplates(FakeService &service);
// A few test-message templates of the client system, one hidden, one with
// recipients of a copy and a blind copy.
void SeedFakeEmailTemplates(FakeService &service, std::int64_t clientSystemId);
