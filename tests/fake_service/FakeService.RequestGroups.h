#pragma once
// The request kinds by group on the stand-in:
//   GET "/requests/kind_groups?client_system_id=&filter_group=&filter_name="
// "filter_group" "career", "vacation" or "salary_motivation" lists that
// group's kinds, an empty one every kind; "filter_name" keeps the kinds whose
// name holds it. "data" is [{"kind", "name"}] in a fixed order; the
// motivation group also holds an element without a kind code, as the
// service sends half-configured kinds. Register it before AddFakeRequests.
#include "fake_service/FakeService.h"

void AddFakeRequestGroups(FakeService &service);
