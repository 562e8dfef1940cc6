#include "formula/MathParser.ParseMethod.h"
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.ValueUtils.h"

#include "formula/MathParser.TestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>

using namespace MathParser;

namespace {

TValue Eval(TParser &Parser, const char *Text) { return Parser.AsValue(QString::fromLatin1(Text)); }


} // namespace

TEST(ParseMethod, ResultTypesOfOperatorsAndFunctions)
{
    TMathParser parser;
    TMethod &m = parser.Method();
    TMathMethod &math = parser.MathMethod();
    TValue integer;
    IntegerToValue(integer, -1);
    const struct
    {
        TValue Result;
        TValueType Type;
        Extended Value;
    } cases[] = {
        {m.SuccMethod(nullptr, nullptr, ByteToValue(255)), vtSmallint, 256},
        {m.PredMethod(nullptr, nullptr, ShortintToValue(-128)), vtSmallint, -129},
        {m.SuccMethod(nullptr, nullptr, CardinalToValue(4294967295U)), vtInt64, 0},
        {m.SuccMethod(nullptr, nullptr, DoubleToValue(3.5)), vtInt64, 5},
        {m.AndMethod(nullptr, nullptr, integer, integer), vtInt64, -1},
        {m.AndMethod(nullptr, nullptr, ByteToValue(1), ByteToValue(2)), vtInteger, 0},
        {m.OrMethod(nullptr, nullptr, ByteToValue(200), ShortintToValue(-1)), vtInteger, -1},
        {m.XorMethod(nullptr, nullptr, DoubleToValue(2.5), ByteToValue(0)), vtDouble, 2},
        {m.XorMethod(nullptr, nullptr, CardinalToValue(5), ByteToValue(1)), vtInt64, 4},
        {m.ShlMethod(nullptr, nullptr, ByteToValue(1), ByteToValue(33)), vtInteger, 2},
        {m.ShlMethod(nullptr, nullptr, Int64ToValue(1), ByteToValue(33)), vtInt64, 8589934592.0L},
        {m.ShrMethod(nullptr, nullptr, ShortintToValue(-1), ByteToValue(28)), vtInteger, 15},
        {m.NotMethod(nullptr, nullptr, ByteToValue(1)), vtSmallint, 254},
        {m.NotMethod(nullptr, nullptr, ByteToValue(255)), vtSmallint, 0},
        {m.EqualMethod(nullptr, nullptr, ByteToValue(255), ShortintToValue(-1)), vtInteger, 0},
        {m.AboveMethod(nullptr, nullptr, CardinalToValue(4294967295U), integer), vtInteger, -1},
        {m.EqualMethod(nullptr, nullptr, TValue(), ByteToValue(1)), vtInteger, 0},
        {math.AbsMethod(nullptr, nullptr, ShortintToValue(-128)), vtSmallint, 128},
        {math.SqrMethod(nullptr, nullptr, WordToValue(65535)), vtDouble, -131071},
        {math.SqrtMethod(nullptr, nullptr, DoubleToValue(2.25)), vtDouble, std::sqrt(2.0L)},
        {math.DivMethod(nullptr, nullptr, DoubleToValue(7.9), ByteToValue(2)), vtInteger, 4},
        {math.CeilMethod(nullptr, nullptr, DoubleToValue(1.2)), vtDouble, 2},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(int(cases[i].Result.ValueType), int(cases[i].Type)) << "case " << i;
        EXPECT_NEAR(double(ValueToExtended(cases[i].Result)), double(cases[i].Value), 1e-12) << "case " << i;
    }
    const struct
    {
        const char *Text;
        Extended Value;
    } texts[] = {
        {"1 ^ 3", 2},    {"-7 mod 2", -1},   {"Factorial(20)", 2432902008176640000.0L}, {"Factorial(-5)", 1},
        {"Random 1", 0}, {"RandomRange(5, 5)", 5}, {"MinWord + MaxByte", 255}, {"Terabyte", 1099511627776.0L},
    };
    for (const auto &t : texts)
        EXPECT_EQ(ValueToExtended(Eval(parser, t.Text)), t.Value) << t.Text;
    for (const char *text : {"ArcSin 2", "Tan (Pi / 2)", "7 div 0", "Cotan 0"})
        EXPECT_TRUE(std::isnan(ValueToExtended(Eval(parser, text)))) << text;
    for (int i = 0; i < 20; ++i) {
        const std::int64_t r = ValueToInt64(Eval(parser, "RandomRange(5, 1)"));
        EXPECT_TRUE(r >= 1 && r <= 4) << r;
    }
    EXPECT_EQ(parser.GetFunction(parser.MathHandle(QStringLiteral("SrcSech")))->Name, QStringLiteral("SrcSech"));
    EXPECT_EQ(parser.FindFunction(QStringLiteral("ArcSech")), nullptr);
    EXPECT_EQ(parser.FindFunction(QStringLiteral("MinCardinal"))->ReturnType, vtByte);
    TParser bare;
    EXPECT_EQ(bare.FindFunction(QStringLiteral("Sin")), nullptr);
    EXPECT_NE(bare.FindFunction(QStringLiteral("If")), nullptr);
}

// Floats that have no Int64 (NaN, infinities, beyond 2^63) round to the
// smallest Int64, and every 64-bit step wraps: each input has one defined
// result (run under UndefinedBehaviorSanitizer, any other way is a report).
TEST(ParseMethod, IntegerStepsAreDefinedForEveryInput)
{
    TMathParser parser;
    TMethod &m = parser.Method();
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min(), Max = std::numeric_limits<std::int64_t>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct
    {
        TValue Value;
        std::int64_t Succ, Pred;
    } steps[] = {
        {DoubleToValue(1e30), Min + 1, Max},
        {DoubleToValue(-1e30), Min + 1, Max},
        {DoubleToValue(nan), Min + 1, Max},
        {DoubleToValue(inf), Min + 1, Max},
        {DoubleToValue(-inf), Min + 1, Max},
        {ExtendedToValue(9223372036854775807.5L), Min + 1, Max},
        {ExtendedToValue(-9223372036854775808.0L), Min + 1, Max},
        {Int64ToValue(Max), Min, Max - 1},
        {Int64ToValue(Min), Min + 1, Max},
        {SingleToValue(2.5f), 3, 1},
    };
    for (const auto &step : steps) {
        const TValue succ = m.SuccMethod(nullptr, nullptr, step.Value), pred = m.PredMethod(nullptr, nullptr, step.Value);
        EXPECT_EQ(succ.ValueType, vtInt64);
        EXPECT_EQ(succ.Signed64, step.Succ) << S(ValueToText(step.Value));
        EXPECT_EQ(pred.Signed64, step.Pred) << S(ValueToText(step.Value));
    }
    // The same through formulas, and the other integer operations on the
    // inputs that have no integer: a defined value or a refusal, never UB.
    EXPECT_EQ(ValueToInt64(Eval(parser, "Pred 1e30")), Max);
    EXPECT_EQ(ValueToInt64(Eval(parser, "Pred (0/0)")), Max);
    EXPECT_EQ(ValueToInt64(Eval(parser, "Succ Succ 9223372036854775806")), Min);
    for (const char *operand : {"1e30", "(0/0)", "(-1/0)", "-1e300", "9223372036854775807", "(-9223372036854775807 - 1)"})
        for (const char *shape : {"Succ %1", "Pred %1", "not %1", "Sqr %1", "Sqrt %1", "Round %1", "%1 div 3",
                                  "%1 mod -1", "%1 shl 70", "%1 shr %1", "%1 and %1", "%1 xor 1", "Factorial(%1)",
                                  "IntPower(%1, 3)", "Abs %1", "-%1", "%1 * %1", "%1 - 1", "Int64 %1 + 1",
                                  "Cardinal %1 * 3", "SumInt(%1, %1)", "MaxIntValue(%1, 1)", "Random %1"}) {
            const QString text = QString::fromLatin1(shape).replace(QStringLiteral("%1"), QString::fromLatin1(operand));
            try {
                parser.AsValue(text);
            } catch (const Exception &) {
            }
        }
}

TEST(ParseMethod, VariablesMadeByFormulas)
{
    TMathParser parser;
    EXPECT_EQ(ValueToInt64(Eval(parser, "New(\" x \", 5)")), -1);
    EXPECT_EQ(ValueToInt64(Eval(parser, "Get(\"x\")")), 5);
    EXPECT_EQ(ValueToInt64(Eval(parser, "New(\"x\", 6)")), 0);
    EXPECT_EQ(ValueToInt64(Eval(parser, "x")), 5);
    EXPECT_EQ(ValueToInt64(Eval(parser, "New(\"b\", Byte 7)")), -1);
    EXPECT_EQ(ValueToInt64(*parser.FindFunction(QStringLiteral("b"))->Method.Variable.Variable), 7);
    EXPECT_EQ(ValueToInt64(Eval(parser, "Set(\"y\", Sin 1)")), 0);
    EXPECT_EQ(ValueToInt64(Eval(parser, "Get(\"Sin\")")), 0);
    EXPECT_EQ(ValueToInt64(Eval(parser, "Delete(\"x\")")), -1);
    EXPECT_EQ(ValueToInt64(Eval(parser, "Delete(\"x\")")), 0);
    EXPECT_EQ(ValueToInt64(Eval(parser, "Find(\"x\")")), 0);
    EXPECT_EQ(parser.Method().Container().Count(), 1); // "b" is left

    TVariableContainer container;
    EXPECT_FALSE(container.Delete(QStringLiteral("none")));
    std::int64_t index = 0;
    container.SetVariable(QStringLiteral("a"), std::make_unique<TValue>(ByteToValue(1)));
    EXPECT_TRUE(container.Find(QStringLiteral("A"), index));

    // A "For" variable of its own lives for the loop only.
    TValue n = ByteToValue(0);
    parser.AddVariable(QStringLiteral("n"), &n);
    EXPECT_EQ(ValueToInt64(Eval(parser, "Execute(For(\"k\", 1, Get(\"k\") <= 4, Execute(Set(\"n\", n + Get(\"k\")), "
                                                "Execute(Set(\"k\", Get(\"k\") + 1), 0))), n)")), 10);
    EXPECT_EQ(parser.FindFunction(QStringLiteral("k")), nullptr);
    // The loop's own variable is named directly in its arguments (the literals
    // naming it stay as they are), also in a nested loop.
    EXPECT_EQ(ValueToInt64(Eval(parser, "Execute(Set(\"n\", 0), Execute(For(\"k\", 1, k <= 4, "
                                        "Execute(Set(\"n\", n + k), Execute(Set(\"k\", k+1), 0))), n))")), 10);
    EXPECT_EQ(parser.FindFunction(QStringLiteral("k")), nullptr);
    EXPECT_EQ(ValueToInt64(Eval(parser, "Execute(Set(\"n\", 0), Execute(For(\"j\", 0, j < 3, Execute(For(\"k\", 0, k < j, "
                                        "Execute(Set(\"n\", n + 1), Execute(Set(\"k\", k + 1), 0))), "
                                        "Execute(Set(\"j\", j + 1), 0))), n))")), 3);
    // An unknown name outside the loop is still an error.
    EXPECT_THROW(Eval(parser, "For(\"k\", 0, k < 1, Set(\"k\", 1)) + k"), EParserError);
    EXPECT_EQ(ValueToInt64(Eval(parser, "TryFinally(1, Set(\"n\", 2))")), 1);
    EXPECT_EQ(ValueToInt64(n), 2);
}

TEST(ParseMethod, SettingsBelongToTheParserAndDropCachedResults)
{
    TMathParser parser;
    EXPECT_EQ(ValueToInt64(Eval(parser, "1 = 1.4")), 0);
    EXPECT_EQ(ValueToInt64(Eval(parser, "SetEpsilon(0.5)")), -1);
    EXPECT_EQ(ValueToInt64(Eval(parser, "1 = 1.4")), -1);
    EXPECT_EQ(ValueToInt64(Eval(parser, "1 < 1.4")), 0);
    EXPECT_EQ(ValueToInt64(Eval(parser, "SameValue(1, 1.4, 0.1)")), 0);
    EXPECT_EQ(ValueToInt64(Eval(parser, "IsZero(0.000000000000001)")), 0);
    EXPECT_EQ(ValueToExtended(Eval(parser, "GetEpsilon")), 0.5);
    TMathParser other;
    EXPECT_EQ(ValueToInt64(Eval(other, "1 = 1.4")), 0);

    EXPECT_EQ(ValueToInt64(Eval(parser, "SetDecimalSeparator(\"ab\")")), 0);
    EXPECT_EQ(ValueToInt64(Eval(parser, "SetDecimalSeparator(\",\")")), -1);
    EXPECT_EQ(ValueToExtended(Eval(parser, "StrToFloat(\"1,5\")")), 1.5);
    EXPECT_EQ(ValueToExtended(Eval(parser, "Parse(\"2 * 3\")")), 6);
}

TEST(ParseMethod, DatesUseTheInjectedClock)
{
    TMathParser parser;
    parser.MathMethod().SetClock([] { return QDateTime(QDate(2024, 3, 29), QTime(18, 45, 30, 250)); });
    const struct
    {
        const char *Text;
        Extended Value;
    } cases[] = {
        {"Year", 2024}, {"Month", 3}, {"Day", 29}, {"DayOfWeek", 5}, {"Hour", 18}, {"Minute", 45},
        {"Second", 30}, {"MSecond", 250}, {"Date", 45380}, {"GetMSecond(Date + Time)", 250},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ValueToExtended(Eval(parser, c.Text)), c.Value) << c.Text;
    // The clock is read on every run, never folded.
    TScript script;
    parser.StringToScript(QStringLiteral("Minute + 1"), script);
    parser.Optimize(script);
    parser.MathMethod().SetClock([] { return QDateTime(QDate(2024, 3, 29), QTime(18, 50)); });
    EXPECT_EQ(ValueToInt64(parser.Execute(script)), 51);
}
