#include "formula/MathParser.TextBuilder.h"
#include "formula/MathParser.TextUtils.h"

#include <gtest/gtest.h>

using namespace MathParser;

TEST(TextBuilder, GrowsShrinksAndEdits)
{
    TTextBuilder b;
    EXPECT_EQ(b.Size(), 0);
    EXPECT_EQ(b.Capacity(), 1024);
    b.Append(QString(1000, QLatin1Char('a')));
    EXPECT_EQ(b.Capacity(), 1024);
    b.Append(QString(100, QLatin1Char('b')));
    EXPECT_EQ(b.Capacity(), 2200);
    EXPECT_EQ(b.Size(), 1100);

    TTextBuilder big(4000);
    big.Append(QStringLiteral("x"));
    big.Clear();
    EXPECT_EQ(big.Capacity(), 3000);
    EXPECT_EQ(big.Size(), 0);
    TTextBuilder small;
    small.Clear();
    EXPECT_EQ(small.Capacity(), 1024);

    TTextBuilder t;
    t.Append(QStringLiteral("b"), QStringLiteral(","));
    t.Append(QStringLiteral("c"), QStringLiteral(","));
    EXPECT_EQ(t.Text(), QStringLiteral("b,c"));
    EXPECT_TRUE(t.Insert(QStringLiteral("a"), QStringLiteral(","), 0));
    EXPECT_EQ(t.Text(), QStringLiteral("a,b,c"));
    EXPECT_FALSE(t.Insert(QStringLiteral("z"), t.Size() + 1));
    EXPECT_EQ(t.Size(), 5);
    EXPECT_TRUE(t.Insert(QStringLiteral("!"), t.Size()));
    EXPECT_EQ(t.Text(), QStringLiteral("a,b,c!"));
    EXPECT_FALSE(t.Delete(1, t.Size()));
    EXPECT_TRUE(t.Delete(1, 2));
    EXPECT_EQ(t.Text(), QStringLiteral("a,c!"));
    EXPECT_TRUE(t.Delete(0, t.Size()));
    EXPECT_EQ(t.Text(), QString());

    TTextBuilder cut(QString(50, QLatin1Char('q')));
    cut.SetCapacity(10);
    EXPECT_EQ(cut.Text(), QString(10, QLatin1Char('q')));
    EXPECT_EQ(cut.Capacity(), 1024);
    EXPECT_THROW(cut.Error(QStringLiteral("bad %s"), {QStringLiteral("x")}), ETextBuilderError);
}

TEST(TextUtils, FieldsAndSearch)
{
    const QString bar = QStringLiteral("|");
    EXPECT_EQ(ExtractPart(QStringLiteral("a|b|c"), bar, 0, false), QStringLiteral("a"));
    EXPECT_EQ(ExtractPart(QStringLiteral("a|b|c"), bar, 1, false), QStringLiteral("b"));
    EXPECT_EQ(ExtractPart(QStringLiteral("a|b|c"), bar, 2, false), QStringLiteral("c"));
    EXPECT_EQ(ExtractPart(QStringLiteral("a|b|c"), bar, 3, false), QString());
    EXPECT_EQ(ExtractPart(QStringLiteral("abc"), bar, 0, false), QStringLiteral("abc"));
    EXPECT_EQ(ExtractPart(QStringLiteral("abc"), bar, 1, false), QString());
    EXPECT_EQ(ExtractPart(QStringLiteral("|abc"), bar, 0, false), QString());
    EXPECT_EQ(ExtractPart(QStringLiteral("xANDyandz"), QStringLiteral("and"), 2, true), QStringLiteral("z"));

    std::vector<QString> parts;
    EXPECT_TRUE(SplitFields(QStringLiteral("a|b|"), bar, parts, false));
    EXPECT_EQ(parts, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b"), QString()}));
    std::vector<QString> two;
    EXPECT_TRUE(SplitFields(QStringLiteral("a|b|c"), bar, two, false, 2));
    EXPECT_EQ(two, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(SplitFields(QStringLiteral("x"), bar, two, false, 2));

    EXPECT_EQ(CountText(QStringLiteral("aaaa"), QStringLiteral("aa"), false), 2);
    EXPECT_EQ(FindText(QStringLiteral("ABC"), QStringLiteral("b"), true, 1), 2);
    EXPECT_EQ(FindText(QStringLiteral("ABC"), QStringLiteral("b"), false, 1), 0);
    EXPECT_EQ(PosFrom(QStringLiteral("a"), QStringLiteral("aba"), 2), 3);
    EXPECT_EQ(PosFrom(QStringLiteral("a"), QStringLiteral("aba"), 0), 0);
    EXPECT_TRUE(EqualText(QStringLiteral("Sin"), QStringLiteral("SIN")));
    EXPECT_FALSE(EqualText(QStringLiteral("Щ"), QStringLiteral("щ"))); // ASCII folding only

    QString text = QStringLiteral("PREFIX:  rest");
    EXPECT_TRUE(RemovePrefix(text, QStringLiteral("prefix:"), true));
    EXPECT_EQ(text, QStringLiteral("rest"));
    EXPECT_FALSE(RemovePrefix(text, QStringLiteral("longer than it"), false));
    QString tail = QStringLiteral("abc \t");
    EXPECT_TRUE(RemoveChars(tail, 1, ftEnd, true));
    EXPECT_EQ(tail, QStringLiteral("abc"));

    EXPECT_FALSE(IsDigits(QString()));
    EXPECT_TRUE(IsDigits(QStringLiteral("0123")));
    EXPECT_FALSE(IsDigits(QStringLiteral("12a")));
    const QString guid = GUIDText();
    EXPECT_EQ(guid.size(), 38);
    EXPECT_EQ(guid, guid.toUpper());
    EXPECT_EQ(NewGUIDText().size(), 32);
    EXPECT_EQ(FormatText(QStringLiteral("%s is %d%%"), {QStringLiteral("x"), QStringLiteral("5")}), QStringLiteral("x is 5%"));
}
