#include "views/workdicts/View.Products.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewProductsFind, TViewBaseFindV2)
