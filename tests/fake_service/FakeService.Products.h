#pragma once
// The service's products: the "/products" collection with the list filters
// the client sends ("filter_client_system", "filter_name", "filter_visible").
#include "fake_service/FakeService.h"

void AddFakeProducts(FakeService &service);
// A few goods and services of tenant 1 and one of tenant 2, one of them hidden.
void SeedFakeProducts(FakeService &service);
