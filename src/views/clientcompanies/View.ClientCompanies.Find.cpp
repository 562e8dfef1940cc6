#include "views/clientcompanies/View.ClientCompanies.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewClientCompaniesFind, TViewBaseFindV2)
