#pragma once
// The users of a client system on the stand-in: the "/users" collection
// (list filtered by "filter_client_system" and "filter_fio", fetch, create,
// update, delete) and the special lists and the invitation:
//   POST "/users/mass_create?client_system_id=" {"users":[...]}
//   GET  "/users/<id>/select_leader_list"   every other user of that user's client system
//   GET  "/projects/users_for_transfer"     the users, filtered like the list

class FakeService;

// Seed users with service.AddRecord("/users", <user object>).
void AddUserEndpoints(FakeService &service);

#include <cstdint>

// A few employees of the client system with a role, job, structure, legal
// entity, hiring date and last sign-in, for the demo and the pictures.
void SeedFakeUsers(FakeService &service, std::int64_t clientSystemId);
