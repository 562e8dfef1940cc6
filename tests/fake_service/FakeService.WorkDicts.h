#pragma once
// The service's work dictionaries and type properties: the collections
// "/grades", "/industries", "/jobs", "/leadsources", "/leadways" and
// "/type_properties", and the sign-up lists "/sign_up/industries" and
// "/sign_up/type_properties" (reached before sign-in) of one country; demo
// rows for tools/run.
#include "fake_service/FakeService.h"

// Every list honours "filter_client_system" (empty: any tenant),
// "filter_name" (a part of the name) and "filter_visible=true"; grades also
// "filter_lvl" (the level as written). The sign-up lists keep the records
// whose "country_id" is the "country_id" asked for.
void AddFakeWorkDicts(FakeService &service);
// A few rows of each dictionary for tenant 1 (and sign-up rows of Russia, country 1).
void SeedFakeWorkDicts(FakeService &service);
