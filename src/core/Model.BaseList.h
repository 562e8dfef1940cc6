#pragma once
// TBaseList: the base of the list models that hold one page of a server list.
// It carries the paging state the list tasks read from the reply's paging
// headers; each descendant holds its own records (see TBaseListOf).
#include "core/Model.ListOf.h"
#include "core/Model.RemoteData.h"

class TBaseList : public TRemoteData
{
    CORVANTA_DATA_CLASS(TBaseList)

public:
    // Counted from 1.
    int CurrentPage() const;
    void SetCurrentPage(int AValue);
    int ItemsPerPage() const;
    void SetItemsPerPage(int AValue);
    // Records on the server that match the list's filter.
    int TotalItems() const;
    void SetTotalItems(int AValue);
    int TotalPages() const;
    void SetTotalPages(int AValue);

    bool IsSwitchToPrevPageAvailable() const;
    bool IsSwitchToNextPageAvailable() const;

protected:
    // Copies the paging fields when ASource is a TBaseList.
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    std::int32_t FCurrentPage = 0;
    std::int32_t FItemsPerPage = 0;
    std::int32_t FTotalItems = 0;
    std::int32_t FTotalPages = 0;
};

// A page of a server list of TItem records.
template <class TItem, class TError, class TAssignError = TError>
using TBaseListOf = TListOf<TBaseList, TItem, TError, TAssignError>;

// A list of TItem records without paging state.
template <class TItem, class TError, class TAssignError = TError>
using TRemoteListOf = TListOf<TRemoteData, TItem, TError, TAssignError>;
