#include "views/typedicts/View.TypeExpenses.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewTypeExpensesFind, TViewBaseFindV2)
