#pragma once
// The service's type dictionaries: the "/type_taxations", "/type_documents",
// "/type_expenses" and "/type_contracts" collections with the list filters
// the client sends.
#include "fake_service/FakeService.h"

// Every list honours "filter_client_system" (empty: any tenant),
// "filter_name" (a part of the name) and "filter_visible=true"; taxation
// types also "filter_vat" (the rate as written), document types
// "filter_mandatory=true", expense types "filter_project=true" and
// "filter_office=true". The rest is the generic collection.
void AddFakeTypeDicts(FakeService &service);
// Those list filters on their own, for other dictionaries of the same kind.
bool PassesFakeTypeFilters(const FakeObject &record, const FakeRequest &request);
// A few visible rows of each of them for tenant 1.
void SeedFakeTypeDicts(FakeService &service);
