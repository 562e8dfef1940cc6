#pragma once
// The service's structures ("/structures"): the generic collection with the
// list filters the client sends.
#include "fake_service/FakeService.h"

// Lists honour "filter_client_system" (empty: any tenant), "filter_name" (a
// part of the name) and "filter_visible=true", as the type dictionaries do.
void AddFakeStructures(FakeService &service);
// The demo tenant's brands: a dozen names in tenant 1 (one of them hidden),
// two in tenant 2.
void SeedFakeStructures(FakeService &service);
