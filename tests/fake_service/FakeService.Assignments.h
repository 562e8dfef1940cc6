#pragma once
// What the request register (assignments) needs of the stand-in beyond the
// requests themselves (FakeService.Requests.h):
//   GET "/requests/entity_link_check?id=<id>"   "success" "false" while the
//                                               request is marked in use, "true" otherwise
// Added before AddFakeRequests, whose item routes take every "/requests/<segment>".
#include "fake_service/FakeService.h"

#include <cstdint>
#include <memory>

struct FakeAssignmentsState;

class FakeAssignments
{
public:
    void MarkInUse(std::int64_t id, bool inUse = true) const;

    std::shared_ptr<FakeAssignmentsState> State;
};

FakeAssignments AddFakeAssignments(FakeService &service);
