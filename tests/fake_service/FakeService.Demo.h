#pragma once
// The demo data tools/run serves: a tenant and a branch, the roles, two
// users, and an administrator whose e-mail holds a second account in the
// branch (so that the sign-in offers the choice). The end-to-end test of the
// client signs in against the same data.
#include <string>

class FakeService;

// Demo credentials of the local stand-in, not a secret.
inline constexpr char FakeDemoLogin[] = "admin@corvanta.test";
inline constexpr char FakeDemoPassword[] = "demo";

void AddFakeDemoData(FakeService &service, const std::string &login = FakeDemoLogin,
                     const std::string &password = FakeDemoPassword);
