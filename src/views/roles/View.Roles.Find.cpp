#include "views/roles/View.Roles.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewRolesFind, TViewBaseFindV2)

void TRolesFindDecl::PrepareFilter(TFilterRoles &AFilter, const TFindV2Options<TFilterRoles> &AOptions)
{
    Q_UNUSED(AOptions)
    AFilter.SetResponse(TFilterResponseRoles::ComboBoxList);
    AFilter.SetNumber(QString());
    AFilter.SetAuthor(QString());
    AFilter.SetVisible(true);
    AFilter.SetIsSortByNumber(false);
    AFilter.SetIsSortByTitle(true);
    AFilter.SetIsSortByAuthor(false);
    AFilter.SetIsSortAsc(true);
}

void TViewRolesFind::AssignListRetrieve()
{
    TViewFindV2Of::AssignListRetrieve();
    if (GetSelectedCount() != 1 || !IsInList(GetSelectedItemId(0)))
        return;
    const std::int64_t id = GetSelectedItemId(0);
    ClearSelected();
    AddItemToSelected(id);
}
