#pragma once
// Client people: the "/client_people" collection with the list filters the
// pickers send, and demo contact persons for tools/run.
#include "fake_service/FakeService.h"

#include <cstdint>
#include <vector>

// GET "/client_people" honours "filter_client_system" (empty: any),
// "filter_client_company" (the people of one client company) and
// "filter_full_fio" (a part of the surname); the rest is the generic collection.
void AddFakeClientPeople(FakeService &service);
// Two contact persons of each of the client companies; their ids in order.
std::vector<std::int64_t> SeedFakeClientPeople(FakeService &service, std::int64_t clientSystemId,
                                               const std::vector<std::int64_t> &clientCompanyIds);
