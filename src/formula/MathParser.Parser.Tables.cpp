// The names TParser and TMathParser register: operators, comparisons, truth
// values, the numeric type names and the mathematical functions. Each name is
// bound to a virtual method of the parser's method object.
#include "MathParser.Parser.h"

namespace MathParser {

namespace {


// Binders from a method object's member to the registry's method forms.
template <class TObj>
TFunctionMethod Infix(TObj *Obj, TValue (TObj::*Method)(PFunction, PType, const TValue &, const TValue &))
{
    return MakeFunctionMethod(TDoubleParameterMethod(
        [Obj, Method](PFunction F, PType T, const TValue &L, const TValue &R) { return (Obj->*Method)(F, T, L, R); }));
}

template <class TObj>
TFunctionMethod Prefix(TObj *Obj, TValue (TObj::*Method)(PFunction, PType, const TValue &))
{
    return MakeFunctionMethod(TSingleParameterMethod([Obj, Method](PFunction F, PType T, const TValue &V) { return (Obj->*Method)(F, T, V); }),
                              false, true, pkValue);
}

template <class TObj>
TFunctionMethod List(TObj *Obj, TValue (TObj::*Method)(PFunction, PType, const TParameterArray &), std::int64_t Count,
                     TParameterKind Kind = pkValue)
{
    return MakeFunctionMethod(
        TParameterArrayMethod([Obj, Method](PFunction F, PType T, const TParameterArray &PA) { return (Obj->*Method)(F, T, PA); }),
        Count, Kind);
}

template <class TObj>
TFunctionMethod None(TObj *Obj, TValue (TObj::*Method)(PFunction, PType))
{
    return MakeFunctionMethod(TParameterlessMethod([Obj, Method](PFunction F, PType T) { return (Obj->*Method)(F, T); }));
}

} // namespace

TParser::TParser(TComponent *AOwner) : TCustomParser(AOwner)
{
    {
        TUpdateScope update(*this);
        RegisterOperators();
        RegisterTypes();
    }
    FExceptionTypes = 1U << etZeroDivide;
    FCached = true;
}

TParser::~TParser()
{
    BeginDestroy();
    FScript.clear();
    FCache = nullptr;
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
    // The script-control, conversion and parse functions take their places here.
    add("False", FFalseHandle, None(m, &TMethod::FalseMethod));
    add("True", FTrueHandle, None(m, &TMethod::TrueMethod));
    add("=", FEqualHandle, Infix(m, &TMethod::EqualMethod), fpLower, pcTotal);
    add("<>", FNotEqualHandle, Infix(m, &TMethod::NotEqualMethod), fpLower, pcTotal);
    add(">", FAboveHandle, Infix(m, &TMethod::AboveMethod), fpLower, pcTotal);
    add("<", FBelowHandle, Infix(m, &TMethod::BelowMethod), fpLower, pcTotal);
    add(">=", FAboveOrEqualHandle, Infix(m, &TMethod::AboveOrEqualMethod), fpLower, pcTotal);
    add("<=", FBelowOrEqualHandle, Infix(m, &TMethod::BelowOrEqualMethod), fpLower, pcTotal);
    // The epsilon and decimal separator settings take their places here.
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
}

TMathParser::~TMathParser()
{
    BeginDestroy();
}

void TMathParser::RegisterFunctions()
{
    TMathMethod *m = FMathMethod.get();
    const auto add = [this](const char *Name, std::int64_t &Cell, const TFunctionMethod &Method,
                            TFunctionPriority Priority = fpNormal, bool Optimizable = true) {
        AddFunction(QString::fromLatin1(Name), &Cell, fkMethod, Method, Optimizable, vtUnknown, Priority, pcLocal);
    };
    // The full table's order: the functions not yet here take their places between these.
    add("div", FDivHandle, Infix(m, &TMathMethod::DivMethod));
    add("mod", FModHandle, Infix(m, &TMathMethod::ModMethod));
    add("degree", FDegreeHandle, Infix(m, &TMathMethod::DegreeMethod), fpHigher);
    add("Sqrt", FSqrtHandle, Prefix(m, &TMathMethod::SqrtMethod));
    add("Random", FRandomHandle, Prefix(m, &TMathMethod::RandomMethod), fpNormal, false);
    add("Max", FMaxHandle, List(m, &TMathMethod::MaxMethod, 2));
}

} // namespace MathParser
