#include "core/Model.BaseList.h"

int TBaseList::CurrentPage() const { return LockedRead(FCurrentPage); }
void TBaseList::SetCurrentPage(int AValue) { LockedWrite(FCurrentPage, AValue); }
int TBaseList::ItemsPerPage() const { return LockedRead(FItemsPerPage); }
void TBaseList::SetItemsPerPage(int AValue) { LockedWrite(FItemsPerPage, AValue); }
int TBaseList::TotalItems() const { return LockedRead(FTotalItems); }
void TBaseList::SetTotalItems(int AValue) { LockedWrite(FTotalItems, AValue); }
int TBaseList::TotalPages() const { return LockedRead(FTotalPages); }
void TBaseList::SetTotalPages(int AValue) { LockedWrite(FTotalPages, AValue); }

bool TBaseList::IsSwitchToPrevPageAvailable() const
{
    TObjectLock lock(*this);
    return lock && FTotalPages > 1 && FCurrentPage > 1;
}

bool TBaseList::IsSwitchToNextPageAvailable() const
{
    TObjectLock lock(*this);
    return lock && FTotalPages > 1 && FCurrentPage < FTotalPages;
}

int TBaseList::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result != 0)
        return result;
    if (auto source = dynamic_cast<const TBaseList *>(&ASource)) {
        FCurrentPage = source->FCurrentPage;
        FItemsPerPage = source->FItemsPerPage;
        FTotalItems = source->FTotalItems;
        FTotalPages = source->FTotalPages;
    }
    return 0;
}

void TBaseList::ClearFields()
{
    TRemoteData::ClearFields();
    FCurrentPage = 0;
    FItemsPerPage = 0;
    FTotalItems = 0;
    FTotalPages = 0;
}
