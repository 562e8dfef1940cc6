#include "views/geography/View.Countries.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewCountriesFind, TViewBaseFindV2)
