#pragma once
// The modal department picker. Callers build the options themselves (a
// single choice: caption "Выбор", heading "Выберите отдел:", the tenant in
// the filter); StartModal takes them with the current department (or
// departments); on true SelectedItem / SelectedList hold the choice (nothing
// chosen: null), to be copied before the form goes.
#include "forms/Form.Base.FindV2.Of.h"
#include "views/structure/View.Departments.Find.h"

using TFormDepartmentsFind = TFormFindV2Of<TViewDepartmentsFind>;
