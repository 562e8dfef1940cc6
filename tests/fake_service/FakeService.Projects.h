#pragma once
// The service's projects as the requests list loads them for a project's
// request: "/projects" (one project, with "client_request_id"), a project's
// teams ("/projects/<id>/member_project"), "/client_requests" and the
// project's "/estimates" (filtered by "project_id").
#include "fake_service/FakeService.h"

void AddFakeProjects(FakeService &service);
