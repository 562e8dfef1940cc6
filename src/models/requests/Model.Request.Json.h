#pragma once
// A request's JSON both ways, for every kind. The kind's own members travel in
// "data" through its Data() and SetData() (Model.Request.h).
//
// Written (create, update, resend): {"request": {"push": true, "name",
// "client_system_id", "kind" (only for a new request, Id < 0), "executor_id"
// (only when 0 or more), "file_attachments" (the picked files that can still
// be read; left out when there is none), "times", "data"}}. Empty texts and
// negative ids go out as null. The request's id is never in the body.
// "data" is what the object's Data() gives: a plain TRequest has no payload
// of its own, so a body is built from the kind's object (CreateRequestOfKind,
// CreateSameKind), never from a plain copy.
//
// Read: the request object of a reply (TRequest::Fields()) and its steps
// ("signatures"). Ids that are not whole numbers or leave 32 bits read -1;
// texts are stored as received; moments are read from UTC into local time.
#include "core/Core.Json.h"
#include "models/requests/Model.Request.h"

#include <QByteArray>
#include <cstdint>

// The request object; an empty object without a request. AIsWithAttachments
// adds the picked files, AIsWithTimes the stage times. Raises ELockError when
// the request's lock is not entered.
TJsonValue MakeRequestJson(const TRequest *ARequest, bool AIsWithAttachments, bool AIsWithTimes);
// {"request": MakeRequestJson(request, true, true)}, compact UTF-8; empty
// (logged as "[MakeRequestBody] exception: ...") when it cannot be built.
QByteArray MakeRequestBody(const TRequest *ARequest);

// Clears ARequest and reads the reply's request object into it (a value that
// is no object leaves it cleared); false only without a request. A waiting
// step planned for ACurrentUserId (the signed-in user; -1 for none, as in a
// list) becomes Action. Failures (the kind's SetData, the lock) reach the caller.
bool ParseRequest(const TJsonValue *AValue, TRequest *ARequest, std::int64_t ACurrentUserId);
// The "times" object into ATimes; a missing or unusable time keeps its value.
void ParseRequestTimes(const TJsonValue *AValue, TRequestTimes *ATimes);
// Appends the steps of the "signatures" array to AActivities (not emptied
// first). Elements of an unknown kind are skipped. A signed or rejected step
// without a signer shows its planned signer as the signer.
void ParseRequestActivities(const TJsonValue *AValue, TRequestActivities *AActivities,
                            std::int64_t ACurrentUserId);
