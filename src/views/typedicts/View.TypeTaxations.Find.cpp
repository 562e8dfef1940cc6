#include "views/typedicts/View.TypeTaxations.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewTypeTaxationsFind, TViewBaseFind)
