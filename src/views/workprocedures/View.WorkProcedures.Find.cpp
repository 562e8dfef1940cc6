#include "views/workprocedures/View.WorkProcedures.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewWorkProceduresFind, TViewBaseFind)
CORVANTA_VIEW_CLASS_IMPL(TViewWorkInstructionsFind, TViewJobsFind)
