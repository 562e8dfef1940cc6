#include "fake_service/FakeService.Projects.h"

#include "fake_service/FakeService.Json.h"

void AddFakeProjects(FakeService &service)
{
    service.AddCollection("/projects", "project");
    service.AddCollection("/client_requests", "client_request");
    service.AddCollection("/estimates", "estimate");
    service.SetListFilter("/estimates", [](const FakeObject &record, const FakeRequest &request) {
        return record.Text("project_id") == request.Param("project_id");
    });
    service.On("GET", "/projects/*/member_project",
               [](const FakeRequest &) { return FakeReply::Success(R"({"client_people":[],"users":[]})"); });
}
