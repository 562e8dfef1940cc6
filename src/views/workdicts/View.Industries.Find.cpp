#include "views/workdicts/View.Industries.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewIndustriesFind, TViewBaseFind)
