#pragma once
// The modal pickers of the work dictionaries (Form.Base.Find.h tells how a
// caller uses one). The industry picker takes a registration country too.
#include "forms/Form.Base.Find.h"
#include "views/workdicts/View.Grades.Find.h"
#include "views/workdicts/View.Industries.Find.h"
#include "views/workdicts/View.Jobs.Find.h"
#include "views/workdicts/View.Leadsources.Find.h"
#include "views/workdicts/View.Leadways.Find.h"

using TFormGradesFind = TFormBaseFindHeldOf<TViewGradesFind>;
using TFormIndustriesFind = TFormBaseFindSignUpOf<TViewIndustriesFind>;
using TFormJobsFind = TFormBaseFindHeldOf<TViewJobsFind>;
using TFormLeadsourcesFind = TFormBaseFindHeldOf<TViewLeadsourcesFind>;
using TFormLeadwaysFind = TFormBaseFindHeldOf<TViewLeadwaysFind>;
