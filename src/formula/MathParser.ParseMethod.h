#pragma once
// The objects whose methods compute the built-in names of the formula
// language. Each registered name is bound to one virtual method here; the
// registry keeps the binding as a closure over the method object.
#include "formula/MathParser.ParseTypes.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <mutex>

namespace MathParser {

class TCustomParser;
class TMathParser;

// The run-time errors of the conversions and encodings the methods do.
MATHPARSER_DECLARE_EXCEPTION(ERangeError, Exception)

enum TCountMode : std::uint8_t { cmAtLeast, cmExactly, cmAtMost };
enum TValueRelationship : std::int8_t { vrBelow = -1, vrEqual = 0, vrAbove = 1 };

// "Not enough parameters for function ..." / "Too much parameters for function ...".
void CheckParameterCount(PFunction AFunction, const TParameterArray &ParameterArray, std::int64_t Count, TCountMode Mode);
void CheckParameterRange(PFunction AFunction, const TParameterArray &ParameterArray, std::int64_t Min, std::int64_t Max);
void CheckParameterType(TCustomParser &Parser, PFunction AFunction, std::int64_t Index, std::int64_t TypeHandle,
                        bool MustBeString);
void CheckParameterTypes(TCustomParser &Parser, PFunction AFunction, const TParameterArray &ParameterArray,
                         bool MustBeString);
// One element per parameter; From..To read (as Double / as the low 32 bits), the others 0.
std::vector<double> ParametersToDoubles(const TParameterArray &ParameterArray, std::int64_t From, std::int64_t To);
std::vector<std::int64_t> ParametersToIntegers(const TParameterArray &ParameterArray, std::int64_t From, std::int64_t To);
// 1 for N <= 0; wraps modulo 2^64 above 20!.
std::int64_t Factorial(std::int16_t N);
// A parameter's text as methods read it: up to the first zero character, at most 2048.
QString ParameterText(const TParameter &Parameter);

// Serialises the "Parse" function across threads; re-entrant on one thread.
std::recursive_mutex &ParseLock();

// Values of the variables the "New" function creates; owns every value it holds.
class TVariableContainer : public TObject
{
public:
    ~TVariableContainer() override { Clear(); }
    virtual bool Find(const QString &Name, std::int64_t &Index) const;
    // Takes ownership of Value; a value held under the name before is released.
    virtual void SetVariable(const QString &Name, std::unique_ptr<TValue> Value);
    virtual bool Delete(const QString &Name);
    virtual void Clear() { FList.clear(); }
    std::int64_t Count() const { return std::int64_t(FList.size()); }

private:
    struct TEntry
    {
        QString Name;
        std::unique_ptr<TValue> Value;
    };
    std::vector<TEntry> FList;
};

class TCustomMethod : public TObject
{
public:
    explicit TCustomMethod(TCustomParser *AParser) : FParser(AParser) {}
    TCustomParser *Parser() const { return FParser; }

    // The value (or text) of a reference parameter, computed now; its THandle
    // is the type of the argument's item.
    TParameter EvaluateReference(const TParameter &Parameter) const;

protected:
    TCustomParser *FParser;
};

// The keywords, operators, comparisons and settings every parser has.
class TMethod : public TCustomMethod
{
public:
    using TCustomMethod::TCustomMethod;

    TVariableContainer &Container() { return FContainer; }

    // Script keywords.
    virtual TValue VoidMethod(PFunction AFunction, PType AType);
    virtual TValue NewMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue DeleteMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue FindMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue GetMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue SetMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue ScriptMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue ExecuteMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue ForMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue RepeatMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue WhileMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue ExitMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue TryFinallyMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue TryExceptMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue IfMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue IfThenMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);

    // Operators.
    virtual TValue MultiplyMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue DivideMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue SuccMethod(PFunction AFunction, PType AType, const TValue &Value);
    virtual TValue PredMethod(PFunction AFunction, PType AType, const TValue &Value);
    virtual TValue NotMethod(PFunction AFunction, PType AType, const TValue &Value);
    virtual TValue AndMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue OrMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue XorMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue ShlMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue ShrMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);

    // Truth values and comparisons.
    virtual TValue TrueMethod(PFunction AFunction, PType AType);
    virtual TValue FalseMethod(PFunction AFunction, PType AType);
    virtual TValue EqualMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue NotEqualMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue AboveMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue BelowMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue AboveOrEqualMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue BelowOrEqualMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);

    // Conversions, tests and settings.
    virtual TValue SameValueMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue IsZeroMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue EnsureRangeMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue StrToIntMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue StrToIntDefMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue StrToFloatMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue StrToFloatDefMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue ParseMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue GetEpsilonMethod(PFunction AFunction, PType AType);
    virtual TValue SetEpsilonMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
    virtual TValue SetDecimalSeparatorMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);

protected:
    // The name argument of the variable keywords, checked to be a string.
    QString ReadName(PFunction AFunction, const TParameter &Parameter, bool Trim) const;
    TValue Truth(bool Value) const;
    TVariableContainer FContainer;

    enum TRelation : std::uint8_t { rlEqual, rlNotEqual, rlAbove, rlBelow, rlAboveOrEqual, rlBelowOrEqual };
    TValue Compare(const TValue &LValue, const TValue &RValue, TRelation Relation) const;
};

// The mathematical functions of the full formula language.
class TMathMethod : public TCustomMethod
{
public:
    using TCustomMethod::TCustomMethod;

#define MATHPARSER_INFIX(Text, Name, Priority) \
    virtual TValue Name##Method(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
#define MATHPARSER_PREFIX(Text, Name, Optimizable) \
    virtual TValue Name##Method(PFunction AFunction, PType AType, const TValue &Value);
#define MATHPARSER_LIST(Text, Name, Count, Optimizable) \
    virtual TValue Name##Method(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);
#define MATHPARSER_NONE(Text, Name) virtual TValue Name##Method(PFunction AFunction, PType AType);
#include "MathParser.ParseMethod.Math.inc"
#undef MATHPARSER_INFIX
#undef MATHPARSER_PREFIX
#undef MATHPARSER_LIST
#undef MATHPARSER_NONE

    // The clock of the date and time functions (local date and time); tests
    // and hosts may replace it.
    using TClock = std::function<QDateTime()>;
    void SetClock(TClock Clock) { FClock = std::move(Clock); }
    QDateTime Now() const { return FClock ? FClock() : QDateTime::currentDateTime(); }

protected:
    TValue IntegerDivision(const TValue &LValue, const TValue &RValue, bool Remainder) const;
    bool Guarded() const;
    TValue Unary(const TValue &Value, Extended (*Function)(Extended)) const;
    const TParameterArray &CheckedList(PFunction AFunction, const TParameterArray &ParameterArray, std::int64_t Count,
                                       TCountMode Mode) const;
    // A part of the date-time value given as the one parameter, as a Word.
    template <class TPart>
    TValue DatePart(PFunction AFunction, const TParameterArray &ParameterArray, TPart &&Part) const;
    TClock FClock;
};

} // namespace MathParser
