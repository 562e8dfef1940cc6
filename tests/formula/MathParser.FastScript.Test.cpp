#include "formula/MathParser.Calculator.h"
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.ValueErrors.h"
#include "formula/MathParser.ValueUtils.h"

#include "formula/MathParser.TestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace MathParser;

namespace {

// What one run gave: the value's bytes, the error, and the steps it counted.
struct TOutcome
{
    TValue Value;
    QString Error;
    std::int64_t Steps = 0;
};

template <class F>
TOutcome Outcome(TParser &Parser, F &&Run)
{
    TOutcome outcome;
    try {
        outcome.Value = Run();
        outcome.Steps = Parser.Steps();
    } catch (const Exception &e) {
        outcome.Error = e.ClassName() + QStringLiteral(": ") + e.Message();
    }
    return outcome;
}

// Runs Script through Execute(Script) and through its flattened form (built,
// then reused), on separate copies, and expects the same bytes, errors and
// steps. Returns whether the form was ready.
bool ExpectSameRuns(TParser &Parser, const TScript &Script, const QString &Text, bool Optimized)
{
    TScript general = Script, flattened = Script;
    TFastScript form;
    const TOutcome expected = Outcome(Parser, [&] { return Parser.Execute(general); });
    for (int run = 0; run < 2; ++run) {
        const TOutcome actual = Outcome(Parser, [&] { return Parser.Execute(flattened, form); });
        const char *mode = Optimized ? "optimized" : "as compiled";
        EXPECT_EQ(S(actual.Error), S(expected.Error)) << S(Text) << " (" << mode << ")";
        EXPECT_EQ(std::memcmp(&actual.Value, &expected.Value, sizeof(TValue)), 0)
            << S(Text) << " (" << mode << "): " << S(ValueToText(actual.Value)) << " type "
            << int(actual.Value.ValueType) << ", expected " << S(ValueToText(expected.Value)) << " type "
            << int(expected.Value.ValueType);
        EXPECT_EQ(actual.Steps, expected.Steps) << S(Text) << " (" << mode << ")";
        if (expected.Error.isEmpty()) {
            EXPECT_EQ(std::memcmp(flattened.data(), general.data(), sizeof(TValue)), 0)
                << S(Text) << ": the script's header keeps its result";
        }
    }
    // The number entry: ValueToDouble of the same run, bit for bit.
    TScript numbered = Script;
    double number = 0;
    const TOutcome asNumber = Outcome(Parser, [&] {
        number = Parser.ExecuteAsDouble(numbered, form);
        return DefaultValue;
    });
    EXPECT_EQ(S(asNumber.Error), S(expected.Error)) << S(Text) << " as a number";
    if (expected.Error.isEmpty()) {
        const double wanted = ValueToDouble(expected.Value);
        EXPECT_EQ(std::memcmp(&number, &wanted, sizeof number), 0) << S(Text) << " as a number: " << number;
        EXPECT_EQ(asNumber.Steps, expected.Steps) << S(Text) << " as a number";
        EXPECT_EQ(std::memcmp(numbered.data(), general.data(), sizeof(TValue)), 0) << S(Text) << " as a number";
    }
    return form.Ready();
}

bool ExpectSamePaths(TParser &Parser, const QString &Text, bool Optimized)
{
    TScript script;
    TError error;
    Parser.StringToScript(Text, script, error);
    if (error.ErrorType != etSuccess) {
        ADD_FAILURE() << S(Text) << ": " << S(error.ErrorText);
        return false;
    }
    if (Optimized)
        Parser.Optimize(script);
    return ExpectSameRuns(Parser, script, Text, Optimized);
}

// Host cells of several widths and value records of several types.
struct TSheet
{
    double D = 2.5, Z = 0, NegativeZero = -0.0, Tenth = 0.1, Third = 1.0 / 3;
    float Single = 0.1f;
    Extended ExtendedThird = 1.0L / 3;
    std::uint32_t Big = 4000000000U;
    std::int64_t Native = -7;
    TValue Byte = ByteToValue(200), Int = Int64ToValue(-5), Ext = ExtendedToValue(1.0L / 7);

    void Register(TCustomParser &Parser)
    {
        TUpdateScope update(Parser);
        Parser.AddVariable(QStringLiteral("D"), D);
        Parser.AddVariable(QStringLiteral("Z"), Z);
        Parser.AddVariable(QStringLiteral("NZ"), NegativeZero);
        Parser.AddVariable(QStringLiteral("SG"), Single);
        Parser.AddVariable(QStringLiteral("TH"), ExtendedThird);
        Parser.AddVariable(QStringLiteral("Q"), Tenth);
        Parser.AddVariable(QStringLiteral("R"), Third);
        Parser.AddVariable(QStringLiteral("BG"), Big);
        Parser.AddNativeIntVariable(QStringLiteral("NI"), Native);
        Parser.AddVariable(QStringLiteral("B"), &Byte);
        Parser.AddVariable(QStringLiteral("I"), &Int);
        Parser.AddVariable(QStringLiteral("E"), &Ext);
    }
};

// Formulas over the cells; the first ones must have a flattened form.
const char *const FlattenedShapes[] = {
    "D * 2",
    "D + B * 2",
    "Sum(D, B, I)",
    "Max(D, I) - B",
    "If(D > B, D - B, B * 0.5)",
    "(D + B) / 4 + I",
    "IfThen(D > 1, D, 0.5)",
    "B + B",
    "I * I",
    "BG + BG",
    "BG * BG",
    "B - 300",
    "-D",
    "-B",
    "NZ",
    "- NZ",
    "NZ - NZ",
    "D / Z",
    "Z / Z",
    "Min(-D, -I)",
    "Sum(-D, 1, -B)",
    "If(B = 200, 1, 2)",
    "If(B <> 200, 1)",
    "If(D >= D, B, B)",
    "If(D <= I, D, E)",
    "If(E < TH, E, TH)",
    "If(D = 2.5, D, -D)",
    "If(D, 3, 4)",
    "If(Z, 3, 4)",
    "If(B > 1, If(I > 1, D, E), TH)",
    "If(D < 3, D, D * 2) + 1",
    "D * If(B > 1, D, Z)",
    "D - If(B < 1, Z, D)",
    "1 + If(B < 1, 2, 3) * 2",
    "-If(D < 3, D, D * 2)",
    "Double If(D < 3, D, D * 2)",
    "Single If(D < 3, D, D * 2)",
    "D > 1",
    "(D > 1) * 3",
    "SG * 3",
    "TH + 1",
    "NI * 2",
    "Byte D + 1",
    "Single TH + 1",
    "Int64 D * 2",
    "Double TH",
    "E * 7",
    // Host doubles only: read in place by the fused forms (rounding, signed
    // zeros, ties of Max and Min, a jump landing on a fused form).
    "Sum(Q, R, D)",
    "Sum(NZ, NZ) - Sum(Z)",
    "Max(Q, R) + Min(R, Q)",
    "Max(Z, NZ) - Min(NZ, Z)",
    "Min(NZ, Z) * D",
    "If(Q < R, Q - R, R * 0.5)",
    "If(Q >= 0.1, 1, 2) + If(Z = NZ, Q, R)",
    "If(R > Q, R, Q) + If(R <= 0.3, 1, 2)",
    "Q + R * 3",
    "Q - R * 0.1",
    "Z - Q * R + D * D",
    "R + NZ * Q",
    "If(Q > R, 1, 2) + R * 3",
    "Sum(Q, R) + If(D <> Q, Max(Q, D), Q * R)",
    // Prefix functions and the other built-ins, inline or called through
    // their records (results of value-dependent types go the general way).
    "Abs (Q - D) * R + (D - Z) / 2",
    "Abs NZ",
    "Abs SG + Abs TH",
    "Abs (Z - D)",
    "Sqrt D + 1",
    "Round D + Round (Z - D) + Trunc D + Int D + Frac D",
    "Sqr D - Sqr NI",
    "Ln D * Exp Q - Lg D",
    "Sin D + Cos R + ArcTan TH",
    "RoundTo(D * R, -2)",
    "Power(D, R) + IntPower(D, 3)",
    "Mean(D, Q, R) + StdDev(D, Q, R)",
    "Succ D + Pred NI + Succ BG",
    "not D",
    "D div 2 + D mod 2",
    "B degree 2",
    "D and B",
    "Z or D",
    "D && Z",
    "B xor 3",
    "B shl 2 + B shr 1",
    "SameValue(D, 2.5, 0.1) + IsZero(Z, 0.1)",
    "EnsureRange(D, 0, 1)",
    "True + False",
    "Max(Abs (Z - D), Sqrt B)",
    "If(Abs D > 2, Round D, Sqr Q)",
    "Ceil D + Floor (Z - D) + Log10 D + Log2 D",
    "Hypot(D, Q) + ArcTan2(D, Q)",
    "GetYear(D * 1000) + EncodeDate(2024, 2, 29)",
    "Factorial(5) + Poly(D, 1, 2)",
};

const char *const OtherShapes[] = {
    "If(D < I, 1.5, 2)",
    "If(D < I, B, I)",
    "If(D > I, 2.5)",
    "Sqrt D + 1",
    "Round D",
    "D and B",
    "StrToInt(\"42\") + D",
    "Max(D)",
    "Sum(\"a\", 1)",
    "Execute(Set(\"B\", 3.5), B * 2)",
};

TEST(FastScript, GivesTheValueErrorsAndStepsOfTheGeneralRun)
{
    TMathParser parser;
    TSheet sheet;
    sheet.Register(parser);
    for (const bool optimized : {false, true}) {
        for (const char *text : FlattenedShapes)
            EXPECT_TRUE(ExpectSamePaths(parser, QString::fromLatin1(text), optimized))
                << text << ": no flattened form";
        for (const char *text : OtherShapes)
            ExpectSamePaths(parser, QString::fromLatin1(text), optimized);
    }
}

// Every function a cell's formula may name (the function picker's list) has
// a flattened form; where its value cannot change between two runs, it is
// the general run's, bit for bit.
TEST(FastScript, EveryPickerFunctionHasAFlattenedForm)
{
    TMathParser parser;
    TSheet sheet;
    sheet.Register(parser);
    const char *const names[] = {
        "div", "mod", "degree", "Factorial", "Sqr", "Sqrt", "Int", "Round", "RoundTo", "Trunc", "Abs", "Frac", "Ln",
        "Lg", "Log", "Exp", "Random", "Sin", "ArcSin", "Sinh", "ArcSinh", "Cos", "ArcCos", "Cosh", "ArcCosh", "Tan",
        "ArcTan", "Tanh", "ArcTanh", "Cotan", "ArcCotan", "Cotanh", "ArcCotanh", "Sec", "ArcSec", "Sech", "SrcSech",
        "Csc", "ArcCsc", "Csch", "ArcCsch", "ArcTan2", "Hypot", "RadToDeg", "RadToGrad", "RadToCycle", "DegToRad",
        "DegToGrad", "DegToCycle", "GradToRad", "GradToDeg", "GradToCycle", "CycleToRad", "CycleToDeg", "CycleToGrad",
        "LnXP1", "Log10", "Log2", "IntPower", "Power", "Ldexp", "Ceil", "Floor", "Poly", "Mean", "Sum", "SumInt",
        "SumOfSquares", "MinValue", "MinIntValue", "Min", "MaxValue", "MaxIntValue", "Max", "StdDev", "PopnStdDev",
        "Variance", "PopnVariance", "TotalVariance", "Norm", "RandG", "RandomRange", "RandomFrom", "Year", "Month",
        "Day", "DayOfWeek", "Hour", "Minute", "Second", "MSecond", "Time", "Date", "GetYear", "GetMonth", "GetDay",
        "GetDayOfWeek", "GetHour", "GetMinute", "GetSecond", "GetMSecond", "EncodeTime", "EncodeDate",
        "EncodeDateTime", "IfThen"};
    const QStringList unsteady = {QStringLiteral("Random"), QStringLiteral("RandG"), QStringLiteral("RandomRange"),
                                  QStringLiteral("RandomFrom"), QStringLiteral("Time"), QStringLiteral("MSecond"),
                                  QStringLiteral("Second")};
    for (const char *name : names) {
        const PFunction f = parser.FindFunction(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr) << name;
        const TFunctionParameter &p = f->Method.Parameter;
        QString text = QString::fromLatin1(name);
        if (p.Count > 0) {
            QStringList arguments = {QStringLiteral("D + 1")};
            for (std::int64_t i = 1; i < p.Count; ++i)
                arguments << QString::number(i + 1);
            text += QLatin1Char('(') + arguments.join(QStringLiteral(", ")) + QLatin1Char(')');
        } else if (p.LParameter)
            text = QStringLiteral("D ") + text + QStringLiteral(" 2");
        else if (p.RParameter)
            text += QStringLiteral(" D");
        text = QStringLiteral("Q + ") + text;
        if (unsteady.contains(QString::fromLatin1(name))) {
            TScript script = Compiled(parser, text);
            TFastScript form;
            parser.Execute(script, form);
            EXPECT_TRUE(form.Ready()) << S(text);
        } else
            EXPECT_TRUE(ExpectSamePaths(parser, text, false)) << S(text) << ": no flattened form";
    }
}

TEST(FastScript, TheExpressionTablesGiveTheSameOnBothPaths)
{
    const auto calculator = MakeCalculator();
    TMathParser &parser = calculator->Parser();
    for (const bool optimized : {false, true}) {
        for (const TExpressionCase &c : PrecedenceCases)
            ExpectSamePaths(parser, QString::fromLatin1(c.Text), optimized);
        for (const TExpressionCase &c : MethodCases)
            ExpectSamePaths(parser, QString::fromLatin1(c.Text), optimized);
    }
    // A value list's cells are value records: the form reads them in place.
    EXPECT_TRUE(ExpectSamePaths(parser, QStringLiteral("Price * Qty + Qty"), true));
}

TEST(FastScript, TruthValuesAndToleranceAreReadAsSet)
{
    TMathParser parser;
    TSheet sheet;
    sheet.Register(parser);
    const char *const texts[] = {"(D > 1) * 3", "If(D > 1, 1, 2)", "If(D = 2.5000001, 1, 2)", "IfThen(B = 200, D, E)"};
    parser.SetBoolean32(true, 1);
    parser.SetBoolean32(false, 256); // its low byte reads as False
    for (const char *text : texts)
        ExpectSamePaths(parser, QString::fromLatin1(text), false);
    parser.NumberSettings().Epsilon = 0.001L;
    for (const char *text : texts)
        ExpectSamePaths(parser, QString::fromLatin1(text), false);
}

TEST(FastScript, BudgetsFailAsInTheGeneralRun)
{
    TMathParser parser;
    TSheet sheet;
    sheet.Register(parser);
    for (const char *text : {"If(D > B, D - B, B * 0.5)", "Sum(D, (B + (I * 2)), 1)", "(D + B) / 4 + I",
                             "If(Q < R, Sum(Q, R, D), Q + R * 3)"}) {
        const QString formula = QString::fromLatin1(text);
        const TScript script = Compiled(parser, formula);
        for (std::int64_t limit = 1; limit <= 12; ++limit) {
            parser.SetDepthLimit(limit);
            ExpectSameRuns(parser, script, formula, false);
        }
        parser.SetDepthLimit(400);
        for (std::int64_t limit = 1; limit <= 20; ++limit) {
            parser.SetStepLimit(limit);
            ExpectSameRuns(parser, script, formula, false);
        }
        parser.SetStepLimit(10000000);
    }
}

// Records changed in place after the form was built: the next run follows them.
TEST(FastScript, FollowsRecordsChangedAfterItWasBuilt)
{
    TMathParser parser;
    TSheet sheet;
    sheet.Register(parser);
    TScript script = Compiled(parser, QStringLiteral("D * B"));
    TFastScript form;
    EXPECT_EQ(ValueToExtended(parser.Execute(script, form)), 500);
    ASSERT_TRUE(form.Ready());

    // A host cell and a value record change their values: read on every run.
    sheet.D = 3;
    sheet.Byte = ByteToValue(10);
    EXPECT_EQ(ValueToExtended(parser.Execute(script, form)), 30);

    // A value record changes its type: the run goes the general way.
    sheet.Byte = ExtendedToValue(0.5L);
    EXPECT_EQ(ValueToExtended(parser.Execute(script, form)), 1.5L);
    EXPECT_EQ(parser.Execute(script, form).ValueType, vtExtended);

    // The variable's record points elsewhere.
    double other = 4;
    const std::int64_t handle = parser.FindFunction(QStringLiteral("D")) - parser.FunctionData().FArray.data();
    parser.GetFunction(handle)->Method.Variable.LiveVariable = MakeLiveValue(&other);
    EXPECT_EQ(ValueToExtended(parser.Execute(script, form)), 2);

    // The operator's record calls something else.
    parser.FunctionData().FArray[size_t(parser.MultiplyHandle())].Method.CMethod =
        [](PFunction, PType, const TValue &, const TValue &) { return ByteToValue(42); };
    EXPECT_EQ(ValueToExtended(parser.Execute(script, form)), 42);
}

TEST(FastScript, ARewrittenScriptIsBuiltAgain)
{
    TMathParser parser;
    TSheet sheet;
    sheet.Register(parser);
    TScript script = Compiled(parser, QStringLiteral("D * 2"));
    TFastScript form;
    EXPECT_EQ(ValueToExtended(parser.Execute(script, form)), 5);
    script = Compiled(parser, QStringLiteral("D * 4"));
    script.reserve(4096); // the bytes may stay where they were
    form.Reset();
    EXPECT_EQ(ValueToExtended(parser.Execute(script, form)), 10);
}

TEST(FastScript, TheCalculatorRunsCachedFormulasFlattened)
{
    const auto calculator = MakeCalculator();
    calculator->SetCacheSize(8);
    double cell = 2;
    calculator->Parser().AddVariable(QStringLiteral("Cell"), cell);
    for (int run = 0; run < 3; ++run) {
        cell = run;
        EXPECT_EQ(calculator->AsDouble(QStringLiteral("Cell * Price + Max(Qty, Cell)")), run * 7.5 + 4);
    }
    TParseManager &manager = calculator->ParseManager();
    const TParseManager::TItem *item = manager.FindItem(QStringLiteral("Cell * Price + Max(Qty, Cell)"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->Fast.Ready());
    // Non-finite results still become the calculator's error.
    EXPECT_THROW(calculator->AsDouble(QStringLiteral("Price / (Cell - 2)")), EValueError);
}

} // namespace
