#pragma once
// The modal contact-person picker. StartModal takes the options, or the
// short form (heading, empty choice allowed, the caller's filter, the current
// person: one without an id preselects nothing); on true SelectedItem /
// SelectedList hold the choice (nothing chosen: null), to be copied before
// the form goes.
#include "forms/Form.Base.FindV2.Of.h"
#include "views/clientpeople/View.ClientPeoples.Find.h"

using TFormClientPeoplesFind = TFormFindV2Of<TViewClientPeoplesFind>;
