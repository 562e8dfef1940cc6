// The flattened form of scripts: built by walking a script exactly as the
// executor would, emitting one operation per step it takes, with the value
// type of every intermediate known in advance (variables whose type may
// change are checked on every run). Numbers live in extended slots: every
// value the engine makes of the supported shapes is an integer of at most 64
// bits or a float of at most 80, and both fit a slot exactly, so a slot and
// its type say everything the value says.
#include "formula/MathParser.MethodBinders.h"
#include "formula/MathParser.NumberUtils.h"
#include "formula/MathParser.ParseMethod.h"
#include "formula/MathParser.ParseUtils.h"
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.ValueUtils.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <typeinfo>

namespace MathParser {

namespace {

enum TFastCode : std::uint8_t {
    fcConstant,   // push FConstants[Arg]
    fcNumber,     // push Number
    fcDouble,     // push *(double *)Address
    fcLive,       // push a host variable of type Type
    fcValue,      // push a value record of type Type (checked)
    fcDrop,       // drop the top slot
    fcAddFloat,   // [-2] = [-2] + [-1], then Flag slots dropped
    fcSubtractFloat,
    fcMultiplyFloat,
    fcDivideFloat,
    fcAddZero,    // [-1] = 0 + [-1] (a script's first item, added to its zero total)
    fcDoubleAddZero, // fcDouble, then fcAddZero
    fcAddNumber,  // [-1] = [-1] + Number: a float operation on a pushed constant
    fcSubtractNumber,
    fcMultiplyNumber,
    fcDivideNumber,
    fcAddDouble,  // [-1] = [-1] + *(double *)Address
    fcSubtractDouble,
    fcMultiplyDouble,
    fcDivideDouble,
    fcAddInteger, // 64-bit wrapping integer forms
    fcSubtractInteger,
    fcMultiplyInteger,
    fcNegateInteger,
    fcNegateDouble,
    fcNegateExtended,
    fcToSingle,
    fcToDouble,
    fcToInteger,  // to integer type Type; Flag: the source is an integer
    fcCompareFloat,   // relation Flag within the tolerance; Arg: the truth constants
    fcCompareInteger,
    fcJumpIfFalse,    // Flag: the condition is an integer
    fcCompareJumpFloat, // a comparison whose truth decides a jump: relation Flag, truth of
    fcCompareJumpInteger, // its results in Type (bit 0 holds, bit 1 fails), target Arg
    fcJump,
    fcSelect,         // IfThen: [-3] ? [-2] : [-1]; Flag: the condition is an integer
    fcSum,            // Arg slots
    fcMax,
    fcMin,
    // Fused forms of the common shapes, reading their operands in place;
    // the operations after one carry its further operands (fcOperand).
    fcSumDoubles,          // push the Sum of Arg host doubles
    fcMaxDoubles,          // push the Max of two host doubles
    fcMinDoubles,
    fcCompareJumpDoubles,  // fcCompareJumpFloat of two host doubles
    fcCompareJumpDoubleNumber, // ... of a host double and a constant
    fcAddDoubleTimesNumber, // [-1] = [-1] + double * Number
    fcSubtractDoubleTimesNumber,
    fcAddDoubleTimesDouble, // [-1] = [-1] + double * double
    fcSubtractDoubleTimesDouble,
    fcAbsDouble,   // [-1] = |[-1]| as a double (Abs of a single or double)
    fcAbsExtended, // [-1] = |[-1]|
    fcCallPrefix,  // a built-in called through its record (FCalls[Arg]): of [-1]
    fcCallInfix,   // ... of [-2] and [-1]
    fcCallList,    // ... of the top slots, as a parameter list
    fcCallNone,    // ... of nothing, its result pushed
    fcSkipIf,      // "and" (Flag bit 0) / "or": jump to Arg when [-1] decides alone;
                   // Flag bit 1: [-1] is an integer
    // Pairs joined after the build (the second becomes an operand): a host
    // double pushed and combined at once with a constant or host double, the
    // addition of zero before a jump or the end.
    fcDoubleAddNumber, fcDoubleSubtractNumber, fcDoubleMultiplyNumber, fcDoubleDivideNumber,
    fcDoubleAddDouble, fcDoubleSubtractDouble, fcDoubleMultiplyDouble, fcDoubleDivideDouble,
    fcAddZeroJump, // fcAddZero, then fcJump to Arg
    fcAddZeroEnd,  // fcAddZero, then fcEnd
    fcOperand, // an operand of the fused operation before it; never run
    fcEnd, // the last operation; the steps counted after the last value
};

enum TRelationCode : std::uint8_t { rcEqual, rcNotEqual, rcAbove, rcBelow, rcAboveOrEqual, rcBelowOrEqual };

constexpr int StackSize = 32;

// The runner's helpers are inlined into its loop: a call there would move
// the top slot out of its register and back.
#if defined(__GNUC__)
#define MATHPARSER_INLINE inline __attribute__((always_inline))
#else
#define MATHPARSER_INLINE inline
#endif

// TMethod's comparison of two floats, within the tolerance.
MATHPARSER_INLINE bool CompareFloat(std::uint8_t Relation, Extended A, Extended B, Extended Epsilon)
{
    switch (Relation) {
    case rcEqual: return IsSame(A, B, 0, Epsilon);
    case rcNotEqual: return !IsSame(A, B, 0, Epsilon);
    case rcAbove: return IsAbove(A, B, 0, Epsilon);
    case rcBelow: return IsBelow(A, B, 0, Epsilon);
    case rcAboveOrEqual: return IsAboveOrEqual(A, B, 0, Epsilon);
    default: return IsBelowOrEqual(A, B, 0, Epsilon);
    }
}

// Its comparison of two integers (held exactly by the slots).
MATHPARSER_INLINE bool CompareExact(std::uint8_t Relation, Extended A, Extended B)
{
    switch (Relation) {
    case rcEqual: return A == B;
    case rcNotEqual: return A != B;
    case rcAbove: return A > B;
    case rcBelow: return A < B;
    case rcAboveOrEqual: return A >= B;
    default: return A <= B;
    }
}


MATHPARSER_INLINE std::int64_t SlotInteger(Extended X) { return static_cast<std::int64_t>(X); }

// ValueToBoolean of a slot.
MATHPARSER_INLINE bool SlotTruth(Extended X, bool Integer)
{
    const std::int64_t n = Integer ? SlotInteger(X) : RoundToInt64(X);
    return std::int8_t(std::uint8_t(std::uint64_t(n))) != 0;
}

// An integer value as StoreInteger keeps it and ReadInteger reads it back.
std::int64_t Narrowed(TValueType T, std::int64_t N)
{
    const auto u = static_cast<std::uint64_t>(N);
    switch (T) {
    case vtByte: return std::uint8_t(u);
    case vtShortint: return std::int8_t(std::uint8_t(u));
    case vtWord: return std::uint16_t(u);
    case vtSmallint: return std::int16_t(std::uint16_t(u));
    case vtCardinal: return std::uint32_t(u);
    default: return N;
    }
}

Extended ReadSlot(TValueType T, const void *P)
{
    switch (T) {
    case vtByte: return *static_cast<const std::uint8_t *>(P);
    case vtShortint: return *static_cast<const std::int8_t *>(P);
    case vtWord: return *static_cast<const std::uint16_t *>(P);
    case vtSmallint: return *static_cast<const std::int16_t *>(P);
    case vtCardinal: return *static_cast<const std::uint32_t *>(P);
    case vtInteger:
    case vtInt64: return Extended(*static_cast<const std::int64_t *>(P));
    case vtSingle: return *static_cast<const float *>(P);
    case vtDouble: return *static_cast<const double *>(P);
    default: return *static_cast<const Extended *>(P);
    }
}

// The host double an operation reads.
MATHPARSER_INLINE Extended HostDouble(const TFastOperation &Op) { return *static_cast<const double *>(Op.Address); }

// The ExtendedDataSize bytes of X stored at P straight from the register
// where the compiler can (a copy through memory would read a fresh 80-bit
// store back in pieces, and wait for it).
MATHPARSER_INLINE void StoreExtended(std::uint8_t *P, Extended X)
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    using TUnaligned [[gnu::aligned(1), gnu::may_alias]] = Extended;
    *reinterpret_cast<TUnaligned *>(P) = X;
    // The slot's padding stays zero, however the compiler stored it.
    std::memset(P + ExtendedDataSize, 0, sizeof(Extended) - ExtendedDataSize);
#else
    std::memcpy(P, &X, ExtendedDataSize);
#endif
}

// The value record of a slot of type T written into the 32 bytes at P, field
// by field (a copy of a record just written in parts would wait for the parts
// to reach memory; these stores are read back as they were written).
MATHPARSER_INLINE void StoreSlot(std::uint8_t *P, TValueType T, Extended X)
{
    std::memset(P, 0, sizeof(TValue));
    P[offsetof(TValue, ValueType)] = T;
    std::uint8_t *const field = P + offsetof(TValue, ByteArray);
    const auto store = [field](const auto &Field) { std::memcpy(field, &Field, sizeof Field); };
    switch (T) {
    case vtSingle: store(static_cast<float>(X)); break;
    case vtDouble: store(static_cast<double>(X)); break;
    case vtExtended: StoreExtended(field, X); break;
    case vtByte: store(std::uint8_t(SlotInteger(X))); break;
    case vtShortint: store(std::int8_t(SlotInteger(X))); break;
    case vtWord: store(std::uint16_t(SlotInteger(X))); break;
    case vtSmallint: store(std::int16_t(SlotInteger(X))); break;
    case vtCardinal: store(std::uint32_t(SlotInteger(X))); break;
    default: store(SlotInteger(X)); break; // vtInteger keeps all 64 bits
    }
}

TValue SlotToValue(TValueType T, Extended X)
{
    TValue v;
    StoreSlot(reinterpret_cast<std::uint8_t *>(&v), T, X);
    return v;
}

// IsNonFiniteFloat(SlotToValue(T, X)), without the record.
bool SlotNonFinite(TValueType T, Extended X)
{
    switch (T) {
    case vtSingle: return !std::isfinite(static_cast<float>(X));
    case vtDouble: return !std::isfinite(static_cast<double>(X));
    case vtExtended: return !std::isfinite(X);
    default: return false;
    }
}

// ValueToDouble(SlotToValue(T, X)), without the record.
double SlotToDouble(TValueType T, Extended X)
{
    switch (T) {
    case vtSingle: return static_cast<double>(static_cast<Extended>(static_cast<float>(X)));
    case vtDouble:
    case vtExtended: return static_cast<double>(X);
    default: return static_cast<double>(static_cast<Extended>(Narrowed(T, SlotInteger(X))));
    }
}


// The built-in a record still calls, when it is one the form computes inline.
enum TBuiltin : std::uint8_t {
    biNone, biMultiply, biDivide, biEqual, biNotEqual, biAbove, biBelow, biAboveOrEqual, biBelowOrEqual,
    biSum, biMax, biMin, biIf, biIfThen
};

template <class TObj, class TBinder, class TTarget>
bool BoundTo(const TTarget &Target, const TCustomParser *Parser, typename TBinder::TMember Member)
{
    const TBinder *binder = Target.template target<TBinder>();
    // Only the base implementation is known here: an overriding method object is not.
    return binder && binder->Obj && binder->Method == Member && binder->Obj->Parser() == Parser &&
           typeid(*binder->Obj) == typeid(TObj);
}

TBuiltin InfixBuiltin(const TFunctionMethod &M, const TCustomParser *P)
{
    using B = TInfixBinder<TMethod>;
    const auto &c = M.CMethod;
    if (BoundTo<TMethod, B>(c, P, &TMethod::MultiplyMethod)) return biMultiply;
    if (BoundTo<TMethod, B>(c, P, &TMethod::DivideMethod)) return biDivide;
    if (BoundTo<TMethod, B>(c, P, &TMethod::EqualMethod)) return biEqual;
    if (BoundTo<TMethod, B>(c, P, &TMethod::NotEqualMethod)) return biNotEqual;
    if (BoundTo<TMethod, B>(c, P, &TMethod::AboveMethod)) return biAbove;
    if (BoundTo<TMethod, B>(c, P, &TMethod::BelowMethod)) return biBelow;
    if (BoundTo<TMethod, B>(c, P, &TMethod::AboveOrEqualMethod)) return biAboveOrEqual;
    if (BoundTo<TMethod, B>(c, P, &TMethod::BelowOrEqualMethod)) return biBelowOrEqual;
    return biNone;
}

TBuiltin ListBuiltin(const TFunctionMethod &M, const TCustomParser *P)
{
    const auto &d = M.DMethod;
    if (BoundTo<TMathMethod, TListBinder<TMathMethod>>(d, P, &TMathMethod::SumMethod)) return biSum;
    if (BoundTo<TMathMethod, TListBinder<TMathMethod>>(d, P, &TMathMethod::MaxMethod)) return biMax;
    if (BoundTo<TMathMethod, TListBinder<TMathMethod>>(d, P, &TMathMethod::MinMethod)) return biMin;
    if (BoundTo<TMethod, TListBinder<TMethod>>(d, P, &TMethod::IfMethod)) return biIf;
    if (BoundTo<TMethod, TListBinder<TMethod>>(d, P, &TMethod::IfThenMethod)) return biIfThen;
    return biNone;
}

enum TCallKind : std::uint8_t { ckPrefix, ckInfix, ckList, ckNone };

// Whether a record calls a built-in the form may call itself: a member of the
// parser's own method objects (not of an overriding one) that computes its
// result from its arguments alone (script control, settings, text and the
// evaluation of references are left to the general way). Fixed is the result
// type of the members that draw random numbers: they are never called early
// to learn it.
// A record bound to any member of the parser's mathematical method object,
// or to one of Members of its method object.
template <template <class> class TBinder, class TTarget>
bool BoundToBuiltin(const TTarget &Target, const TCustomParser *P,
                    std::initializer_list<typename TBinder<TMethod>::TMember> Members)
{
    if (const auto *binder = Target.template target<TBinder<TMathMethod>>())
        return BoundTo<TMathMethod, TBinder<TMathMethod>>(Target, P, binder->Method);
    for (const auto member : Members)
        if (BoundTo<TMethod, TBinder<TMethod>>(Target, P, member))
            return true;
    return false;
}

bool CallableBuiltin(const TFunction &F, const TCustomParser *P, TValueType &Fixed)
{
    Fixed = vtUnknown;
    const TFunctionMethod &m = F.Method;
    if (F.Kind != fkMethod)
        return false;
    switch (m.MethodType) {
    case mtSingleParameter:
        if (BoundTo<TMathMethod, TPrefixBinder<TMathMethod>>(m.BMethod, P, &TMathMethod::RandomMethod))
            Fixed = vtInteger;
        return BoundToBuiltin<TPrefixBinder>(m.BMethod, P,
                                             {&TMethod::SuccMethod, &TMethod::PredMethod, &TMethod::NotMethod});
    case mtDoubleParameter:
        return BoundToBuiltin<TInfixBinder>(m.CMethod, P,
                                            {&TMethod::AndMethod, &TMethod::OrMethod, &TMethod::XorMethod,
                                             &TMethod::ShlMethod, &TMethod::ShrMethod});
    case mtParameterArray: {
        if (m.Parameter.Kind != pkValue)
            return false;
        const auto math = [&](TListBinder<TMathMethod>::TMember Member) {
            return BoundTo<TMathMethod, TListBinder<TMathMethod>>(m.DMethod, P, Member);
        };
        if (math(&TMathMethod::RandGMethod) || math(&TMathMethod::RandomFromMethod))
            Fixed = vtDouble;
        else if (math(&TMathMethod::RandomRangeMethod))
            Fixed = vtInteger;
        return BoundToBuiltin<TListBinder>(m.DMethod, P,
                                           {&TMethod::SameValueMethod, &TMethod::IsZeroMethod,
                                            &TMethod::EnsureRangeMethod});
    }
    case mtParameterless:
        return BoundToBuiltin<TNoneBinder>(m.AMethod, P, {&TMethod::TrueMethod, &TMethod::FalseMethod});
    default:
        return false;
    }
}

// The call the executor makes, with the arguments as value records.
TValue Invoke(const TFastCall &Call, const TValue *Arguments, TParameterArray &PA)
{
    const TFunctionMethod &m = Call.Function->Method;
    switch (Call.Kind) {
    case ckPrefix: return m.BMethod(Call.Function, Call.Type, Arguments[0]);
    case ckInfix: return m.CMethod(Call.Function, Call.Type, Arguments[0], Arguments[1]);
    case ckList:
        PA.clear();
        for (size_t i = 0; i < Call.Arguments.size(); ++i) {
            TParameter &p = PA.emplace_back();
            p.THandle = Call.TypeHandles[i];
            p.Value = Arguments[i];
        }
        return m.DMethod(Call.Function, Call.Type, PA);
    default: return m.AMethod(Call.Function, Call.Type);
    }
}

// A built-in called through its record on slots: False when it raised or
// its result has another type than the form was built for (the general way
// then computes the value, and raises where it does).
#if defined(__GNUC__)
__attribute__((noinline))
#endif
bool CallOnSlots(const TFastCall &Call, const Extended *Arguments, Extended &Result, TParameterArray &PA)
{
    TValue values[StackSize];
    for (size_t i = 0; i < Call.Arguments.size(); ++i)
        values[i] = SlotToValue(Call.Arguments[i], Arguments[i]);
    try {
        const TValue v = Invoke(Call, values, PA);
        if (v.ValueType != Call.Result)
            return false;
        Result = ReadExtended(v);
        return true;
    } catch (...) {
        return false;
    }
}

// The variable entry the executor reads without a call.
bool PlainVariable(const TFunction &F)
{
    return F.Kind == fkMethod && F.Method.MethodType == mtVariable && F.Method.Parameter.Count == 0 &&
           !F.Method.Parameter.RParameter;
}

// Thrown inside the builder for a shape it does not flatten.
struct TUnsupported
{
};

[[noreturn]] void Unsupported() { throw TUnsupported(); }

} // namespace

class TParser::TFastBuilder
{
public:
    TFastBuilder(TParser &Parser, TFastScript &Fast) : P(Parser), F(Fast) {}

    void Build(const TScript &Script)
    {
        if (!HasOption(P.FExecuteOptions, eoSubsequent))
            Unsupported();
        const TValue &positive = P.FPositiveValue, &negative = P.FNegativeValue;
        if (positive.ValueType != negative.ValueType || !IsIntegerValueType(positive.ValueType))
            Unsupported();
        FTruthType = positive.ValueType;
        FTruth = Constant(ValueToExtended(negative));
        Constant(ValueToExtended(positive));
        BuildScript(Script.data(), std::int64_t(Script.size()), 1);
        Emit(fcEnd, vtUnknown, 0, 0, nullptr);
        JoinPairs();
        F.FResultType = FTypes.back();
        F.FMaxSteps = FSteps;
        F.FMaxDepth = FMaxDepth;
    }

private:
    static bool HasOption(TExecuteOptions Options, TExecuteOption Option) { return (Options & (1U << Option)) != 0; }

    // Joins neighbouring operations into one where no jump lands on the
    // second and their steps fit: the second stays in place as an operand
    // (every jump target keeps its index) and one dispatch is saved.
    void JoinPairs()
    {
        std::vector<TFastOperation> &ops = F.FOperations;
        std::vector<bool> target(ops.size() + 1, false);
        for (const TFastOperation &op : ops)
            switch (op.Code) {
            case fcJumpIfFalse:
            case fcCompareJumpFloat:
            case fcCompareJumpInteger:
            case fcJump:
            case fcCompareJumpDoubles:
            case fcCompareJumpDoubleNumber:
            case fcSkipIf:
                if (op.Arg >= 0 && size_t(op.Arg) < target.size())
                    target[size_t(op.Arg)] = true;
                break;
            default:
                break;
            }
        for (size_t i = 0; i + 1 < ops.size(); ++i) {
            TFastOperation &first = ops[i], &second = ops[i + 1];
            if (target[i + 1] || first.Steps + second.Steps > 255)
                continue;
            std::uint8_t joined;
            if (first.Code == fcDouble && second.Code >= fcAddNumber && second.Code <= fcDivideNumber)
                joined = std::uint8_t(fcDoubleAddNumber + (second.Code - fcAddNumber));
            else if (first.Code == fcDouble && second.Code >= fcAddDouble && second.Code <= fcDivideDouble)
                joined = std::uint8_t(fcDoubleAddDouble + (second.Code - fcAddDouble));
            else if (first.Code == fcAddZero && second.Code == fcJump) {
                joined = fcAddZeroJump;
                first.Arg = second.Arg;
            } else if (first.Code == fcAddZero && second.Code == fcEnd)
                joined = fcAddZeroEnd;
            else
                continue;
            first.Code = joined;
            first.Steps = std::uint8_t(first.Steps + second.Steps);
            second.Steps = 0;
            second.Code = fcOperand;
            ++i; // the operand joins nothing
        }
    }

    std::int32_t Constant(Extended X)
    {
        F.FConstants.push_back(X);
        return std::int32_t(F.FConstants.size() - 1);
    }

    // Appends an operation; the steps counted since the last one go with it.
    std::size_t Emit(TFastCode Code, TValueType Type, std::uint8_t Flag, std::int32_t Arg, const void *Address)
    {
        while (FPending > 255) {
            F.FOperations.push_back(TFastOperation{fcJump, 0, 0, 255, std::int32_t(F.FOperations.size() + 1), nullptr});
            FPending -= 255;
        }
        F.FOperations.push_back(TFastOperation{Code, Type, Flag, std::uint8_t(FPending), Arg, Address});
        FPending = 0;
        return F.FOperations.size() - 1;
    }

    void Step(std::int64_t Count = 1)
    {
        FPending += Count;
        FSteps += Count;
    }

    void Depth(std::int64_t Depth)
    {
        if (Depth > FMaxDepth)
            FMaxDepth = Depth;
    }

    void Push(TValueType Type)
    {
        FTypes.push_back(Type);
        if (FTypes.size() > size_t(StackSize))
            Unsupported();
    }

    void PushConstant(const TValue &Value)
    {
        if (!IsKnownValueType(Value.ValueType))
            Unsupported();
        const Extended x = ValueToExtended(Value);
        if (Extended(double(x)) == x) {
            Emit(fcNumber, Value.ValueType, 0, 0, nullptr);
            F.FOperations.back().Number = double(x);
        } else
            Emit(fcConstant, Value.ValueType, 0, Constant(x), nullptr);
        Push(Value.ValueType);
    }

    void Drop()
    {
        Emit(fcDrop, vtUnknown, 0, 0, nullptr);
        FTypes.pop_back();
    }

    TValueType Top(int FromTop = 1) const { return FTypes[FTypes.size() - size_t(FromTop)]; }

    // CalculateValue of the two top slots into the lower one; Drop slots go.
    void Arithmetic(TOperationType Op, std::uint8_t Drop)
    {
        const TValueType l = Top(2), r = Top(1);
        TValueType result = vtExtended;
        TFastCode code;
        if (Op == otFloatDivide)
            code = fcDivideFloat;
        else if (!IsIntegerValueType(l) || !IsIntegerValueType(r))
            code = Op == otAdd ? fcAddFloat : Op == otSubtract ? fcSubtractFloat : fcMultiplyFloat;
        else {
            code = Op == otAdd ? fcAddInteger : Op == otSubtract ? fcSubtractInteger : fcMultiplyInteger;
            const bool narrow = Op == otMultiply ? IsByteSized(l) && IsByteSized(r) : IsSmall(l) && IsSmall(r);
            result = narrow ? vtInteger : vtInt64;
        }
        if (!(Drop && code <= fcDivideFloat && (Fuse(code - fcAddFloat) || FuseProduct(code))))
            Emit(code, result, Drop, 0, nullptr);
        FTypes[FTypes.size() - 2] = result;
        if (Drop)
            FTypes.pop_back();
    }

    // Folds a float operation into the push of its right operand just
    // emitted (a constant or a host double): one operation instead of two.
    bool Fuse(int Operation)
    {
        TFastOperation *last = Fusible(fcNumber, fcDouble);
        if (!last)
            return false;
        last->Code = std::uint8_t((last->Code == fcNumber ? fcAddNumber : fcAddDouble) + Operation);
        last->Type = vtExtended;
        return true;
    }

    // Folds a sum or difference into the product of a host double and a
    // constant or host double just emitted (the right operand).
    bool FuseProduct(TFastCode Code)
    {
        if (Code != fcAddFloat && Code != fcSubtractFloat)
            return false;
        const std::size_t n = F.FOperations.size();
        if (n < 2 || !Foldable(2))
            return false;
        TFastOperation &first = F.FOperations[n - 2], &second = F.FOperations[n - 1];
        if (first.Code != fcDouble || (second.Code != fcMultiplyNumber && second.Code != fcMultiplyDouble))
            return false;
        const bool add = Code == fcAddFloat;
        if (second.Code == fcMultiplyNumber)
            first.Code = add ? fcAddDoubleTimesNumber : fcSubtractDoubleTimesNumber;
        else
            first.Code = add ? fcAddDoubleTimesDouble : fcSubtractDoubleTimesDouble;
        first.Type = vtExtended;
        Fold(2);
        return true;
    }

    // Whether the last Count operations and the one about to be emitted may
    // become one: no jump lands after the first of them and their steps fit.
    bool Foldable(std::size_t Count) const
    {
        const std::size_t n = F.FOperations.size();
        if (n < Count || (FLabel > n - Count && FLabel <= n))
            return false;
        std::int64_t steps = FPending;
        for (std::size_t i = n - Count; i < n; ++i)
            steps += F.FOperations[i].Steps;
        return steps <= 255;
    }

    // Makes the last Count operations one fused operation (its code set by
    // the caller) and its operands: every step counted goes onto the first.
    void Fold(std::size_t Count)
    {
        const std::size_t n = F.FOperations.size();
        TFastOperation &first = F.FOperations[n - Count];
        for (std::size_t i = n - Count + 1; i < n; ++i) {
            first.Steps = std::uint8_t(first.Steps + F.FOperations[i].Steps);
            F.FOperations[i].Steps = 0;
            F.FOperations[i].Code = fcOperand;
        }
        first.Steps = std::uint8_t(first.Steps + FPending);
        FPending = 0;
    }

    // Whether the last Count operations push host doubles.
    bool PushedDoubles(std::size_t Count) const
    {
        const std::size_t n = F.FOperations.size();
        if (n < Count)
            return false;
        for (std::size_t i = n - Count; i < n; ++i)
            if (F.FOperations[i].Code != fcDouble)
                return false;
        return true;
    }

    // The last operation when it is one of the codes given and the next one
    // may be folded into it (no jump lands between them, the steps of both
    // fit), the steps pending moved onto it.
    TFastOperation *Fusible(TFastCode Code, TFastCode OtherCode)
    {
        if (F.FOperations.empty() || FLabel == F.FOperations.size())
            return nullptr;
        TFastOperation &last = F.FOperations.back();
        if ((last.Code != Code && last.Code != OtherCode) || FPending + last.Steps > 255)
            return nullptr;
        last.Steps = std::uint8_t(last.Steps + FPending);
        FPending = 0;
        return &last;
    }

    // NegateValue of the top slot.
    void Negate()
    {
        const TValueType t = Top();
        switch (t) {
        case vtByte:
        case vtShortint: Emit(fcNegateInteger, vtSmallint, 0, 0, nullptr); FTypes.back() = vtSmallint; break;
        case vtWord:
        case vtSmallint: Emit(fcNegateInteger, vtInteger, 0, 0, nullptr); FTypes.back() = vtInteger; break;
        case vtCardinal:
        case vtInteger:
        case vtInt64: Emit(fcNegateInteger, vtInt64, 0, 0, nullptr); FTypes.back() = vtInt64; break;
        case vtSingle:
        case vtDouble: Emit(fcNegateDouble, vtDouble, 0, 0, nullptr); FTypes.back() = vtDouble; break;
        case vtExtended: Emit(fcNegateExtended, vtExtended, 0, 0, nullptr); break;
        default: Unsupported();
        }
    }

    // ConvertValue of the top slot.
    void Convert(TValueType Target)
    {
        const TValueType source = Top();
        if (!IsKnownValueType(Target))
            Unsupported();
        if (source == Target)
            return;
        if (Target == vtSingle)
            Emit(fcToSingle, Target, 0, 0, nullptr);
        else if (Target == vtDouble)
            Emit(fcToDouble, Target, 0, 0, nullptr);
        else if (IsIntegerValueType(Target))
            Emit(fcToInteger, Target, IsIntegerValueType(source) ? 1 : 0, 0, nullptr);
        FTypes.back() = Target;
    }

    // The executor's conversion of a call's result to its item's or return type.
    void ResultConversion(const TFunction &Function, const std::uint8_t *Item)
    {
        if (Function.ReturnType == vtUnknown)
            return;
        if (const TValueType target = P.ResultType(Function, Item); target != vtUnknown)
            Convert(target);
    }

    static TItemHeader ItemAt(const std::uint8_t *Item, const std::uint8_t *End)
    {
        if (End - Item < ItemHeaderSize)
            Unsupported();
        const TItemHeader header = ReadItemHeader(Item);
        if (header.Size < ItemHeaderSize || header.Size > End - Item)
            Unsupported();
        return header;
    }

    static TScriptHeader ScriptAt(const std::uint8_t *Script, std::int64_t Room)
    {
        if (Room < ScriptHeaderSize)
            Unsupported();
        const TScriptHeader header = ReadScriptHeader(Script);
        if (header.HeaderSize < ScriptHeaderSize || header.ScriptSize < header.HeaderSize || header.ScriptSize > Room)
            Unsupported();
        return header;
    }

    // The room a nested script has, from its entry (Unsupported where the
    // executor would raise).
    static std::int64_t NestedRoom(const std::uint8_t *Entry, const std::uint8_t *ItemEnd)
    {
        const std::int64_t room = ItemEnd - Entry;
        if (room < CodeSize + ScriptHeaderSize)
            Unsupported();
        const std::int64_t size = CodeSize + ReadScriptHeader(EntryScript(Entry)).ScriptSize;
        if (size < CodeSize + ScriptHeaderSize || size > room)
            Unsupported();
        return size - CodeSize;
    }

    PFunction FunctionOf(const std::uint8_t *Entry, const std::uint8_t *ItemEnd) const
    {
        if (ItemEnd - Entry < FunctionEntrySize || EntryCode(Entry) != icFunction)
            Unsupported();
        const PFunction f = P.FunctionAt(EntryHandle(Entry));
        if (!f)
            Unsupported();
        return f;
    }

    // Whether the entry at Entry is a call that reads the value before it.
    bool ReadsLeftValue(const std::uint8_t *Entry, const std::uint8_t *ItemEnd) const
    {
        if (ItemEnd - Entry < FunctionEntrySize || EntryCode(Entry) != icFunction)
            return false;
        const PFunction f = P.FunctionAt(EntryHandle(Entry));
        return f && !PlainVariable(*f) && f->Method.Parameter.Count == 0 && f->Method.Parameter.RParameter;
    }

    // Whether the item at Next (if any) starts with an entry that reads the
    // value of the item before: that value then stays on the stack.
    bool KeepsValue(const std::uint8_t *Next, const std::uint8_t *End) const
    {
        if (Next >= End)
            return false;
        const TItemHeader next = ItemAt(Next, End);
        return next.Size > ItemHeaderSize && ReadsLeftValue(Next + ItemHeaderSize, Next + next.Size);
    }

    // Execute: the script's total on top of the stack.
    void BuildScript(const std::uint8_t *Script, std::int64_t Room, std::int64_t Level)
    {
        const TScriptHeader header = ScriptAt(Script, Room);
        Depth(Level);
        Step();
        bool hasValue = false, first = true;
        const std::uint8_t *const end = Script + header.ScriptSize;
        const std::uint8_t *position = Script + header.HeaderSize;
        // The zero total is pushed only when the first item's value is kept
        // or subtracted; otherwise the first item's value becomes the total.
        bool lazy = false;
        if (position < end) {
            const TItemHeader firstHeader = ItemAt(position, end);
            lazy = firstHeader.Sign != 1 && !KeepsValue(position + firstHeader.Size, end);
        }
        if (!lazy)
            PushConstant(DefaultValue);
        while (position < end) {
            const std::uint8_t *const item = position;
            const TItemHeader itemHeader = ItemAt(item, end);
            const std::uint8_t *const itemEnd = item + itemHeader.Size;
            position = item + ItemHeaderSize;
            if (position == itemEnd)
                Unsupported(); // an empty item leaves the total alone
            while (position < itemEnd)
                BuildEntry(position, item, itemEnd, Level, hasValue);
            if (!P.FIgnoreType[icScript] && itemHeader.UserType.Active)
                if (const PType type = P.TypeAt(itemHeader.UserType.Handle))
                    Convert(type->ValueType);
            const bool keep = KeepsValue(itemEnd, end);
            if (first && lazy) {
                // 0 + v: an integer keeps its value, a float gains the addition.
                if (IsIntegerValueType(Top()))
                    FTypes.back() = IsSmall(Top()) ? vtInteger : vtInt64;
                else {
                    if (TFastOperation *last = Fusible(fcDouble, fcDouble))
                        last->Code = fcDoubleAddZero;
                    else
                        Emit(fcAddZero, vtExtended, 0, 0, nullptr);
                    FTypes.back() = vtExtended;
                }
            } else
                Arithmetic(itemHeader.Sign == 1 ? otSubtract : otAdd, keep ? 0 : 1);
            hasValue = keep;
            first = false;
        }
        if (first)
            PushConstant(DefaultValue); // no items
        if (hasValue)
            Drop();
    }

    // One entry of an item: the item's value (on top while HasValue) replaced or combined.
    void BuildEntry(const std::uint8_t *&Position, const std::uint8_t *Item, const std::uint8_t *ItemEnd,
                    std::int64_t Level, bool &HasValue)
    {
        if (ItemEnd - Position < CodeSize)
            Unsupported();
        switch (EntryCode(Position)) {
        case icNumber:
            if (ItemEnd - Position < NumberEntrySize)
                Unsupported();
            if (HasValue)
                Drop();
            PushConstant(EntryValue(Position));
            Position += NumberEntrySize;
            HasValue = true;
            break;
        case icFunction:
            BuildFunction(Position, Item, ItemEnd, Level + 1, HasValue);
            break;
        case icScript: {
            const std::int64_t room = NestedRoom(Position, ItemEnd);
            if (HasValue)
                Drop();
            BuildScript(EntryScript(Position), room, Level + 1);
            Position += CodeSize + room;
            HasValue = true;
            break;
        }
        default:
            Unsupported();
        }
    }

    // An operand, argument or referenced entry: one entry that fills its item,
    // its value pushed.
    void BuildOperand(const std::uint8_t *&Position, const std::uint8_t *Item, const std::uint8_t *ItemEnd,
                      std::int64_t Level)
    {
        bool hasValue = false;
        BuildEntry(Position, Item, ItemEnd, Level - 1, hasValue);
    }

    // ExecuteFunction at nesting Level.
    void BuildFunction(const std::uint8_t *&Position, const std::uint8_t *Item, const std::uint8_t *ItemEnd,
                       std::int64_t Level, bool &HasValue)
    {
        const std::int64_t handle = EntryHandle(Position);
        const PFunction f = FunctionOf(Position, ItemEnd);
        Depth(Level);
        Step();
        Position += FunctionEntrySize;
        const TFunctionParameter &parameter = f->Method.Parameter;

        if (PlainVariable(*f)) {
            if (HasValue)
                Drop();
            const TFunctionVariable &variable = f->Method.Variable;
            if (variable.VariableType == vtValue) {
                if (!variable.Variable)
                    PushConstant(DefaultValue);
                else {
                    const TValueType type = variable.Variable->ValueType;
                    if (!IsKnownValueType(type))
                        Unsupported();
                    Emit(fcValue, type, 0, 0, variable.Variable);
                    Push(type);
                }
            } else {
                const TLiveValue &live = variable.LiveVariable;
                if (!live.Pointer || !IsKnownValueType(live.ValueType))
                    Unsupported();
                const TValueType type = live.ValueType == vtInteger ? vtInt64 : live.ValueType;
                if (type == vtDouble)
                    Emit(fcDouble, type, 0, 0, live.Pointer);
                else
                    Emit(fcLive, live.ValueType, 0, 0, live.Pointer);
                Push(type);
            }
            HasValue = true;
            ResultConversion(*f, Item);
            return;
        }
        if (f->Kind != fkMethod)
            Unsupported();

        if (parameter.Count > 0) {
            const TBuiltin builtin = f->Method.MethodType == mtParameterArray ? ListBuiltin(f->Method, &P) : biNone;
            if (builtin != biNone && (parameter.Kind == pkReference) != (builtin == biIf))
                Unsupported();
            if (HasValue)
                Drop();
            if (ItemEnd - Position < CodeSize + ScriptHeaderSize || EntryCode(Position) != icParameter)
                Unsupported();
            const std::int64_t room = NestedRoom(Position, ItemEnd);
            const std::uint8_t *const list = EntryScript(Position);
            if (builtin != biNone)
                BuildCall(builtin, list, room, Level);
            else
                BuildListCall(*f, Item, list, room, Level);
            Position += CodeSize + room;
            HasValue = true;
        } else if (parameter.RParameter && !parameter.LParameter && f->Method.MethodType == mtSingleParameter) {
            // A prefix function: the value before it is not its operand.
            if (HasValue)
                Drop();
            BuildOperand(Position, Item, ItemEnd, Level + 1);
            if (!InlinePrefix(*f))
                EmitCall(*f, Item, ckPrefix, {}, 1);
            HasValue = true;
        } else if (parameter.RParameter) {
            const TBuiltin builtin = f->Method.MethodType == mtDoubleParameter ? InfixBuiltin(f->Method, &P) : biNone;
            if (!HasValue)
                PushConstant(DefaultValue);
            if (builtin != biNone && handle != P.FAndHandle[0] && handle != P.FOrHandle[0]) {
                BuildOperand(Position, Item, ItemEnd, Level + 1);
                BuildInfix(builtin);
            } else if (P.FBooleanMode == bmShortCircuit && (handle == P.FAndHandle[0] || handle == P.FOrHandle[0]))
                BuildShortCircuit(*f, Position, Item, ItemEnd, Level, handle == P.FAndHandle[0]);
            else {
                BuildOperand(Position, Item, ItemEnd, Level + 1);
                EmitCall(*f, Item, ckInfix, {}, 2);
            }
            HasValue = true;
        } else if (f->Method.MethodType == mtParameterless) {
            if (HasValue)
                Drop();
            EmitCall(*f, Item, ckNone, {}, 0);
            HasValue = true;
        } else
            Unsupported();
        ResultConversion(*f, Item);
    }

    // Abs of a float, computed inline as AbsValue does.
    bool InlinePrefix(const TFunction &Function)
    {
        if (!BoundTo<TMathMethod, TPrefixBinder<TMathMethod>>(Function.Method.BMethod, &P, &TMathMethod::AbsMethod))
            return false;
        const TValueType t = Top();
        if (t == vtSingle || t == vtDouble) {
            Emit(fcAbsDouble, vtDouble, 0, 0, nullptr);
            FTypes.back() = vtDouble;
            return true;
        }
        if (t == vtExtended) {
            Emit(fcAbsExtended, vtExtended, 0, 0, nullptr);
            return true;
        }
        return false;
    }

    // A call of Function through its record on the Count top slots (the
    // arguments of a list with the type handles given), its result type
    // learnt by calling it once on ones of the arguments' types.
    void EmitCall(const TFunction &Function, const std::uint8_t *Item, TCallKind Kind,
                  std::vector<std::int64_t> TypeHandles, std::size_t Count)
    {
        TValueType fixed = vtUnknown;
        if (!CallableBuiltin(Function, &P, fixed) || FTypes.size() < Count)
            Unsupported();
        TFastCall call;
        call.Function = const_cast<TFunction *>(&Function);
        const TItemHeader header = ReadItemHeader(Item);
        call.Type = P.TypeAt(header.UserType.Handle);
        if (!call.Type)
            call.Type = P.TypeAt(P.FDefaultTypeHandle);
        call.Kind = Kind;
        call.TypeHandles = std::move(TypeHandles);
        call.Arguments.assign(FTypes.end() - std::ptrdiff_t(Count), FTypes.end());
        if (fixed != vtUnknown)
            call.Result = fixed;
        else {
            std::vector<TValue> samples;
            for (const TValueType t : call.Arguments)
                samples.push_back(SlotToValue(t, 1));
            TParameterArray pa;
            try {
                call.Result = Invoke(call, samples.data(), pa).ValueType;
            } catch (const std::exception &) {
                Unsupported(); // it raises: the general way raises where it does
            }
        }
        if (!IsKnownValueType(call.Result))
            Unsupported();
        F.FCalls.push_back(std::move(call));
        const TFastCode code = Kind == ckPrefix ? fcCallPrefix
                               : Kind == ckInfix ? fcCallInfix
                               : Kind == ckList  ? fcCallList
                                                 : fcCallNone;
        const TValueType result = F.FCalls.back().Result;
        Emit(code, result, 0, std::int32_t(F.FCalls.size() - 1), nullptr);
        FTypes.resize(FTypes.size() - Count);
        Push(result);
    }

    // A list function called through its record: its arguments pushed in order.
    void BuildListCall(const TFunction &Function, const std::uint8_t *Item, const std::uint8_t *List, std::int64_t Room,
                       std::int64_t Level)
    {
        TValueType fixed = vtUnknown;
        if (!CallableBuiltin(Function, &P, fixed))
            Unsupported();
        const std::vector<TArgument> arguments = Arguments(List, Room);
        if (arguments.empty() || arguments.size() > size_t(StackSize) / 2)
            Unsupported();
        std::vector<std::int64_t> handles;
        for (const TArgument &argument : arguments) {
            BuildArgument(argument, Level);
            handles.push_back(argument.Header.UserType.Handle);
        }
        EmitCall(Function, Item, ckList, std::move(handles), arguments.size());
    }

    // "and" and "or" under short-circuit: the operand is skipped (nothing of
    // it counted) when the left value decides, and the method then gets the
    // default value for it.
    void BuildShortCircuit(const TFunction &Function, const std::uint8_t *&Position, const std::uint8_t *Item,
                           const std::uint8_t *ItemEnd, std::int64_t Level, bool And)
    {
        const TValueType left = Top();
        const auto flag = std::uint8_t((And ? 1 : 0) | (IsIntegerValueType(left) ? 2 : 0));
        const std::size_t skip = Emit(fcSkipIf, vtUnknown, flag, 0, nullptr);
        BuildOperand(Position, Item, ItemEnd, Level + 1);
        EmitCall(Function, Item, ckInfix, {}, 2);
        const TValueType computed = Top();
        const std::size_t jump = Emit(fcJump, vtUnknown, 0, 0, nullptr);
        F.FOperations[skip].Arg = std::int32_t(F.FOperations.size());
        FLabel = F.FOperations.size();
        FTypes.back() = left;
        PushConstant(DefaultValue);
        EmitCall(Function, Item, ckInfix, {}, 2);
        FTypes.back() = Merged(Top(), computed);
        F.FOperations[jump].Arg = std::int32_t(F.FOperations.size());
        FLabel = F.FOperations.size();
    }

    void BuildInfix(TBuiltin Builtin)
    {
        if (Builtin == biMultiply)
            return Arithmetic(otMultiply, 1);
        if (Builtin == biDivide)
            return Arithmetic(otFloatDivide, 1);
        const bool integers = IsIntegerValueType(Top(1)) && IsIntegerValueType(Top(2));
        const auto relation = std::uint8_t(rcEqual + (Builtin - biEqual));
        Emit(integers ? fcCompareInteger : fcCompareFloat, FTruthType, relation, FTruth, nullptr);
        FTypes.pop_back();
        FTypes.back() = FTruthType;
    }

    // The static type of a value that is one of two, by the condition.
    // Floats of any width are told apart by nothing this form computes from
    // them (every operation reads them as extended and makes its own type),
    // so two float types merge; integer types decide the arithmetic's width.
    static TValueType Merged(TValueType A, TValueType B)
    {
        if (A == B)
            return A;
        if (IsFloatValueType(A) && IsFloatValueType(B))
            return vtExtended;
        Unsupported();
    }

    struct TArgument
    {
        const std::uint8_t *Item;
        TItemHeader Header;
    };

    // The items of a parameter list, each holding exactly one entry.
    std::vector<TArgument> Arguments(const std::uint8_t *List, std::int64_t Room) const
    {
        const TScriptHeader header = ScriptAt(List, Room);
        std::vector<TArgument> arguments;
        const std::uint8_t *const end = List + header.ScriptSize;
        for (const std::uint8_t *item = List + header.HeaderSize; item < end;) {
            const TItemHeader itemHeader = ItemAt(item, end);
            // A string argument fails the methods' type check.
            if (itemHeader.UserType.Handle == P.FStringHandle || itemHeader.Size == ItemHeaderSize)
                Unsupported();
            arguments.push_back({item, itemHeader});
            item += itemHeader.Size;
        }
        return arguments;
    }

    // One argument's value pushed: computed (Level is the call's) and negated
    // for a subtracted item.
    void BuildArgument(const TArgument &Argument, std::int64_t Level)
    {
        const std::uint8_t *position = Argument.Item + ItemHeaderSize;
        const std::uint8_t *const itemEnd = Argument.Item + Argument.Header.Size;
        BuildOperand(position, Argument.Item, itemEnd, Level + 1);
        if (position != itemEnd)
            Unsupported();
        if (Argument.Header.Sign == 1)
            Negate();
    }

    void BuildCall(TBuiltin Builtin, const std::uint8_t *List, std::int64_t Room, std::int64_t Level)
    {
        const std::vector<TArgument> arguments = Arguments(List, Room);
        const auto count = std::int32_t(arguments.size());
        switch (Builtin) {
        case biSum:
        case biMax:
        case biMin:
            if (Builtin == biSum ? count < 1 : count != 2)
                Unsupported();
            for (const TArgument &argument : arguments)
                BuildArgument(argument, Level);
            if (count <= 255 && PushedDoubles(size_t(count)) && Foldable(size_t(count))) {
                // Every argument a host double: one operation reads them all.
                TFastOperation &first = F.FOperations[F.FOperations.size() - size_t(count)];
                first.Code = Builtin == biSum ? fcSumDoubles : Builtin == biMax ? fcMaxDoubles : fcMinDoubles;
                first.Arg = count;
                Fold(size_t(count));
            } else
                Emit(Builtin == biSum ? fcSum : Builtin == biMax ? fcMax : fcMin, vtDouble, 0, count, nullptr);
            FTypes.resize(FTypes.size() - size_t(count) + 1);
            FTypes.back() = vtDouble;
            break;
        case biIfThen: {
            if (count != 3)
                Unsupported();
            for (const TArgument &argument : arguments)
                BuildArgument(argument, Level);
            const TValueType type = Merged(Top(1), Top(2));
            Emit(fcSelect, type, IsIntegerValueType(Top(3)) ? 1 : 0, 0, nullptr);
            FTypes.resize(FTypes.size() - 2);
            FTypes.back() = type;
            break;
        }
        case biIf: {
            if (count < 2 || count > 3)
                Unsupported();
            // The references are walked idle first: nesting, no steps.
            for (const TArgument &argument : arguments)
                IdleWalk(argument, Level + 1);
            Step(); // the condition's reference
            BuildArgument(arguments[0], Level);
            const TValueType condition = Top();
            std::size_t jumpIfFalse = F.FOperations.size() - 1;
            TFastOperation &last = F.FOperations.back();
            if (Fusible(fcCompareFloat, fcCompareInteger)) {
                // The comparison jumps itself: its truth values are known now.
                const bool holds = SlotTruth(F.FConstants[size_t(FTruth) + 1], true);
                const bool fails = SlotTruth(F.FConstants[size_t(FTruth)], true);
                last.Code = last.Code == fcCompareFloat ? fcCompareJumpFloat : fcCompareJumpInteger;
                last.Type = std::uint8_t((holds ? 1 : 0) | (fails ? 2 : 0));
                FuseCompareJump(jumpIfFalse);
            } else
                jumpIfFalse = Emit(fcJumpIfFalse, condition, IsIntegerValueType(condition) ? 1 : 0, 0, nullptr);
            FTypes.pop_back();
            Step();
            BuildArgument(arguments[1], Level);
            const TValueType type = Top();
            FTypes.pop_back();
            const std::size_t jump = Emit(fcJump, vtUnknown, 0, 0, nullptr);
            F.FOperations[jumpIfFalse].Arg = std::int32_t(F.FOperations.size());
            FLabel = F.FOperations.size();
            if (count > 2) {
                Step();
                BuildArgument(arguments[2], Level);
            } else
                PushConstant(DefaultValue);
            FTypes.back() = Merged(Top(), type);
            F.FOperations[jump].Arg = std::int32_t(F.FOperations.size());
            FLabel = F.FOperations.size();
            break;
        }
        default:
            Unsupported();
        }
    }

    // A float comparison that jumps, of a host double and a host double or
    // constant pushed just before it: one operation reading them in place.
    // Its index is then that of the first.
    void FuseCompareJump(std::size_t &Index)
    {
        const std::size_t n = F.FOperations.size();
        if (n < 3 || F.FOperations[n - 1].Code != fcCompareJumpFloat || F.FOperations[n - 3].Code != fcDouble)
            return;
        const std::uint8_t right = F.FOperations[n - 2].Code;
        if (right != fcDouble && right != fcNumber)
            return;
        // The comparison's own steps already sit on it (Fusible moved them).
        if (!Foldable(3))
            return;
        const TFastOperation compare = F.FOperations[n - 1];
        F.FOperations.pop_back();
        TFastOperation &first = F.FOperations[n - 3];
        first.Steps = std::uint8_t(first.Steps + compare.Steps);
        first.Code = right == fcDouble ? fcCompareJumpDoubles : fcCompareJumpDoubleNumber;
        first.Type = compare.Type;
        first.Flag = compare.Flag;
        Fold(2);
        Index = n - 3;
    }

    // ExecuteParameters of a reference list: each entry walked idle.
    void IdleWalk(const TArgument &Argument, std::int64_t Level)
    {
        const std::uint8_t *position = Argument.Item + ItemHeaderSize;
        const std::uint8_t *const itemEnd = Argument.Item + Argument.Header.Size;
        IdleEntry(position, itemEnd, Level);
        if (position != itemEnd)
            Unsupported();
    }

    void IdleEntry(const std::uint8_t *&Position, const std::uint8_t *ItemEnd, std::int64_t Level)
    {
        if (ItemEnd - Position < CodeSize)
            Unsupported();
        switch (EntryCode(Position)) {
        case icNumber:
            if (ItemEnd - Position < NumberEntrySize)
                Unsupported();
            Position += NumberEntrySize;
            break;
        case icFunction:
            IdleFunction(Position, ItemEnd, Level);
            break;
        case icScript:
            Position += CodeSize + NestedRoom(Position, ItemEnd);
            break;
        default:
            Unsupported();
        }
    }

    // ExecuteFunction with Idle: the nesting it reaches, nothing computed.
    void IdleFunction(const std::uint8_t *&Position, const std::uint8_t *ItemEnd, std::int64_t Level)
    {
        const PFunction f = FunctionOf(Position, ItemEnd);
        Depth(Level);
        Position += FunctionEntrySize;
        if (PlainVariable(*f))
            return;
        const TFunctionParameter &parameter = f->Method.Parameter;
        if (parameter.Count > 0) {
            if (ItemEnd - Position < CodeSize + ScriptHeaderSize || EntryCode(Position) != icParameter)
                Unsupported();
            const std::int64_t room = NestedRoom(Position, ItemEnd);
            const std::uint8_t *const list = EntryScript(Position);
            const TScriptHeader header = ScriptAt(list, room);
            const std::uint8_t *const end = list + header.ScriptSize;
            for (const std::uint8_t *item = list + header.HeaderSize; item < end;) {
                const TItemHeader itemHeader = ItemAt(item, end);
                const std::uint8_t *position = item + ItemHeaderSize;
                const std::uint8_t *const itemEnd = item + itemHeader.Size;
                while (position < itemEnd)
                    IdleEntry(position, itemEnd, Level + 1);
                item = itemEnd;
            }
            Position += CodeSize + room;
        } else if (parameter.RParameter)
            IdleEntry(Position, ItemEnd, Level + 1);
    }

    TParser &P;
    TFastScript &F;
    std::vector<TValueType> FTypes; // the static type of each stack slot
    std::int64_t FPending = 0, FSteps = 0, FMaxDepth = 0;
    TValueType FTruthType = vtInteger;
    std::int32_t FTruth = 0; // constants: false, then true
    std::size_t FLabel = std::size_t(-1); // the last place a jump lands
};

void TParser::BuildFastScript(const TScript &Script, TFastScript &Fast)
{
    Fast.FParser = this;
    Fast.FGeneration = FGeneration;
    Fast.FBytes = Script.data();
    Fast.FSize = Script.size();
    Fast.FOperations.clear();
    Fast.FConstants.clear();
    Fast.FCalls.clear();
    Fast.FInlineCount = 0;
    Fast.FState = TFastScript::fsUnsupported;
    try {
        TFastBuilder(*this, Fast).Build(Script);
        Fast.FState = TFastScript::fsReady;
    } catch (const TUnsupported &) {
    } catch (const std::exception &) {
    }
    if (Fast.FState != TFastScript::fsReady) {
        Fast.FOperations.clear();
        Fast.FConstants.clear();
        Fast.FCalls.clear();
    } else if (Fast.FOperations.size() <= TFastScript::InlineCount) {
        std::copy(Fast.FOperations.begin(), Fast.FOperations.end(), Fast.FInline);
        Fast.FInlineCount = std::uint8_t(Fast.FOperations.size());
        std::vector<TFastOperation>().swap(Fast.FOperations);
    }
}

MATHPARSER_INLINE bool TParser::TryFastScript(TScript &Script, TFastScript &Fast, Extended &Result)
{
    if (Fast.FParser != this || Fast.FGeneration != FGeneration || Fast.FBytes != Script.data() ||
        Fast.FSize != Script.size())
        BuildFastScript(Script, Fast);
    if (Fast.FState != TFastScript::fsReady)
        return false;
    const std::int64_t spent = FDepth == 0 ? 0 : FSteps;
    // A run that could reach a limit goes the general way, which raises where it is reached.
    if (Fast.FMaxDepth > FDepthLimit - FDepth || Fast.FMaxSteps > FStepLimit - spent)
        return false;
    FlushNotifications();
    std::int64_t steps = 0;
    Result = RunFastScript(Fast, steps);
    if (steps < 0)
        return false;
    FSteps = spent + steps;
    StoreSlot(Script.data(), Fast.FResultType, Result);
    return true;
}

TValue TParser::Execute(TScript &Script, TFastScript &Fast)
{
    Extended x;
    if (TryFastScript(Script, Fast, x))
        return SlotToValue(Fast.FResultType, x);
    return Execute(Script);
}

double TParser::ExecuteAsDouble(TScript &Script, TFastScript &Fast, bool *NonFinite)
{
    Extended x;
    if (TryFastScript(Script, Fast, x)) {
        if (NonFinite)
            *NonFinite = SlotNonFinite(Fast.FResultType, x);
        return SlotToDouble(Fast.FResultType, x);
    }
    const TValue value = Execute(Script);
    if (NonFinite)
        *NonFinite = IsNonFiniteFloat(value);
    return ValueToDouble(value);
}

Extended TParser::RunFastScript(const TFastScript &Fast, std::int64_t &Steps)
{
    // The top slot lives in a local (the compiler keeps it in a register
    // across the one shared dispatch; separate dispatches would spill it on
    // every operation); the slots under it are in the array. Its first slot
    // takes the local's initial value, so a pop down to no slots reads that.
    Extended stack[StackSize + 1];
    Extended *top = stack; // one past the highest slot under the top
    Extended acc = 0;
    const Extended *const constants = Fast.FConstants.data();
    const TFastOperation *const operations = Fast.Operations();
    const TFastOperation *op = operations;
    const Extended epsilon = FNumberSettings.Epsilon;
    std::int64_t steps = 0;
    const auto push = [&](Extended X) {
        *top++ = acc;
        acc = X;
    };
    // A binary operation of the two top slots: the result replaces the lower
    // one, and the upper one goes when Drop (else it stays on top).
    const auto binary = [&](Extended R, std::uint8_t Drop) {
        if (Drop) {
            --top;
            acc = R;
        } else
            top[-1] = R;
    };
#define NEXT                                                                                                           \
    {                                                                                                                  \
        ++op;                                                                                                          \
        continue;                                                                                                      \
    }
#define JUMP(Target)                                                                                                   \
    {                                                                                                                  \
        op = operations + (Target);                                                                                    \
        continue;                                                                                                      \
    }
    for (;;) {
        steps += op->Steps;
        switch (op->Code) {
        case fcConstant: push(constants[op->Arg]); NEXT;
        case fcNumber: push(op->Number); NEXT;
        case fcDouble: push(HostDouble(*op)); NEXT;
        case fcLive: push(ReadSlot(TValueType(op->Type), op->Address)); NEXT;
        case fcValue: {
            const auto *value = static_cast<const TValue *>(op->Address);
            if (value->ValueType != op->Type) {
                Steps = -1;
                return 0;
            }
            push(ReadExtended(*value));
            NEXT;
        }
        case fcDrop: acc = *--top; NEXT;
        case fcAddFloat: binary(top[-1] + acc, op->Flag); NEXT;
        case fcSubtractFloat: binary(top[-1] - acc, op->Flag); NEXT;
        case fcMultiplyFloat: binary(top[-1] * acc, op->Flag); NEXT;
        case fcDivideFloat: binary(top[-1] / acc, op->Flag); NEXT;
        case fcAddZero: acc = 0.0L + acc; NEXT;
        case fcDoubleAddZero: push(0.0L + HostDouble(*op)); NEXT;
        case fcAddNumber: acc = acc + Extended(op->Number); NEXT;
        case fcSubtractNumber: acc = acc - Extended(op->Number); NEXT;
        case fcMultiplyNumber: acc = acc * Extended(op->Number); NEXT;
        case fcDivideNumber: acc = acc / Extended(op->Number); NEXT;
        case fcAddDouble: acc = acc + HostDouble(*op); NEXT;
        case fcSubtractDouble: acc = acc - HostDouble(*op); NEXT;
        case fcMultiplyDouble: acc = acc * HostDouble(*op); NEXT;
        case fcDivideDouble: acc = acc / HostDouble(*op); NEXT;
        case fcAddInteger: binary(Extended(WrapAdd(SlotInteger(top[-1]), SlotInteger(acc))), op->Flag); NEXT;
        case fcSubtractInteger: binary(Extended(WrapSub(SlotInteger(top[-1]), SlotInteger(acc))), op->Flag); NEXT;
        case fcMultiplyInteger: binary(Extended(WrapMul(SlotInteger(top[-1]), SlotInteger(acc))), op->Flag); NEXT;
        case fcNegateInteger: acc = Extended(WrapSub(0, SlotInteger(acc))); NEXT;
        case fcNegateDouble: acc = static_cast<double>(-acc); NEXT;
        case fcNegateExtended: acc = -acc; NEXT;
        case fcToSingle: acc = static_cast<float>(acc); NEXT;
        case fcToDouble: acc = static_cast<double>(acc); NEXT;
        case fcToInteger:
            acc = Extended(Narrowed(TValueType(op->Type), op->Flag ? SlotInteger(acc) : RoundToInt64(acc)));
            NEXT;
        case fcCompareFloat: {
            const Extended a = *--top;
            acc = constants[op->Arg + (CompareFloat(op->Flag, a, acc, epsilon) ? 1 : 0)];
            NEXT;
        }
        case fcCompareInteger: {
            const Extended a = *--top;
            acc = constants[op->Arg + (CompareExact(op->Flag, a, acc) ? 1 : 0)];
            NEXT;
        }
        case fcJumpIfFalse: {
            const Extended condition = acc;
            acc = *--top;
            if (!SlotTruth(condition, op->Flag != 0))
                JUMP(op->Arg);
            NEXT;
        }
        case fcCompareJumpFloat: {
            const bool holds = CompareFloat(op->Flag, top[-1], acc, epsilon);
            acc = top[-2];
            top -= 2;
            if ((op->Type & (holds ? 1 : 2)) == 0)
                JUMP(op->Arg);
            NEXT;
        }
        case fcCompareJumpInteger: {
            const bool holds = CompareExact(op->Flag, top[-1], acc);
            acc = top[-2];
            top -= 2;
            if ((op->Type & (holds ? 1 : 2)) == 0)
                JUMP(op->Arg);
            NEXT;
        }
        case fcJump: JUMP(op->Arg);
        case fcSelect: {
            const Extended condition = top[-2], holds = top[-1];
            top -= 2;
            if (SlotTruth(condition, op->Flag != 0))
                acc = holds;
            NEXT;
        }
        case fcSum: {
            Extended sum = 0;
            for (const Extended *p = top - (op->Arg - 1); p < top; ++p)
                sum += static_cast<double>(*p);
            sum += static_cast<double>(acc);
            top -= op->Arg - 1;
            acc = static_cast<double>(sum);
            NEXT;
        }
        case fcMax: {
            const Extended a = *--top;
            acc = static_cast<double>(a > acc ? a : acc);
            NEXT;
        }
        case fcMin: {
            const Extended a = *--top;
            acc = static_cast<double>(acc > a ? a : acc);
            NEXT;
        }
        case fcSumDoubles: {
            Extended sum = 0;
            for (std::int32_t i = 0; i < op->Arg; ++i)
                sum += HostDouble(op[i]);
            push(static_cast<double>(sum));
            op += op->Arg;
            continue;
        }
        case fcMaxDoubles:
        case fcMinDoubles: {
            const Extended a = HostDouble(op[0]), b = HostDouble(op[1]);
            push(static_cast<double>(op->Code == fcMaxDoubles ? (a > b ? a : b) : (b > a ? a : b)));
            op += 2;
            continue;
        }
        case fcCompareJumpDoubles:
        case fcCompareJumpDoubleNumber: {
            const Extended a = HostDouble(op[0]);
            const Extended b = op->Code == fcCompareJumpDoubles ? HostDouble(op[1]) : op[1].Number;
            if ((op->Type & (CompareFloat(op->Flag, a, b, epsilon) ? 1 : 2)) == 0)
                JUMP(op->Arg);
            op += 2;
            continue;
        }
        case fcAddDoubleTimesNumber: acc = acc + HostDouble(op[0]) * Extended(op[1].Number); op += 2; continue;
        case fcSubtractDoubleTimesNumber: acc = acc - HostDouble(op[0]) * Extended(op[1].Number); op += 2; continue;
        case fcAddDoubleTimesDouble: acc = acc + HostDouble(op[0]) * HostDouble(op[1]); op += 2; continue;
        case fcSubtractDoubleTimesDouble: acc = acc - HostDouble(op[0]) * HostDouble(op[1]); op += 2; continue;
        case fcDoubleAddNumber: push(HostDouble(op[0]) + Extended(op[1].Number)); op += 2; continue;
        case fcDoubleSubtractNumber: push(HostDouble(op[0]) - Extended(op[1].Number)); op += 2; continue;
        case fcDoubleMultiplyNumber: push(HostDouble(op[0]) * Extended(op[1].Number)); op += 2; continue;
        case fcDoubleDivideNumber: push(HostDouble(op[0]) / Extended(op[1].Number)); op += 2; continue;
        case fcDoubleAddDouble: push(HostDouble(op[0]) + HostDouble(op[1])); op += 2; continue;
        case fcDoubleSubtractDouble: push(HostDouble(op[0]) - HostDouble(op[1])); op += 2; continue;
        case fcDoubleMultiplyDouble: push(HostDouble(op[0]) * HostDouble(op[1])); op += 2; continue;
        case fcDoubleDivideDouble: push(HostDouble(op[0]) / HostDouble(op[1])); op += 2; continue;
        case fcAddZeroJump: acc = 0.0L + acc; JUMP(op->Arg);
        case fcAddZeroEnd:
            Steps = steps;
            return 0.0L + acc;
        case fcAbsDouble: acc = std::fabs(static_cast<double>(acc)); NEXT;
        case fcAbsExtended: acc = std::fabs(acc); NEXT;
        case fcSkipIf: {
            const bool truth = SlotTruth(acc, (op->Flag & 2) != 0);
            if ((op->Flag & 1) ? !truth : truth)
                JUMP(op->Arg);
            NEXT;
        }
        case fcCallPrefix:
        case fcCallInfix:
        case fcCallList:
        case fcCallNone: {
            const TFastCall &call = Fast.FCalls[size_t(op->Arg)];
            const auto count = std::ptrdiff_t(call.Arguments.size());
            Extended arguments[StackSize];
            for (std::ptrdiff_t i = 0; i + 1 < count; ++i)
                arguments[i] = top[i - (count - 1)];
            if (count > 0)
                arguments[count - 1] = acc;
            Extended result = 0;
            if (!CallOnSlots(call, arguments, result, ParameterArrayAt(FDepth + 1))) {
                Steps = -1;
                return 0;
            }
            if (count > 0) {
                top -= count - 1;
                acc = result;
            } else
                push(result);
            NEXT;
        }
        case fcEnd:
            Steps = steps;
            return acc;
        default: Steps = -1; return 0;
        }
    }
#undef NEXT
#undef JUMP
}

} // namespace MathParser
