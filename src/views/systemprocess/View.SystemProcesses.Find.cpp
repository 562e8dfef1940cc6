#include "views/systemprocess/View.SystemProcesses.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewSystemProcessesFind, TViewBaseFindV2)
