#pragma once
// The service's projects: "/projects" (records as the service sends them,
// with their "blocks" layout), its list (filtered by tenant, name, number,
// statuses and the signed-in user's own, collaborated or subordinates'
// projects; sorted; the sums of the filtered list in "additional_data"), a
// project's teams ("/projects/<id>/member_project", from its "client_members"
// and "members"), its duplicate ("/projects/<id>/duplicate"), its customer's
// mark ("/projects/<id>/update_customer_satisfaction", "success" as a JSON
// Boolean) and the home counters ("/main/project_info"); beside them the
// "/client_requests" and the projects' "/estimates" (filtered by "project_id").
#include "fake_service/FakeService.h"

#include <cstdint>
#include <string>

void AddFakeProjects(FakeService &service);

// The block layout of the service with every block visible at its place:
// {"config":[{"type":"client_request","is_visible":true,"order":0},...]}.
std::string FakeProjectBlocks();

// A few projects of the tenant in several states, for the demo.
void SeedFakeProjects(FakeService &service, std::int64_t clientSystemId);
