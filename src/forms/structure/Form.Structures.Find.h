#pragma once
// The modal structure picker. StartModal takes the options and the current
// structure (or structures), or the short form (heading, empty choice
// allowed, tenant, current structure); on true SelectedItem / SelectedList
// hold the choice (nothing chosen: null), to be copied before the form goes.
#include "forms/Form.Base.FindV2.Of.h"
#include "views/structure/View.Structures.Find.h"

using TFormStructuresFind = TFormFindV2Of<TViewStructuresFind>;
