#pragma once
// The service's system processes: configurations keyed by their id, each
// with its process ("system_process"), "basic_process", "status" and its
// three blocks as JSON; the by-kind look-up and the enabled kinds.
#include "fake_service/FakeService.h"

#include <cstdint>
#include <string>

// GET "/setup_processes" honours "filter_client_system_id", "filter_name" (a
// part of the process's name) and "order_by=name" with "sort_direction";
// GET/PUT "/setup_processes/<id>" are the generic collection's (a PUT merges
// the members of {"setup_process": {...}} into the configuration).
// GET "/setup_processes/by_kind?kind=&client_system_id=" answers the first
// configuration of that kind (of that tenant when given), 404 when none.
// GET "/setup_processes/enabled_kinds" answers the kinds of the configurations
// whose "status" is true, of "client_system_id" when given, restricted to
// "filter_kind" or the "filter_kinds[]" values when given.
void AddFakeSystemProcesses(FakeService &service);

struct FakeSystemProcess
{
    std::int64_t ConfigId = -1; // -1: the next free id
    std::int64_t ClientSystemId = 1;
    std::int64_t ProcessId = 1;
    std::string Kind;
    std::string Name;
    std::string Description;
    std::string Comment;
    bool IsBasic = false;
    bool IsEnabled = true;
    // Raw JSON of the three blocks; "null" leaves a block out.
    std::string Approval = "null";
    std::string Execute = "null";
    std::string Review = "null";
};

// Returns the configuration id.
std::int64_t AddFakeSystemProcess(FakeService &service, const FakeSystemProcess &process);
// A block with a fixed user, as the service sends it.
std::string FakeSystemProcessUserBlock(std::int64_t userId, const std::string &surname, const std::string &name);
// A few processes of the tenant, one basic and one switched off.
void SeedFakeSystemProcesses(FakeService &service, std::int64_t clientSystemId);
