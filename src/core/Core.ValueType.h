#pragma once
// Small value types shared by every model: the optional scalar Nullable<T>,
// its null marker, and the fixed-point money type TCurrency.
#include "core/Core.Exceptions.h"

#include <compare>
#include <cstdint>

// Raised by arithmetic that leaves the representable range (amount rounding,
// currency conversion) or meets a NaN/infinity.
CORVANTA_DECLARE_EXCEPTION(EInvalidOp, Exception)

// The null marker: assigning it to a Nullable<T> makes the value absent.
struct TNull
{
};
inline constexpr TNull Null{};

// An optional scalar. Note: a default-constructed value is PRESENT and holds
// T's zero (as zero-filled storage always did); assign Null to make it absent.
template <typename T>
class Nullable
{
public:
    Nullable() = default;
    Nullable(TNull) : FIsEmpty(true), FValue() {}
    Nullable(const T &AValue) : FIsEmpty(false), FValue(AValue) {}
    static Nullable Create(const T &AValue) { return Nullable(AValue); }

    bool IsEmpty() const noexcept { return FIsEmpty; }
    bool GetIsEmpty() const noexcept { return FIsEmpty; }
    // Raises ENullException "Null value" when absent.
    const T &Value() const
    {
        if (FIsEmpty)
            ThrowNull();
        return FValue;
    }
    const T &GetValue() const { return Value(); }
    T GetValueOrDefault(const T &ADefaultValue) const { return FIsEmpty ? ADefaultValue : FValue; }

    // Reading an absent value this way raises too.
    operator T() const { return Value(); }

    // Absent equals absent, never a present value; present values compare
    // with T's own equality (a NaN equals nothing).
    friend bool operator==(const Nullable &ALeft, const Nullable &ARight)
    {
        if (!ALeft.FIsEmpty && !ARight.FIsEmpty)
            return ALeft.FValue == ARight.FValue;
        return ALeft.FIsEmpty && ARight.FIsEmpty;
    }
    friend bool operator!=(const Nullable &ALeft, const Nullable &ARight) { return !(ALeft == ARight); }
    friend bool operator==(const Nullable &ALeft, const T &ARight) { return ALeft == Nullable(ARight); }
    friend bool operator!=(const Nullable &ALeft, const T &ARight) { return !(ALeft == Nullable(ARight)); }

    // Orderings raise "Null value" when either side is absent.
    friend bool operator<(const Nullable &ALeft, const Nullable &ARight) { return Order(ALeft, ARight) < 0; }
    friend bool operator<=(const Nullable &ALeft, const Nullable &ARight) { return Order(ALeft, ARight) <= 0; }
    friend bool operator>(const Nullable &ALeft, const Nullable &ARight) { return Order(ALeft, ARight) > 0; }
    friend bool operator>=(const Nullable &ALeft, const Nullable &ARight) { return Order(ALeft, ARight) >= 0; }

private:
    [[noreturn]] static void ThrowNull() { throw ENullException(QStringLiteral("Null value")); }

    // -1, 0 or 1; a NaN compares as 0 against anything.
    static int Order(const Nullable &ALeft, const Nullable &ARight)
    {
        if (ALeft.FIsEmpty || ARight.FIsEmpty)
            ThrowNull();
        if (ALeft.FValue < ARight.FValue)
            return -1;
        if (ARight.FValue < ALeft.FValue)
            return 1;
        return 0;
    }

    bool FIsEmpty = false;
    T FValue{};
};

// Money as a signed 64-bit integer scaled by 10,000 (four decimals).
struct TCurrency
{
    static constexpr std::int64_t Scale = 10000;
    std::int64_t Scaled = 0;

    static constexpr TCurrency FromScaled(std::int64_t AScaled) { return TCurrency{AScaled}; }
    // Nearest four-decimal value, ties to even; raises EInvalidOp out of range.
    static TCurrency FromDouble(double AValue);
    double ToDouble() const { return double(Scaled) / double(Scale); }
    // Plain decimal text with "." and at least one decimal: 12.5, 5.0, -0.0001.
    QString ToText() const;

    friend constexpr auto operator<=>(const TCurrency &, const TCurrency &) = default;
};

// AValue × AScale rounded to the nearest integer, ties to even, computed on the
// exact binary value of AValue (so 2.675 × 100 gives 267, 0.125 × 100 gives 12).
// Raises EInvalidOp for NaN, infinity or a result of 2^63 or more in magnitude.
std::int64_t ScaleRoundHalfEven(double AValue, std::int64_t AScale);
