#include "formula/MathParser.Calculator.h"
#include "formula/MathParser.ValueErrors.h"
#include "formula/MathParser.ValueUtils.h"

#include "formula/MathParser.TestHelpers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <functional>

using namespace MathParser;

namespace {

using TRow = TExpressionCase;
const auto &Rows = MethodCases;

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
        // An untyped number is compiled with the registered type of its value (Byte for 2), and a name
        // argument is checked against its item's type: it is refused like a typed one.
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

// A text is found again by the address of its characters only while its line
// still reads the same: fresh texts of one length (often where the last one
// was), lines replaced by a full cache and by another formula.
TEST(Calculator, TextsFoundAgainByAddressStillMatchTheirLine)
{
    const struct
    {
        const char *Text;
        double Value;
    } rows[] = {{"1+2", 3}, {"3*4", 12}, {"9-5", 4}};
    for (const std::int64_t size : {2, 8}) {
        TCalculator calculator;
        calculator.SetCacheSize(size);
        for (int round = 0; round < 3; ++round)
            for (const auto &row : rows) {
                const QString fresh = QString::fromLatin1(row.Text);
                EXPECT_EQ(calculator.AsDouble(fresh), row.Value) << row.Text << ", cache of " << size;
                EXPECT_EQ(calculator.AsDouble(fresh), row.Value) << row.Text << " again, cache of " << size;
            }
        const QString kept = QStringLiteral("2*3");
        EXPECT_EQ(calculator.AsDouble(kept), 6);
        calculator.ParseManager().AssignValue(kept, QStringLiteral("2*5"));
        EXPECT_EQ(calculator.AsDouble(QStringLiteral("2*5")), 10);
        EXPECT_EQ(calculator.AsDouble(kept), 6);
        calculator.ParseManager().Clear();
        EXPECT_EQ(calculator.AsDouble(kept), 6);
    }
}

// The number entry raises on a non-finite float as the value entry does, and
// gives a finite extended beyond the doubles' range as INF, as before.
TEST(Calculator, NumbersCheckFinitenessAsValuesDo)
{
    TCalculator calculator;
    calculator.SetCacheSize(8);
    double cell = 0;
    calculator.Parser().AddVariable(QStringLiteral("Cell"), cell);
    for (int run = 0; run < 2; ++run) {
        EXPECT_THROW(calculator.AsDouble(QStringLiteral("1 / Cell")), EValueError);
        EXPECT_THROW(calculator.AsValue(QStringLiteral("1 / Cell")), EValueError);
        EXPECT_THROW(calculator.AsDouble(QStringLiteral("Cell / Cell")), EValueError);
        const Extended huge = calculator.AsExtended(QStringLiteral("1e300 * 1e300"));
        EXPECT_TRUE(std::isfinite(huge));
        EXPECT_EQ(calculator.AsDouble(QStringLiteral("1e300 * 1e300")), HUGE_VAL);
    }
}
