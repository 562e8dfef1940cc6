#pragma once
// The service's work procedures: the "/work_procedures" collection (each
// record with its whole document, Base64 of RTF, in "description", lists
// included), its use check (MarkInUse marks a procedure as used) and demo
// procedures for tools/run.
#include "fake_service/FakeService.h"

#include <cstdint>
#include <string>

// GET "/work_procedures" honours "client_system_id" (empty: any tenant),
// "filter_name" (a part of the name), "filter_visible=true" and
// "order_by=name" with "sort_direction"; the rest is the generic collection.
void AddFakeWorkProcedures(FakeService &service);
// A procedure of the tenant; ARtf is stored as the service keeps it (Base64).
std::int64_t AddFakeWorkProcedure(FakeService &service, std::int64_t clientSystemId, const std::string &name,
                                  const std::string &rtf, bool visible);
// Two procedures of the client system, one hidden.
void SeedFakeWorkProcedures(FakeService &service, std::int64_t clientSystemId);
