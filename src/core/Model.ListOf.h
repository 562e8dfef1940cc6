#pragma once
// The engine of every list model: an owning list of records with the common
// operations, result codes, locking and failure logging. A list of records
// with an Id (and a Title) gets Add(id), the finds and the sorts by them
// here, so an entity list is a one-line declaration:
//
//   CORVANTA_DECLARE_EXCEPTION(EDepartmentsError, Exception)
//   class TDepartments : public TBaseListOf<TDepartment, EDepartmentsError> { CORVANTA_DATA_CLASS(TDepartments) };
//
// Other keys use IndexOfByKey and SortByKey in the list class.
//
// Result codes: 0 done, -1 failed (logged; also when the list's lock could not
// be entered), -2 an Add failed (out of memory, a list error), -4 a position
// not in the list, -5 not found. GetItem/SetItem raise TError "Out of bounds.".
// TItem: default-constructible, with int Assign(const TItem *) (or a base of it).
#include "core/Core.Common.Release.h"
#include "core/Model.Data.h"
#include "core/Model.ListOf.Search.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ListDetail {

// One Error line "[<list class>.<method>] [index: N, ]exception: <class>, detail: <message>".
void LogFailure(const TData &AList, const char *AMethod, const std::exception &AError, int AIndex = -1) noexcept;

template <class TError>
bool IsAddError(const std::exception &AError)
{
    return IsOutOfMemory(AError) || dynamic_cast<const EListError *>(&AError)
        || dynamic_cast<const TError *>(&AError);
}

// Exchange and Move of a plain record vector under its owner's object lock:
// 0 done, -1 the lock was not entered, -4 a position outside the vector.
template <class TVector>
int LockedExchange(const TData &AOwner, TVector &AItems, int AIndex1, int AIndex2)
{
    TObjectLock lock(AOwner);
    if (!lock)
        return -1;
    const int count = static_cast<int>(AItems.size());
    if (AIndex1 < 0 || AIndex1 >= count || AIndex2 < 0 || AIndex2 >= count)
        return -4;
    std::swap(AItems[AIndex1], AItems[AIndex2]);
    return 0;
}
template <class TVector>
int LockedMove(const TData &AOwner, TVector &AItems, int ACurrIndex, int ANewIndex)
{
    TObjectLock lock(AOwner);
    if (!lock)
        return -1;
    const int count = static_cast<int>(AItems.size());
    if (ACurrIndex < 0 || ACurrIndex >= count || ANewIndex < 0 || ANewIndex >= count)
        return -4;
    MoveElement(AItems, ACurrIndex, ANewIndex);
    return 0;
}

} // namespace ListDetail

// TBase: TRemoteData, or TBaseList for a page of a server list.
// TError: the list's own error class; TAssignError: raised (and logged) for a
// failed record copy inside Assign, the record's error class where it has one.
template <class TBase, class TItem, class TError, class TAssignError = TError>
class TListOf : public TBase
{
public:
    using TItemType = TItem;

    // Appends a copy of ASource (a cleared record when null). 0, -1, -2 or
    // the record's Assign code; on failure the list is unchanged.
    int Add(const TItem *ASource);
    int Delete(int AIndex);
    int Exchange(int AIndex1, int AIndex2);
    // Takes the record out at ACurrIndex and inserts it at ANewIndex.
    int Move(int ACurrIndex, int ANewIndex);

    // The owned record itself: valid until it is deleted or the list cleared.
    // Other threads reach it safely only while holding the list's Lock.
    TItem &GetItem(int AIndex);
    const TItem &GetItem(int AIndex) const;
    // Copies AValue into the record at AIndex (the record object stays).
    void SetItem(int AIndex, const TItem &AValue);

    int Capacity() const;
    // Makes room for max(AValue, Count); never removes records.
    void SetCapacity(int AValue);
    int Count() const;
    // 0 and Count - 1, or -1 for an empty list.
    int First() const;
    int Last() const;
    // The records themselves, in order (still owned by the list).
    std::vector<TItem *> ToArray() const;

    // --- Records with an Id (and a Title) ----------------------------------------------
    // Appends a cleared record with AId (an id already present is appended again).
    int Add(std::int64_t AId)
        requires requires(TItem &AItem) { AItem.SetId(std::int64_t{}); }
    {
        return AddNew([&](TItem &AItem) { AItem.SetId(AId); });
    }
    // Position of the first match, or -5. AIsSorted: binary search on a list
    // sorted ascending by that field. Titles fold ASCII letters only.
    int IndexOfById(std::int64_t AId, bool AIsSorted) const
        requires requires(const TItem &AItem) { AItem.Id(); }
    {
        return IndexOfByKey(AId, AIsSorted, &TItem::Id);
    }
    int IndexOfByTitle(const QString &ATitle, bool AIsSorted) const
        requires requires(const TItem &AItem) { AItem.Title(); }
    {
        return IndexOfByKey(ATitle, AIsSorted, &TItem::Title);
    }
    void SortById(bool AIsAsc)
        requires requires(const TItem &AItem) { AItem.Id(); }
    {
        SortByKey(AIsAsc, &TItem::Id);
    }
    void SortByTitle(bool AIsAsc)
        requires requires(const TItem &AItem) { AItem.Title(); }
    {
        SortByKey(AIsAsc, &TItem::Title);
    }
    // The ids of the records that have one (0 or more), in list order,
    // joined by "," ("3,12"); empty for none.
    QString IDs() const
        requires requires(const TItem &AItem) { AItem.Id(); }
    {
        return KeysText(&TItem::Id);
    }

protected:
    // Appends a new record set up by AInit(TItem &): the "Add by key" of each list.
    template <class TInit>
    int AddNew(TInit &&AInit);
    // Linear search from the first record, or with AIsQuickFind a binary
    // search on a list sorted ascending by that key. Position or -5.
    template <class TKey, class TKeyOf>
    int IndexOfByKey(const TKey &AValue, bool AIsQuickFind, TKeyOf AKeyOf) const;
    // Quicksort by the key; records with equal keys end in no defined order.
    template <class TKeyOf>
    void SortByKey(bool AIsByAsc, TKeyOf AKeyOf);
    // The ids of another key (0 or more), in list order, joined by ",".
    template <class TKeyOf>
    QString KeysText(TKeyOf AKeyOf) const
    {
        QString result;
        TObjectLock lock(*this);
        if (!lock)
            return result;
        for (const auto &item : FItems) {
            const std::int64_t id = std::invoke(AKeyOf, *item);
            if (id < 0)
                continue;
            if (!result.isEmpty())
                result += u',';
            result += QString::number(id);
        }
        return result;
    }

    // Copies records only from a list of this same kind, into a cleared list.
    int AssignFields(const TData &ASource) override;
    // Clears the base part, then deletes the records from the last down.
    void ClearFields() override;

private:
    bool IsValid(int AIndex) const { return AIndex >= 0 && AIndex < static_cast<int>(FItems.size()); }
    // Raises unless the lock is held and AIndex is a position in the list.
    void RequireItem(const TObjectLock &ALock, int AIndex) const
    {
        if (!ALock)
            throw ELockError(QStringLiteral("List lock not entered."));
        if (!IsValid(AIndex))
            throw TError(QStringLiteral("Out of bounds."));
    }
    void Append(std::unique_ptr<TItem> &&AItem);

    std::vector<std::unique_ptr<TItem>> FItems;
};

template <class TBase, class TItem, class TError, class TAssignError>
void TListOf<TBase, TItem, TError, TAssignError>::Append(std::unique_ptr<TItem> &&AItem)
{
    TObjectLock lock(*this);
    if (!lock)
        throw ELockError(QStringLiteral("List lock not entered."));
    FItems.push_back(std::move(AItem));
}

template <class TBase, class TItem, class TError, class TAssignError>
template <class TInit>
int TListOf<TBase, TItem, TError, TAssignError>::AddNew(TInit &&AInit)
{
    std::unique_ptr<TItem> item;
    try {
        item = std::make_unique<TItem>();
        AInit(*item);
    } catch (const std::exception &e) {
        ListDetail::LogFailure(*this, "Add.1", e);
        return IsOutOfMemory(e) ? -2 : -1;
    }
    try {
        Append(std::move(item));
        return 0;
    } catch (const std::exception &e) {
        ListDetail::LogFailure(*this, "Add.2", e);
        return ListDetail::IsAddError<TError>(e) ? -2 : -1;
    }
}

template <class TBase, class TItem, class TError, class TAssignError>
int TListOf<TBase, TItem, TError, TAssignError>::Add(const TItem *ASource)
{
    std::unique_ptr<TItem> item;
    try {
        item = std::make_unique<TItem>();
    } catch (const std::exception &e) {
        ListDetail::LogFailure(*this, "Add.3", e);
        return IsOutOfMemory(e) ? -2 : -1;
    }
    int result = -2;
    try {
        result = ASource ? item->Assign(ASource) : 0;
        if (result != 0)
            throw TError(QStringLiteral("Add a new item failed with code: %1").arg(result));
        Append(std::move(item));
    } catch (const std::exception &e) {
        if (!ListDetail::IsAddError<TError>(e))
            result = -1;
        else if (result == 0)
            result = -2; // the record was copied but could not be appended
        ListDetail::LogFailure(*this, "Add.4", e);
    }
    return result;
}

template <class TBase, class TItem, class TError, class TAssignError>
int TListOf<TBase, TItem, TError, TAssignError>::Delete(int AIndex)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    if (!IsValid(AIndex))
        return -4;
    try {
        SafeFree(std::move(FItems[AIndex]));
        FItems.erase(FItems.begin() + AIndex);
        return 0;
    } catch (const std::exception &e) {
        ListDetail::LogFailure(*this, "Delete", e, AIndex);
        return IsOutOfMemory(e) ? -4 : -1;
    }
}

template <class TBase, class TItem, class TError, class TAssignError>
int TListOf<TBase, TItem, TError, TAssignError>::Exchange(int AIndex1, int AIndex2)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    if (!IsValid(AIndex1) || !IsValid(AIndex2))
        return -4;
    if (AIndex1 != AIndex2)
        std::swap(FItems[AIndex1], FItems[AIndex2]);
    return 0;
}

template <class TBase, class TItem, class TError, class TAssignError>
int TListOf<TBase, TItem, TError, TAssignError>::Move(int ACurrIndex, int ANewIndex)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    if (!IsValid(ACurrIndex) || !IsValid(ANewIndex))
        return -4;
    ListDetail::MoveElement(FItems, ACurrIndex, ANewIndex);
    return 0;
}

template <class TBase, class TItem, class TError, class TAssignError>
TItem &TListOf<TBase, TItem, TError, TAssignError>::GetItem(int AIndex)
{
    return const_cast<TItem &>(std::as_const(*this).GetItem(AIndex));
}

template <class TBase, class TItem, class TError, class TAssignError>
const TItem &TListOf<TBase, TItem, TError, TAssignError>::GetItem(int AIndex) const
{
    TObjectLock lock(*this);
    RequireItem(lock, AIndex);
    return *FItems[AIndex];
}

template <class TBase, class TItem, class TError, class TAssignError>
void TListOf<TBase, TItem, TError, TAssignError>::SetItem(int AIndex, const TItem &AValue)
{
    TObjectLock lock(*this);
    RequireItem(lock, AIndex);
    FItems[AIndex]->Assign(&AValue);
}

template <class TBase, class TItem, class TError, class TAssignError>
int TListOf<TBase, TItem, TError, TAssignError>::Capacity() const
{
    TObjectLock lock(*this);
    return lock ? static_cast<int>(FItems.capacity()) : 0;
}

template <class TBase, class TItem, class TError, class TAssignError>
void TListOf<TBase, TItem, TError, TAssignError>::SetCapacity(int AValue)
{
    TObjectLock lock(*this);
    if (!lock)
        return;
    try {
        FItems.reserve(static_cast<std::size_t>(std::max(AValue, static_cast<int>(FItems.size()))));
    } catch (const std::exception &e) {
        ListDetail::LogFailure(*this, "SetCapacity", e);
    }
}

template <class TBase, class TItem, class TError, class TAssignError>
int TListOf<TBase, TItem, TError, TAssignError>::Count() const
{
    TObjectLock lock(*this);
    return lock ? static_cast<int>(FItems.size()) : 0;
}

template <class TBase, class TItem, class TError, class TAssignError>
int TListOf<TBase, TItem, TError, TAssignError>::First() const
{
    return Count() > 0 ? 0 : -1;
}

template <class TBase, class TItem, class TError, class TAssignError>
int TListOf<TBase, TItem, TError, TAssignError>::Last() const
{
    return Count() - 1;
}

template <class TBase, class TItem, class TError, class TAssignError>
std::vector<TItem *> TListOf<TBase, TItem, TError, TAssignError>::ToArray() const
{
    std::vector<TItem *> result;
    TObjectLock lock(*this);
    if (!lock)
        return result;
    result.reserve(FItems.size());
    for (const auto &item : FItems)
        result.push_back(item.get());
    return result;
}

template <class TBase, class TItem, class TError, class TAssignError>
template <class TKey, class TKeyOf>
int TListOf<TBase, TItem, TError, TAssignError>::IndexOfByKey(const TKey &AValue, bool AIsQuickFind,
                                                              TKeyOf AKeyOf) const
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    return ListDetail::FindSorted(static_cast<int>(FItems.size()), AIsQuickFind, [&](int AIndex) {
        return ListDetail::CompareKey(std::invoke(AKeyOf, *FItems[AIndex]), AValue);
    });
}

template <class TBase, class TItem, class TError, class TAssignError>
template <class TKeyOf>
void TListOf<TBase, TItem, TError, TAssignError>::SortByKey(bool AIsByAsc, TKeyOf AKeyOf)
{
    TObjectLock lock(*this);
    if (!lock || FItems.size() < 2)
        return;
    auto keyAt = [&](int AIndex) { return std::invoke(AKeyOf, *FItems[AIndex]); };
    auto swap = [&](int AIndex1, int AIndex2) { std::swap(FItems[AIndex1], FItems[AIndex2]); };
    ListDetail::QuickSortRange(0, static_cast<int>(FItems.size()) - 1, AIsByAsc ? 1 : -1, keyAt, swap);
}

template <class TBase, class TItem, class TError, class TAssignError>
int TListOf<TBase, TItem, TError, TAssignError>::AssignFields(const TData &ASource)
{
    int result = TBase::AssignFields(ASource);
    if (result != 0)
        return result;
    const auto source = dynamic_cast<const TListOf *>(&ASource);
    if (!source || source->FItems.empty())
        return 0;
    SetCapacity(static_cast<int>(source->FItems.size()));
    for (int i = 0; i < static_cast<int>(source->FItems.size()); ++i) {
        try {
            result = Add(source->FItems[i].get());
            if (result != 0)
                throw TAssignError(QStringLiteral("Assign failed with code: %1").arg(result));
        } catch (const std::exception &e) {
            if (IsOutOfMemory(e))
                result = result != 0 ? result : -2;
            else if (!dynamic_cast<const TAssignError *>(&e))
                result = -1;
            ListDetail::LogFailure(*this, "Assign", e, i);
            return result; // Assign clears the list
        }
    }
    return 0;
}

template <class TBase, class TItem, class TError, class TAssignError>
void TListOf<TBase, TItem, TError, TAssignError>::ClearFields()
{
    TBase::ClearFields();
    while (!FItems.empty()) {
        SafeFree(std::move(FItems.back()));
        FItems.pop_back();
    }
}
