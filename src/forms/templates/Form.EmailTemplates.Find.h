#pragma once
// The modal e-mail template picker (Form.Base.Find.h tells how a caller
// uses one): the caller's filter carries the tenant; on true SelectedItem is
// the chosen template, to be copied before the form goes.
#include "forms/Form.Base.Find.h"
#include "views/templates/View.EmailTemplates.Find.h"

using TFormEmailTemplatesFind = TFormBaseFindFilteredOf<TViewEmailTemplatesFind>;
