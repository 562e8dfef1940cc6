#pragma once
// The service's departments: the "/departments" collection with the list
// filters the client sends, and demo departments for tools/run.
#include "fake_service/FakeService.h"

#include <cstdint>

// GET "/departments" honours "filter_client_system", "filter_name" (a part of
// the name) and "filter_visible=true"; the rest is the generic collection.
void AddFakeDepartments(FakeService &service);
// A handful of departments of the client system, some of them hidden.
void SeedFakeDepartments(FakeService &service, std::int64_t clientSystemId);
