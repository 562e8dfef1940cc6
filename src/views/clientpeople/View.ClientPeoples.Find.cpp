#include "views/clientpeople/View.ClientPeoples.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewClientPeoplesFind, TViewBaseFindV2)
