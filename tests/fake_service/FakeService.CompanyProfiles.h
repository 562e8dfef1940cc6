#pragma once
// The service's company profiles: the "/company_profiles" collection with the
// list filters the client sends, and a few demo profiles.
#include "fake_service/FakeService.h"

#include <cstdint>
#include <string>

// GET "/company_profiles" honours "filter_client_system_id",
// "filter_company_id", "filter_structure_name", "filter_company_name" and
// "filter_phone" (parts of the texts) and "filter_is_shared"; the rest is the
// generic collection.
void AddFakeCompanyProfiles(FakeService &service);
// A profile of the tenant for the structure and legal entity named.
std::int64_t AddFakeCompanyProfile(FakeService &service, std::int64_t clientSystemId, const std::string &structure,
                                   const std::string &company, const std::string &phone, bool isShared);
// Three profiles of the tenant.
void SeedFakeCompanyProfiles(FakeService &service, std::int64_t clientSystemId);
