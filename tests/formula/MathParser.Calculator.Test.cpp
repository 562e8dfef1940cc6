#include "MathParser.Calculator.h"
#include "MathParser.ValueErrors.h"
#include "MathParser.ValueUtils.h"

#include "MathParser.TestHelpers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <functional>

using namespace MathParser;

namespace {

struct TRow
{
    const char *Text;
    Extended Value;
};

// Expressions of the methods and the caches' traps with their values (the
// grouping cases of the parser come first). Rows that could trip a cache (texts differing only in numbers, signs, exponents, typed literals,
// a leading "!") follow each other on purpose.
const TRow Rows[] = {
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
std::unique_ptr<TCalculator> MakeCalculator()
{
    auto calculator = std::make_unique<TCalculator>();
    calculator->Parser().MathMethod().SetClock([] { return QDateTime(QDate(2024, 1, 15), QTime(10, 30)); });
    calculator->AddVariableList(QStringList{QStringLiteral("!i=0"), QStringLiteral("!n=0"), QStringLiteral("Price=7.5"),
                                            QStringLiteral("Qty=4"), QStringLiteral("Total=Price*Qty")});
    return calculator;
}

void ExpectRow(TCalculator &Calculator, const TRow &Row, const char *Mode)
{
    const QString text = QString::fromLatin1(Row.Text);
    Extended value = 0;
    try {
        value = Calculator.AsExtended(text);
    } catch (const Exception &e) {
        ADD_FAILURE() << Row.Text << " (" << Mode << "): " << S(e.ClassName()) << " " << S(e.Message());
        return;
    }
    EXPECT_NEAR(double(value), double(Row.Value), 1e-9 * std::max(1.0, std::fabs(double(Row.Value))))
        << Row.Text << " (" << Mode << ")";
}

} // namespace

TEST(Calculator, TableOnFreshSharedCachedAndUncachedCalculators)
{
    std::vector<TRow> rows;
    for (const TExpressionCase &c : PrecedenceCases)
        rows.push_back(TRow{c.Text, c.Value});
    rows.insert(rows.end(), std::begin(Rows), std::end(Rows));
    for (const TRow &row : rows) {
        const auto fresh = MakeCalculator();
        ExpectRow(*fresh, row, "fresh");
    }
    const auto shared = MakeCalculator();
    const auto cached = MakeCalculator();
    cached->SetCacheSize(16); // fewer slots than rows: entries are overwritten too
    const auto uncached = MakeCalculator();
    uncached->SetCachesEnabled(false);
    for (int pass = 0; pass < 2; ++pass)
        for (const TRow &row : rows) {
            ExpectRow(*shared, row, "shared");
            ExpectRow(*cached, row, "parse manager cache");
            ExpectRow(*uncached, row, "caches off");
        }
}

TEST(Calculator, ErrorsOfTheLanguageReachTheCaller)
{
    const auto calculator = MakeCalculator();
    const struct
    {
        const char *Text;
        const char *Message;
    } cases[] = {
        {"SameValue(1, 2, 3, 4)", "Too much parameters for function \"SameValue\""},
        {"SameValue(\"a\", 1)", "String type is not applicable for SameValue function parameter with index 1"},
        {"Find(2)", "Byte type found, but String type expected for the Find function parameter with index 1"},
        {"Poly(1)", "Not enough parameters for function \"Poly\""},
        {"Min(1, 2, 3)", "Too much parameters for function \"Min\""},
        {"Z9 * 2", "Unknown element: \"Z9\""},
        {"", "Empty text"},
    };
    for (const auto &c : cases) {
        try {
            calculator->AsString(QString::fromLatin1(c.Text));
            ADD_FAILURE() << c.Text;
        } catch (const EParserError &e) {
            EXPECT_EQ(S(e.Message()), c.Message) << c.Text;
        }
    }
    EXPECT_THROW(calculator->AsString(QStringLiteral("StrToInt(\"x\")")), EConvertError);
    EXPECT_THROW(calculator->AsString(QStringLiteral("EncodeDate(2024, 2, 30)")), EConvertError);
    // Non-finite results are errors of their own, never "INF" handed on.
    for (const char *text : {"1 / 0", "ArcSin 2", "7 div 0", "Price / (Qty - 4)"}) {
        try {
            calculator->AsString(QString::fromLatin1(text));
            ADD_FAILURE() << text;
        } catch (const EValueError &e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("not a finite number"))) << S(e.Message());
        }
    }
    double out = 5;
    EXPECT_FALSE(calculator->TryTextToDouble(QStringLiteral("2 3"), out));
    EXPECT_EQ(out, 5);
    EXPECT_EQ(calculator->TextToDoubleDef(QStringLiteral("2 3"), 9), 9);
    QString text = QStringLiteral("x");
    EXPECT_FALSE(calculator->TryTextToString(QStringLiteral("1 / 0"), text));
    EXPECT_TRUE(text.isEmpty());
}

TEST(Calculator, RunawayFormulasHitTheirBudget)
{
    const auto calculator = MakeCalculator();
    calculator->Parser().SetStepLimit(2000);
    const char *endless[] = {
        "While(1, 0)",
        "Repeat(0, 0)",
        "For(\"i\", 0, i < 3, Set(\"i\", i + 1))", // the body stops itself, the condition never
        "TryExcept(While(1, 0), 7)",               // the guard does not swallow it
    };
    for (const char *text : endless)
        EXPECT_THROW(calculator->AsValue(QString::fromLatin1(text)), EBudgetError) << text;
    // The budget is per evaluation: the next one starts afresh.
    EXPECT_EQ(calculator->AsInt64(QStringLiteral("Script(1, 2, 3)")), 6);

    calculator->Parser().SetDepthLimit(60);
    const QString deep = QString(100, QLatin1Char('(')) + QStringLiteral("1") + QString(100, QLatin1Char(')'));
    EXPECT_THROW(calculator->AsValue(deep), EBudgetError);
    const QString shallow = QString(20, QLatin1Char('(')) + QStringLiteral("1") + QString(20, QLatin1Char(')'));
    EXPECT_EQ(calculator->AsInt64(shallow), 1);
}

TEST(Calculator, CellsEvaluateThroughTheValueList)
{
    TCalculator calculator;
    EXPECT_EQ(calculator.Count(), 0);
    EXPECT_EQ(calculator.CacheSize(), 0);
    // Lines in any order: a value used before its turn is prepared on the spot.
    calculator.AddVariableList(QStringList{QStringLiteral("C3=B2*2"), QStringLiteral("B2=A1+1"), QStringLiteral("A1=2"),
                                           QStringLiteral("\"Sheet 1\"!A1=5"), QStringLiteral("Sheet2!B1=3")});
    EXPECT_EQ(S(calculator.AsString(QStringLiteral("C3"))), "6");
    EXPECT_EQ(S(calculator.AsString(QStringLiteral("\"Sheet 1\"!A1 * Sheet2!B1 + C3"))), "21");
    EXPECT_EQ(S(calculator.GetItemValue(QStringLiteral("B2"))), "3"); // folded into a number
    // Computed cells come back as further lines.
    calculator.AddVariableList(QStringList{QStringLiteral("D4=") + calculator.AsString(QStringLiteral("C3 / 4"))});
    EXPECT_EQ(S(calculator.AsString(QStringLiteral("D4 + A1"))), "3.5");
    EXPECT_EQ(calculator.IndexOf(QStringLiteral("!D4")), 5);

    // Optimisable values are folded where they are used; "!" values are followed.
    TCalculator folded;
    folded.AddVariableList(QStringList{QStringLiteral("A=2")});
    folded.AddVariableList(QStringList{QStringLiteral("B=A*3")});
    folded.SetItemValue(QStringLiteral("A"), QStringLiteral("4"));
    EXPECT_EQ(S(folded.AsString(QStringLiteral("B+1"))), "7");
    TCalculator followed;
    followed.AddVariableList(QStringList{QStringLiteral("!A=2")});
    followed.AddVariableList(QStringList{QStringLiteral("B=A*3")});
    followed.SetItemValue(QStringLiteral("A"), QStringLiteral("4"));
    EXPECT_EQ(S(followed.AsString(QStringLiteral("B+1"))), "13");
    EXPECT_FALSE(followed.GetOptimizable(QStringLiteral("B")));

    EXPECT_FALSE(calculator.Delete(std::int64_t(-1)));
    EXPECT_FALSE(calculator.Delete(calculator.Count()));
    EXPECT_TRUE(calculator.Delete(QStringLiteral("D4")));
    EXPECT_THROW(calculator.AsString(QStringLiteral("D4")), EParserError);
    EXPECT_FALSE(calculator.AsBoolean(QStringLiteral("0")));
    EXPECT_TRUE(calculator.AsBoolean(QStringLiteral("3")));
}

TEST(Calculator, CyclesAndSelfReferencesAreErrors)
{
    const auto expectRecursion = [](const std::function<void()> &Action, const char *Name) {
        try {
            Action();
            ADD_FAILURE() << Name;
        } catch (const EParseValueListError &e) {
            EXPECT_EQ(S(e.Message()), std::string("Function \"") + Name + "\" recursively uses itself");
        }
    };
    TCalculator self;
    expectRecursion([&] { self.AddVariableList(QStringList{QStringLiteral("!X=X+1")}); }, "X");
    EXPECT_EQ(S(self.ParseValueList().List().Get(0)), "X=0");

    // Folded values meet the cycle while they are prepared ...
    TCalculator folded;
    expectRecursion([&] { folded.AddVariableList(QStringList{QStringLiteral("A=B+1"), QStringLiteral("B=A+1")}); }, "A");
    // ... scripts when they run.
    TCalculator scripts;
    scripts.AddVariableList(QStringList{QStringLiteral("!A=B+1"), QStringLiteral("!B=C+1"), QStringLiteral("!C=A+1")});
    expectRecursion([&] { scripts.AsString(QStringLiteral("A * 2")); }, "A");
    expectRecursion([&] { scripts.AsString(QStringLiteral("C")); }, "C");
    // A value used twice without a cycle is no cycle.
    TCalculator diamond;
    diamond.AddVariableList(QStringList{QStringLiteral("!A=1"), QStringLiteral("!B=A+A"), QStringLiteral("!C=B+A")});
    EXPECT_EQ(S(diamond.AsString(QStringLiteral("C"))), "3");
}

TEST(Calculator, OptimizableAccessorsAndFiles)
{
    TCalculator calculator;
    try {
        calculator.GetOptimizable(QStringLiteral("Nope"));
        FAIL();
    } catch (const ECalculatorError &e) {
        EXPECT_EQ(S(e.Message()), "Value with the name of \"Nope\" does not exists");
    }
    calculator.SetOptimizable(QStringLiteral("Nope"), false);
    EXPECT_EQ(S(calculator.GetItemValue(QStringLiteral("Nope"))), "0");
    EXPECT_FALSE(calculator.GetOptimizable(QStringLiteral("Nope")));
    EXPECT_THROW(calculator.GetOptimizableFromIndex(5), ECalculatorError);

    calculator.AddVariableList(QStringList{QStringLiteral("A1=1.5"), QStringLiteral("B1=A1*2")});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("values.txt"));
    calculator.SaveToFile(file);
    TCalculator loaded;
    loaded.LoadFromFile(file);
    EXPECT_EQ(loaded.Count(), 3);
    EXPECT_EQ(S(loaded.AsString(QStringLiteral("B1 + Nope"))), "3");
}

TEST(Calculator, ParseManagerCacheReusesSlots)
{
    TCalculator calculator;
    calculator.SetCacheSize(2);
    for (const char *text : {"1+1", "2+2", "3+3"})
        calculator.AsValue(QString::fromLatin1(text));
    TParseManager &manager = calculator.ParseManager();
    ASSERT_EQ(manager.Count(), 2);
    EXPECT_EQ(S(manager.List().Get(0)), "3+3");
    calculator.AsValue(QStringLiteral("4+4"));
    EXPECT_EQ(S(manager.List().Get(1)), "4+4");

    // Random is run on every evaluation, a constant only once.
    calculator.SetCacheSize(10);
    calculator.AsValue(QStringLiteral("Random 1000000 + 1"));
    bool differs = false;
    const std::int64_t first = calculator.AsInt64(QStringLiteral("Random 1000000 + 1"));
    for (int i = 0; i < 20 && !differs; ++i)
        differs = calculator.AsInt64(QStringLiteral("Random 1000000 + 1")) != first;
    EXPECT_TRUE(differs);
    // A changed value drops the stored results.
    calculator.AddVariableList(QStringList{QStringLiteral("!V=1")});
    EXPECT_EQ(calculator.AsInt64(QStringLiteral("V + 1")), 2);
    calculator.SetItemValue(QStringLiteral("V"), QStringLiteral("5"));
    EXPECT_EQ(calculator.AsInt64(QStringLiteral("V + 1")), 6);
}
