#include "views/workdicts/View.Leadways.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewLeadwaysFind, TViewBaseFind)
