#include "formula/MathParser.ValueUtils.h"
#include "formula/MathParser.Classes.h"

#include <QDir>
#include <QProcess>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace MathParser;

namespace {

TValue Int(TValueType T, std::int64_t N) { return ConvertValue(Int64ToValue(N), T); }
TValue Dbl(double X) { return DoubleToValue(X); }
std::int64_t AsInt(const TValue &V) { return ValueToInt64(V); }

// Switches LC_NUMERIC to a locale whose decimal separator is a comma, building
// a Russian locale into a temporary folder when the system has none installed.
class CommaLocale
{
public:
    CommaLocale()
    {
        FOld = std::setlocale(LC_NUMERIC, nullptr);
        for (const char *name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name)) {
                FActive = true;
                return;
            }
        const QString dir = QDir::temp().filePath(QStringLiteral("corvanta-test-locales"));
        QDir().mkpath(dir);
        if (!QDir(dir).exists(QStringLiteral("ru_RU.UTF-8")))
            QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("ru_RU"), QStringLiteral("-f"),
                                                            QStringLiteral("UTF-8"), dir + QStringLiteral("/ru_RU.UTF-8")});
        setenv("LOCPATH", dir.toLocal8Bit().constData(), 1);
        FActive = std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") != nullptr;
    }
    ~CommaLocale()
    {
        std::setlocale(LC_NUMERIC, FOld.c_str());
        unsetenv("LOCPATH");
    }
    bool Active() const { return FActive && std::localeconv()->decimal_point[0] == ','; }

private:
    std::string FOld;
    bool FActive = false;
};

} // namespace

TEST(ValueUtils, LiteralTyping)
{
    struct Case
    {
        const char *Text;
        TValueType Type;
        const char *Back; // the value written back, or nullptr
    };
    const Case cases[] = {
        {"0", vtShortint, "0"},
        {"255", vtByte, "255"},
        {"256", vtWord, "256"},
        {"65536", vtCardinal, "65536"},
        {"-128", vtShortint, "-128"},
        {"-129", vtSmallint, "-129"},
        {"-32769", vtInteger, "-32769"},
        {"-2147483648", vtInteger, "-2147483648"},
        {"-5000000000", vtInt64, "-5000000000"},
        {"4294967296", vtInt64, "4294967296"},
        {"9223372036854775807", vtInt64, "9223372036854775807"},
        {"-9223372036854775808", vtInt64, "-9223372036854775808"},
        {"9223372036854775808", vtExtended, "9.22337203685478E18"}, // beyond Int64: read as a float
        {"$FF", vtByte, "255"},
        {"0x100", vtWord, "256"},
        {"  +7", vtByte, "7"},
        {"1.5", vtExtended, "1.5"},
        {"1E3", vtExtended, "1000"},
        {"abc", vtUnknown, ""},
        {"", vtUnknown, ""},
        {"1,5", vtUnknown, ""},
        {"$", vtUnknown, ""},
    };
    for (const Case &c : cases) {
        const TValue v = TextToValue(QString::fromLatin1(c.Text));
        EXPECT_EQ(v.ValueType, c.Type) << c.Text;
        EXPECT_EQ(ValueToText(v), QString::fromLatin1(c.Back)) << c.Text;
    }
    TValue untouched = ByteToValue(9);
    EXPECT_FALSE(TryTextToValue(QStringLiteral("abc"), untouched));
    EXPECT_EQ(untouched.ValueType, vtByte);
    EXPECT_EQ(untouched.Unsigned8, 9);
    EXPECT_EQ(TextToValue(QStringLiteral("1,5"), QLatin1Char(',')).ValueType, vtExtended);
    EXPECT_EQ(TextToValue(QStringLiteral("1.5"), QLatin1Char(',')).ValueType, vtUnknown);
}

TEST(ValueUtils, PromotionAndWrapping)
{
    struct Case
    {
        TValue L, R;
        TOperationType Op;
        TValueType Type;
        std::int64_t Result;
    };
    const Case cases[] = {
        {Int(vtByte, 200), Int(vtByte, 100), otAdd, vtInteger, 300},
        {Int(vtByte, 200), Int(vtWord, 1000), otMultiply, vtInt64, 200000},
        {Int(vtWord, 300), Int(vtWord, 300), otMultiply, vtInt64, 90000},
        {Int(vtWord, 300), Int(vtSmallint, -400), otSubtract, vtInteger, 700},
        {Int(vtInt64, INT64_MAX), Int(vtByte, 1), otAdd, vtInt64, INT64_MIN},
        {Int(vtInt64, INT64_MIN), Int(vtByte, 1), otSubtract, vtInt64, INT64_MAX},
        {Int(vtInt64, INT64_MAX), Int(vtByte, 2), otMultiply, vtInt64, -2},
        {Int(vtCardinal, 4294967295), Int(vtByte, 1), otAdd, vtInt64, 4294967296},
        {Int(vtShortint, -7), Int(vtByte, 2), otNativeIntDivide, vtInteger, -1},
        {Int(vtInt64, 7), Int(vtShortint, -2), otNativeIntDivide, vtInt64, 1},
        {Int(vtInt64, INT64_MIN), Int(vtShortint, -1), otNativeIntDivide, vtInt64, 0},
        {Dbl(7.5), Int(vtByte, 2), otNativeIntDivide, vtExtended, 0}, // 7.5 rounds to 8
        {Dbl(6.5), Int(vtByte, 4), otNativeIntDivide, vtExtended, 2}, // 6.5 rounds to 6
        {Int(vtUnknown, 0), Int(vtByte, 4), otAdd, vtByte, 0},
        {Int(vtByte, 4), Int(vtByte, 4), TOperationType(9), vtByte, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        const TValue v = CalculateValue(c.L, c.R, c.Op);
        EXPECT_EQ(v.ValueType, c.Type) << i;
        EXPECT_EQ(AsInt(v), c.Result) << i;
    }
    const TValue quarter = CalculateValue(Int(vtByte, 1), Int(vtByte, 4), otFloatDivide);
    EXPECT_EQ(quarter.ValueType, vtExtended);
    EXPECT_EQ(quarter.Float80(), 0.25L);
    // "/" never gives an integer, and the extended type keeps more than a double.
    const TValue third = CalculateValue(Int(vtByte, 1), Int(vtByte, 3), otFloatDivide);
    EXPECT_EQ(third.ValueType, vtExtended);
    EXPECT_EQ(third.Float80(), 1.0L / 3.0L);
    EXPECT_NE(third.Float80(), static_cast<Extended>(1.0 / 3.0));
    EXPECT_EQ(CalculateValue(Dbl(0.5), Int(vtByte, 1), otAdd).ValueType, vtExtended);

    EXPECT_THROW(CalculateValue(Int(vtByte, 1), Int(vtByte, 0), otNativeIntDivide), EDivByZero);
    EXPECT_THROW(CalculateValue(Dbl(5), Dbl(0.4), otNativeIntDivide), EDivByZero); // 0.4 rounds to 0
    EXPECT_TRUE(std::isinf(double(CalculateValue(Int(vtByte, 1), Int(vtByte, 0), otFloatDivide).Float80())));
}

TEST(ValueUtils, ConversionTiesToEven)
{
    EXPECT_EQ(ValueToByte(Dbl(2.5)), 2);
    EXPECT_EQ(ValueToByte(Dbl(3.5)), 4);
    EXPECT_EQ(ValueToInt64(Dbl(-2.5)), -2);
    EXPECT_EQ(ValueToInt64(Dbl(-3.5)), -4);
    EXPECT_EQ(ValueToInt64(Dbl(2.4999)), 2);
    EXPECT_EQ(ValueToInt64(ExtendedToValue(4503599627370497.5L)), 4503599627370498); // exact in 80 bits
    EXPECT_EQ(ValueToInt64(ExtendedToValue(1e30L)), INT64_MIN); // outside Int64: the indefinite value
    EXPECT_EQ(ValueToInt64(Dbl(NAN)), INT64_MIN);

    EXPECT_EQ(ValueToWord(Int(vtSmallint, -1)), 65535);
    EXPECT_EQ(ValueToByte(Int(vtShortint, -1)), 255);
    EXPECT_EQ(ValueToCardinal(Int(vtShortint, -1)), 4294967295U);
    EXPECT_EQ(ValueToWord(Int(vtCardinal, 70000)), 4464);
    EXPECT_EQ(ConvertValue(Int(vtInt64, 5000000000), vtInteger).Signed32, 5000000000); // the field is 64 bits
    EXPECT_EQ(ValueToInteger(Int(vtInt64, 4294967297)), 1);

    const TValue unknown = ConvertValue(Dbl(3), vtUnknown);
    EXPECT_EQ(unknown.ValueType, vtUnknown);
    EXPECT_EQ(unknown.Signed64, 0);
    EXPECT_EQ(ConvertValue(TValue(), vtByte).Unsigned8, 0);

    EXPECT_FALSE(ValueToBoolean(Int(vtWord, 256)));
    EXPECT_TRUE(ValueToBoolean(Dbl(0.6)));
    EXPECT_FALSE(ValueToBoolean(Dbl(0.4)));
    EXPECT_TRUE(ValueToBoolean(Int(vtInteger, -1)));
}

TEST(ValueUtils, FloatTextHasFifteenDigitsAndIgnoresTheLocale)
{
    CommaLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    struct Case
    {
        TValue V;
        const char *Text;
    };
    const Case cases[] = {
        {SingleToValue(0.1f), "0.100000001490116"},
        {Dbl(0.1), "0.1"},
        {Dbl(-2.5), "-2.5"},
        {Dbl(1e20), "1E20"},
        {Dbl(123456789012345.0), "123456789012345"},
        {Dbl(1234567890123456.0), "1.23456789012346E15"},
        {Dbl(0.00001), "0.00001"},
        {Dbl(0.000001), "1E-6"},
        {Dbl(-1.5e-7), "-1.5E-7"},
        {Dbl(0), "0"},
        {ExtendedToValue(1.0L / 3.0L), "0.333333333333333"},
        {ExtendedToValue(2.0L / 3.0L), "0.666666666666667"},
        {Dbl(INFINITY), "INF"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ValueToText(c.V), QString::fromLatin1(c.Text)) << c.Text;
    EXPECT_EQ(TextToValue(QStringLiteral("1.5")).ValueType, vtExtended);
    EXPECT_EQ(ValueToText(Dbl(1.5), QLatin1Char(',')), QStringLiteral("1,5"));
}

TEST(ValueUtils, NegateAbsSignAndFit)
{
    const TValue n = NegateValue(Int(vtByte, 200));
    EXPECT_EQ(n.ValueType, vtSmallint);
    EXPECT_EQ(n.Signed16, -200);
    EXPECT_EQ(NegateValue(Int(vtWord, 60000)).ValueType, vtInteger);
    EXPECT_EQ(NegateValue(Int(vtInt64, INT64_MIN)).Signed64, INT64_MIN);
    EXPECT_EQ(NegateValue(SingleToValue(2.5f)).ValueType, vtDouble);
    EXPECT_EQ(NegateValue(TValue()).ValueType, vtUnknown);

    const TValue a = AbsValue(Int(vtShortint, -128));
    EXPECT_EQ(a.ValueType, vtSmallint);
    EXPECT_EQ(a.Signed16, 128);
    EXPECT_EQ(AbsValue(Int(vtShortint, 5)).ValueType, vtShortint);
    EXPECT_EQ(AbsValue(Int(vtInteger, -5)).ValueType, vtInt64);
    const TValue f = AbsValue(SingleToValue(2.5f));
    EXPECT_EQ(f.ValueType, vtDouble);
    EXPECT_EQ(f.Float64, 2.5);

    EXPECT_FALSE(IsNegative(Dbl(-0.0)));
    EXPECT_TRUE(IsNegative(TValue()));
    EXPECT_TRUE(IsNegative(Int(vtInteger, -1)));
    EXPECT_FALSE(IsNegative(Int(vtCardinal, 4294967295)));

    EXPECT_FALSE(ValueTypeFits(vtShortint, vtByte));
    EXPECT_TRUE(ValueTypeFits(vtWord, vtByte));
    EXPECT_TRUE(ValueTypeFits(vtWord, vtShortint));
    EXPECT_FALSE(ValueTypeFits(vtByte, vtUnknown));
    EXPECT_FALSE(ValueTypeFits(vtInteger, vtCardinal));
    EXPECT_TRUE(ValueTypeFits(vtInt64, vtCardinal));
    EXPECT_FALSE(ValueTypeFits(vtInteger, vtSingle));
    EXPECT_EQ(WiderValueType(vtCardinal), vtInt64);
    EXPECT_EQ(WiderValueType(vtExtended), vtExtended);
}

TEST(ValueUtils, LiveValues)
{
    std::int64_t native = 7;
    const TLiveValue live = MakeNativeIntLiveValue(&native);
    EXPECT_EQ(ReadLiveValue(live).ValueType, vtInt64);
    EXPECT_TRUE(WriteLiveValue(live, Int(vtInt64, 4294967297)));
    EXPECT_EQ(native, 1);
    EXPECT_TRUE(WriteLiveValue(live, Int(vtInt64, 4294967295)));
    EXPECT_EQ(native, -1); // the low 32 bits, sign-extended

    std::uint8_t byte = 0;
    EXPECT_TRUE(WriteLiveValue(MakeLiveValue(&byte), Dbl(2.5)));
    EXPECT_EQ(byte, 2);
    double d = 0;
    EXPECT_TRUE(WriteLiveValue(MakeLiveValue(&d), Int(vtShortint, -3)));
    EXPECT_EQ(ReadLiveValue(MakeLiveValue(&d)).Float64, -3.0);
    EXPECT_FALSE(WriteLiveValue(TLiveValue{vtUnknown, &d}, Dbl(1)));
    EXPECT_EQ(ReadLiveValue(TLiveValue{vtUnknown, &d}).ValueType, vtUnknown);

    // Equal extended values have equal bytes: scripts are compared as bytes.
    const TValue x = ExtendedToValue(1.25L), y = ExtendedToValue(1.25L);
    EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0);
    EXPECT_EQ(DefaultValue.ValueType, vtByte);
}
