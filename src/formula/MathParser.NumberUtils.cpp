#include "formula/MathParser.NumberUtils.h"

#include <algorithm>
#include <cmath>

namespace MathParser {

void TBits::SetBits(std::int64_t Index, bool Value)
{
    if (Index < 0)
        return;
    if (Index >= Size())
        SetSize(Index + 1);
    FBits[size_t(Index)] = Value;
}

void TBits::Open(std::int64_t Value)
{
    SetSize(64);
    const auto u = std::uint64_t(Value);
    for (int i = 0; i < 64; ++i)
        FBits[size_t(i)] = (u >> i) & 1U;
}

void TBits::Open(std::uint8_t Value)
{
    SetSize(8);
    for (int i = 0; i < 8; ++i)
        FBits[size_t(i)] = (Value >> i) & 1U;
}

void TBits::Save(std::int64_t &Value) const
{
    std::uint64_t u = 0;
    const std::int64_t n = std::min<std::int64_t>(Size(), 64);
    for (std::int64_t i = 0; i < n; ++i)
        if (FBits[size_t(i)])
            u |= std::uint64_t(1) << i;
    Value = std::int64_t(u);
}

void TBits::Save(std::uint8_t &Value) const
{
    std::int64_t v = 0;
    Save(v);
    Value = std::uint8_t(std::uint64_t(v));
}

std::int64_t HashOf(const void *Data, std::int64_t Size)
{
    std::uint64_t h = 0;
    const auto *p = static_cast<const std::uint8_t *>(Data);
    for (std::int64_t i = 0; i < Size; ++i)
        h = ((h << 2) | (h >> 62)) ^ p[i];
    return std::int64_t(h);
}

std::int64_t HashOf(const QString &Text)
{
    std::uint64_t h = 0;
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        h = ((h << 2) | (h >> 62)) ^ std::uint8_t(u & 0xFF);
        h = ((h << 2) | (h >> 62)) ^ std::uint8_t(u >> 8);
    }
    return std::int64_t(h);
}

} // namespace MathParser
