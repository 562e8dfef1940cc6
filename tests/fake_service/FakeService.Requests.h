#pragma once
// The requests of a tenant on the stand-in, with their signature route
// ("signatures": the approval, execution and checking steps) and a small
// workflow:
//   GET    "/requests"                      a page (paging headers), filtered (below)
//   POST   "/requests"                      {"request": {...}}: a new request waiting for its first step
//   GET    "/requests/<id>"                 "filter_signature_kinds[]" keeps only those steps
//   PUT    "/requests/<id>"                 name, executor, times and data from the body
//   DELETE "/requests/<id>"                 "client_system_id" (or "id") must match when given
//   POST   "/requests/<id>/resend"          a rejected request starts its route again
//   POST   "/requests/<id>/add_signer"      "user_id": an approval step after the current one
//   GET    "/signatures/<id>/agreed"        "comment": the step is signed, the next one waits
//   GET    "/signatures/<id>/rejected"      "comment": the step and the request are rejected
// A step acted on out of turn, a resend of a request that is not rejected and
// a new request of a refused kind are answered 422 with "data":[code] (10 the
// process is off, 11 not configured, 12 no access). Single-request replies
// carry "author_id" and "executor_id" without the people's names (the
// client fetches "/users/<id>"); the list carries the names it was seeded
// with. Every body sent is in the service's journal.
//
// The item routes take "/requests/<segment>" for every method they serve:
// other "/requests/..." endpoints (kind groups, the link check) must be
// added before AddFakeRequests.
#include "fake_service/FakeService.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct FakeRequestsState;

class FakeRequests
{
public:
    // A request as the service sends it (its "signatures" left out) and its
    // steps, each an object with "kind", "user_id", "status_state" and
    // optionally "id", "user", "sign_id", "description". Keeps the request's
    // "id" or gives the next one; returns it.
    std::int64_t Add(const std::string &request, const std::vector<std::string> &signatures = {}) const;
    // The request as a fetch answers it (signatures included); nullopt when none.
    std::optional<std::string> Get(std::int64_t id) const;
    // The id of the step of the request with that index; -1 when none.
    std::int64_t SignatureId(std::int64_t requestId, int index) const;
    // New requests of the kind are refused with "data":[code].
    void RefuseKind(const std::string &kind, int code) const;
    // The users of the route of new requests: their approver (first step)
    // and, when the request names none, their executor. Default 1 and 1.
    void SetRoute(std::int64_t approverId, std::int64_t executorId) const;

    std::shared_ptr<FakeRequestsState> State;
};

// The list honours "filter_client_system", "filter_kind", "filter_kinds[]",
// "filter_status[]", "filter_type_task" (project: with a "project"; system:
// without), "filter_number", "filter_name" (a part of it),
// "filter_author_id" with "filter_recently_rejected", "filter_user" (the
// user whose step waits), "filter_start_date" and "filter_end_date" on the
// activation date, and "order_by" "number", "name" or "activation_date"
// with "sort_direction".
FakeRequests AddFakeRequests(FakeService &service);

// A "signatures" refusal the way the service words it: 422, "data":[code].
FakeFault FakeRequestRefusal(int code);

// A few requests of the tenant in every state for the demo and the pictures.
void SeedFakeRequests(const FakeRequests &requests, std::int64_t clientSystemId);
