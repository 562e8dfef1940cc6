#include "views/structure/View.Departments.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewDepartmentsFind, TViewBaseFindV2)
