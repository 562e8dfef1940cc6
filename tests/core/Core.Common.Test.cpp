#include "core/Core.Common.h"
#include "core/Core.TestSupport.h"

#include <QLocale>
#include <QSet>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <limits>

TEST(CommonIntegers, IdsAndStrictParsing)
{
    EXPECT_EQ(IdToStr(-1), QString());
    EXPECT_EQ(IdToStr(0), S("0"));
    EXPECT_EQ(IdToStr(9007199254740993LL), S("9007199254740993"));

    struct Case
    {
        const char *text;
        std::int32_t expected;
    };
    const Case ints[] = {{" 42 ", 42},          {"4 2", -1},     {"+7", 7},       {"-0", 0},
                         {"2147483647", 2147483647}, {"2147483648", -1}, {"-2147483648", std::numeric_limits<std::int32_t>::min()},
                         {"1.0", -1},           {"", -1},        {"-", -1},       {"0x10", -1}};
    for (const Case &c : ints)
        EXPECT_EQ(SafeInteger(S(c.text)), c.expected) << c.text;

    EXPECT_EQ(SafeInt64(QString()), -1);
    EXPECT_EQ(SafeInt64(S("\t9223372036854775807")), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(SafeInt64(S("-9223372036854775808")), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(SafeInt64(S("9223372036854775808")), -1);
    EXPECT_THROW(StrToInt(u"x1"), EConvertError);
}

TEST(CommonFlags, TextToBooleanAndPipeLists)
{
    for (const char *yes : {"on", "True", "TRUE", "1"})
        EXPECT_TRUE(TextToBoolean(S(yes))) << yes;
    for (const char *no : {"yes", "2", "", " true", "off"})
        EXPECT_FALSE(TextToBoolean(S(no))) << no;

    EXPECT_EQ(PipeListToCommaList(S("#12#|#15#")), S("12,15"));
    EXPECT_EQ(PipeListToCommaList(S("a||b")), S("a,,b"));
    EXPECT_EQ(PipeListToCommaList(S(" #a b# ")), S("a b"));
    EXPECT_EQ(PipeListToCommaList(QString()), QString());
}

TEST(CommonValidation, EmailPhoneNumber)
{
    struct Case
    {
        const char *text;
        bool expected;
    };
    const Case emails[] = {{"a@b.cc", true},   {" a@b.cc ", true}, {"a@.com", true}, {"@ab.cc", false},
                           {"ab@cd.", false},  {"abc@de", false},  {"a@b.c", false}, {"abcdef", false},
                           {"ab.c@de", false}};
    for (const Case &c : emails)
        EXPECT_EQ(IsValidEmail(S(c.text)), c.expected) << c.text;

    const Case phones[] = {{"+", false},  {"+7", false},          {" 79161234567 ", true}, {"12", true},
                           {"1+2", false}, {"+7 916", false},     {"+٣٣٣", true},          {"", false}};
    for (const Case &c : phones)
        EXPECT_EQ(IsValidPhone(S(c.text)), c.expected) << c.text;

    const Case numbers[] = {{"12,5", true}, {" -1.5e3 ", true}, {"abc", false}, {"", false},
                            {"1,234.5", false}, {"1 000", false}, {".5", true}};
    for (const Case &c : numbers)
        EXPECT_EQ(IsValidNumber(S(c.text)), c.expected) << c.text;
}

TEST(CommonNumbers, SafeNumberNeverLogsConversions)
{
    TTestLogCapture log;
    struct Case
    {
        const char *text;
        double expected;
    };
    const Case cases[] = {{"", 3},       {"abc", 3},        {"12.5", 12.5},    {"12,5", 12.5},   {" -7,25 ", -7.25},
                          {"1e3", 1000}, {"1,234.5", 3},    {"1.234,5", 3},    {"1 000", 3},     {"1e999", 3},
                          {"+4", 4},     {"5.", 5}};
    for (const Case &c : cases)
        EXPECT_EQ(SafeNumber(S(c.text), 3), c.expected) << c.text;
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(CommonNumbers, SafeExcelNumber)
{
    struct Case
    {
        const char *text;
        const char *expected;
    };
    const Case cases[] = {
        {"=A1*2", "=A1*2"}, {"5-3", "5-3"},         {" 12 ", "12"},  {"abc", "abc"},   {" abc ", "abc"},
        {"-5", "-5"},       {"1 234,50 ₽", "1234.50"}, {"-7,5", "-7.5"}, {"+3", "3"}, {"1,234.5", "1,234.5"},
        {"", ""},           {" 10/2", " 10/2"},      {"2^3", "2^3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SafeExcelNumber(S(c.text)), S(c.expected)) << c.text;
}

TEST(CommonNumbers, FloatToText)
{
    struct Case
    {
        double value;
        int precision;
        const char *expected;
    };
    const Case cases[] = {{0.1, 0, "0.1"},           {0.1, 17, "0.10000000000000001"}, {100, 15, "100"},
                          {-2.5, 15, "-2.5"},        {1.0 / 3, 15, "0.333333333333333"}, {1e20, 15, "1E20"},
                          {1.5e-7, 15, "1.5E-7"},    {0.00001, 15, "0.00001"},      {0, 15, "0"},
                          {123456789012345678.0, 15, "1.23456789012346E17"}};
    for (const Case &c : cases)
        EXPECT_EQ(FloatToText(c.value, c.precision), S(c.expected)) << c.value;
}

TEST(CommonAmounts, RoundAmountHalfToEven)
{
    struct Case
    {
        double value;
        double expected;
    };
    const Case cases[] = {{2.675, 2.67}, {0.125, 0.12}, {0.135, 0.14}, {0.375, 0.38}, {-1.005, -1.0},
                          {1.115, 1.11}, {0.285, 0.28}, {10.0, 10.0}, {-0.375, -0.38}, {1234567.891, 1234567.89}};
    for (const Case &c : cases)
        EXPECT_EQ(RoundAmount(c.value), c.expected) << c.value;
    EXPECT_THROW(RoundAmount(1e17), EInvalidOp);
}

TEST(CommonAmounts, AmountToText)
{
    EXPECT_EQ(AmountToText(1234.5, false), S("1234.5"));
    EXPECT_EQ(AmountToText(2.675, false), S("2.67"));
    EXPECT_EQ(AmountToText(5.0, false), S("5"));
    EXPECT_EQ(AmountToText(Nullable<double>(Null), true), QString());
    EXPECT_EQ(AmountToText(Nullable<double>(0.125), false), S("0.12"));
    EXPECT_EQ(FormatAmount(1234.5, QLocale(QLocale::English, QLocale::UnitedStates)), S("1,234.50"));
    // Russian: grouping and comma from the locale, its pattern's space kept.
    EXPECT_EQ(FormatAmount(1234.5, QLocale(QLocale::Russian, QLocale::Russia)), S("1\u00a0234,50\u00a0"));
}

TEST(CommonNumbers, MachineTextsIgnoreTheDefaultLocale)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(SafeNumber(S("12.5"), 0), 12.5);
    EXPECT_EQ(FloatToText(12.5), S("12.5"));
    EXPECT_EQ(AmountToText(0.5, false), S("0.5"));
    EXPECT_EQ(FormatDateTime(S("dd.mm.yyyy"), 45366), S("15.03.2024"));
    QLocale::setDefault(QLocale::c());
}

TEST(CommonAmounts, UpdateMax)
{
    double max = 1.5;
    UpdateMax(max, 1.0);
    EXPECT_EQ(max, 1.5);
    UpdateMax(max, 2.0);
    EXPECT_EQ(max, 2.0);
    std::int32_t widest = 10;
    UpdateMax(std::int64_t(7), widest);
    EXPECT_EQ(widest, 10);
    UpdateMax(std::int64_t(1) << 40, widest);
    EXPECT_EQ(widest, std::numeric_limits<std::int32_t>::max());
}

TEST(CommonTexts, ColumnIndexToLetter)
{
    const std::pair<int, const char *> cases[] = {{0, "A"},   {25, "Z"},   {26, "AA"},  {27, "AB"},  {51, "AZ"},
                                                  {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {-1, ""}};
    for (const auto &[index, expected] : cases)
        EXPECT_EQ(ColumnIndexToLetter(index), S(expected)) << index;
    QSet<QString> names;
    for (int i = 0; i <= 1000; ++i)
        names.insert(ColumnIndexToLetter(i));
    EXPECT_EQ(names.size(), 1001);
}

TEST(CommonTexts, PercentEncode)
{
    const std::pair<const char *, const char *> cases[] = {
        {"a b&c=ё~", "a%20b%26c%3dё%7e"},
        {" \"#$%&+,/:;<=>?@[\\]^`{|}~",
         "%20%22%23%24%25%26%2b%2c%2f%3a%3b%3c%3d%3e%3f%40%5b%5c%5d%5e%60%7b%7c%7d%7e"},
        {"az09!'()*-._", "az09!'()*-._"},
        {"filter_town_ids[]", "filter_town_ids%5b%5d"},
        {"100%25", "100%2525"}, // raw text is encoded once: an escape is not recognised
        {"", ""},
        {"Проект\t1", "Проект\t1"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(PercentEncode(S(text)), S(expected)) << text;
}

TEST(CommonTexts, NormalizeFileUrl)
{
    const std::pair<const char *, const char *> cases[] = {
        {"files/a.pdf", "/files/a.pdf"}, {"https://x.ru/a.pdf", "https://x.ru/a.pdf"},
        {" /a/b.png ", "/a/b.png"},      {"readme", ""},
        {"file.", ""},                   {"", ""},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(NormalizeFileUrl(S(text)), S(expected)) << text;
}

TEST(CommonTexts, Versions)
{
    const QString format = S("%0:d.%1:d.%3:d");
    EXPECT_EQ(FormatApplicationVersion(format, S("2.5.117")), S("2.5.117"));
    EXPECT_EQ(FormatApplicationVersion(format, S("2.5")), S("0.0.0"));
    EXPECT_EQ(FormatApplicationVersion(format, S("2.x.1")), QString());
    EXPECT_EQ(FormatApplicationVersion(S("%d.%d.%d.%d"), S("1.2.3")), S("1.2.0.3"));
    EXPECT_EQ(FormatApplicationVersion(S("v%0:3d%%"), S("1.2.3")), S("v  1%"));
    EXPECT_EQ(FormatApplicationVersion(S("%7:d"), S("1.2.3")), QString());
    EXPECT_EQ(FormatApplicationVersion(format).count(u'.'), 2);

    struct Case
    {
        const char *a;
        const char *b;
        int expected;
    };
    const Case cases[] = {{"1.2", "1.2.0", 0},       {"1.10.0", "1.9.9", 1}, {"1.9.9", "1.10.0", -1},
                          {"1.2.x", "1.2.0", 0},     {"1.2.3.9", "1.2.3.1", 0}, {"V1", "v1", 0},
                          {"2", "10", -1},           {"", "0.0.1", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(CompareVersions(S(c.a), S(c.b)), c.expected) << c.a << " vs " << c.b;
}

TEST(CommonDates, SameDateTimeAndFormatting)
{
    const TDateTime t = EncodeDateTime(2024, 3, 15, 12, 0, 0, 0);
    EXPECT_TRUE(IsSameDateTime(t, t + 0.4 / MSecsPerDay));
    EXPECT_FALSE(IsSameDateTime(t, t + 1.0 / SecsPerDay));
    EXPECT_FALSE(IsSameDateTime(t, t + 1));

    EXPECT_EQ(FormatDateTimeOrEmpty(S("dd.mm.yyyy"), 0), QString());
    EXPECT_EQ(FormatDateTimeOrEmpty(S("hh:nn"), 0.75), QString());
    EXPECT_EQ(FormatDateTimeOrEmpty(S("dd.mm.yyyy"), 1), S("31.12.1899"));
    EXPECT_EQ(FormatDateOrEmpty(S("yyyy-mm-dd"), 45366), S("2024-03-15"));

    EXPECT_EQ(MonthYearToText(EncodeDate(1916, 12, 31)), QString());
    EXPECT_EQ(MonthYearToText(EncodeDate(1917, 1, 1)), S("Январь 1917 г."));
    EXPECT_EQ(MonthYearToText(45366), S("Март 2024 г."));
    EXPECT_EQ(MonthYearToText(0), QString());
    EXPECT_EQ(MonthShortNames[5], QStringView(u"мая"));
}

TEST(CommonDates, RetrieveDate)
{
    struct Case
    {
        const char *text;
        double expected;
        const char *logStart; // nullptr: nothing logged
    };
    const Case cases[] = {
        {"2024-03-15", 45366, nullptr},   {"2024.03.15", 45366, nullptr},  {"15.03.2024", 45366, nullptr},
        {" 15.03.24 ", 45366, nullptr},   {"15.03.31", 11397, nullptr},    {"15.03.30", EncodeDate(2030, 3, 15), nullptr},
        {"2024-3-15", 0, nullptr},        {"", 0, nullptr},
        {"29.02.2023", 0, "[RetrieveDate.1] value: 29.02.2023, exception: EConvertError, message: "},
        {"2024/03/15", 0, "[RetrieveDate.1] value: 2024/03/15, exception: EConvertError, message: "},
        {"31.xx.23", 0, "[RetrieveDate.2] value: 31.xx.23, exception: EConvertError, message: "},
    };
    for (const Case &c : cases) {
        TTestLogCapture log;
        EXPECT_EQ(RetrieveDate(S(c.text)), c.expected) << c.text;
        const QStringList lines = log.Lines();
        if (c.logStart) {
            ASSERT_EQ(lines.size(), 1) << c.text;
            EXPECT_TRUE(lines[0].startsWith(S(c.logStart))) << lines[0].toStdString();
        } else {
            EXPECT_TRUE(lines.isEmpty()) << c.text;
        }
    }
}

TEST(CommonDates, RetrieveDateTimeAndTime)
{
    {
        TTestLogCapture log;
        EXPECT_EQ(RetrieveDateTime(S("2024-03-15")), 45366);
        EXPECT_EQ(RetrieveDateTime(S("2024-03-15T08:30:00.000Z")), EncodeDateTime(2024, 3, 15, 8, 30, 0, 0));
        EXPECT_EQ(RetrieveDateTime(S("15.03.2024 23:59:59+03:00")), EncodeDateTime(2024, 3, 15, 23, 59, 59, 0));
        EXPECT_EQ(RetrieveDateTime(S("short")), 0);
        EXPECT_TRUE(log.Lines().isEmpty());
        EXPECT_EQ(RetrieveDateTime(S("2024-03-15 25:00:00")), 0);
        ASSERT_EQ(log.Lines().size(), 1);
        EXPECT_TRUE(log.Lines()[0].startsWith(
            S("[RetrieveDateTime] value: 2024-03-15 25:00:00, exception: EConvertError, detail: ")));
    }
    EXPECT_EQ(RetrieveTime(S("12:30")), EncodeTime(12, 30, 0, 0));
    EXPECT_EQ(RetrieveTime(S(" 12:30:45 ")), EncodeTime(12, 30, 45, 0));
    EXPECT_EQ(RetrieveTime(S("26:15")), 1 + EncodeTime(2, 15, 0, 0));
    EXPECT_EQ(RetrieveTime(S("1230")), 0);
    EXPECT_THROW(RetrieveTime(S("12:75")), EConvertError);
    EXPECT_THROW(RetrieveTime(S("ab:cd")), EConvertError);
}

TEST(CommonDates, SafeEncodeDate)
{
    TTestLogCapture log;
    EXPECT_EQ(SafeEncodeDate(2023, 2, 31), EncodeDate(2023, 2, 28));
    EXPECT_EQ(SafeEncodeDate(2024, 2, 30), EncodeDate(2024, 2, 29));
    EXPECT_TRUE(log.Lines().isEmpty());
    EXPECT_EQ(SafeEncodeDate(2024, 13, 40), 0);
    EXPECT_EQ(SafeEncodeDate(2024, 1, 0), 0);
    EXPECT_EQ(log.Lines(),
              QStringList({S("[SafeEncodeDate] year: 2024, month: 13, day: 40, corrected day: 40, exception: "
                             "EConvertError, detail: Invalid argument to date encode"),
                           S("[SafeEncodeDate] year: 2024, month: 1, day: 0, corrected day: 0, exception: "
                             "EConvertError, detail: Invalid argument to date encode")}));
}

TEST(CommonDates, LocalTimeAndUtc)
{
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    EXPECT_EQ(LocalToUtc(EncodeDateTime(2024, 7, 1, 12, 0, 0, 0), berlin), EncodeDateTime(2024, 7, 1, 10, 0, 0, 0));
    EXPECT_EQ(LocalToUtc(EncodeDateTime(2024, 1, 15, 0, 30, 0, 0), berlin), EncodeDateTime(2024, 1, 14, 23, 30, 0, 0));
    // Inside the spring-forward gap there is no such local time.
    EXPECT_THROW(LocalToUtc(EncodeDateTime(2024, 3, 31, 2, 30, 0, 0), berlin), ELocalTimeInvalid);
    // The repeated autumn hour counts as standard time.
    EXPECT_EQ(LocalToUtc(EncodeDateTime(2024, 10, 27, 2, 30, 0, 0), berlin), EncodeDateTime(2024, 10, 27, 1, 30, 0, 0));
    EXPECT_EQ(UtcToLocal(EncodeDateTime(2024, 7, 1, 10, 0, 0, 0), berlin), EncodeDateTime(2024, 7, 1, 12, 0, 0, 0));

    EXPECT_EQ(FormatUtcOffset(0), QString());
    EXPECT_EQ(FormatUtcOffset(3 * 3600), S("+03"));
    EXPECT_EQ(FormatUtcOffset(-5 * 3600), S("-05"));
    EXPECT_EQ(FormatUtcOffset(5 * 3600 + 1800), S("+05:30"));
}
