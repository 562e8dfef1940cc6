#pragma once
// Getting in without an account on the stand-in: the password recovery by
// a mailed code, and the sign-up of a new tenant and its first
// administrator. None of these needs a session.
//
//   POST "/passwords/forgot"   refuses (422) an address without "@"
//   POST "/passwords/check"    accepts only the stand-in's code for the address
//   POST "/passwords/reset"    the code again, and a password of 6 or more characters
//   POST "/sign_up/register_client_system"
//                              a new tenant in "/client_systems" (the collection
//                              of FakeService.ClientSystems) with its first
//                              structure and company ids
//   POST "/sign_up/register_user_admin"
//                              refuses (422) an e-mail registered before
#include "fake_service/FakeService.h"

#include <string>

// AMailedCode is the code the stand-in "mails" to every address.
void AddFakeSignUp(FakeService &service, const std::string &AMailedCode = "4821");
