#include "fake_service/FakeService.Assignments.h"

#include <mutex>
#include <set>
#include <string>

struct FakeAssignmentsState
{
    std::mutex Lock;
    std::set<std::string> InUse;
};

void FakeAssignments::MarkInUse(std::int64_t id, bool inUse) const
{
    std::lock_guard lock(State->Lock);
    if (inUse)
        State->InUse.insert(std::to_string(id));
    else
        State->InUse.erase(std::to_string(id));
}

FakeAssignments AddFakeAssignments(FakeService &service)
{
    FakeAssignments assignments{std::make_shared<FakeAssignmentsState>()};
    const auto state = assignments.State;
    service.On("GET", "/requests/entity_link_check", [state](const FakeRequest &r) {
        std::lock_guard lock(state->Lock);
        FakeReply reply;
        reply.Body = state->InUse.count(r.Param("id")) > 0 ? R"({"success":"false"})" : R"({"success":"true"})";
        return reply;
    });
    return assignments;
}
