#pragma once
// The modal motivation type picker (Form.Base.Find.h tells how a caller uses one).
#include "forms/Form.Base.Find.h"
#include "views/motivation/View.TypeMotivations.Find.h"

using TFormTypeMotivationsFind = TFormBaseFindFilteredOf<TViewTypeMotivationsFind>;
