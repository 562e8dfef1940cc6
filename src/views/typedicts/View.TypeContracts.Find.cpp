#include "views/typedicts/View.TypeContracts.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewTypeContractsFind, TViewBaseFind)
