#pragma once
// The modal country picker. StartModal takes the options and the current
// country (or countries); on true SelectedItem / SelectedList hold the choice
// (nothing chosen: the caller clears its value), to be copied before the form goes.
#include "forms/Form.Base.FindV2.Of.h"
#include "views/geography/View.Countries.Find.h"

using TFormCountriesFind = TFormFindV2Of<TViewCountriesFind>;
