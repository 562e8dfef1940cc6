#pragma once
// The modal company picker. StartModal takes the options and the current
// company (or companies), or the short form (heading, empty choice allowed,
// tenant, current company: a company without an id preselects nothing); on
// true SelectedItem / SelectedList hold the choice (nothing chosen: null), to
// be copied before the form goes.
#include "forms/Form.Base.FindV2.Of.h"
#include "views/companies/View.Companies.Find.h"

using TFormCompaniesFind = TFormFindV2Of<TViewCompaniesFind>;
