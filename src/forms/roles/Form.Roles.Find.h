#pragma once
// The modal role picker. Callers use the short StartModal (heading, tenant,
// current role: "Выберите роль:"); on true SelectedItem holds the chosen
// role, to be copied before the form goes. Cancel changes nothing.
#include "forms/Form.Base.FindV2.Of.h"
#include "views/roles/View.Roles.Find.h"

using TFormRolesFind = TFormFindV2Of<TViewRolesFind>;
