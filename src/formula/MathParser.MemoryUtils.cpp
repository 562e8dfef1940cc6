#include "formula/MathParser.MemoryUtils.h"
#include "formula/MathParser.TextUtils.h"

#include <chrono>
#include <cstring>
#include <mutex>
#include <random>

namespace MathParser {

void SetLengthFilled(TInt64Array &Array, std::int64_t NewLength, std::uint8_t Fill)
{
    std::int64_t filled = 0;
    std::memset(&filled, Fill, sizeof filled);
    Array.resize(size_t(std::max<std::int64_t>(NewLength, 0)), filled);
}

void SetLengthFilled(TByteArray &Array, std::int64_t NewLength, std::uint8_t Fill)
{
    Array.resize(size_t(std::max<std::int64_t>(NewLength, 0)), Fill);
}

void SetLengthFilled(QString &Array, std::int64_t NewLength, std::uint8_t Fill)
{
    const qsizetype old = Array.size();
    Array.resize(qsizetype(std::max<std::int64_t>(NewLength, 0)));
    const QChar filled(char16_t((Fill << 8) | Fill));
    for (qsizetype i = old; i < Array.size(); ++i)
        Array[i] = filled;
}

void FillBytes(void *Data, std::int64_t From, std::int64_t To, std::uint8_t Fill)
{
    if (From < To)
        std::memset(static_cast<std::uint8_t *>(Data) + From, Fill, size_t(To - From));
}

std::int64_t IndexOfInt64(const TInt64Array &Array, std::int64_t Value)
{
    for (size_t i = 0; i < Array.size(); ++i)
        if (Array[i] == Value)
            return std::int64_t(i);
    return -1;
}

std::int64_t AddInt64(TInt64Array &Array, std::int64_t Value, bool Unique)
{
    if (Unique && IndexOfInt64(Array, Value) >= 0)
        return -1;
    Array.push_back(Value);
    return std::int64_t(Array.size()) - 1;
}

std::int64_t IndexOfMem(const void *Data, const void *Item, std::int64_t Count, std::int64_t ItemSize)
{
    const auto *p = static_cast<const std::uint8_t *>(Data);
    for (std::int64_t i = 0; i < Count; ++i)
        if (std::memcmp(p + i * ItemSize, Item, size_t(ItemSize)) == 0)
            return i;
    return -1;
}

std::int64_t AddInt64Grow(TInt64Array &Array, TArrayData &Data, std::int64_t Value, bool Unique)
{
    if (Unique)
        for (std::int64_t i = 0; i < Data.Index; ++i)
            if (Array[size_t(i)] == Value)
                return -1;
    if (Data.Index >= std::int64_t(Array.size())) {
        Array.resize(Array.size() + size_t(GrowStep));
        Data.Count = std::int64_t(Array.size());
    }
    Array[size_t(Data.Index)] = Value;
    return Data.Index++;
}

void TrimArray(TInt64Array &Array, const TArrayData &Data) { Array.resize(size_t(std::max<std::int64_t>(Data.Index, 0))); }

void MakeSequence(TInt64Array &Array, std::int64_t Start, std::int64_t Count, bool Unique)
{
    TArrayData data{std::int64_t(Array.size()), std::int64_t(Array.size())};
    for (std::int64_t i = 0; i < Count; ++i)
        AddInt64Grow(Array, data, Start + i, Unique);
    TrimArray(Array, data);
}

std::int64_t IndexOfString(const TStringArray &Array, const QString &Text)
{
    for (size_t i = 0; i < Array.size(); ++i)
        if (SameTextAscii(Array[i], Text))
            return std::int64_t(i);
    return -1;
}

std::int64_t AddString(TStringArray &Array, const QString &Text, bool Unique)
{
    if (Unique && IndexOfString(Array, Text) >= 0)
        return -1;
    Array.push_back(Text);
    return std::int64_t(Array.size()) - 1;
}

bool DeleteBytes(void *Buffer, std::int64_t Position, std::int64_t Count, std::int64_t Total)
{
    if (Position < 0 || Count < 0 || Position + Count > Total)
        return false;
    auto *p = static_cast<std::uint8_t *>(Buffer);
    std::memmove(p + Position, p + Position + Count, size_t(Total - Position - Count));
    return true;
}

bool InsertBytes(void *Buffer, const void *Source, std::int64_t Position, std::int64_t Total, std::int64_t Count)
{
    if (Position < 0 || Position > Total || Count < 0)
        return false;
    auto *p = static_cast<std::uint8_t *>(Buffer);
    std::memmove(p + Position + Count, p + Position, size_t(Total - Position));
    std::memmove(p + Position, Source, size_t(Count));
    return true;
}

void MoveBytes(void *Buffer, const void *Source, std::int64_t Offset, std::int64_t Length)
{
    if (Length > 0)
        std::memmove(static_cast<std::uint8_t *>(Buffer) + Offset, Source, size_t(Length));
}

void CopyBytes(TByteArray &Array, const void *Data, std::int64_t Offset, std::int64_t Length)
{
    Array.assign(size_t(std::max<std::int64_t>(Length, 0)), 0);
    if (Length > 0)
        std::memcpy(Array.data(), static_cast<const std::uint8_t *>(Data) + Offset, size_t(Length));
}

std::int32_t MaxOfInts(const std::vector<std::int64_t> &Values, std::int64_t High)
{
    if (Values.empty() || High < 0)
        return 0;
    std::int32_t result = std::int32_t(Values[0]);
    for (std::int64_t i = 1; i <= High && i < std::int64_t(Values.size()); ++i)
        if (Values[size_t(i)] > result)
            result = std::int32_t(Values[size_t(i)]);
    return result;
}

std::int32_t MinOfInts(const std::vector<std::int64_t> &Values, std::int64_t High)
{
    if (Values.empty() || High < 0)
        return 0;
    std::int32_t result = std::int32_t(Values[0]);
    for (std::int64_t i = 1; i <= High && i < std::int64_t(Values.size()); ++i)
        if (Values[size_t(i)] < result)
            result = std::int32_t(Values[size_t(i)]);
    return result;
}

std::int32_t SumOfInts(const std::vector<std::int64_t> &Values, std::int64_t High)
{
    std::uint32_t sum = 0;
    for (std::int64_t i = 0; i <= High && i < std::int64_t(Values.size()); ++i)
        sum += std::uint32_t(std::uint64_t(Values[size_t(i)]));
    return std::int32_t(sum);
}

namespace {
struct TRandom
{
    std::mutex Lock;
    std::mt19937_64 Engine{std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count())};
};
TRandom &Random()
{
    static TRandom random;
    return random;
}
} // namespace

double RandomFloat()
{
    TRandom &r = Random();
    std::lock_guard<std::mutex> guard(r.Lock);
    return std::uniform_real_distribution<double>(0.0, 1.0)(r.Engine);
}

std::int64_t RandomInteger(std::int64_t Range)
{
    if (Range <= 0)
        return 0;
    TRandom &r = Random();
    std::lock_guard<std::mutex> guard(r.Lock);
    return std::uniform_int_distribution<std::int64_t>(0, Range - 1)(r.Engine);
}

} // namespace MathParser
