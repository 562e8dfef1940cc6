#include "views/typedicts/View.TypeProperties.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewTypePropertiesFind, TViewBaseFind)
