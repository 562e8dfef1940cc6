#pragma once
// Tolerant float comparisons, the bit set that loads and saves integers, and
// the hash of the engine's name tables.
#include "formula/MathParser.ValueTypes.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace MathParser {

// The two number settings formulas may change ("SetEpsilon",
// "SetDecimalSeparator"). They belong to one calculator and its parser: a
// formula never changes them for the whole process.
struct TNumberSettings
{
    Extended Epsilon = 0;
    QChar DecimalSeparator = QLatin1Char('.');
};

// Equal within Eps; Eps 0 falls back to Epsilon (the settings' tolerance), and
// when that is 0 too, to max(min(|A|, |B|) * 1E-16, 1E-16).
// Inline: the flattened scripts compare with them in their inner loop.
inline bool IsSame(Extended A, Extended B, Extended Eps = 0, Extended Epsilon = 0)
{
    if (Eps == 0)
        Eps = Epsilon;
    if (Eps == 0)
        Eps = std::max(std::min(std::fabs(A), std::fabs(B)) * 1E-16L, 1E-16L);
    return std::max(A, B) - std::min(A, B) <= Eps;
}
inline bool IsAbove(Extended A, Extended B, Extended Eps = 0, Extended Epsilon = 0) { return !IsSame(A, B, Eps, Epsilon) && A > B; }
inline bool IsAboveOrEqual(Extended A, Extended B, Extended Eps = 0, Extended Epsilon = 0) { return IsSame(A, B, Eps, Epsilon) || A > B; }
inline bool IsBelow(Extended A, Extended B, Extended Eps = 0, Extended Epsilon = 0) { return !IsSame(A, B, Eps, Epsilon) && A < B; }
inline bool IsBelowOrEqual(Extended A, Extended B, Extended Eps = 0, Extended Epsilon = 0) { return IsSame(A, B, Eps, Epsilon) || A < B; }

// A growable bit array that loads and saves the bits of an integer.
class TBits
{
public:
    virtual ~TBits() = default;
    std::int64_t Size() const { return std::int64_t(FBits.size()); }
    void SetSize(std::int64_t Value) { FBits.resize(size_t(Value < 0 ? 0 : Value), false); }
    // Reading beyond Size gives False; writing beyond Size grows the set.
    bool Bits(std::int64_t Index) const { return Index >= 0 && Index < Size() && FBits[size_t(Index)]; }
    void SetBits(std::int64_t Index, bool Value);

    virtual void Open(std::int64_t Value);
    virtual void Open(std::uint8_t Value);
    virtual void Save(std::int64_t &Value) const;
    virtual void Save(std::uint8_t &Value) const;

private:
    std::vector<bool> FBits;
};

// Rotate-left-by-2 and XOR over the bytes of the UTF-16 code units, low byte
// first. The empty text hashes to 0.
std::int64_t HashOf(const QString &Text);
std::int64_t HashOf(const void *Data, std::int64_t Size);

} // namespace MathParser
