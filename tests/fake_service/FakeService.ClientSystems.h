#pragma once
// The tenants (client systems) on the stand-in: the "/client_systems"
// collection with the list filters the client sends, the sign-up list of
// templates, and demo tenants for tools/run.
#include "fake_service/FakeService.h"

// GET "/client_systems" honours "filter_visible=true", "filter_template"
// ("true": templates only, "false": tenants only), "filter_id" and
// "filter_name" (a part of the name); the rest is the generic collection.
// GET "/sign_up/client_system_templates" lists the visible templates,
// of "filter_country_id" when given.
void AddFakeClientSystems(FakeService &service);
// Two visible tenants, a hidden one and a Russian template.
void SeedFakeClientSystems(FakeService &service);
