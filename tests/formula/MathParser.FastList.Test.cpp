#include "formula/MathParser.FastList.h"
#include "formula/MathParser.FlexibleList.h"
#include "formula/MathParser.TextUtils.h"

#include <gtest/gtest.h>

using namespace MathParser;
using namespace MathParser::FastList;

namespace {

// Every line is found at its own position by value, and by name when named.
void ExpectIndexConsistent(TFastList &List)
{
    for (std::int64_t i = 0; i < List.GetCount(); ++i) {
        const QString line = List.Get(i);
        EXPECT_EQ(List.Get(List.IndexOf(UpperCaseAscii(line))), line) << line.toStdString();
        const QString name = List.Names(i);
        if (!name.isEmpty() && (List.IndexTypes() & TextTypeSet(ttName))) {
            EXPECT_EQ(List.Names(List.IndexOfName(UpperCaseAscii(name))), name) << name.toStdString();
        }
    }
}

} // namespace

TEST(FastList, CaseInsensitiveLookupSurvivesInsertsAndDeletes)
{
    TFastList list;
    list.Add(QStringLiteral("Abc"));
    EXPECT_EQ(list.IndexOf(QStringLiteral("abc")), 0);
    EXPECT_EQ(list.IndexOf(QStringLiteral("ABC")), 0);
    EXPECT_EQ(list.IndexOf(QStringLiteral("abd")), -1);

    list.Add(QStringLiteral("Def"));
    list.Add(QStringLiteral("Ghi"));
    list.Insert(0, QStringLiteral("Zero"));
    EXPECT_EQ(list.IndexOf(QStringLiteral("ghi")), 3);
    EXPECT_EQ(list.IndexOf(QStringLiteral("ZERO")), 0);
    list.Delete(1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("abc")), -1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("def")), 1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("ghi")), 2);
    list.Put(1, QStringLiteral("Changed"));
    EXPECT_EQ(list.IndexOf(QStringLiteral("def")), -1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("CHANGED")), 1);
    list.Exchange(0, 2);
    EXPECT_EQ(list.IndexOf(QStringLiteral("ghi")), 0);
    EXPECT_EQ(list.IndexOf(QStringLiteral("zero")), 2);
    // ASCII folding only: Cyrillic letters keep their case.
    list.Add(QStringLiteral("Щит"));
    EXPECT_EQ(list.IndexOf(QStringLiteral("щит")), -1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("Щит")), 3);

    for (int i = 0; i < 3000; ++i)
        list.Insert(i % 7, QStringLiteral("Line%1").arg(i));
    for (int i = 0; i < 1500; ++i)
        list.Delete((i * 13) % list.GetCount());
    ExpectIndexConsistent(list);
    list.Clear();
    EXPECT_EQ(list.IndexOf(QStringLiteral("ghi")), -1);
    list.Add(QStringLiteral("again"));
    EXPECT_EQ(list.IndexOf(QStringLiteral("AGAIN")), 0);
}

TEST(FastList, NameIndexAndDuplicates)
{
    TFastList list;
    list.SetNameValueSeparator(QLatin1Char('|'));
    list.Add(QStringLiteral("x|5"));
    list.Add(QStringLiteral("plain"));
    list.Add(QStringLiteral("y|6"));
    EXPECT_EQ(list.IndexOfName(QStringLiteral("Y")), 2); // the linear scan of the base
    list.SetIndexTypes(TextTypeSet(ttNameValue) | TextTypeSet(ttName));
    EXPECT_EQ(list.IndexOfName(QStringLiteral("X")), 0);
    EXPECT_TRUE(list.Find(ttName, QStringLiteral("y")));
    EXPECT_FALSE(list.Find(ttName, QString())); // a line without separator has no name
    list.Put(1, QStringLiteral("z|7"));
    EXPECT_EQ(list.IndexOfName(QStringLiteral("z")), 1);
    list.Put(0, QStringLiteral("noname"));
    EXPECT_EQ(list.IndexOfName(QStringLiteral("x")), -1);
    list.Insert(0, QStringLiteral("w|1"));
    EXPECT_EQ(list.IndexOfName(QStringLiteral("y")), 3);
    EXPECT_EQ(list.Values(QStringLiteral("Z")), QStringLiteral("7"));

    // An unsorted list takes a line twice; deleting either keeps the other findable.
    TFastList twice;
    twice.Add(QStringLiteral("same"));
    twice.Add(QStringLiteral("other"));
    twice.Add(QStringLiteral("SAME"));
    EXPECT_EQ(twice.GetCount(), 3);
    twice.Delete(0);
    EXPECT_EQ(twice.IndexOf(QStringLiteral("same")), 1);
    twice.Delete(1);
    EXPECT_EQ(twice.IndexOf(QStringLiteral("same")), -1);
}

TEST(FastList, BatchUpdateRebuildsTheIndexOnce)
{
    TFastList list;
    int changes = 0;
    list.OnChange = [&](TFastList &) { ++changes; };
    list.BeginUpdate();
    for (int i = 0; i < 100; ++i)
        list.Add(QStringLiteral("Item%1").arg(i));
    list.Insert(0, QStringLiteral("First"));
    EXPECT_EQ(list.IndexOf(QStringLiteral("item5")), -1); // not hashed yet
    list.EndUpdate();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("item5")), 6);
    EXPECT_EQ(list.IndexOf(QStringLiteral("FIRST")), 0);
    ExpectIndexConsistent(list);

    TFastList copy;
    copy.Add(QStringLiteral("old"));
    copy.Assign(list);
    EXPECT_EQ(copy.GetCount(), 101);
    EXPECT_EQ(copy.IndexOf(QStringLiteral("old")), -1);
    EXPECT_EQ(copy.IndexOf(QStringLiteral("ITEM99")), 100);

    list.Sort();
    ExpectIndexConsistent(list);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf(QStringLiteral("first")), -1);
    EXPECT_GE(list.IndexOf(QStringLiteral("First")), 0);
}

TEST(FastList, SortedListsAndErrors)
{
    TFastList list;
    list.Add(QStringLiteral("b"));
    list.Add(QStringLiteral("a"));
    list.SetSorted(true);
    EXPECT_EQ(list.Get(0), QStringLiteral("a"));
    EXPECT_EQ(list.Add(QStringLiteral("B")), 1); // dupIgnore: the existing index
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Add(QStringLiteral("aa")), 1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("B")), 2);
    list.SetDuplicates(TDuplicates::dupError);
    try {
        list.Add(QStringLiteral("a"));
        FAIL();
    } catch (const EStringListError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("String list does not allow duplicates"));
    }
    EXPECT_THROW(list.Put(0, QStringLiteral("x")), EStringListError);
    try {
        list.Get(-1);
        FAIL();
    } catch (const EStringListError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (-1)"));
    }
    EXPECT_THROW(list.SetCapacity(1), EStringListError);
}

TEST(FastList, HashBuckets)
{
    TFastList list;
    const THash &hash = list.Hash();
    EXPECT_EQ(hash.ArrayCount(), 1000);
    EXPECT_EQ(hash.MakeTextCode(std::numeric_limits<std::int64_t>::min()), 0);
    EXPECT_EQ(hash.MakeTextCode(-1234567), 567);
}

TEST(FlexibleList, SwitchingKeepsTheLines)
{
    TFlexibleList flexible;
    EXPECT_EQ(flexible.ListType(), ltFast);
    flexible.SetNameValueSeparator(QLatin1Char('|'));
    flexible.List().Add(QStringLiteral("a|1"));
    flexible.List().Add(QStringLiteral("B|2"));
    flexible.SetListType(ltList);
    EXPECT_EQ(flexible.FastList(), nullptr);
    EXPECT_EQ(flexible.List().GetCount(), 2);
    EXPECT_EQ(flexible.List().Values(QStringLiteral("b")), QStringLiteral("2"));
    flexible.SetListType(ltFast);
    ASSERT_NE(flexible.FastList(), nullptr);
    EXPECT_EQ(flexible.List().IndexOf(QStringLiteral("A|1")), 0);

    TFlexibleList other;
    other.SetListType(ltList);
    other.Assign(flexible);
    EXPECT_EQ(other.ListType(), ltFast);
    EXPECT_EQ(other.List().GetCount(), 2);
}
