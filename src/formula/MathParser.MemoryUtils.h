#pragma once
// Dynamic-array and byte-buffer helpers of the engine: appending with optional
// uniqueness, growing in fixed steps, byte ranges, callback-driven binary
// search and quicksort, integer aggregates, and the engine's random source.
#include <QString>
#include <cstdint>
#include <vector>

namespace MathParser {

using TInt64Array = std::vector<std::int64_t>;
using TByteArray = std::vector<std::uint8_t>;
using TStringArray = std::vector<QString>;

// Index: elements in use; Count: elements allocated.
struct TArrayData
{
    std::int64_t Index = 0;
    std::int64_t Count = 0;
};

// Elements AddInt64Grow adds to the allocation when the array is full.
constexpr std::int64_t GrowStep = 4096;

void SetLengthFilled(TInt64Array &Array, std::int64_t NewLength, std::uint8_t Fill);
void SetLengthFilled(TByteArray &Array, std::int64_t NewLength, std::uint8_t Fill);
void SetLengthFilled(QString &Array, std::int64_t NewLength, std::uint8_t Fill);
// Sets the bytes [From, To) when From < To.
void FillBytes(void *Data, std::int64_t From, std::int64_t To, std::uint8_t Fill);

// The new index, or -1 without appending when Unique and already present.
std::int64_t AddInt64(TInt64Array &Array, std::int64_t Value, bool Unique = false);
std::int64_t IndexOfInt64(const TInt64Array &Array, std::int64_t Value);
std::int64_t IndexOfMem(const void *Data, const void *Item, std::int64_t Count, std::int64_t ItemSize);
// As AddInt64, but the array holds Data.Count slots of which Data.Index are used.
std::int64_t AddInt64Grow(TInt64Array &Array, TArrayData &Data, std::int64_t Value, bool Unique = false);
void TrimArray(TInt64Array &Array, const TArrayData &Data);
void MakeSequence(TInt64Array &Array, std::int64_t Start, std::int64_t Count, bool Unique = false);
// Texts compared ignoring ASCII case.
std::int64_t AddString(TStringArray &Array, const QString &Text, bool Unique = false);
std::int64_t IndexOfString(const TStringArray &Array, const QString &Text);

bool DeleteBytes(void *Buffer, std::int64_t Position, std::int64_t Count, std::int64_t Total);
// The buffer must already hold Total + Count bytes.
bool InsertBytes(void *Buffer, const void *Source, std::int64_t Position, std::int64_t Total, std::int64_t Count);
void MoveBytes(void *Buffer, const void *Source, std::int64_t Offset, std::int64_t Length);
void CopyBytes(TByteArray &Array, const void *Data, std::int64_t Offset, std::int64_t Length);

std::int32_t MaxOfInts(const std::vector<std::int64_t> &Values, std::int64_t High);
std::int32_t MinOfInts(const std::vector<std::int64_t> &Values, std::int64_t High);
std::int32_t SumOfInts(const std::vector<std::int64_t> &Values, std::int64_t High);

// Compare(Mid) returns -1 when the key sorts before element Mid, 1 after it,
// 0 when equal. Any of several equal elements may be found; -1 when none.
template <class TCompare>
std::int64_t BinarySearch(std::int64_t Low, std::int64_t High, TCompare &&Compare)
{
    while (Low <= High) {
        const std::int64_t mid = (Low + High) / 2;
        const int c = Compare(mid);
        if (c < 0)
            High = mid - 1;
        else if (c > 0)
            Low = mid + 1;
        else
            return mid;
    }
    return -1;
}

// Hoare quicksort over an index range through callbacks: Compare(I, J) gives
// <0, 0, >0, Exchange(I, J) swaps two elements. The pivot's position is
// followed through the exchanges.
template <class TCompare, class TExchange>
void QuickSort(std::int64_t Left, std::int64_t Right, TCompare &&Compare, TExchange &&Exchange)
{
    std::int64_t l = Left;
    while (l < Right) {
        std::int64_t p = (l + Right) / 2;
        std::int64_t i = l, j = Right;
        do {
            while (Compare(i, p) < 0)
                ++i;
            while (Compare(j, p) > 0)
                --j;
            if (i <= j) {
                if (i < j) {
                    Exchange(i, j);
                    if (p == i)
                        p = j;
                    else if (p == j)
                        p = i;
                }
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j)
            QuickSort(l, j, Compare, Exchange);
        l = i;
    }
}

// The engine's process-wide pseudo-random source, seeded once from the clock.
// Uniform in [0, 1).
double RandomFloat();
// Uniform in [0, Range) for Range > 0, else 0.
std::int64_t RandomInteger(std::int64_t Range);

} // namespace MathParser
