#include "formula/MathParser.FlagCache.h"
#include "formula/MathParser.Parser.Cache.h"
#include "formula/MathParser.ParseUtils.Scan.h"
#include "formula/MathParser.ValueUtils.h"

#include "formula/MathParser.TestHelpers.h"

#include <gtest/gtest.h>

using namespace MathParser;

namespace {

std::vector<std::int64_t> Numbers(const TScript &Script)
{
    std::vector<std::int64_t> result;
    for (const TValue &v : ScriptNumbers(Script))
        result.push_back(ValueToInt64(v));
    return result;
}

} // namespace

TEST(ParseCache, NumberAbstractionKeepsNamesSignsAndExponents)
{
    TMathParser parser;
    TValue x = ByteToValue(1);
    parser.AddVariable(QStringLiteral("x2"), &x);
    std::vector<TValue> values;
    const auto extract = [&](const char *Text) {
        return S(ExtractNumbers(parser.FunctionData(), QString::fromLatin1(Text), QStringLiteral("?"), values, QLatin1Char('.')));
    };
    EXPECT_EQ(extract("2*x2"), "?*x2");
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(ValueToInt64(values[0]), 2);
    EXPECT_EQ(extract("(2-1) * (2+1)"), "(?-?)*(?+?)");
    EXPECT_EQ(extract("Max(-1, 2 - -3)"), "Max(-1,?--3)"); // a number after a sign (not an operator) stays
    EXPECT_EQ(extract("1e5 + Max(3, \"7 8\")"), "?+Max(?,\"7 8\")");
    EXPECT_EQ(ValueToExtended(values[0]), 100000);
    EXPECT_EQ(extract("1e-5 + x2"), "1e-?+x2"); // no exponent with a sign: "1e" stays as written
}

TEST(ParseCache, HardCacheSharesOneScriptAmongNumbers)
{
    TMathParser parser;
    TCache &set = *parser.CacheSet();
    TParseCache &raw = set.GetCache(ctRawscript);
    const TScript first = Compiled(parser, QStringLiteral("1+2"));
    ASSERT_EQ(raw.HardCache().Count(), 1);
    const TScript hit = raw.Find(QStringLiteral("3+4"));
    ASSERT_FALSE(hit.empty());
    EXPECT_EQ(Numbers(hit), (std::vector<std::int64_t>{3, 4}));
    EXPECT_EQ(Numbers(raw.HardCache().Data(0)), (std::vector<std::int64_t>{1, 2})); // the stored one is untouched
    EXPECT_EQ(ValueToInt64(parser.AsValue(QStringLiteral("3+4"))), 7);
    // Literals of another type, or changed by a type name, get scripts of their own.
    EXPECT_TRUE(raw.Find(QStringLiteral("300+4")).empty());
    Compiled(parser, QStringLiteral("Byte 300"));
    EXPECT_EQ(ValueToInt64(parser.AsValue(QStringLiteral("Byte 299"))), 43);

    EXPECT_EQ(set.GetCache(ctSubscript).Name(), QStringLiteral("SubscriptCache"));
    EXPECT_FALSE(set.GetCache(ctSubscript).HardCache().Enabled());
}

TEST(ParseCache, CapacityCyclesAndUpdatesStoreNothing)
{
    TMathParser parser;
    TLiteCache &lite = parser.CacheSet()->GetCache(ctScript).LiteCache();
    lite.Clear();
    lite.SetSmartCache(false);
    lite.SetCountToCache(2);
    for (const char *text : {"A", "B", "C"})
        lite.Add(QString::fromLatin1(text), TScript{1});
    EXPECT_EQ(S(lite.Key(0)), "C");
    EXPECT_EQ(S(lite.Key(1)), "B");
    lite.Add(QStringLiteral("D"), TScript{1});
    EXPECT_EQ(S(lite.Key(1)), "D");

    parser.BeginUpdate();
    lite.Add(QStringLiteral("E"), TScript{1});
    parser.EndUpdate();
    EXPECT_TRUE(lite.Find(QStringLiteral("E")).empty());

    lite.SetEnabled(false);
    const std::int64_t usage = lite.UsageCount();
    EXPECT_TRUE(lite.Find(QStringLiteral("D")).empty());
    EXPECT_EQ(lite.UsageCount(), usage);
}

TEST(ParseCache, CapacityFollowsTheHitRatio)
{
    TMathParser parser;
    TLiteCache &lite = parser.CacheSet()->GetCache(ctRawscript).LiteCache();
    EXPECT_EQ(S(lite.CapacityFormula()),
              "RawscriptCache.LiteCache.MatchCount / RawscriptCache.LiteCache.UsageCount * "
              "RawscriptCache.LiteCache.MaxCountToCache");
    EXPECT_NE(parser.FindFunction(QStringLiteral("RawscriptCache.LiteCache.UsageCount")), nullptr);
    lite.Clear();
    lite.SetCountToCache(20);
    lite.Add(QStringLiteral("hit"), TScript{1});
    for (int i = 0; i < 20; ++i)
        lite.Find(QString::fromLatin1(i < 18 ? "hit" : "miss"));
    EXPECT_EQ(lite.CountToCache(), 90000); // 18 of 20
    lite.SetCountToCache(20);
    lite.SetMaxCountToCache(30);
    for (int i = 0; i < 20; ++i)
        lite.Find(QString::fromLatin1(i < 10 ? "hit" : "miss"));
    EXPECT_EQ(lite.CountToCache(), 20); // half: left alone
    lite.Clear();
    lite.Add(QStringLiteral("hit"), TScript{1});
    for (int i = 0; i < 20; ++i)
        lite.Find(QStringLiteral("hit"));
    EXPECT_EQ(lite.CountToCache(), 30); // clamped to the upper bound
}

TEST(ParseCache, DeletingAFunctionEmptiesEveryCache)
{
    TMathParser parser;
    TValue v = ByteToValue(3);
    parser.AddVariable(QStringLiteral("v"), &v);
    Compiled(parser, QStringLiteral("v + Max(1, 2)"));
    TCache &set = *parser.CacheSet();
    ASSERT_GT(set.GetCache(ctRawscript).LiteCache().Count(), 0);
    ASSERT_GT(set.GetCache(ctParameter).LiteCache().Count(), 0);
    parser.DeleteVariable(&v);
    EXPECT_EQ(set.GetCache(ctRawscript).LiteCache().Count(), 0);
    EXPECT_EQ(set.GetCache(ctParameter).LiteCache().Count(), 0);
    EXPECT_THROW(Compiled(parser, QStringLiteral("v + Max(1, 2)")), EParserError);
}

// An argument compiled as an expression is cached as a script, never as the
// parameter list of the same text: a later call with that list gets its own.
TEST(ParseCache, AnArgumentIsNeverTakenForAParameterList)
{
    TMathParser parser;
    const struct
    {
        const char *Before, *Text;
        Extended Value;
    } cases[] = {
        {"Factorial(2 + 1) + 0", "Mean(2 + 1)", 3},
        {"1 + GetYear(2 + 1)", "GetYear(2 + 1)", 1900},
        {"Sqrt 4 + Sum(Max(1, 2) * 3)", "Sum(Max(1, 2) * 3)", 6},
    };
    for (const auto &c : cases) {
        parser.AsValue(QString::fromLatin1(c.Before));
        EXPECT_EQ(ValueToExtended(parser.AsValue(QString::fromLatin1(c.Text))), c.Value) << c.Before << ", " << c.Text;
    }
}
