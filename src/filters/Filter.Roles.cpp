#include "filters/Filter.Roles.h"


void TFilterRoles::Clear()
{
    TFilterListBase::Clear();
    FResponse = TFilterResponseRoles::ComboBoxList;
    FClientSystemId = -1;
    FNumber.clear();
    FTitle.clear();
    FAuthor.clear();
    FVisible = false;
    FIsSortByNumber = true;
    FIsSortByTitle = false;
    FIsSortByAuthor = false;
    FIsSortAsc = true;
}

int TFilterRoles::Assign(const TFilterListBase *ASource)
{
    return AssignFilterOf(*this, ASource, "[TFilterRoles.Assign] exception: ");
}
