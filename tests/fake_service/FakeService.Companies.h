#pragma once
// The service's own companies (legal entities): the "/companies" collection
// with the list filters the client sends, and demo companies for tools/run.
#include "fake_service/FakeService.h"

#include <cstdint>

// GET "/companies" honours the tenant ("filter_client_system_id", or
// "filter_client_system" of the older list; empty: any), "filter_name" (a
// part of the name), "filter_visible=true" and "order_by=name" with
// "sort_direction"; the rest is the generic collection.
void AddFakeCompanies(FakeService &service);
// A few companies of the client system, one hidden, with their taxation types
// nested as the service sends them.
void SeedFakeCompanies(FakeService &service, std::int64_t clientSystemId);
