#pragma once
// The service's roles: the "/roles" collection with the list filters the
// client sends, and demo roles for tools/run.
#include "fake_service/FakeService.h"

#include <cstdint>

// GET "/roles" honours "filter_client_system_id" (and the older
// "filter_client_system"), "filter_number", "filter_name" (a part of the
// name) and "filter_visible=true"; the rest is the generic collection.
void AddFakeRoles(FakeService &service);
// The list filter above, for handlers that answer the list themselves.
bool IsFakeRoleListed(const FakeObject &record, const FakeRequest &request);
// An administrator role with every listed section open and a manager role
// that sees projects only, both of the client system.
void SeedFakeRoles(FakeService &service, std::int64_t clientSystemId);
