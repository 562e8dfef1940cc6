#include "views/structure/View.Structures.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewStructuresFind, TViewBaseFindV2)

void TStructuresFindDecl::PrepareFilter(TFilterStructures &AFilter, const TOptions &AOptions)
{
    Q_UNUSED(AOptions)
    AFilter.SetResponse(TFilterResponseStructures::ComboBoxList);
    AFilter.SetIsSortByTitle(true);
    AFilter.SetIsSortAsc(true);
}
