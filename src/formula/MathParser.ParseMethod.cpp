#include "formula/MathParser.ParseMethod.h"
#include "formula/MathParser.MemoryUtils.h"
#include "formula/MathParser.NumberUtils.h"
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.ValueUtils.h"

#include "formula/MathParser.ParseManager.h"
#include "formula/MathParser.ParseUtils.Scan.h"
#include "formula/MathParser.TextUtils.h"

#include <algorithm>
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
    case vtInt64: return IntegerValue(vtInt64, WrapAdd(ValueToInt64(V), Delta));
    // NaN and floats beyond the Int64 range round to the smallest Int64,
    // whose Pred wraps as the 64-bit sum does.
    case vtSingle:
    case vtDouble:
    case vtExtended: return IntegerValue(vtInt64, WrapAdd(RoundToInt64(ValueToExtended(V)), Delta));
    default: return DefaultValue;
    }
}

} // namespace

// --- parameter checks -------------------------------------------------------------

void CheckParameterCount(PFunction AFunction, const TParameterArray &ParameterArray, std::int64_t Count, TCountMode Mode)
{
    const std::int64_t length = std::int64_t(ParameterArray.size());
    if (Mode != cmAtMost && length < Count)
        throw ParserError(QStringLiteral("Not enough parameters for function \"%s\""), {AFunction ? AFunction->Name : QString()});
    if (Mode != cmAtLeast && length > Count)
        throw ParserError(QStringLiteral("Too much parameters for function \"%s\""), {AFunction ? AFunction->Name : QString()});
}

void CheckParameterRange(PFunction AFunction, const TParameterArray &ParameterArray, std::int64_t Min, std::int64_t Max)
{
    CheckParameterCount(AFunction, ParameterArray, Min, cmAtLeast);
    CheckParameterCount(AFunction, ParameterArray, Max, cmAtMost);
}

void CheckParameterType(TCustomParser &Parser, PFunction AFunction, std::int64_t Index, std::int64_t TypeHandle,
                        bool MustBeString)
{
    // Every argument passes through here: the texts are built only for an error.
    const bool isString = TypeHandle == Parser.StringHandle();
    if (isString == MustBeString)
        return;
    const PType type = Parser.GetType(TypeHandle);
    const PType string = Parser.GetType(Parser.StringHandle());
    if (!type || !string)
        return;
    const QString name = AFunction ? AFunction->Name : QString();
    const QString index = QString::number(Index + 1);
    if (MustBeString)
        throw ParserError(QStringLiteral("%s type found, but %s type expected for the %s function parameter with index %d"),
                          {type->Name, string->Name, name, index});
    throw ParserError(QStringLiteral("%s type is not applicable for %s function parameter with index %d"),
                      {type->Name, name, index});
}

void CheckParameterTypes(TCustomParser &Parser, PFunction AFunction, const TParameterArray &ParameterArray, bool MustBeString)
{
    for (size_t i = 0; i < ParameterArray.size(); ++i)
        CheckParameterType(Parser, AFunction, std::int64_t(i), ParameterArray[i].THandle, MustBeString);
}

// --- shared helpers ----------------------------------------------------------------------

std::vector<double> ParametersToDoubles(const TParameterArray &ParameterArray, std::int64_t From, std::int64_t To)
{
    std::vector<double> result(ParameterArray.size(), 0.0);
    for (std::int64_t i = std::max<std::int64_t>(From, 0); i <= To && i < std::int64_t(ParameterArray.size()); ++i)
        result[size_t(i)] = double(ValueToExtended(ParameterArray[size_t(i)].Value));
    return result;
}

std::vector<std::int64_t> ParametersToIntegers(const TParameterArray &ParameterArray, std::int64_t From, std::int64_t To)
{
    std::vector<std::int64_t> result(ParameterArray.size(), 0);
    for (std::int64_t i = std::max<std::int64_t>(From, 0); i <= To && i < std::int64_t(ParameterArray.size()); ++i)
        result[size_t(i)] = ValueToInteger(ParameterArray[size_t(i)].Value);
    return result;
}

std::int64_t Factorial(std::int16_t N)
{
    std::uint64_t result = 1;
    for (std::int64_t i = 2; i <= N; ++i)
        result *= std::uint64_t(i);
    return std::int64_t(result);
}

QString ParameterText(const TParameter &Parameter)
{
    QString text = Parameter.Text.left(2048);
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

std::recursive_mutex &ParseLock()
{
    static std::recursive_mutex lock;
    return lock;
}

// --- TVariableContainer ---------------------------------------------------------------------

bool TVariableContainer::Find(const QString &Name, std::int64_t &Index) const
{
    for (size_t i = 0; i < FList.size(); ++i)
        if (SameTextAscii(FList[i].Name, Name)) {
            Index = std::int64_t(i);
            return true;
        }
    Index = -1;
    return false;
}

void TVariableContainer::SetVariable(const QString &Name, std::unique_ptr<TValue> Value)
{
    std::int64_t index = -1;
    if (Find(Name, index))
        FList[size_t(index)].Value = std::move(Value);
    else
        FList.push_back(TEntry{Name, std::move(Value)});
}

bool TVariableContainer::Delete(const QString &Name)
{
    std::int64_t index = -1;
    if (!Find(Name, index))
        return false;
    FList.erase(FList.begin() + index);
    return true;
}

// --- reference parameters --------------------------------------------------------------------

TParameter TCustomMethod::EvaluateReference(const TParameter &Parameter) const
{
    std::uintptr_t entryAddress = 0, headerAddress = 0;
    std::memcpy(&entryAddress, Parameter.Value.ByteArray, 8);
    std::memcpy(&headerAddress, Parameter.Value.ByteArray + 8, 8);
    auto *entry = reinterpret_cast<std::uint8_t *>(entryAddress);
    const auto *itemHeader = reinterpret_cast<const std::uint8_t *>(headerAddress);
    if (!entry || !itemHeader)
        RaiseScriptError();
    FParser->CountStep();
    const TItemHeader header = ReadItemHeader(itemHeader);
    TParameter result;
    result.THandle = header.UserType.Handle;
    const std::int64_t code = EntryCode(entry);
    switch (code) {
    case icNumber:
        result.Value = EntryValue(entry);
        break;
    case icFunction: {
        std::uint8_t *position = entry;
        result.Value = FParser->ExecuteFunction(position, itemHeader, DefaultValue, false);
        break;
    }
    case icString:
        result.Text = EntryString(entry).left(2048);
        break;
    case icScript:
        result.Value = FParser->Execute(entry + CodeSize);
        break;
    default:
        RaiseScriptError();
    }
    if (code != icString && header.Sign == 1)
        result.Value = NegateValue(result.Value);
    return result;
}

// --- TMethod: script keywords ------------------------------------------------------

namespace {

// Loops keep "the body asked to stop" as a Shortint 1 or 0.
TValue LoopOutcome(bool Value)
{
    TValue v;
    BooleanToValue(v, Value);
    return v;
}

} // namespace

TValue TMethod::Truth(bool Value) const { return Value ? FParser->PositiveValue() : FParser->NegativeValue(); }

QString TMethod::ReadName(PFunction AFunction, const TParameter &Parameter, bool Trim) const
{
    const TParameter name = EvaluateReference(Parameter);
    CheckParameterType(*FParser, AFunction, 0, name.THandle, true);
    const QString text = ParameterText(name);
    return Trim ? TrimControl(text) : text;
}

TValue TMethod::VoidMethod(PFunction, PType) { return DefaultValue; }

TValue TMethod::NewMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterRange(AFunction, ParameterArray, 2, 3);
    CheckParameterType(*FParser, AFunction, 1, ParameterArray[1].THandle, false);
    const QString name = ReadName(AFunction, ParameterArray[0], true);
    if (FParser->FindFunction(name))
        return FParser->NegativeValue();
    const TParameter value = EvaluateReference(ParameterArray[1]);
    TUpdateScope update(*FParser);
    auto stored = std::make_unique<TValue>(value.Value);
    if (const PType type = FParser->GetType(ParameterArray[1].THandle))
        *stored = ConvertValue(*stored, type->ValueType);
    const bool optimizable = ParameterArray.size() > 2 && ValueToBoolean(EvaluateReference(ParameterArray[2]).Value);
    if (!FParser->AddVariable(name, stored.get(), optimizable, vtUnknown))
        return FParser->NegativeValue();
    FContainer.SetVariable(name, std::move(stored));
    return FParser->PositiveValue();
}

TValue TMethod::DeleteMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 1, cmExactly);
    const QString name = ReadName(AFunction, ParameterArray[0], true);
    const PFunction f = FParser->FindFunction(name);
    if (!f || f->Method.MethodType != mtVariable)
        return FParser->NegativeValue();
    const std::int64_t handle = f - FParser->FunctionData().FArray.data();
    FParser->DeleteFunction(handle);
    FContainer.Delete(name);
    return FParser->PositiveValue();
}

TValue TMethod::FindMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 1, cmExactly);
    const PFunction f = FParser->FindFunction(ReadName(AFunction, ParameterArray[0], true));
    return Truth(f && f->Method.MethodType == mtVariable);
}

TValue TMethod::GetMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 1, cmExactly);
    const PFunction f = FParser->FindFunction(ReadName(AFunction, ParameterArray[0], true));
    if (!f || f->Method.MethodType != mtVariable)
        return DefaultValue;
    const TFunctionVariable &variable = f->Method.Variable;
    if (variable.VariableType == vtValue)
        return variable.Variable ? *variable.Variable : DefaultValue;
    return ReadLiveValue(variable.LiveVariable);
}

namespace {

// Writes a variable entry; False when the entry is no variable.
bool WriteVariable(PFunction F, const TValue &Value)
{
    if (!F || F->Method.MethodType != mtVariable)
        return false;
    TFunctionVariable &variable = F->Method.Variable;
    if (variable.VariableType == vtValue) {
        if (!variable.Variable)
            return false;
        *variable.Variable = Value;
        return true;
    }
    WriteLiveValue(variable.LiveVariable, Value);
    return true;
}

} // namespace

TValue TMethod::SetMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 2, cmExactly);
    CheckParameterType(*FParser, AFunction, 1, ParameterArray[1].THandle, false);
    const QString name = ReadName(AFunction, ParameterArray[0], true);
    const PFunction f = FParser->FindFunction(name);
    if (!f || f->Method.MethodType != mtVariable)
        return FParser->NegativeValue();
    const TValue value = EvaluateReference(ParameterArray[1]).Value;
    // Evaluating the value may have moved the registry: look the name up again.
    return Truth(WriteVariable(FParser->FindFunction(name), value));
}

TValue TMethod::ScriptMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterRange(AFunction, ParameterArray, 1, 2147483647);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    TValue result = DefaultValue;
    for (const TParameter &parameter : ParameterArray)
        result = CalculateValue(result, EvaluateReference(parameter).Value, otAdd);
    return result;
}

TValue TMethod::ExecuteMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 2, cmExactly);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    EvaluateReference(ParameterArray[0]);
    return EvaluateReference(ParameterArray[1]).Value;
}

TValue TMethod::ForMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 4, cmExactly);
    for (std::int64_t i = 1; i <= 3; ++i)
        CheckParameterType(*FParser, AFunction, i, ParameterArray[size_t(i)].THandle, false);
    const QString name = ReadName(AFunction, ParameterArray[0], false);
    std::unique_ptr<TValue> own;
    if (FParser->FindFunction(name)) {
        const TValue start = EvaluateReference(ParameterArray[1]).Value;
        WriteVariable(FParser->FindFunction(name), start);
    } else {
        own = std::make_unique<TValue>(EvaluateReference(ParameterArray[1]).Value);
        if (const PType type = FParser->GetType(ParameterArray[1].THandle))
            *own = ConvertValue(*own, type->ValueType);
        if (!FParser->AddVariable(name, own.get(), true, vtUnknown))
            own.reset();
    }
    TValue result = DefaultValue;
    try {
        while (ValueToBoolean(EvaluateReference(ParameterArray[2]).Value)) {
            const bool stop = ValueToBoolean(result) || ValueToBoolean(EvaluateReference(ParameterArray[3]).Value);
            result = LoopOutcome(stop);
        }
    } catch (...) {
        // The variable stays registered, as a later loop of the same name
        // reuses it; the container keeps its value alive.
        if (own)
            FContainer.SetVariable(name, std::move(own));
        throw;
    }
    if (own)
        FParser->DeleteVariable(own.get());
    return result;
}

TValue TMethod::RepeatMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 2, cmExactly);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    TValue result = DefaultValue;
    for (;;) {
        const bool stop = ValueToBoolean(result) || ValueToBoolean(EvaluateReference(ParameterArray[0]).Value);
        result = LoopOutcome(stop);
        if (ValueToBoolean(EvaluateReference(ParameterArray[1]).Value))
            return result;
    }
}

TValue TMethod::WhileMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 2, cmExactly);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    TValue result = DefaultValue;
    while (ValueToBoolean(EvaluateReference(ParameterArray[0]).Value)) {
        const bool stop = ValueToBoolean(result) || ValueToBoolean(EvaluateReference(ParameterArray[1]).Value);
        result = LoopOutcome(stop);
    }
    return result;
}

TValue TMethod::ExitMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, AFunction ? AFunction->Method.Parameter.Count : 0, cmExactly);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    return ParameterArray.empty() ? DefaultValue : ParameterArray[0].Value;
}

TValue TMethod::TryFinallyMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 2, cmExactly);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    TValue result;
    try {
        result = EvaluateReference(ParameterArray[0]).Value;
    } catch (...) {
        EvaluateReference(ParameterArray[1]);
        throw;
    }
    EvaluateReference(ParameterArray[1]);
    return result;
}

TValue TMethod::TryExceptMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 2, cmExactly);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    try {
        return EvaluateReference(ParameterArray[0]).Value;
    } catch (const EBudgetError &) {
        throw; // a run out of steps or depth is never swallowed
    } catch (const std::exception &) {
        return EvaluateReference(ParameterArray[1]).Value;
    }
}

TValue TMethod::IfMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterRange(AFunction, ParameterArray, 2, 3);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    if (ValueToBoolean(EvaluateReference(ParameterArray[0]).Value))
        return EvaluateReference(ParameterArray[1]).Value;
    return ParameterArray.size() > 2 ? EvaluateReference(ParameterArray[2]).Value : DefaultValue;
}

TValue TMethod::IfThenMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 3, cmExactly);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    return ValueToBoolean(ParameterArray[0].Value) ? ParameterArray[1].Value : ParameterArray[2].Value;
}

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

// --- TMethod: conversions, tests and settings ---------------------------------------------

TValue TMethod::SameValueMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterRange(AFunction, ParameterArray, 2, 3);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    const Extended eps = ParameterArray.size() > 2 ? ValueToExtended(ParameterArray[2].Value) : 0;
    return Truth(IsSame(ValueToExtended(ParameterArray[0].Value), ValueToExtended(ParameterArray[1].Value), eps,
                        FParser->NumberSettings().Epsilon));
}

TValue TMethod::IsZeroMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterRange(AFunction, ParameterArray, 1, 2);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    Extended eps = ParameterArray.size() > 1 ? ValueToExtended(ParameterArray[1].Value) : 0;
    if (eps == 0)
        eps = 1E-16L;
    return Truth(std::fabs(ValueToExtended(ParameterArray[0].Value)) <= eps);
}

TValue TMethod::EnsureRangeMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 3, cmExactly);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    const TValue &v = ParameterArray[0].Value, &lo = ParameterArray[1].Value, &hi = ParameterArray[2].Value;
    if (!IsFloatValueType(v.ValueType) && !IsFloatValueType(lo.ValueType)) {
        const std::int64_t x = ValueToInt64(v), a = ValueToInt64(lo), b = ValueToInt64(hi);
        return Int64ToValue(x < a ? a : (x > b ? b : x));
    }
    const Extended x = ValueToExtended(v), a = ValueToExtended(lo), b = ValueToExtended(hi);
    return DoubleToValue(double(x < a ? a : (x > b ? b : x)));
}

namespace {

std::int64_t TextToInteger(const QString &Text)
{
    std::int64_t value = 0;
    if (!TryTextToInt64(Text, value))
        throw EConvertError(FormatText(QStringLiteral("'%s' is not a valid integer value"), {Text}));
    return value;
}

Extended TextToFloat(const QString &Text, QChar DecimalSeparator)
{
    Extended value = 0;
    if (!TryTextToFloat(Text, value, DecimalSeparator))
        throw EConvertError(FormatText(QStringLiteral("'%s' is not a valid floating point value"), {Text}));
    return value;
}

void CheckTextAndDefault(TCustomParser &Parser, PFunction AFunction, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 2, cmExactly);
    CheckParameterType(Parser, AFunction, 0, ParameterArray[0].THandle, true);
    CheckParameterType(Parser, AFunction, 1, ParameterArray[1].THandle, false);
}

} // namespace

TValue TMethod::StrToIntMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 1, cmExactly);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, true);
    return Int64ToValue(TextToInteger(ParameterText(ParameterArray[0])));
}

TValue TMethod::StrToIntDefMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckTextAndDefault(*FParser, AFunction, ParameterArray);
    std::int64_t value = 0;
    if (!TryTextToInt64(ParameterText(ParameterArray[0]), value))
        value = ValueToInt64(ParameterArray[1].Value);
    return Int64ToValue(value);
}

TValue TMethod::StrToFloatMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 1, cmExactly);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, true);
    return DoubleToValue(double(TextToFloat(ParameterText(ParameterArray[0]), FParser->NumberSettings().DecimalSeparator)));
}

TValue TMethod::StrToFloatDefMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckTextAndDefault(*FParser, AFunction, ParameterArray);
    Extended value = 0;
    if (!TryTextToFloat(ParameterText(ParameterArray[0]), value, FParser->NumberSettings().DecimalSeparator))
        value = ValueToExtended(ParameterArray[1].Value);
    return DoubleToValue(double(value));
}

TValue TMethod::ParseMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    std::lock_guard<std::recursive_mutex> lock(ParseLock());
    CheckParameterRange(AFunction, ParameterArray, 1, 2);
    if (ParameterArray.size() > 1)
        CheckParameterType(*FParser, AFunction, 1, ParameterArray[1].THandle, false);
    auto *parser = dynamic_cast<TParser *>(FParser);
    TParseManager *manager = parser ? parser->ParseManager() : nullptr;
    if (!manager)
        return DefaultValue;
    manager->SetOptimization(ParameterArray.size() > 1 && ValueToBoolean(ParameterArray[1].Value));
    QString text = ParameterText(ParameterArray[0]);
    const PFunction self = FParser->GetFunction(parser->ParseHandle());
    UnquoteArgument(text, self ? self->Name : QStringLiteral("Parse"), FParser->Bracket());
    return manager->AsValue(text);
}

TValue TMethod::GetEpsilonMethod(PFunction, PType) { return DoubleToValue(double(FParser->NumberSettings().Epsilon)); }

TValue TMethod::SetEpsilonMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 1, cmExactly);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    FParser->NumberSettings().Epsilon = ValueToExtended(ParameterArray[0].Value);
    FParser->SettingsChanged();
    return FParser->PositiveValue();
}

TValue TMethod::SetDecimalSeparatorMethod(PFunction AFunction, PType, const TParameterArray &ParameterArray)
{
    CheckParameterCount(AFunction, ParameterArray, 1, cmExactly);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, true);
    const QString text = ParameterText(ParameterArray[0]);
    if (text.size() != 1)
        return FParser->NegativeValue();
    FParser->NumberSettings().DecimalSeparator = text.at(0);
    FParser->SettingsChanged();
    return FParser->PositiveValue();
}

} // namespace MathParser
