#include "views/users/View.Users.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewUsersFind, TViewBaseFindV2)

void TUsersFindDecl::PrepareFilter(TFilterUsers &AFilter, const TOptions &AOptions)
{
    Q_UNUSED(AOptions)
    AFilter.SetResponse(TFilterResponseUsers::ComboBoxList);
    AFilter.SetIsSortAsc(true);
    AFilter.SetIsSortByTitle(true);
}
