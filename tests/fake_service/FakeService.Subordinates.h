#pragma once
// The signed-in user's subordinates on the stand-in: GET "/subordinates"
// (paged) and the transfer and withdrawal of powers, GET
// "/subordinates/<id>/transfer_power" and "/subordinates/<id>/down_power",
// which answer the record with its new "is_power". The records live in the
// collection "/subordinates" (seed them with AddRecord).
#include "fake_service/FakeService.h"

// The list honours "filter_client_system" (empty: any tenant), "filter_id"
// (the id), "filter_name" (a part of the full name), "filter_job",
// "filter_grade", "filter_structure", "filter_company" (a part of the nested
// "name"), "filter_leader_fio" (a part of the leader's full name) and the
// first "order_by" with "sort_direction" (by the text the filter reads).
void AddFakeSubordinates(FakeService &service);
// Six subordinates of tenant 1 with jobs, grades, birthdays, delegations and
// three preview photos served by the stand-in itself.
void SeedFakeSubordinates(FakeService &service);
