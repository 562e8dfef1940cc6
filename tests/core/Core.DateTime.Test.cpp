#include "core/Core.DateTime.h"
#include "core/Core.Exceptions.h"

#include <QDateTime>
#include <gtest/gtest.h>

TEST(DateSerial, EncodeDecodeAndQtMapping)
{
    EXPECT_EQ(EncodeDate(2024, 3, 15), 45366);
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
    EXPECT_EQ(EncodeDate(2024, 2, 29), 45351);
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);

    const TDateTime noon = EncodeDateTime(2024, 3, 15, 12, 30, 15, 250);
    EXPECT_EQ(DateTimeToQDateTime(noon), QDateTime(QDate(2024, 3, 15), QTime(12, 30, 15, 250)));
    EXPECT_DOUBLE_EQ(QDateTimeToDateTime(QDateTime(QDate(2024, 3, 15), QTime(12, 30, 15, 250))), noon);
    EXPECT_EQ(QDateToDate(QDate(2024, 3, 15)), 45366);
    EXPECT_EQ(QDateToDate(QDate()), 0);

    // Below serial 0 the fraction still counts forward from midnight.
    const TDateTime before = EncodeDateTime(1899, 12, 29, 6, 0, 0, 0);
    EXPECT_DOUBLE_EQ(before, -1.25);
    EXPECT_EQ(DateTimeToQDateTime(before), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));

    // A fraction that rounds to a whole day carries into the next one.
    int h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(45366.9999999999, h, n, s, ms);
    EXPECT_EQ(h + n + s + ms, 0);
    EXPECT_EQ(DateTimeToQDate(45366.9999999999), QDate(2024, 3, 16));
}

TEST(DateSerial, EmptyDateAndServiceTexts)
{
    EXPECT_TRUE(IsEmptyDate(0));
    EXPECT_TRUE(IsEmptyDate(0.9));
    EXPECT_TRUE(IsEmptyDate(-3));
    EXPECT_FALSE(IsEmptyDate(1));
    EXPECT_EQ(DateToText(45366.75), QStringLiteral("2024-03-15"));
    EXPECT_EQ(MonthToText(45366), QStringLiteral("2024-03-01"));
    EXPECT_EQ(TimeToText(EncodeTime(8, 5, 59, 0)), QStringLiteral("08:05"));
}

TEST(DateSerial, FormatPatterns)
{
    const TDateTime t = EncodeDateTime(2024, 3, 5, 7, 8, 9, 45);
    struct Case
    {
        const char *format;
        const char *expected;
    };
    const Case cases[] = {
        {"dd.mm.yyyy", "05.03.2024"},       {"yyyy-mm-dd hh:nn:ss", "2024-03-05 07:08:09"},
        {"d/m/yy", "5/3/24"},               {"hh:mm", "07:08"}, // m right after h is the minute
        {"DD.MM.YYYY HH:NN", "05.03.2024 07:08"}, {"'day' d, zzz", "day 5, 045"},
        {"\"mm\" mm", "mm 03"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), t), QString::fromUtf8(c.expected)) << c.format;
}
