#pragma once
// The modal client-company picker. StartModal takes the options and the
// current client company (one without an id preselects nothing); on true
// SelectedItem / SelectedList hold the choice (nothing chosen: null), to be
// copied before the form goes.
#include "forms/Form.Base.FindV2.Of.h"
#include "views/clientcompanies/View.ClientCompanies.Find.h"

using TFormClientCompaniesFind = TFormFindV2Of<TViewClientCompaniesFind>;
