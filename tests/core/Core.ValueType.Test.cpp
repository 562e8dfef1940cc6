#include "core/Core.ValueType.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {
template <typename F>
QString NullMessage(F &&f)
{
    try {
        f();
    } catch (const ENullException &e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}
} // namespace

TEST(Nullable, PresenceAndDefaults)
{
    Nullable<int> absent = Null;
    Nullable<int> zero = 0;
    EXPECT_TRUE(absent.IsEmpty());
    EXPECT_FALSE(zero.IsEmpty());
    EXPECT_EQ(absent.GetValueOrDefault(5), 5);
    EXPECT_EQ(zero.GetValueOrDefault(5), 0);
    EXPECT_EQ(Nullable<QString>::Create(QStringLiteral("x")).Value(), QStringLiteral("x"));

    // Default construction stands for zero-filled storage: a present zero.
    Nullable<double> zeroFilled;
    EXPECT_TRUE(zeroFilled == Nullable<double>(0.0));
    EXPECT_FALSE(zeroFilled == Nullable<double>(Null));

    EXPECT_EQ(NullMessage([&] { (void)absent.Value(); }), QStringLiteral("Null value"));
    Nullable<double> absentDouble = Null;
    EXPECT_EQ(NullMessage([&] { double d = absentDouble; (void)d; }), QStringLiteral("Null value"));
    const double present = Nullable<double>(2.5);
    EXPECT_EQ(present, 2.5);
}

TEST(Nullable, EqualityNeverRaises)
{
    EXPECT_TRUE(Nullable<int>(Null) == Nullable<int>(Null));
    EXPECT_FALSE(Nullable<int>(Null) == Nullable<int>(0));
    EXPECT_TRUE(Nullable<int>(Null) != Nullable<int>(0));
    EXPECT_TRUE(Nullable<int>(3) == 3);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    Nullable<double> a = nan, b = nan;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a >= b);
    EXPECT_TRUE(a <= b);
    EXPECT_FALSE(a > b);
    EXPECT_FALSE(a < b);
}

TEST(Nullable, OrderingsByType)
{
    using S = Nullable<QString>;
    EXPECT_TRUE(S(QStringLiteral("ab")) > S(QStringLiteral("a")));
    EXPECT_FALSE(S(QStringLiteral("a")) == S(QStringLiteral("A")));
    EXPECT_TRUE(S(QStringLiteral("B")) < S(QStringLiteral("a")));
    EXPECT_TRUE(Nullable<bool>(true) > Nullable<bool>(false));
    EXPECT_TRUE(Nullable<std::int64_t>(-5) < Nullable<std::int64_t>(3));
    EXPECT_TRUE(Nullable<TCurrency>(TCurrency::FromScaled(10)) < Nullable<TCurrency>(TCurrency::FromScaled(11)));
    // Serials compare raw, so the time of day counts.
    EXPECT_TRUE(Nullable<double>(45000.25) > Nullable<double>(45000.0));

    const Nullable<int> absent = Null, one = 1;
    EXPECT_EQ(NullMessage([&] { (void)(absent < one); }), QStringLiteral("Null value"));
    EXPECT_EQ(NullMessage([&] { (void)(one >= absent); }), QStringLiteral("Null value"));
    EXPECT_EQ(NullMessage([&] { (void)(absent > absent); }), QStringLiteral("Null value"));
}

TEST(ScaleRoundHalfEven, ExactBinaryValueDecides)
{
    struct Case
    {
        double value;
        std::int64_t scale;
        std::int64_t expected;
    };
    const Case cases[] = {
        {2.675, 100, 267},      // the double lies just below 2.675
        {0.125, 100, 12},       // exact tie → even
        {0.375, 100, 38},       // exact tie → even
        {0.135, 100, 14},       // the double lies just above
        {-1.005, 100, -100},    {-0.125, 100, -12}, {1e-300, 100, 0},     {123456.785, 100, 12345679},
        {0.00015, 10000, 1},    {0.03125, 10000, 312}, {0.09375, 10000, 938}, {12.5, 10000, 125000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScaleRoundHalfEven(c.value, c.scale), c.expected) << c.value;
}

TEST(ScaleRoundHalfEven, RangeLimitRaises)
{
    EXPECT_THROW(ScaleRoundHalfEven(std::ldexp(1.0, 63) / 100, 100), EInvalidOp);
    EXPECT_THROW(ScaleRoundHalfEven(-1e300, 100), EInvalidOp);
    EXPECT_THROW(ScaleRoundHalfEven(std::numeric_limits<double>::quiet_NaN(), 100), EInvalidOp);
    EXPECT_EQ(ScaleRoundHalfEven(9.2e16, 100), std::int64_t(9200000000000000000));
}

TEST(Currency, TextAndConversion)
{
    EXPECT_EQ(TCurrency::FromScaled(50000).ToText(), QStringLiteral("5.0"));
    EXPECT_EQ(TCurrency::FromScaled(125000).ToText(), QStringLiteral("12.5"));
    EXPECT_EQ(TCurrency::FromScaled(-1).ToText(), QStringLiteral("-0.0001"));
    EXPECT_EQ(TCurrency::FromScaled(std::numeric_limits<std::int64_t>::min()).ToText(),
              QStringLiteral("-922337203685477.5808"));
    EXPECT_EQ(TCurrency::FromDouble(0.03125).Scaled, 312); // exact tie → even
    EXPECT_DOUBLE_EQ(TCurrency::FromScaled(25).ToDouble(), 0.0025);
}
