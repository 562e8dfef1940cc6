#pragma once
// The objects whose methods compute the built-in names of the formula
// language. Each registered name is bound to one virtual method here; the
// registry keeps the binding as a closure over the method object.
#include "MathParser.ParseTypes.h"

namespace MathParser {

class TCustomParser;
class TMathParser;

enum TCountMode : std::uint8_t { cmAtLeast, cmExactly, cmAtMost };

// "Not enough parameters for function ..." / "Too much parameters for function ...".
void CheckParameterCount(PFunction AFunction, const TParameterArray &ParameterArray, std::int64_t Count, TCountMode Mode);
void CheckParameterRange(PFunction AFunction, const TParameterArray &ParameterArray, std::int64_t Min, std::int64_t Max);
void CheckParameterType(TCustomParser &Parser, PFunction AFunction, std::int64_t Index, std::int64_t TypeHandle,
                        bool MustBeString);
void CheckParameterTypes(TCustomParser &Parser, PFunction AFunction, const TParameterArray &ParameterArray,
                         bool MustBeString);

class TCustomMethod : public TObject
{
public:
    explicit TCustomMethod(TCustomParser *AParser) : FParser(AParser) {}
    TCustomParser *Parser() const { return FParser; }

protected:
    TCustomParser *FParser;
};

// The keywords, operators, comparisons and settings every parser has.
class TMethod : public TCustomMethod
{
public:
    using TCustomMethod::TCustomMethod;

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

protected:
    enum TRelation : std::uint8_t { rlEqual, rlNotEqual, rlAbove, rlBelow, rlAboveOrEqual, rlBelowOrEqual };
    TValue Compare(const TValue &LValue, const TValue &RValue, TRelation Relation) const;
};

// The mathematical functions of the full formula language.
class TMathMethod : public TCustomMethod
{
public:
    using TCustomMethod::TCustomMethod;

    virtual TValue DivMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue ModMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue DegreeMethod(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue);
    virtual TValue SqrtMethod(PFunction AFunction, PType AType, const TValue &Value);
    virtual TValue RandomMethod(PFunction AFunction, PType AType, const TValue &Value);
    virtual TValue MaxMethod(PFunction AFunction, PType AType, const TParameterArray &ParameterArray);

protected:
    TValue IntegerDivision(const TValue &LValue, const TValue &RValue, bool Remainder) const;
};

} // namespace MathParser
