#pragma once
// Small helpers the formula tests share (one definition: the suites may be
// built as one unity source).
#include "formula/MathParser.Calculator.h"
#include "formula/MathParser.Parser.h"

#include <memory>
#include <string>

inline std::string S(const QString &Text) { return Text.toStdString(); }

inline MathParser::TScript Compiled(MathParser::TParser &Parser, const QString &Text)
{
    MathParser::TScript script;
    Parser.StringToScript(Text, script);
    return script;
}

struct TExpressionCase
{
    const char *Text;
    MathParser::Extended Value;
};

// Operator priorities and grouping of the language, with their values.
inline const TExpressionCase PrecedenceCases[] = {
        {"5-2-1", 2},
        {"2 * 3 degree 2", 18},
        {"2 degree 3 degree 2", 64},
        {"Sqrt 4 * 2", 4},
        {"6 and 3 * 2", 4},
        {"1 shl 2 + 1", 5},
        {"1 = 1 = 1", 0},
        {"1 = 1 + 0", -1},
        {"1 + 2 = 3", -1},
        {"1 or 2", 1},
        {"2 + 3 * 4", 14},
        {"2 * 3 / 4", 1.5},
        {"2 * (3 + 4)", 14},
        {"- 1", -1},
        {"2 - -3", 5},
        {"Max(1, 2) + 1", 3},
        {"Max (Max(1, 5), 3)", 5},
        {"Max(2 * 3, -1)", 6},
        {"7 div 2 + 7 mod 2", 4},
        {"not 0", -1},
        {"Succ 255", 256},
        {"1 or 0 and 0", 1},
        {"1 or (0 and 0)", 1},
        {"0 && 1 or 1", 1},
        {"True = False", 0},
        {"sqrt 9", 3},
        {"2 > 1 + 3", 0},
};

// Expressions of the methods and the caches' traps with their values (the
// grouping cases of the parser come first). Rows that could trip a cache (texts differing only in numbers, signs, exponents, typed literals,
// a leading "!") follow each other on purpose.
inline const TExpressionCase MethodCases[] = {
    // texts that differ only in their numbers
    {"1 + 2", 3},
    {"3 + 4", 7},
    {"300 + 1", 301},
    {"Byte 200 + 1", 201},
    {"Byte 300 + 1", 45},
    {"(2-1)*(2+1)", 3},
    {"(5-1)*(5+1)", 24},
    {"2 - 1", 1},
    {"1e3", 1000},
    {"1e5", 100000},
    {"2.5e2", 250},
    {"Max(-0, 2)", 2},
    {"Max(-5, 2)", 2},
    {"Max(5, 2)", 5},
    {"1", 1},
    {"!1", 254},
    {"!0", -1},
    // methods
    {"If(1 > 0, 10, 20)", 10},
    {"If(0, 1 / 0, 2)", 2},
    {"If(0, 5)", 0},
    {"IfThen(1, 2, 3)", 2},
    {"IfThen(0, 2, 3)", 3},
    {"Round 2.5", 2},
    {"Round 3.5", 4},
    {"Round (-2.5)", -2},
    {"Trunc (-2.7)", -2},
    {"Int (-2.7)", -2},
    {"Frac (-2.7)", -0.7L},
    {"Ceil 1.2", 2},
    {"Floor (-1.2)", -2},
    {"RoundTo(1234.5678, -2)", 1234.57L},
    {"RoundTo(1250, 2)", 1200},
    {"Abs (-3)", 3},
    {"Sqr 2.5", 4},
    {"Factorial(5)", 120},
    {"2 Log 8", 3},
    {"RadToDeg Pi", 180},
    {"CycleToGrad 0.25", 100},
    {"Power(2, 10)", 1024},
    {"Poly(2, 1, 1)", 6},
    {"EncodeDate(2024, 1, 1)", 45292},
    {"EncodeDate(1899, 12, 30)", 0},
    {"EncodeTime(12, 0, 0, 0)", 0.5},
    {"EncodeDateTime(2024, 1, 1, 6, 0, 0, 0)", 45292.25L},
    {"GetYear(45292)", 2024},
    {"GetDayOfWeek(45292)", 2},
    {"GetHour(45292.75)", 18},
    {"Year", 2024},
    {"Day", 15},
    {"DayOfWeek", 3},
    {"Sum(1, 2, 3)", 6},
    {"Sum(0.1, 0.2)", 0.3L},
    {"Mean(1, 2, 3, 4)", 2.5},
    {"SumOfSquares(3, 4)", 25},
    {"Norm(3, 4)", 5},
    {"SumInt(1.6, 1.4)", 3},
    {"MinIntValue(3, -2, 7)", -2},
    {"MaxValue(1.5, 2.5)", 2.5},
    {"Variance(1, 2, 3)", 1},
    {"TotalVariance(1, 2, 3)", 2},
    {"Min(2, 1)", 1},
    {"Max(Sum(1, 2), If(1, 4, 0))", 4},
    {"StrToInt(\" 42\")", 42},
    {"StrToInt(\"$FF\")", 255},
    {"StrToIntDef(\"12a\", 7)", 7},
    {"StrToFloat(\"1.5\")", 1.5},
    {"StrToFloatDef(\"x\", 2.5)", 2.5},
    {"EnsureRange(15, 0, 10)", 10},
    {"SameValue(1, 1.4, 0.5)", -1},
    {"IsZero(0.00000000000000001)", -1},
    {"IsZero(0.05, 0.1)", -1},
    {"0.1 + 0.2 = 0.3", -1},
    {"TryExcept(StrToInt(\"x\"), 7)", 7},
    {"TryFinally(1, 2)", 1},
    {"Script(1, 2, 3)", 6},
    {"Execute(1, 2)", 2},
    {"While(0, 1)", 0},
    {"Repeat(0, 1)", 0},
    {"Execute(Set(\"n\", 0), Execute(For(\"i\", 0, i < 3, Execute(Set(\"n\", n + i), Execute(Set(\"i\", i + 1), 0))), n))", 3},
    {"Execute(Set(\"i\", 0), While(i < 4, Execute(Set(\"i\", i + 1), 0)) + i)", 4},
    {"Find(\"n\") + Find(\"Sin\")", -1},
    {"Execute(Set(\"n\", 7), Get(\"n\"))", 7},
    {"Price * Qty", 30},
    {"Total + 1", 31},
};

// A calculator as the rows expect it: two script variables, two cells and a
// formula value, and a clock on the 15th of January 2024.
inline std::unique_ptr<MathParser::TCalculator> MakeCalculator()
{
    auto calculator = std::make_unique<MathParser::TCalculator>();
    calculator->Parser().MathMethod().SetClock([] { return QDateTime(QDate(2024, 1, 15), QTime(10, 30)); });
    calculator->AddVariableList(QStringList{QStringLiteral("!i=0"), QStringLiteral("!n=0"), QStringLiteral("Price=7.5"),
                                            QStringLiteral("Qty=4"), QStringLiteral("Total=Price*Qty")});
    return calculator;
}

