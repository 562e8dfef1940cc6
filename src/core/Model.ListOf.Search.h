#pragma once
// The search and sort every keyed list of the program uses: the quick find on
// a sorted list (halving while six or more positions remain, then a scan),
// the insertion place found the same way, and the quicksort. They work on
// positions, so lists with their own storage and locking share them.
#include "core/Core.Strings.h"

#include <algorithm>
#include <type_traits>

namespace ListDetail {

// -1, 0 or +1. Text keys fold ASCII a-z only, like every key of the system.
inline int CompareKey(const QString &A, const QString &B)
{
    const int c = CompareText(A, B);
    return (c > 0) - (c < 0);
}
template <class A, class B>
int CompareKey(const A &AValue, const B &BValue)
{
    return (BValue < AValue) - (AValue < BValue);
}

// Halves ALower..AUpper while six or more positions remain. ACompareAt(i) is
// the sign of the key at i against the searched one. The position of an equal
// key met on the way, else -1 with the range narrowed to where the key belongs.
template <class TCompareAt>
int NarrowSorted(int &ALower, int &AUpper, TCompareAt &&ACompareAt)
{
    while (AUpper - ALower > 4) {
        const int middle = ALower + (AUpper - ALower) / 2;
        const int c = ACompareAt(middle);
        if (c == 0)
            return middle;
        if (c > 0)
            AUpper = middle - 1;
        else
            ALower = middle + 1;
    }
    return -1;
}

// The position of the first equal key among ACount, front to back or, with
// AIsQuickFind, on a list sorted ascending by that key; -5 when there is none.
template <class TCompareAt>
int FindSorted(int ACount, bool AIsQuickFind, TCompareAt &&ACompareAt)
{
    int lower = 0;
    int upper = ACount - 1;
    if (AIsQuickFind) {
        const int found = NarrowSorted(lower, upper, ACompareAt);
        if (found >= 0)
            return found;
    }
    for (int i = lower; i <= upper; ++i)
        if (ACompareAt(i) == 0)
            return i;
    return -5;
}

// Where a key goes in a list sorted ascending: in front of the first key that
// is not smaller (so in front of an equal one), ACount to append.
template <class TCompareAt>
int InsertPlaceSorted(int ACount, TCompareAt &&ACompareAt)
{
    int lower = 0;
    int upper = ACount - 1;
    const int found = NarrowSorted(lower, upper, ACompareAt);
    if (found >= 0)
        return found;
    for (int i = lower; i <= upper; ++i)
        if (ACompareAt(i) >= 0)
            return i;
    return upper + 1;
}

// Quicksort of positions AL..AR (AL < AR). AKeyAt(i) gives the key at i,
// ASwap(i, j) exchanges two positions; ASign 1 sorts ascending, -1 descending.
// Equal keys end in no defined order.
template <class TKeyAt, class TSwap>
void QuickSortRange(int AL, int AR, int ASign, TKeyAt &AKeyAt, TSwap &ASwap)
{
    using TKey = std::decay_t<std::invoke_result_t<TKeyAt &, int>>;
    const TKey pivot = AKeyAt(AL + (AR - AL) / 2);
    const auto compare = [&](int AIndex) { return CompareKey(AKeyAt(AIndex), pivot); };
    int i = AL;
    int j = AR;
    do {
        while (compare(i) == -ASign)
            ++i;
        while (compare(j) == ASign)
            --j;
        if (i <= j) {
            if (i != j)
                ASwap(i, j);
            ++i;
            --j;
        }
    } while (i <= j);
    if (AL < j)
        QuickSortRange(AL, j, ASign, AKeyAt, ASwap);
    if (i < AR)
        QuickSortRange(i, AR, ASign, AKeyAt, ASwap);
}

// Takes the element at ACurrIndex out and puts it back at ANewIndex (both valid).
template <class TVector>
void MoveElement(TVector &AItems, int ACurrIndex, int ANewIndex)
{
    const auto begin = AItems.begin();
    if (ACurrIndex < ANewIndex)
        std::rotate(begin + ACurrIndex, begin + ACurrIndex + 1, begin + ANewIndex + 1);
    else if (ACurrIndex > ANewIndex)
        std::rotate(begin + ANewIndex, begin + ACurrIndex, begin + ACurrIndex + 1);
}

} // namespace ListDetail
