#include "core/Core.Strings.h"
#include <gtest/gtest.h>

TEST(Strings, FoldingAndTrimming)
{
    EXPECT_TRUE(SameText(QStringLiteral("Abc"), QStringLiteral("aBC")));
    // Cyrillic letters in different case differ.
    EXPECT_FALSE(SameText(QStringLiteral("Проект"), QStringLiteral("проект")));
    EXPECT_LT(CompareText(QStringLiteral("a"), QStringLiteral("B")), 0);
    EXPECT_EQ(UpperCaseAscii(QStringLiteral("ab-яz")), QStringLiteral("AB-яZ"));
    EXPECT_EQ(Trim(QString::fromUtf16(u"\x01\t a b\x1f\n")), QStringLiteral("a b"));
    EXPECT_EQ(Trim(QString::fromUtf16(u"\u00a0x\u00a0")), QString::fromUtf16(u"\u00a0x\u00a0"));
    EXPECT_EQ(TrimLeft(QStringLiteral("  x ")), QStringLiteral("x "));
    EXPECT_EQ(TrimRight(QStringLiteral("  x ")), QStringLiteral("  x"));
}

TEST(Strings, LinesAndBrTextBothWays)
{
    const std::pair<QString, QString> cases[] = {
        {"a\nb", "a<br>b"},
        {"первая\n\nтретья\n", "первая<br><br>третья<br>"},
        {"<b>x</b>", "<b>x</b>"},
        {"", ""},
    };
    for (const auto &[lines, br] : cases) {
        EXPECT_EQ(LinesToBrText(lines), br) << lines.toStdString();
        EXPECT_EQ(BrTextToLines(br), lines) << br.toStdString();
    }
}
