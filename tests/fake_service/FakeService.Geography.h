#pragma once
// The geography and currency dictionaries on the stand-in: "/countries",
// "/cities" and its sign-up twin "/sign_up/cities" (reached before sign-in),
// and "/sign_up/currencies", with the list filters the client sends; demo
// countries, cities and currencies for tools/run.
#include "fake_service/FakeService.h"

// GET "/countries" honours "filter_name" (a part of either name) and
// "order_by=name"; GET "/cities" and "/sign_up/cities" also
// "filter_country_id" (the country of the city's region) and
// "filter_visible=true". GET "/sign_up/currencies" (public) honours
// "filter_id", "filter_ids[]", "filter_code", "filter_codes[]" and orders by
// code. The records live in the collections "/countries", "/cities" and
// "/currencies".
void AddFakeGeography(FakeService &service);
// Russia, Kazakhstan and Chile; Omsk, Tomsk, Novosibirsk, Almaty and
// Santiago (a hidden Petropavlovsk too); the rouble, the euro, the dollar and
// the tenge.
void SeedFakeGeography(FakeService &service);
