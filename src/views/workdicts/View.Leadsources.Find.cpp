#include "views/workdicts/View.Leadsources.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewLeadsourcesFind, TViewBaseFind)
