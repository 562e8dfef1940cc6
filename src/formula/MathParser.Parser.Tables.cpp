// The names TParser and TMathParser register: operators, comparisons, truth
// values, the numeric type names and the mathematical functions. Each name is
// bound to a virtual method of the parser's method object.
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.Connector.h"
#include "formula/MathParser.FlagCache.h"
#include "formula/MathParser.ItemCache.h"
#include "formula/MathParser.MethodBinders.h"
#include "formula/MathParser.Parser.Cache.h"
#include "formula/MathParser.ParseManager.h"
#include "formula/MathParser.TextUtils.h"

#include <cmath>
#include <iterator>

namespace MathParser {

namespace {


// Binders from a method object's member to the registry's method forms.
template <class TObj>
TFunctionMethod Infix(TObj *Obj, typename TInfixBinder<TObj>::TMember Method)
{
    return MakeFunctionMethod(TDoubleParameterMethod(TInfixBinder<TObj>{Obj, Method}));
}

template <class TObj>
TFunctionMethod Prefix(TObj *Obj, typename TPrefixBinder<TObj>::TMember Method)
{
    return MakeFunctionMethod(TSingleParameterMethod(TPrefixBinder<TObj>{Obj, Method}), false, true, pkValue);
}

template <class TObj>
TFunctionMethod List(TObj *Obj, typename TListBinder<TObj>::TMember Method, std::int64_t Count,
                     TParameterKind Kind = pkValue)
{
    return MakeFunctionMethod(TParameterArrayMethod(TListBinder<TObj>{Obj, Method}), Count, Kind);
}

template <class TObj>
TFunctionMethod None(TObj *Obj, typename TNoneBinder<TObj>::TMember Method)
{
    return MakeFunctionMethod(TParameterlessMethod(TNoneBinder<TObj>{Obj, Method}));
}

} // namespace

TParser::TParser(TComponent *AOwner) : TCustomParser(AOwner)
{
    CreateParts();
    {
        TUpdateScope update(*this);
        RegisterOperators();
        RegisterTypes();
        InstallCacheVariables();
    }
    FExceptionTypes = 1U << etZeroDivide;
    FCached = true;
}

TParser::~TParser()
{
    BeginDestroy();
    FScript.clear();
    DestroyParts();
}

void TParser::RegisterOperators()
{
    TMethod *m = FMethod.get();
    const auto add = [this](const char *Name, std::int64_t &Cell, const TFunctionMethod &Method,
                            TFunctionPriority Priority = fpNormal, TPriorityCoverage Coverage = pcLocal,
                            bool Optimizable = true) {
        AddFunction(QString::fromLatin1(Name), &Cell, fkMethod, Method, Optimizable, vtUnknown, Priority, Coverage);
    };
    add("*", FMultiplyHandle, Infix(m, &TMethod::MultiplyMethod));
    add("/", FDivideHandle, Infix(m, &TMethod::DivideMethod));
    add("Succ", FSuccHandle, Prefix(m, &TMethod::SuccMethod));
    add("Pred", FPredHandle, Prefix(m, &TMethod::PredMethod));
    add("not", FNotHandle[0], Prefix(m, &TMethod::NotMethod));
    add("!", FNotHandle[1], Prefix(m, &TMethod::NotMethod));
    add("and", FAndHandle[0], Infix(m, &TMethod::AndMethod));
    add("&&", FAndHandle[1], Infix(m, &TMethod::AndMethod));
    add("or", FOrHandle[0], Infix(m, &TMethod::OrMethod), fpLower);
    add("||", FOrHandle[1], Infix(m, &TMethod::OrMethod));
    add("xor", FXorHandle[0], Infix(m, &TMethod::XorMethod));
    add("^", FXorHandle[1], Infix(m, &TMethod::XorMethod));
    add("shl", FShlHandle[0], Infix(m, &TMethod::ShlMethod));
    add("<<", FShlHandle[1], Infix(m, &TMethod::ShlMethod));
    add("shr", FShrHandle[0], Infix(m, &TMethod::ShrMethod));
    add(">>", FShrHandle[1], Infix(m, &TMethod::ShrMethod));
    add("~", FBitwiseNotHandle, Prefix(m, &TMethod::NotMethod));
    add("&", FBitwiseAndHandle, Infix(m, &TMethod::AndMethod));
    add("|", FBitwiseOrHandle, Infix(m, &TMethod::OrMethod));
    FBitwiseXorHandle = -1; // "^" is the second name of "xor"
    add("TryExcept", FTryExceptHandle, List(m, &TMethod::TryExceptMethod, 2, pkReference));
    add("TryFinally", FTryFinallyHandle, List(m, &TMethod::TryFinallyMethod, 2, pkReference));
    add("SameValue", FSameValueHandle, List(m, &TMethod::SameValueMethod, 3));
    add("IsZero", FIsZeroHandle, List(m, &TMethod::IsZeroMethod, 2));
    add("If", FIfHandle, List(m, &TMethod::IfMethod, 3, pkReference));
    add("IfThen", FIfThenHandle, List(m, &TMethod::IfThenMethod, 3));
    add("EnsureRange", FEnsureRangeHandle, List(m, &TMethod::EnsureRangeMethod, 3));
    add("StrToInt", FStrToIntHandle, List(m, &TMethod::StrToIntMethod, 1));
    add("StrToIntDef", FStrToIntDefHandle, List(m, &TMethod::StrToIntDefMethod, 2));
    add("StrToFloat", FStrToFloatHandle, List(m, &TMethod::StrToFloatMethod, 1));
    add("StrToFloatDef", FStrToFloatDefHandle, List(m, &TMethod::StrToFloatDefMethod, 2));
    add("Parse", FParseHandle, List(m, &TMethod::ParseMethod, 2), fpNormal, pcLocal, false);
    add("False", FFalseHandle, None(m, &TMethod::FalseMethod));
    add("True", FTrueHandle, None(m, &TMethod::TrueMethod));
    add("=", FEqualHandle, Infix(m, &TMethod::EqualMethod), fpLower, pcTotal);
    add("<>", FNotEqualHandle, Infix(m, &TMethod::NotEqualMethod), fpLower, pcTotal);
    add(">", FAboveHandle, Infix(m, &TMethod::AboveMethod), fpLower, pcTotal);
    add("<", FBelowHandle, Infix(m, &TMethod::BelowMethod), fpLower, pcTotal);
    add(">=", FAboveOrEqualHandle, Infix(m, &TMethod::AboveOrEqualMethod), fpLower, pcTotal);
    add("<=", FBelowOrEqualHandle, Infix(m, &TMethod::BelowOrEqualMethod), fpLower, pcTotal);
    add("GetEpsilon", FGetEpsilonHandle, None(m, &TMethod::GetEpsilonMethod), fpNormal, pcLocal, false);
    add("SetEpsilon", FSetEpsilonHandle, List(m, &TMethod::SetEpsilonMethod, 1), fpNormal, pcLocal, false);
    add("SetDecimalSeparator", FSetDecimalSeparatorHandle, List(m, &TMethod::SetDecimalSeparatorMethod, 1), fpNormal,
        pcLocal, false);
}

void TParser::RegisterTypes()
{
    AddType(QStringLiteral("Shortint"), &FShortintHandle, vtShortint);
    AddType(QStringLiteral("Byte"), &FByteHandle, vtByte);
    AddType(QStringLiteral("Smallint"), &FSmallintHandle, vtSmallint);
    AddType(QStringLiteral("Word"), &FWordHandle, vtWord);
    AddType(QStringLiteral("Integer"), &FIntegerHandle, vtInteger);
    AddType(QStringLiteral("Cardinal"), &FCardinalHandle, vtCardinal);
    AddType(QStringLiteral("Int64"), &FInt64Handle, vtInt64);
    AddType(QStringLiteral("Single"), &FSingleHandle, vtSingle);
    AddType(QStringLiteral("Double"), &FDoubleHandle, vtDouble);
    AddType(QStringLiteral("Extended"), &FExtendedHandle, vtExtended);
}

TMathParser::TMathParser(TComponent *AOwner) : TParser(AOwner)
{
    FMathMethod = std::make_unique<TMathMethod>(this);
    TUpdateScope update(*this);
    RegisterFunctions();
    RegisterConstants();
}

TMathParser::~TMathParser()
{
    BeginDestroy();
}

namespace {

const char *const MathNames[] = {
#define MATHPARSER_INFIX(Text, Name, Priority) Text,
#define MATHPARSER_PREFIX(Text, Name, Optimizable) Text,
#define MATHPARSER_LIST(Text, Name, Count, Optimizable) Text,
#define MATHPARSER_NONE(Text, Name) Text,
#include "MathParser.ParseMethod.Math.inc"
#undef MATHPARSER_INFIX
#undef MATHPARSER_PREFIX
#undef MATHPARSER_LIST
#undef MATHPARSER_NONE
};

} // namespace

std::int64_t TMathParser::MathHandle(const QString &Name) const
{
    for (size_t i = 0; i < FMathHandles.size(); ++i)
        if (SameTextAscii(QString::fromLatin1(MathNames[i]), Name))
            return FMathHandles[i];
    return -1;
}

void TMathParser::RegisterFunctions()
{
    TMathMethod *m = FMathMethod.get();
    // The cells must not move once registered.
    FMathHandles.assign(std::size(MathNames), 0);
    size_t index = 0;
    const auto add = [&](const char *Name, const TFunctionMethod &Method, bool Optimizable,
                         TFunctionPriority Priority = fpNormal) {
        AddFunction(QString::fromLatin1(Name), &FMathHandles[index++], fkMethod, Method, Optimizable, vtUnknown, Priority,
                    pcLocal);
    };
#define MATHPARSER_INFIX(Text, Name, Priority) add(Text, Infix(m, &TMathMethod::Name##Method), true, Priority);
#define MATHPARSER_PREFIX(Text, Name, Optimizable) add(Text, Prefix(m, &TMathMethod::Name##Method), Optimizable);
#define MATHPARSER_LIST(Text, Name, Count, Optimizable) add(Text, List(m, &TMathMethod::Name##Method, Count), Optimizable);
#define MATHPARSER_NONE(Text, Name) add(Text, None(m, &TMathMethod::Name##Method), false);
#include "MathParser.ParseMethod.Math.inc"
#undef MATHPARSER_INFIX
#undef MATHPARSER_PREFIX
#undef MATHPARSER_LIST
#undef MATHPARSER_NONE
}

void TMathParser::RegisterConstants()
{
    // A constant's function returns the constant's own type.
    const auto add = [this](const char *Name, const TValue &Value) {
        const QString name = QString::fromLatin1(Name);
        if (AddConstant(name, Value))
            if (PFunction f = FindFunction(name))
                f->ReturnType = Value.ValueType;
    };
    add("Pi", ExtendedToValue(3.14159265358979323846264338327950288L));
    add("Kilobyte", CardinalToValue(1024));
    add("Megabyte", CardinalToValue(1048576));
    add("Gigabyte", CardinalToValue(1073741824));
    add("Terabyte", Int64ToValue(1099511627776LL));
    add("Petabyte", Int64ToValue(1125899906842624LL));
    add("MinShortint", ShortintToValue(-128));
    add("MaxShortint", ShortintToValue(127));
    add("MinByte", ByteToValue(0));
    add("MaxByte", ByteToValue(255));
    add("MinSmallint", SmallintToValue(-32768));
    add("MaxSmallint", SmallintToValue(32767));
    add("MinWord", ByteToValue(0));
    add("MaxWord", WordToValue(65535));
    add("MinCardinal", ByteToValue(0));
    add("MaxCardinal", CardinalToValue(4294967295U));
    add("MinSingle", ExtendedToValue(std::ldexp(1.0L, -126)));
    add("MaxSingle", ExtendedToValue((2.0L - std::ldexp(1.0L, -23)) * std::ldexp(1.0L, 127)));
    add("MinDouble", ExtendedToValue(std::ldexp(1.0L, -1022)));
    add("MaxDouble", ExtendedToValue((2.0L - std::ldexp(1.0L, -52)) * std::ldexp(1.0L, 1023)));
    add("Tiny", ExtendedToValue(1E-16L));
    add("Huge", ExtendedToValue(1E16L));
}

} // namespace MathParser
