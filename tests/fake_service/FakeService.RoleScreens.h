#pragma once
// What the role screens read of "/roles" beyond the generic collection: the
// list in the asked order ("order_by" number, name or fio_creator with
// "sort_direction") and each role's "creator" taken from "/users".
#include "fake_service/FakeService.h"

// After AddFakeRoles; filters as AddFakeRoles does.
void AddFakeRolesOrder(FakeService &service);
