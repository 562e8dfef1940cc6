#include "views/workdicts/View.Jobs.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewJobsFind, TViewBaseFind)
