#pragma once
// The modal user picker. StartModal takes the options and the current user
// (or users), or the short forms (heading, empty choice allowed, the
// caller's filter, current user or users: a user without an id preselects
// nothing); on true SelectedItem / SelectedList hold the choice (nothing
// chosen: null), to be copied before the form goes.
#include "forms/Form.Base.FindV2.Of.h"
#include "views/users/View.Users.Find.h"

using TFormUsersFind = TFormFindV2Of<TViewUsersFind>;
