#pragma once
// The modal pickers of work procedures and work instructions (Form.Base.Find.h
// tells how a caller uses one: StartModal with a title, the tenant and the
// current choice; SelectedItem afterwards).
#include "forms/Form.Base.Find.h"
#include "views/workprocedures/View.WorkProcedures.Find.h"

using TFormWorkProceduresFind = TFormBaseFindHeldOf<TViewWorkProceduresFind>;
using TFormWorkInstructionsFind = TFormBaseFindHeldOf<TViewWorkInstructionsFind>;
