#pragma once
// Construction, conversion, text form and arithmetic of typed values.
//
// Number text never depends on the process locale: the decimal separator is
// an argument, a setting of the calculator that asks (default ".").
#include "formula/MathParser.ValueTypes.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <vector>

namespace MathParser {

enum TOperationType : std::uint8_t { otAdd, otSubtract, otMultiply, otNativeIntDivide, otFloatDivide };

using TValueArray = std::vector<TValue>;

constexpr QChar DefaultDecimalSeparator = QLatin1Char('.');

// In-place forms write the tag and the payload view only.
void ByteToValue(TValue &V, std::uint8_t Value);
void ShortintToValue(TValue &V, std::int8_t Value);
void WordToValue(TValue &V, std::uint16_t Value);
void SmallintToValue(TValue &V, std::int16_t Value);
void CardinalToValue(TValue &V, std::uint32_t Value);
void IntegerToValue(TValue &V, std::int32_t Value); // stored sign-extended to 64 bits
void Int64ToValue(TValue &V, std::int64_t Value);
void SingleToValue(TValue &V, float Value);
void DoubleToValue(TValue &V, double Value);
void ExtendedToValue(TValue &V, Extended Value);
void BooleanToValue(TValue &V, bool Value); // vtShortint 0 or 1

TValue ByteToValue(std::uint8_t Value);
TValue ShortintToValue(std::int8_t Value);
TValue WordToValue(std::uint16_t Value);
TValue SmallintToValue(std::int16_t Value);
TValue CardinalToValue(std::uint32_t Value);
TValue Int64ToValue(std::int64_t Value);
TValue SingleToValue(float Value);
TValue DoubleToValue(double Value);
TValue ExtendedToValue(Extended Value);

TValue ConvertValue(const TValue &V, TValueType T);

std::uint8_t ValueToByte(const TValue &V);
std::int8_t ValueToShortint(const TValue &V);
std::uint16_t ValueToWord(const TValue &V);
std::int16_t ValueToSmallint(const TValue &V);
std::uint32_t ValueToCardinal(const TValue &V);
std::int32_t ValueToInteger(const TValue &V); // the low 32 bits
std::int64_t ValueToInt64(const TValue &V);
float ValueToSingle(const TValue &V);
// The integer of an integer record, widened by its own signedness (0 for
// other types), and the extended of a record of a known type: inline, read by
// the flattened scripts' loop.
inline std::int64_t ReadInteger(const TValue &V)
{
    switch (V.ValueType) {
    case vtByte: return V.Unsigned8;
    case vtShortint: return V.Signed8;
    case vtWord: return V.Unsigned16;
    case vtSmallint: return V.Signed16;
    case vtCardinal: return V.Unsigned32;
    case vtInteger: return V.Signed32;
    case vtInt64: return V.Signed64;
    default: return 0;
    }
}
inline Extended ReadExtended(const TValue &V)
{
    switch (V.ValueType) {
    case vtSingle: return V.Float32;
    case vtDouble: return V.Float64;
    case vtExtended: return V.Float80();
    default: return static_cast<Extended>(ReadInteger(V));
    }
}

double ValueToDouble(const TValue &V);
Extended ValueToExtended(const TValue &V);
// A float value that is not a finite number (INF, NAN).
bool IsNonFiniteFloat(const TValue &V);
// Non-zero Shortint byte is True, so the parser's -1 and 0 read as True and False.
bool ValueToBoolean(const TValue &V);

TLiveValue MakeLiveValue(std::uint8_t *P);
TLiveValue MakeLiveValue(bool *P); // read and written as a byte
TLiveValue MakeLiveValue(std::int8_t *P);
TLiveValue MakeLiveValue(std::uint16_t *P);
TLiveValue MakeLiveValue(std::int16_t *P);
TLiveValue MakeLiveValue(std::uint32_t *P);
TLiveValue MakeLiveValue(std::int64_t *P); // vtInt64
TLiveValue MakeLiveValue(float *P);
TLiveValue MakeLiveValue(double *P);
TLiveValue MakeLiveValue(Extended *P);
// A pointer-sized integer variable (vtInteger); in C++ it has the type of an
// Int64 variable, so it needs its own name.
TLiveValue MakeNativeIntLiveValue(std::int64_t *P);
TValue ReadLiveValue(const TLiveValue &L);
bool WriteLiveValue(const TLiveValue &L, const TValue &V);

TValueType IntegerValueType(std::int64_t N);

// Integer syntax: leading spaces, optional sign, decimal digits or hexadecimal
// after "$", "0x", "0X", "x" or "X"; nothing may follow.
bool TryTextToInt64(const QString &S, std::int64_t &Value);
// Float syntax: optional blanks around, optional sign, digits with the given
// decimal separator, optional exponent.
bool TryTextToFloat(const QString &S, Extended &Value, QChar DecimalSeparator = DefaultDecimalSeparator);
// General format with 15 significant digits ("1E20", "0.25", "-1.5E-7").
QString FloatToText(Extended Value, QChar DecimalSeparator = DefaultDecimalSeparator);

TValue TextToValue(const QString &S, QChar DecimalSeparator = DefaultDecimalSeparator);
bool TryTextToValue(const QString &S, TValue &Value, QChar DecimalSeparator = DefaultDecimalSeparator);
QString ValueToText(const TValue &V, QChar DecimalSeparator = DefaultDecimalSeparator);

// Raises EDivByZero for a remainder by zero; 64-bit results wrap.
TValue CalculateValue(const TValue &L, const TValue &R, TOperationType Op);
TValue NegateValue(const TValue &V);
TValue AbsValue(const TValue &V);
bool IsNegative(const TValue &V);
TValueType WiderValueType(TValueType T);
bool ValueTypeFits(TValueType Actual, TValueType Requested);
std::int64_t AddValue(TValueArray &Values, const TValue &V);

// Nearest Int64, ties to even. NaN and values outside the Int64 range give
// the integer indefinite value (the smallest Int64), as a masked FPU does.
std::int64_t RoundToInt64(Extended X);

inline bool IsKnownValueType(TValueType T) { return T >= vtByte && T <= vtExtended; }
inline bool IsIntegerValueType(TValueType T) { return T >= vtByte && T <= vtInt64; }
inline bool IsFloatValueType(TValueType T) { return T >= vtSingle && T <= vtExtended; }

// Value-type classes and 64-bit arithmetic that wraps like the machine does.
inline bool IsByteSized(TValueType T) { return T == vtByte || T == vtShortint; }
inline bool IsSmall(TValueType T) { return T >= vtByte && T <= vtSmallint; }
inline std::int64_t WrapAdd(std::int64_t A, std::int64_t B) { return std::int64_t(std::uint64_t(A) + std::uint64_t(B)); }
inline std::int64_t WrapSub(std::int64_t A, std::int64_t B) { return std::int64_t(std::uint64_t(A) - std::uint64_t(B)); }
inline std::int64_t WrapMul(std::int64_t A, std::int64_t B) { return std::int64_t(std::uint64_t(A) * std::uint64_t(B)); }

} // namespace MathParser
