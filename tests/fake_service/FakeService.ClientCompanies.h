#pragma once
// Client companies: the "/client_companies" collection with the list filters
// the pickers send, and demo companies for tools/run.
#include "fake_service/FakeService.h"

#include <cstdint>
#include <vector>

// GET "/client_companies" honours "filter_client_system" (empty: any) and
// "filter_client_structure_name" (a part of the client's name); the rest is
// the generic collection.
void AddFakeClientCompanies(FakeService &service);
// A few client companies of the tenant; their ids in order.
std::vector<std::int64_t> SeedFakeClientCompanies(FakeService &service, std::int64_t clientSystemId);
