#include "formula/MathParser.ValueUtils.h"
#include "formula/MathParser.Classes.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace MathParser {

const TValue DefaultValue = [] {
    TValue v;
    v.ValueType = vtByte;
    return v;
}();

namespace {

inline bool IsUnsigned(TValueType T) { return T == vtByte || T == vtWord || T == vtCardinal; }

// Stores the low bits of N into the view of an integer tag.
void StoreInteger(TValue &V, TValueType T, std::int64_t N)
{
    const auto u = static_cast<std::uint64_t>(N);
    switch (T) {
    case vtByte: V.Unsigned8 = std::uint8_t(u); break;
    case vtShortint: V.Signed8 = std::int8_t(std::uint8_t(u)); break;
    case vtWord: V.Unsigned16 = std::uint16_t(u); break;
    case vtSmallint: V.Signed16 = std::int16_t(std::uint16_t(u)); break;
    case vtCardinal: V.Unsigned32 = std::uint32_t(u); break;
    case vtInteger: V.Signed32 = N; break;
    case vtInt64: V.Signed64 = N; break;
    default: break;
    }
}

void StoreFloat(TValue &V, TValueType T, Extended X)
{
    switch (T) {
    case vtSingle: V.Float32 = static_cast<float>(X); break;
    case vtDouble: V.Float64 = static_cast<double>(X); break;
    case vtExtended: V.SetFloat80(X); break;
    default: break;
    }
}

TValue Make(TValueType T)
{
    TValue v = DefaultValue;
    v.ValueType = T;
    return v;
}

TValue MakeInteger(TValueType T, std::int64_t N)
{
    TValue v = Make(T);
    StoreInteger(v, T, N);
    return v;
}

TValue MakeExtended(Extended X)
{
    TValue v = Make(vtExtended);
    v.SetFloat80(X);
    return v;
}

inline std::int64_t WrapNeg(std::int64_t A) { return std::int64_t(0 - std::uint64_t(A)); }

std::int64_t Remainder(std::int64_t L, std::int64_t R)
{
    if (R == 0)
        throw EDivByZero(QStringLiteral("Division by zero"));
    if (R == -1)
        return 0; // also the smallest Int64 by -1, which traps on the processor
    return L % R;
}

} // namespace


std::int64_t RoundToInt64(Extended X)
{
    const Extended r = roundevenl(X);
    constexpr Extended limit = 9223372036854775808.0L; // 2^63
    if (!(r >= -limit && r < limit))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

// --- construction ---------------------------------------------------------

void ByteToValue(TValue &V, std::uint8_t Value) { V.ValueType = vtByte; V.Unsigned8 = Value; }
void ShortintToValue(TValue &V, std::int8_t Value) { V.ValueType = vtShortint; V.Signed8 = Value; }
void WordToValue(TValue &V, std::uint16_t Value) { V.ValueType = vtWord; V.Unsigned16 = Value; }
void SmallintToValue(TValue &V, std::int16_t Value) { V.ValueType = vtSmallint; V.Signed16 = Value; }
void CardinalToValue(TValue &V, std::uint32_t Value) { V.ValueType = vtCardinal; V.Unsigned32 = Value; }
void IntegerToValue(TValue &V, std::int32_t Value) { V.ValueType = vtInteger; V.Signed32 = Value; }
void Int64ToValue(TValue &V, std::int64_t Value) { V.ValueType = vtInt64; V.Signed64 = Value; }
void SingleToValue(TValue &V, float Value) { V.ValueType = vtSingle; V.Float32 = Value; }
void DoubleToValue(TValue &V, double Value) { V.ValueType = vtDouble; V.Float64 = Value; }
void ExtendedToValue(TValue &V, Extended Value) { V.ValueType = vtExtended; V.SetFloat80(Value); }
void BooleanToValue(TValue &V, bool Value) { V.ValueType = vtShortint; V.Signed8 = Value ? 1 : 0; }

#define MATHPARSER_VALUE_FUNCTION(Name, Type)                                    \
    TValue Name(Type Value)                                                      \
    {                                                                            \
        TValue v;                                                                \
        Name(v, Value);                                                          \
        return v;                                                                \
    }
MATHPARSER_VALUE_FUNCTION(ByteToValue, std::uint8_t)
MATHPARSER_VALUE_FUNCTION(ShortintToValue, std::int8_t)
MATHPARSER_VALUE_FUNCTION(WordToValue, std::uint16_t)
MATHPARSER_VALUE_FUNCTION(SmallintToValue, std::int16_t)
MATHPARSER_VALUE_FUNCTION(CardinalToValue, std::uint32_t)
MATHPARSER_VALUE_FUNCTION(Int64ToValue, std::int64_t)
MATHPARSER_VALUE_FUNCTION(SingleToValue, float)
MATHPARSER_VALUE_FUNCTION(DoubleToValue, double)
MATHPARSER_VALUE_FUNCTION(ExtendedToValue, Extended)
#undef MATHPARSER_VALUE_FUNCTION

// --- conversion -----------------------------------------------------------

TValue ConvertValue(const TValue &V, TValueType T)
{
    TValue result = DefaultValue;
    if (IsKnownValueType(T) && IsKnownValueType(V.ValueType)) {
        if (IsIntegerValueType(T)) {
            const std::int64_t n = IsIntegerValueType(V.ValueType) ? ReadInteger(V) : RoundToInt64(ReadExtended(V));
            StoreInteger(result, T, n);
        } else {
            StoreFloat(result, T, ReadExtended(V));
        }
    }
    result.ValueType = T;
    return result;
}

std::uint8_t ValueToByte(const TValue &V) { return ConvertValue(V, vtByte).Unsigned8; }
std::int8_t ValueToShortint(const TValue &V) { return ConvertValue(V, vtShortint).Signed8; }
std::uint16_t ValueToWord(const TValue &V) { return ConvertValue(V, vtWord).Unsigned16; }
std::int16_t ValueToSmallint(const TValue &V) { return ConvertValue(V, vtSmallint).Signed16; }
std::uint32_t ValueToCardinal(const TValue &V) { return ConvertValue(V, vtCardinal).Unsigned32; }
std::int32_t ValueToInteger(const TValue &V)
{
    return std::int32_t(std::uint32_t(std::uint64_t(ConvertValue(V, vtInteger).Signed32)));
}
// The readers below are ConvertValue without building the converted record:
// they sit on every argument an evaluation reads.
std::int64_t ValueToInt64(const TValue &V)
{
    if (!IsKnownValueType(V.ValueType))
        return 0;
    return IsIntegerValueType(V.ValueType) ? ReadInteger(V) : RoundToInt64(ReadExtended(V));
}
float ValueToSingle(const TValue &V) { return ConvertValue(V, vtSingle).Float32; }
double ValueToDouble(const TValue &V) { return IsKnownValueType(V.ValueType) ? static_cast<double>(ReadExtended(V)) : 0.0; }
Extended ValueToExtended(const TValue &V) { return IsKnownValueType(V.ValueType) ? ReadExtended(V) : 0; }
bool IsNonFiniteFloat(const TValue &V) { return IsFloatValueType(V.ValueType) && !std::isfinite(ReadExtended(V)); }
bool ValueToBoolean(const TValue &V) { return std::int8_t(std::uint8_t(std::uint64_t(ValueToInt64(V)))) != 0; }

// --- live values ------------------------------------------------------------

TLiveValue MakeLiveValue(std::uint8_t *P) { return {vtByte, P}; }
TLiveValue MakeLiveValue(bool *P) { return {vtByte, P}; }
TLiveValue MakeLiveValue(std::int8_t *P) { return {vtShortint, P}; }
TLiveValue MakeLiveValue(std::uint16_t *P) { return {vtWord, P}; }
TLiveValue MakeLiveValue(std::int16_t *P) { return {vtSmallint, P}; }
TLiveValue MakeLiveValue(std::uint32_t *P) { return {vtCardinal, P}; }
TLiveValue MakeLiveValue(std::int64_t *P) { return {vtInt64, P}; }
TLiveValue MakeLiveValue(float *P) { return {vtSingle, P}; }
TLiveValue MakeLiveValue(double *P) { return {vtDouble, P}; }
TLiveValue MakeLiveValue(Extended *P) { return {vtExtended, P}; }
TLiveValue MakeNativeIntLiveValue(std::int64_t *P) { return {vtInteger, P}; }

TValue ReadLiveValue(const TLiveValue &L)
{
    TValue v;
    if (!L.Pointer)
        return v;
    switch (L.ValueType) {
    case vtByte: ByteToValue(v, *static_cast<std::uint8_t *>(L.Pointer)); break;
    case vtShortint: ShortintToValue(v, *static_cast<std::int8_t *>(L.Pointer)); break;
    case vtWord: WordToValue(v, *static_cast<std::uint16_t *>(L.Pointer)); break;
    case vtSmallint: SmallintToValue(v, *static_cast<std::int16_t *>(L.Pointer)); break;
    case vtCardinal: CardinalToValue(v, *static_cast<std::uint32_t *>(L.Pointer)); break;
    case vtInteger:
    case vtInt64: Int64ToValue(v, *static_cast<std::int64_t *>(L.Pointer)); break;
    case vtSingle: SingleToValue(v, *static_cast<float *>(L.Pointer)); break;
    case vtDouble: DoubleToValue(v, *static_cast<double *>(L.Pointer)); break;
    case vtExtended: ExtendedToValue(v, *static_cast<Extended *>(L.Pointer)); break;
    default: break;
    }
    return v;
}

bool WriteLiveValue(const TLiveValue &L, const TValue &V)
{
    if (!IsKnownValueType(L.ValueType) || !L.Pointer)
        return false;
    const TValue c = ConvertValue(V, L.ValueType);
    switch (L.ValueType) {
    case vtByte: *static_cast<std::uint8_t *>(L.Pointer) = c.Unsigned8; break;
    case vtShortint: *static_cast<std::int8_t *>(L.Pointer) = c.Signed8; break;
    case vtWord: *static_cast<std::uint16_t *>(L.Pointer) = c.Unsigned16; break;
    case vtSmallint: *static_cast<std::int16_t *>(L.Pointer) = c.Signed16; break;
    case vtCardinal: *static_cast<std::uint32_t *>(L.Pointer) = c.Unsigned32; break;
    case vtInteger: *static_cast<std::int64_t *>(L.Pointer) = std::int32_t(std::uint32_t(std::uint64_t(c.Signed32))); break;
    case vtInt64: *static_cast<std::int64_t *>(L.Pointer) = c.Signed64; break;
    case vtSingle: *static_cast<float *>(L.Pointer) = c.Float32; break;
    case vtDouble: *static_cast<double *>(L.Pointer) = c.Float64; break;
    case vtExtended: *static_cast<Extended *>(L.Pointer) = c.Float80(); break;
    default: return false;
    }
    return true;
}

// --- text -------------------------------------------------------------------

TValueType IntegerValueType(std::int64_t N)
{
    if (N > 0) {
        if (N >= 4294967296LL)
            return vtInt64;
        if (N >= 65536)
            return vtCardinal;
        if (N >= 256)
            return vtWord;
        return vtByte;
    }
    if (N <= -2147483649LL)
        return vtInt64;
    if (N <= -32769)
        return vtInteger;
    if (N <= -129)
        return vtSmallint;
    return vtShortint;
}

bool TryTextToInt64(const QString &S, std::int64_t &Value)
{
    const qsizetype n = S.size();
    qsizetype i = 0;
    while (i < n && S.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (S.at(i) == QLatin1Char('+') || S.at(i) == QLatin1Char('-'))) {
        negative = S.at(i) == QLatin1Char('-');
        ++i;
    }
    bool hex = false;
    if (i < n && S.at(i) == QLatin1Char('$')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && S.at(i) == QLatin1Char('0') && (S.at(i + 1) == QLatin1Char('x') || S.at(i + 1) == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    } else if (i < n && (S.at(i) == QLatin1Char('x') || S.at(i) == QLatin1Char('X'))) {
        hex = true;
        ++i;
    }
    if (i >= n)
        return false;
    std::uint64_t u = 0;
    for (; i < n; ++i) {
        const char16_t c = S.at(i).unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return false;
        if (hex) {
            // Sixteen hexadecimal digits fill all 64 bits; more overflow.
            if (u > 0x0FFFFFFFFFFFFFFFULL)
                return false;
            u = (u << 4) | std::uint64_t(digit);
        } else {
            if (u > (std::numeric_limits<std::uint64_t>::max() - std::uint64_t(digit)) / 10)
                return false;
            u = u * 10 + std::uint64_t(digit);
            if (u > (negative ? 9223372036854775808ULL : 9223372036854775807ULL))
                return false;
        }
    }
    Value = negative ? std::int64_t(0 - u) : std::int64_t(u);
    return true;
}

bool TryTextToFloat(const QString &S, Extended &Value, QChar DecimalSeparator)
{
    // Rewritten into the fixed syntax of from_chars, which no locale touches.
    std::string text;
    qsizetype i = 0, n = S.size();
    while (i < n && S.at(i) == QLatin1Char(' '))
        ++i;
    while (n > i && S.at(n - 1) == QLatin1Char(' '))
        --n;
    if (i < n && (S.at(i) == QLatin1Char('+') || S.at(i) == QLatin1Char('-'))) {
        if (S.at(i) == QLatin1Char('-'))
            text += '-';
        ++i;
    }
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const QChar c = S.at(i);
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            text += char(c.unicode());
            digits = true;
        } else if (c == DecimalSeparator && !point) {
            text += '.';
            point = true;
        } else
            break;
    }
    if (!digits)
        return false;
    if (i < n && (S.at(i) == QLatin1Char('e') || S.at(i) == QLatin1Char('E'))) {
        text += 'e';
        ++i;
        if (i < n && (S.at(i) == QLatin1Char('+') || S.at(i) == QLatin1Char('-'))) {
            text += char(S.at(i).unicode());
            ++i;
        }
        bool expDigits = false;
        for (; i < n && S.at(i).unicode() >= u'0' && S.at(i).unicode() <= u'9'; ++i) {
            text += char(S.at(i).unicode());
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    if (i != n)
        return false;
    Extended x = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), x);
    if (r.ptr != text.data() + text.size())
        return false;
    if (r.ec == std::errc::result_out_of_range) {
        // Overflow is an error; underflow reads as zero.
        const std::size_t e = text.find('e');
        if (e == std::string::npos || text[e + 1] != '-')
            return false;
        x = 0;
    } else if (r.ec != std::errc())
        return false;
    Value = x;
    return true;
}

QString FloatToText(Extended Value, QChar DecimalSeparator)
{
    constexpr int Precision = 15;
    if (std::isnan(Value))
        return QStringLiteral("NAN");
    if (std::isinf(Value))
        return Value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (Value == 0)
        return QStringLiteral("0");
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::scientific, Precision - 1);
    const std::string text(buffer, r.ptr);
    // "-d.dddddddddddddde+XX": split into sign, digits and exponent.
    const bool negative = text[0] == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t k = mantissaStart; k < e; ++k)
        if (text[k] != '.')
            digits += text[k];
    const int exponent = std::stoi(text.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString result;
    if (negative)
        result += QLatin1Char('-');
    const int count = int(digits.size());
    if (exponent >= Precision || exponent < -5) {
        result += QLatin1Char(digits[0]);
        if (count > 1) {
            result += DecimalSeparator;
            result += QString::fromLatin1(digits.data() + 1, count - 1);
        }
        result += QLatin1Char('E');
        result += QString::number(exponent);
    } else if (exponent < 0) {
        result += QLatin1Char('0');
        result += DecimalSeparator;
        result += QString(-exponent - 1, QLatin1Char('0'));
        result += QString::fromLatin1(digits.data(), count);
    } else {
        const int whole = exponent + 1;
        for (int k = 0; k < whole; ++k)
            result += QLatin1Char(k < count ? digits[size_t(k)] : '0');
        if (count > whole) {
            result += DecimalSeparator;
            result += QString::fromLatin1(digits.data() + whole, count - whole);
        }
    }
    return result;
}

TValue TextToValue(const QString &S, QChar DecimalSeparator)
{
    std::int64_t n = 0;
    if (TryTextToInt64(S, n))
        return MakeInteger(IntegerValueType(n), n);
    Extended x = 0;
    if (TryTextToFloat(S, x, DecimalSeparator))
        return MakeExtended(x);
    return TValue();
}

bool TryTextToValue(const QString &S, TValue &Value, QChar DecimalSeparator)
{
    const TValue v = TextToValue(S, DecimalSeparator);
    if (!IsKnownValueType(v.ValueType))
        return false;
    Value = v;
    return true;
}

QString ValueToText(const TValue &V, QChar DecimalSeparator)
{
    switch (V.ValueType) {
    case vtByte: return QString::number(V.Unsigned8);
    case vtShortint: return QString::number(V.Signed8);
    case vtWord: return QString::number(V.Unsigned16);
    case vtSmallint: return QString::number(V.Signed16);
    case vtCardinal: return QString::number(V.Unsigned32);
    case vtInteger: return QString::number(V.Signed32);
    case vtInt64: return QString::number(V.Signed64);
    case vtSingle:
    case vtDouble:
    case vtExtended: return FloatToText(ReadExtended(V), DecimalSeparator);
    default: return QString();
    }
}

// --- arithmetic ---------------------------------------------------------------

TValue CalculateValue(const TValue &L, const TValue &R, TOperationType Op)
{
    if (Op > otFloatDivide || !IsKnownValueType(L.ValueType) || !IsKnownValueType(R.ValueType))
        return DefaultValue;
    const bool integers = IsIntegerValueType(L.ValueType) && IsIntegerValueType(R.ValueType);
    if (Op == otFloatDivide)
        return MakeExtended(ReadExtended(L) / ReadExtended(R));
    if (!integers) {
        const Extended a = ReadExtended(L), b = ReadExtended(R);
        switch (Op) {
        case otAdd: return MakeExtended(a + b);
        case otSubtract: return MakeExtended(a - b);
        case otMultiply: return MakeExtended(a * b);
        default: return MakeExtended(static_cast<Extended>(Remainder(RoundToInt64(a), RoundToInt64(b))));
        }
    }
    const std::int64_t a = ReadInteger(L), b = ReadInteger(R);
    const bool small = IsSmall(L.ValueType) && IsSmall(R.ValueType);
    const bool byteSized = IsByteSized(L.ValueType) && IsByteSized(R.ValueType);
    switch (Op) {
    case otAdd: return small ? MakeInteger(vtInteger, std::int32_t(a + b)) : MakeInteger(vtInt64, WrapAdd(a, b));
    case otSubtract: return small ? MakeInteger(vtInteger, std::int32_t(a - b)) : MakeInteger(vtInt64, WrapSub(a, b));
    case otMultiply: return byteSized ? MakeInteger(vtInteger, std::int32_t(a * b)) : MakeInteger(vtInt64, WrapMul(a, b));
    default: return MakeInteger(byteSized ? vtInteger : vtInt64, Remainder(a, b));
    }
}

TValue NegateValue(const TValue &V)
{
    switch (V.ValueType) {
    case vtByte:
    case vtShortint: return MakeInteger(vtSmallint, -ReadInteger(V));
    case vtWord:
    case vtSmallint: return MakeInteger(vtInteger, -ReadInteger(V));
    case vtCardinal:
    case vtInteger:
    case vtInt64: return MakeInteger(vtInt64, WrapNeg(ReadInteger(V)));
    case vtSingle:
    case vtDouble: {
        TValue v = Make(vtDouble);
        v.Float64 = static_cast<double>(-ReadExtended(V));
        return v;
    }
    case vtExtended: return MakeExtended(-V.Float80());
    default: return TValue();
    }
}

TValue AbsValue(const TValue &V)
{
    switch (V.ValueType) {
    case vtByte:
    case vtWord:
    case vtCardinal: return V;
    case vtShortint: return V.Signed8 < 0 ? MakeInteger(vtSmallint, -ReadInteger(V)) : V;
    case vtSmallint: return V.Signed16 < 0 ? MakeInteger(vtInteger, -ReadInteger(V)) : V;
    case vtInteger:
    case vtInt64: return ReadInteger(V) < 0 ? MakeInteger(vtInt64, WrapNeg(ReadInteger(V))) : V;
    case vtSingle:
    case vtDouble: {
        TValue v = Make(vtDouble);
        v.Float64 = std::fabs(static_cast<double>(ReadExtended(V)));
        return v;
    }
    case vtExtended: return MakeExtended(std::fabs(V.Float80()));
    default: return TValue();
    }
}

bool IsNegative(const TValue &V)
{
    switch (V.ValueType) {
    case vtByte:
    case vtWord:
    case vtCardinal: return false;
    case vtShortint:
    case vtSmallint:
    case vtInteger:
    case vtInt64: return ReadInteger(V) < 0;
    case vtSingle:
    case vtDouble:
    case vtExtended: return ReadExtended(V) < 0;
    default: return true;
    }
}

TValueType WiderValueType(TValueType T)
{
    switch (T) {
    case vtByte: return vtWord;
    case vtShortint: return vtSmallint;
    case vtWord: return vtCardinal;
    case vtSmallint: return vtInteger;
    case vtCardinal:
    case vtInteger: return vtInt64;
    case vtSingle: return vtDouble;
    case vtDouble: return vtExtended;
    default: return T;
    }
}

bool ValueTypeFits(TValueType Actual, TValueType Requested)
{
    if (!IsKnownValueType(Requested))
        return false;
    if (!IsUnsigned(Requested))
        return Actual >= Requested && Actual <= vtExtended;
    return Actual == Requested || (Actual >= WiderValueType(Requested) && Actual <= vtExtended);
}

std::int64_t AddValue(TValueArray &Values, const TValue &V)
{
    Values.push_back(V);
    return std::int64_t(Values.size()) - 1;
}

} // namespace MathParser
