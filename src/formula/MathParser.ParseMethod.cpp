#include "MathParser.ParseMethod.h"
#include "MathParser.MemoryUtils.h"
#include "MathParser.NumberUtils.h"
#include "MathParser.Parser.h"
#include "MathParser.ValueUtils.h"

#include <cmath>
#include <limits>

namespace MathParser {

namespace {

bool IsSmallInteger(TValueType T) { return T >= vtByte && T <= vtSmallint; }
bool IsWideInteger(TValueType T) { return T >= vtCardinal && T <= vtInt64; }

// The operand's integer: integers extended to 64 bits, floats rounded.
std::int64_t IntegerOf(const TValue &V)
{
    return IsFloatValueType(V.ValueType) ? RoundToInt64(ValueToExtended(V)) : ValueToInt64(V);
}

TValue IntegerValue(TValueType T, std::int64_t N)
{
    TValue v;
    switch (T) {
    case vtSmallint: SmallintToValue(v, std::int16_t(N)); break;
    case vtInteger: v.ValueType = vtInteger; v.Signed32 = std::int32_t(N); break;
    default: Int64ToValue(v, N); break;
    }
    return v;
}

TValue FloatValue(TValueType T, Extended X)
{
    switch (T) {
    case vtSingle: return SingleToValue(float(X));
    case vtDouble: return DoubleToValue(double(X));
    default: return ExtendedToValue(X);
    }
}

// The float type of a bitwise result when a float takes part; "and" keeps
// the wider float, the other operators widen further.
TValueType FloatResultType(TValueType L, TValueType R, bool IsAnd)
{
    const bool lf = IsFloatValueType(L), rf = IsFloatValueType(R);
    if (L == vtExtended || (!lf && R == vtExtended && IsAnd))
        return vtExtended;
    if (!lf)
        return R == vtSingle ? vtSingle : vtDouble;
    if (R == vtExtended)
        return vtExtended;
    if (L == vtSingle) {
        if (!IsAnd)
            return vtExtended;
        return R == vtDouble ? vtDouble : vtSingle;
    }
    // vtDouble on the left
    if (!rf)
        return vtDouble;
    return IsAnd ? vtDouble : vtExtended;
}

enum TBitOperation : std::uint8_t { boAnd, boOr, boXor };

TValue BitOperation(const TValue &L, const TValue &R, TBitOperation Operation)
{
    if (!IsKnownValueType(L.ValueType) || !IsKnownValueType(R.ValueType))
        return DefaultValue;
    const std::int64_t a = IntegerOf(L), b = IntegerOf(R);
    const std::int64_t r = Operation == boAnd ? (a & b) : Operation == boOr ? (a | b) : (a ^ b);
    if (IsFloatValueType(L.ValueType) || IsFloatValueType(R.ValueType))
        return FloatValue(FloatResultType(L.ValueType, R.ValueType, Operation == boAnd), Extended(r));
    return IntegerValue(IsSmallInteger(L.ValueType) && IsSmallInteger(R.ValueType) ? vtInteger : vtInt64, r);
}

TValue Shift(const TValue &L, const TValue &R, bool Left)
{
    const TValueType lt = L.ValueType, rt = R.ValueType;
    if (!IsKnownValueType(lt) || !IsKnownValueType(rt))
        return DefaultValue;
    const std::int64_t bits = IntegerOf(L);
    const std::int64_t count = IsFloatValueType(rt) ? RoundToInt64(ValueToExtended(R)) : std::int64_t(ValueToInt64(R) & 0xFF);
    const bool wide = lt == vtInteger || lt == vtInt64 || IsFloatValueType(lt) ||
                      (lt == vtCardinal && (rt == vtShortint || rt == vtSmallint || rt == vtInteger)) ||
                      (lt == vtByte && rt == vtShortint) || (lt == vtWord && (rt == vtShortint || rt == vtSmallint));
    std::int64_t shifted;
    if (wide) {
        const auto u = std::uint64_t(bits);
        const unsigned n = unsigned(count & 63);
        shifted = std::int64_t(Left ? u << n : u >> n);
    } else {
        const auto u = std::uint32_t(bits);
        const unsigned n = unsigned(count & 31);
        shifted = std::int64_t(std::uint32_t(Left ? u << n : u >> n));
    }
    if (IsFloatValueType(lt) || IsFloatValueType(rt))
        return FloatValue(FloatResultType(lt, rt, false), Extended(shifted));
    if (IsWideInteger(lt) || IsWideInteger(rt))
        return IntegerValue(vtInt64, shifted);
    return IntegerValue(vtInteger, std::int32_t(shifted));
}

TValue Step(const TValue &V, int Delta)
{
    switch (V.ValueType) {
    case vtByte:
    case vtShortint: return IntegerValue(vtSmallint, ValueToInt64(V) + Delta);
    case vtWord:
    case vtSmallint: return IntegerValue(vtInteger, ValueToInt64(V) + Delta);
    case vtCardinal: return IntegerValue(vtInt64, std::uint32_t(ValueToCardinal(V) + std::uint32_t(Delta)));
    case vtInteger:
    case vtInt64: return IntegerValue(vtInt64, std::int64_t(std::uint64_t(ValueToInt64(V)) + std::uint64_t(std::int64_t(Delta))));
    case vtSingle:
    case vtDouble:
    case vtExtended: return IntegerValue(vtInt64, RoundToInt64(ValueToExtended(V)) + Delta);
    default: return DefaultValue;
    }
}

TValue NaNValue() { return DoubleToValue(std::numeric_limits<double>::quiet_NaN()); }

bool GuardsZeroDivide(TCustomParser *Parser)
{
    const auto *parser = dynamic_cast<TParser *>(Parser);
    return parser && (parser->ExceptionTypes() & (1U << etZeroDivide)) != 0;
}

} // namespace

// --- parameter checks -------------------------------------------------------------

void CheckParameterCount(PFunction AFunction, const TParameterArray &ParameterArray, std::int64_t Count, TCountMode Mode)
{
    const std::int64_t length = std::int64_t(ParameterArray.size());
    const QString name = AFunction ? AFunction->Name : QString();
    if (Mode != cmAtMost && length < Count)
        throw ParserError(QStringLiteral("Not enough parameters for function \"%s\""), {name});
    if (Mode != cmAtLeast && length > Count)
        throw ParserError(QStringLiteral("Too much parameters for function \"%s\""), {name});
}

void CheckParameterRange(PFunction AFunction, const TParameterArray &ParameterArray, std::int64_t Min, std::int64_t Max)
{
    CheckParameterCount(AFunction, ParameterArray, Min, cmAtLeast);
    CheckParameterCount(AFunction, ParameterArray, Max, cmAtMost);
}

void CheckParameterType(TCustomParser &Parser, PFunction AFunction, std::int64_t Index, std::int64_t TypeHandle,
                        bool MustBeString)
{
    const PType type = Parser.GetType(TypeHandle);
    const PType string = Parser.GetType(Parser.StringHandle());
    if (!type || !string)
        return;
    const QString name = AFunction ? AFunction->Name : QString();
    const QString index = QString::number(Index + 1);
    if (MustBeString && TypeHandle != Parser.StringHandle())
        throw ParserError(QStringLiteral("%s type found, but %s type expected for the %s function parameter with index %d"),
                          {type->Name, string->Name, name, index});
    if (!MustBeString && TypeHandle == Parser.StringHandle())
        throw ParserError(QStringLiteral("%s type is not applicable for %s function parameter with index %d"),
                          {type->Name, name, index});
}

void CheckParameterTypes(TCustomParser &Parser, PFunction AFunction, const TParameterArray &ParameterArray, bool MustBeString)
{
    for (size_t i = 0; i < ParameterArray.size(); ++i)
        CheckParameterType(Parser, AFunction, std::int64_t(i), ParameterArray[i].THandle, MustBeString);
}

// --- TMethod: script keywords ------------------------------------------------------
// The keywords' behaviour comes with the script methods; until then a call
// reports that the name has no handler.

TValue TMethod::VoidMethod(PFunction, PType) { return DefaultValue; }

namespace {
[[noreturn]] void Unhandled(PFunction AFunction)
{
    throw ParserError(SFunctionHandleError, {AFunction ? AFunction->Name : QString()});
}
} // namespace

TValue TMethod::NewMethod(PFunction F, PType, const TParameterArray &) { Unhandled(F); }
TValue TMethod::DeleteMethod(PFunction F, PType, const TParameterArray &) { Unhandled(F); }
TValue TMethod::FindMethod(PFunction F, PType, const TParameterArray &) { Unhandled(F); }
TValue TMethod::GetMethod(PFunction F, PType, const TParameterArray &) { Unhandled(F); }
TValue TMethod::SetMethod(PFunction F, PType, const TParameterArray &) { Unhandled(F); }
TValue TMethod::ScriptMethod(PFunction F, PType, const TParameterArray &) { Unhandled(F); }
TValue TMethod::ExecuteMethod(PFunction F, PType, const TParameterArray &) { Unhandled(F); }
TValue TMethod::ForMethod(PFunction F, PType, const TParameterArray &) { Unhandled(F); }
TValue TMethod::RepeatMethod(PFunction F, PType, const TParameterArray &) { Unhandled(F); }
TValue TMethod::WhileMethod(PFunction F, PType, const TParameterArray &) { Unhandled(F); }

// --- TMethod: operators ---------------------------------------------------------------

TValue TMethod::MultiplyMethod(PFunction, PType, const TValue &LValue, const TValue &RValue)
{
    return CalculateValue(LValue, RValue, otMultiply);
}

TValue TMethod::DivideMethod(PFunction, PType, const TValue &LValue, const TValue &RValue)
{
    return CalculateValue(LValue, RValue, otFloatDivide);
}

TValue TMethod::SuccMethod(PFunction, PType, const TValue &Value) { return Step(Value, 1); }
TValue TMethod::PredMethod(PFunction, PType, const TValue &Value) { return Step(Value, -1); }

TValue TMethod::NotMethod(PFunction, PType, const TValue &Value)
{
    switch (Value.ValueType) {
    case vtByte: return IntegerValue(vtSmallint, Value.Unsigned8 ^ 255);
    case vtShortint: return IntegerValue(vtSmallint, ~std::int64_t(Value.Signed8));
    case vtWord: return IntegerValue(vtInteger, Value.Unsigned16 ^ 65535);
    case vtSmallint: return IntegerValue(vtInteger, ~std::int64_t(Value.Signed16));
    case vtCardinal: return IntegerValue(vtInt64, std::int64_t(4294967295U - Value.Unsigned32));
    case vtInteger:
    case vtInt64: return IntegerValue(vtInt64, ~ValueToInt64(Value));
    case vtSingle:
    case vtDouble:
    case vtExtended: return IntegerValue(vtInt64, ~RoundToInt64(ValueToExtended(Value)));
    default: return DefaultValue;
    }
}

TValue TMethod::AndMethod(PFunction, PType, const TValue &LValue, const TValue &RValue) { return BitOperation(LValue, RValue, boAnd); }
TValue TMethod::OrMethod(PFunction, PType, const TValue &LValue, const TValue &RValue) { return BitOperation(LValue, RValue, boOr); }
TValue TMethod::XorMethod(PFunction, PType, const TValue &LValue, const TValue &RValue) { return BitOperation(LValue, RValue, boXor); }
TValue TMethod::ShlMethod(PFunction, PType, const TValue &LValue, const TValue &RValue) { return Shift(LValue, RValue, true); }
TValue TMethod::ShrMethod(PFunction, PType, const TValue &LValue, const TValue &RValue) { return Shift(LValue, RValue, false); }

// --- TMethod: truth values and comparisons -----------------------------------------------

TValue TMethod::TrueMethod(PFunction, PType) { return FParser->PositiveValue(); }
TValue TMethod::FalseMethod(PFunction, PType) { return FParser->NegativeValue(); }

TValue TMethod::Compare(const TValue &LValue, const TValue &RValue, TRelation Relation) const
{
    TValue result = DefaultValue;
    if (IsKnownValueType(LValue.ValueType) && IsKnownValueType(RValue.ValueType)) {
        bool holds = false;
        if (IsFloatValueType(LValue.ValueType) || IsFloatValueType(RValue.ValueType)) {
            const Extended a = ValueToExtended(LValue), b = ValueToExtended(RValue);
            const Extended epsilon = FParser->NumberSettings().Epsilon;
            switch (Relation) {
            case rlEqual: holds = IsSame(a, b, 0, epsilon); break;
            case rlNotEqual: holds = !IsSame(a, b, 0, epsilon); break;
            case rlAbove: holds = IsAbove(a, b, 0, epsilon); break;
            case rlBelow: holds = IsBelow(a, b, 0, epsilon); break;
            case rlAboveOrEqual: holds = IsAboveOrEqual(a, b, 0, epsilon); break;
            case rlBelowOrEqual: holds = IsBelowOrEqual(a, b, 0, epsilon); break;
            }
        } else {
            // Unsigned 64-bit values never occur: every integer fits Int64.
            const std::int64_t a = ValueToInt64(LValue), b = ValueToInt64(RValue);
            switch (Relation) {
            case rlEqual: holds = a == b; break;
            case rlNotEqual: holds = a != b; break;
            case rlAbove: holds = a > b; break;
            case rlBelow: holds = a < b; break;
            case rlAboveOrEqual: holds = a >= b; break;
            case rlBelowOrEqual: holds = a <= b; break;
            }
        }
        result = holds ? FParser->PositiveValue() : FParser->NegativeValue();
    }
    result.ValueType = vtInteger;
    return result;
}

TValue TMethod::EqualMethod(PFunction, PType, const TValue &L, const TValue &R) { return Compare(L, R, rlEqual); }
TValue TMethod::NotEqualMethod(PFunction, PType, const TValue &L, const TValue &R) { return Compare(L, R, rlNotEqual); }
TValue TMethod::AboveMethod(PFunction, PType, const TValue &L, const TValue &R) { return Compare(L, R, rlAbove); }
TValue TMethod::BelowMethod(PFunction, PType, const TValue &L, const TValue &R) { return Compare(L, R, rlBelow); }
TValue TMethod::AboveOrEqualMethod(PFunction, PType, const TValue &L, const TValue &R) { return Compare(L, R, rlAboveOrEqual); }
TValue TMethod::BelowOrEqualMethod(PFunction, PType, const TValue &L, const TValue &R) { return Compare(L, R, rlBelowOrEqual); }

// --- TMathMethod --------------------------------------------------------------------------

// div and mod on the low 32 bits; by zero NaN when the parser guards it.
TValue TMathMethod::DivMethod(PFunction, PType, const TValue &LValue, const TValue &RValue)
{
    return IntegerDivision(LValue, RValue, false);
}

TValue TMathMethod::ModMethod(PFunction, PType, const TValue &LValue, const TValue &RValue)
{
    return IntegerDivision(LValue, RValue, true);
}

TValue TMathMethod::IntegerDivision(const TValue &LValue, const TValue &RValue, bool Remainder) const
{
    const std::int64_t a = ValueToInteger(LValue), b = ValueToInteger(RValue);
    if (b == 0) {
        if (GuardsZeroDivide(FParser))
            return NaNValue();
        throw EDivByZero(QStringLiteral("Division by zero"));
    }
    return IntegerValue(vtInteger, std::int32_t(Remainder ? a % b : a / b));
}

TValue TMathMethod::DegreeMethod(PFunction, PType, const TValue &LValue, const TValue &RValue)
{
    return DoubleToValue(double(std::pow(ValueToExtended(LValue), ValueToExtended(RValue))));
}

TValue TMathMethod::SqrtMethod(PFunction, PType, const TValue &Value)
{
    const Extended x = IsFloatValueType(Value.ValueType) ? Extended(RoundToInt64(ValueToExtended(Value))) : ValueToExtended(Value);
    return DoubleToValue(double(std::sqrt(x)));
}

TValue TMathMethod::RandomMethod(PFunction, PType, const TValue &Value)
{
    return IntegerValue(vtInteger, std::int32_t(RandomInteger(ValueToInteger(Value))));
}

TValue TMathMethod::MaxMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 2, cmExactly);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    const Extended a = ValueToExtended(ParameterArray[0].Value), b = ValueToExtended(ParameterArray[1].Value);
    return DoubleToValue(double(a > b ? a : b));
}

} // namespace MathParser
