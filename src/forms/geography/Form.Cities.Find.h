#pragma once
// The modal city picker. StartModal takes the options (the country to narrow
// to among them) and the current city (or cities); on true SelectedItem /
// SelectedList hold the choice with region and country (nothing chosen: the
// caller clears its value), to be copied before the form goes.
#include "forms/Form.Base.FindV2.Of.h"
#include "views/geography/View.Cities.Find.h"

using TFormCitiesFind = TFormFindV2Of<TViewCitiesFind>;
