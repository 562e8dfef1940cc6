#pragma once
// The modal picker of a request kind: the caller's filter (tenant and
// group) and the kind shown now go in; on true SelectedItem is the kind
// picked (null when the user cleared the choice), to be copied before the
// form goes.
//   TFormRequestGroup form(nullptr, broker);
//   if (form.StartModal(u"Выберите тип заявки:"_s, &filter, &current)) ... form.SelectedItem() ...
#include "forms/Form.Base.Find.h"
#include "views/request/View.Request.Group.h"

using TFormRequestGroup = TFormBaseFindFilteredOf<TViewRequestGroup>;
