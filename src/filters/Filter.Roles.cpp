#include "Filter.Roles.h"

#include "Core.Common.Release.h"
#include "Model.Data.h"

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
    int result = 0;
    try {
        result = TFilterListBase::Assign(ASource);
        if (result != 0) {
            Clear();
            return result;
        }
        if (const auto source = dynamic_cast<const TFilterRoles *>(ASource)) {
            FResponse = source->FResponse;
            FClientSystemId = source->FClientSystemId;
            FNumber = source->FNumber;
            FTitle = source->FTitle;
            FAuthor = source->FAuthor;
            FVisible = source->FVisible;
            FIsSortByNumber = source->FIsSortByNumber;
            FIsSortByTitle = source->FIsSortByTitle;
            FIsSortByAuthor = source->FIsSortByAuthor;
            FIsSortAsc = source->FIsSortAsc;
        }
    } catch (const std::exception &e) {
        Clear();
        CoreRelease::LogFailure("[TFilterRoles.Assign] exception: ", &e);
        if (IsOutOfMemory(e))
            result = -2;
        else if (result == 0)
            result = -1;
    }
    return result;
}
