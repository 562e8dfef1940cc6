// TMathMethod: the mathematical, date and time, statistical and random
// functions of the full formula language.
#include "formula/MathParser.MemoryUtils.h"
#include "formula/MathParser.ParseMethod.h"
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.TextUtils.h"
#include "formula/MathParser.ValueUtils.h"

#include <QDate>
#include <QTime>
#include <cmath>
#include <limits>
#include <numeric>

namespace MathParser {

namespace {

constexpr Extended RadToDegFactor = 57.295779513082320877L;
constexpr Extended RadToGradFactor = 63.661977236758134305L;
constexpr Extended CycleFactor = 6.283185307179586477L;
constexpr Extended DegToRadFactor = 0.017453292519943295769L;
constexpr Extended GradToRadFactor = 0.015707963267948966192L;
constexpr std::int64_t MSecsPerDay = 86400000;

TValue Float(Extended X) { return DoubleToValue(double(X)); }
TValue NaNValue() { return DoubleToValue(std::numeric_limits<double>::quiet_NaN()); }

TValue Integer32(std::int64_t N)
{
    TValue v;
    IntegerToValue(v, std::int32_t(N));
    return v;
}

Extended X(const TValue &V) { return ValueToExtended(V); }
Extended AsDouble(Extended X) { return Extended(double(X)); }

// --- date-time serials: days since 1899-12-30, the fraction the time of day ---

const std::int64_t SerialEpoch = QDate(1899, 12, 30).toJulianDay();

struct TDecoded
{
    QDate Date;
    std::int64_t MSec = 0; // of the day
};

TDecoded Decode(Extended Serial)
{
    if (!std::isfinite(Serial) || std::fabs(Serial) > 3e6L)
        throw EConvertError(QStringLiteral("Invalid argument to date decode"));
    std::int64_t days = std::int64_t(std::trunc(Serial));
    std::int64_t ms = std::llround(double(std::fabs(Serial - std::trunc(Serial)) * MSecsPerDay));
    if (ms >= MSecsPerDay) {
        ms -= MSecsPerDay;
        days += Serial < 0 ? -1 : 1;
    }
    return TDecoded{QDate::fromJulianDay(SerialEpoch + days), ms};
}

Extended EncodeDate(int Year, int Month, int Day)
{
    if (Year < 1 || Year > 9999 || !QDate::isValid(Year, Month, Day))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return Extended(QDate(Year, Month, Day).toJulianDay() - SerialEpoch);
}

Extended EncodeTime(int Hour, int Minute, int Second, int MSec)
{
    if (Hour > 23 || Minute > 59 || Second > 59 || MSec > 999)
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return Extended(((Hour * 60 + Minute) * 60 + Second) * 1000 + MSec) / MSecsPerDay;
}

int Part(const TParameterArray &PA, size_t Index) { return ValueToWord(PA[Index].Value); }

TValue WordValue(std::int64_t N) { return WordToValue(std::uint16_t(N)); }

} // namespace

bool TMathMethod::Guarded() const
{
    const auto *parser = dynamic_cast<const TParser *>(FParser);
    return parser && (parser->ExceptionTypes() & (1U << etZeroDivide)) != 0;
}

TValue TMathMethod::Unary(const TValue &Value, Extended (*Function)(Extended)) const { return Float(Function(X(Value))); }

const TParameterArray &TMathMethod::CheckedList(PFunction AFunction, const TParameterArray &ParameterArray,
                                                std::int64_t Count, TCountMode Mode) const
{
    CheckParameterCount(AFunction, ParameterArray, Count, Mode);
    CheckParameterTypes(*FParser, AFunction, ParameterArray, false);
    return ParameterArray;
}

// --- infix ---------------------------------------------------------------------------------

// div and mod on the low 32 bits; by zero NaN when the parser guards it.
TValue TMathMethod::DivMethod(PFunction, PType, const TValue &LValue, const TValue &RValue)
{
    return IntegerDivision(LValue, RValue, false);
}

TValue TMathMethod::ModMethod(PFunction, PType, const TValue &LValue, const TValue &RValue)
{
    return IntegerDivision(LValue, RValue, true);
}

TValue TMathMethod::IntegerDivision(const TValue &LValue, const TValue &RValue, bool Remainder) const
{
    const std::int64_t a = ValueToInteger(LValue), b = ValueToInteger(RValue);
    if (b == 0) {
        if (Guarded())
            return NaNValue();
        throw EDivByZero(QStringLiteral("Division by zero"));
    }
    return Integer32(Remainder ? a % b : a / b);
}

TValue TMathMethod::DegreeMethod(PFunction, PType, const TValue &LValue, const TValue &RValue)
{
    return Float(std::pow(X(LValue), X(RValue)));
}

TValue TMathMethod::LogMethod(PFunction, PType, const TValue &LValue, const TValue &RValue)
{
    return Float(std::log(X(RValue)) / std::log(X(LValue)));
}

// --- prefix --------------------------------------------------------------------------------

TValue TMathMethod::SqrMethod(PFunction, PType, const TValue &Value)
{
    switch (Value.ValueType) {
    case vtByte:
    case vtShortint:
    case vtWord:
    case vtSmallint: {
        const auto n = std::int32_t(ValueToInt64(Value));
        return Float(Extended(std::int32_t(std::uint32_t(n) * std::uint32_t(n))));
    }
    case vtCardinal: return Float(Extended(std::uint32_t(Value.Unsigned32 * Value.Unsigned32)));
    case vtInteger:
    case vtInt64: {
        const auto n = std::uint64_t(ValueToInt64(Value));
        return Float(Extended(std::int64_t(n * n)));
    }
    case vtSingle:
    case vtDouble:
    case vtExtended: {
        const auto n = std::uint64_t(RoundToInt64(X(Value)));
        return Float(Extended(std::int64_t(n * n)));
    }
    default: return DefaultValue;
    }
}

TValue TMathMethod::SqrtMethod(PFunction, PType, const TValue &Value)
{
    const Extended x = IsFloatValueType(Value.ValueType) ? Extended(RoundToInt64(X(Value))) : X(Value);
    return Float(std::sqrt(x));
}

TValue TMathMethod::IntMethod(PFunction, PType, const TValue &Value) { return Float(std::trunc(X(Value))); }
TValue TMathMethod::RoundMethod(PFunction, PType, const TValue &Value) { return Float(Extended(RoundToInt64(X(Value)))); }

TValue TMathMethod::TruncMethod(PFunction, PType, const TValue &Value)
{
    const Extended x = std::trunc(X(Value));
    if (!(x >= -9223372036854775808.0L && x < 9223372036854775808.0L))
        throw ERangeError(QStringLiteral("Invalid floating point operation"));
    return Float(x);
}

TValue TMathMethod::AbsMethod(PFunction, PType, const TValue &Value) { return AbsValue(Value); }

TValue TMathMethod::FracMethod(PFunction, PType, const TValue &Value)
{
    const Extended x = X(Value);
    return Float(x - std::trunc(x));
}

TValue TMathMethod::LnMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::log(x); }); }
TValue TMathMethod::LgMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::log10(x); }); }
TValue TMathMethod::Log10Method(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::log10(x); }); }
TValue TMathMethod::Log2Method(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::log2(x); }); }
TValue TMathMethod::LnXP1Method(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::log1p(x); }); }
TValue TMathMethod::ExpMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::exp(x); }); }

TValue TMathMethod::RandomMethod(PFunction, PType, const TValue &Value)
{
    return Integer32(RandomInteger(ValueToInteger(Value)));
}

TValue TMathMethod::SinMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::sin(x); }); }
TValue TMathMethod::CosMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::cos(x); }); }
TValue TMathMethod::ArcTanMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::atan(x); }); }
TValue TMathMethod::SinHMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::sinh(x); }); }
TValue TMathMethod::CosHMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::cosh(x); }); }
TValue TMathMethod::TanHMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::tanh(x); }); }
TValue TMathMethod::ArcSinHMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::asinh(x); }); }
TValue TMathMethod::ArcCoTanMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::atan(1 / x); }); }
TValue TMathMethod::ArcSecMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::acos(1 / x); }); }
TValue TMathMethod::ArcCscMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::asin(1 / x); }); }
TValue TMathMethod::CoTanHMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return 1 / std::tanh(x); }); }
TValue TMathMethod::SecHMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return 1 / std::cosh(x); }); }
TValue TMathMethod::ArcCoTanHMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::atanh(1 / x); }); }
TValue TMathMethod::ArcSecHMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::acosh(1 / x); }); }
TValue TMathMethod::ArcCscHMethod(PFunction, PType, const TValue &V) { return Unary(V, [](Extended x) { return std::asinh(1 / x); }); }

// The guarded functions answer NaN outside their domain when the parser
// guards zero division; otherwise the library computes whatever it gives.
TValue TMathMethod::ArcSinMethod(PFunction, PType, const TValue &V)
{
    const Extended x = AsDouble(X(V));
    return Guarded() && (x < -1 || x > 1) ? NaNValue() : Float(std::asin(x));
}

TValue TMathMethod::ArcCosMethod(PFunction, PType, const TValue &V)
{
    const Extended x = AsDouble(X(V));
    return Guarded() && (x < -1 || x > 1) ? NaNValue() : Float(std::acos(x));
}

TValue TMathMethod::ArcTanHMethod(PFunction, PType, const TValue &V)
{
    const Extended x = AsDouble(X(V));
    return Guarded() && (x < -1 || x > 1) ? NaNValue() : Float(std::atanh(x));
}

TValue TMathMethod::ArcCosHMethod(PFunction, PType, const TValue &V)
{
    const Extended x = AsDouble(X(V));
    return Guarded() && x < 1 ? NaNValue() : Float(std::acosh(x));
}

TValue TMathMethod::TanMethod(PFunction, PType, const TValue &V)
{
    const Extended x = AsDouble(X(V));
    return Guarded() && std::fabs(std::cos(x)) <= 1E-16L ? NaNValue() : Float(std::tan(x));
}

TValue TMathMethod::SecMethod(PFunction, PType, const TValue &V)
{
    const Extended x = AsDouble(X(V));
    return Guarded() && std::fabs(std::cos(x)) <= 1E-16L ? NaNValue() : Float(1 / std::cos(x));
}

TValue TMathMethod::CoTanMethod(PFunction, PType, const TValue &V)
{
    const Extended x = AsDouble(X(V));
    return Guarded() && std::fabs(std::sin(x)) <= 1E-16L ? NaNValue() : Float(std::cos(x) / std::sin(x));
}

TValue TMathMethod::CscMethod(PFunction, PType, const TValue &V)
{
    const Extended x = AsDouble(X(V));
    return Guarded() && std::fabs(std::sin(x)) <= 1E-16L ? NaNValue() : Float(1 / std::sin(x));
}

TValue TMathMethod::CscHMethod(PFunction, PType, const TValue &V)
{
    const Extended x = AsDouble(X(V));
    return Guarded() && std::fabs(x) <= 1E-12L ? NaNValue() : Float(1 / std::sinh(x));
}

TValue TMathMethod::RadToDegMethod(PFunction, PType, const TValue &V) { return Float(X(V) * RadToDegFactor); }
TValue TMathMethod::RadToGradMethod(PFunction, PType, const TValue &V) { return Float(X(V) * RadToGradFactor); }
TValue TMathMethod::RadToCycleMethod(PFunction, PType, const TValue &V) { return Float(X(V) / CycleFactor); }
TValue TMathMethod::DegToRadMethod(PFunction, PType, const TValue &V) { return Float(X(V) * DegToRadFactor); }
TValue TMathMethod::DegToGradMethod(PFunction, PType, const TValue &V) { return Float(X(V) * DegToRadFactor * RadToGradFactor); }
TValue TMathMethod::DegToCycleMethod(PFunction, PType, const TValue &V) { return Float(X(V) * DegToRadFactor / CycleFactor); }
TValue TMathMethod::GradToRadMethod(PFunction, PType, const TValue &V) { return Float(X(V) * GradToRadFactor); }
TValue TMathMethod::GradToDegMethod(PFunction, PType, const TValue &V) { return Float(X(V) * GradToRadFactor * RadToDegFactor); }
TValue TMathMethod::GradToCycleMethod(PFunction, PType, const TValue &V) { return Float(X(V) * GradToRadFactor / CycleFactor); }
TValue TMathMethod::CycleToRadMethod(PFunction, PType, const TValue &V) { return Float(X(V) * CycleFactor); }
TValue TMathMethod::CycleToDegMethod(PFunction, PType, const TValue &V) { return Float(X(V) * CycleFactor * RadToDegFactor); }
TValue TMathMethod::CycleToGradMethod(PFunction, PType, const TValue &V) { return Float(X(V) * CycleFactor * RadToGradFactor); }

namespace {

Extended ToInt32(Extended X)
{
    if (!(X >= -2147483648.0L && X <= 2147483647.0L))
        throw ERangeError(QStringLiteral("Invalid floating point operation"));
    return X;
}

} // namespace

TValue TMathMethod::CeilMethod(PFunction, PType, const TValue &V) { return Float(ToInt32(std::ceil(X(V)))); }
TValue TMathMethod::FloorMethod(PFunction, PType, const TValue &V) { return Float(ToInt32(std::floor(X(V)))); }

// --- lists ---------------------------------------------------------------------------------

TValue TMathMethod::FactorialMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 1, cmExactly);
    return Int64ToValue(Factorial(ValueToSmallint(PA[0].Value)));
}

TValue TMathMethod::RoundToMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 2, cmExactly);
    const std::int32_t digit = ValueToInteger(PA[1].Value);
    if (digit < -20 || digit > 20)
        throw ERangeError(QStringLiteral("Range check error"));
    const Extended factor = std::pow(10.0L, Extended(digit));
    return Float(Extended(RoundToInt64(X(PA[0].Value) / factor)) * factor);
}

TValue TMathMethod::ArcTan2Method(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 2, cmExactly);
    return Float(std::atan2(X(PA[0].Value), X(PA[1].Value)));
}

TValue TMathMethod::HypotMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 2, cmExactly);
    return Float(std::hypot(X(PA[0].Value), X(PA[1].Value)));
}

TValue TMathMethod::IntPowerMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 2, cmExactly);
    return Float(std::pow(X(PA[0].Value), Extended(ValueToInteger(PA[1].Value))));
}

TValue TMathMethod::PowerMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 2, cmExactly);
    return Float(std::pow(X(PA[0].Value), X(PA[1].Value)));
}

TValue TMathMethod::LdexpMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 2, cmExactly);
    return Float(std::ldexp(X(PA[0].Value), ValueToInteger(PA[1].Value)));
}

TValue TMathMethod::PolyMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 2, cmAtLeast);
    const std::vector<double> c = ParametersToDoubles(PA, 1, std::int64_t(PA.size()) - 1);
    const Extended x = X(PA[0].Value);
    Extended result = 0;
    for (size_t k = c.size(); k-- > 0;)
        result = result * x + c[k];
    return Float(result);
}

namespace {

std::vector<double> Doubles(const TParameterArray &PA) { return ParametersToDoubles(PA, 0, std::int64_t(PA.size()) - 1); }
std::vector<std::int64_t> Integers(const TParameterArray &PA)
{
    return ParametersToIntegers(PA, 0, std::int64_t(PA.size()) - 1);
}

Extended SumOf(const std::vector<double> &V)
{
    Extended sum = 0;
    for (double d : V)
        sum += d;
    return sum;
}

Extended SquaresOf(const std::vector<double> &V)
{
    Extended sum = 0;
    for (double d : V)
        sum += Extended(d) * d;
    return sum;
}

// The sum of squared deviations from the mean.
Extended Deviations(const std::vector<double> &V)
{
    const Extended mean = SumOf(V) / Extended(V.size());
    Extended sum = 0;
    for (double d : V)
        sum += (d - mean) * (d - mean);
    return sum;
}

} // namespace

TValue TMathMethod::MeanMethod(PFunction F, PType, const TParameterArray &PA)
{
    const std::vector<double> v = Doubles(CheckedList(F, PA, 1, cmAtLeast));
    return Float(SumOf(v) / Extended(v.size()));
}

TValue TMathMethod::SumMethod(PFunction F, PType, const TParameterArray &PA)
{
    Extended sum = 0;
    for (const TParameter &p : CheckedList(F, PA, 1, cmAtLeast))
        sum += double(ValueToExtended(p.Value));
    return Float(sum);
}

TValue TMathMethod::SumIntMethod(PFunction F, PType, const TParameterArray &PA)
{
    const std::vector<std::int64_t> v = Integers(CheckedList(F, PA, 1, cmAtLeast));
    return Float(SumOfInts(v, std::int64_t(v.size()) - 1));
}

TValue TMathMethod::SumOfSquaresMethod(PFunction F, PType, const TParameterArray &PA)
{
    return Float(SquaresOf(Doubles(CheckedList(F, PA, 1, cmAtLeast))));
}

TValue TMathMethod::MinValueMethod(PFunction F, PType, const TParameterArray &PA)
{
    const std::vector<double> v = Doubles(CheckedList(F, PA, 1, cmAtLeast));
    double result = v[0];
    for (double d : v)
        if (d < result)
            result = d;
    return DoubleToValue(result);
}

TValue TMathMethod::MaxValueMethod(PFunction F, PType, const TParameterArray &PA)
{
    const std::vector<double> v = Doubles(CheckedList(F, PA, 1, cmAtLeast));
    double result = v[0];
    for (double d : v)
        if (d > result)
            result = d;
    return DoubleToValue(result);
}

TValue TMathMethod::MinIntValueMethod(PFunction F, PType, const TParameterArray &PA)
{
    const std::vector<std::int64_t> v = Integers(CheckedList(F, PA, 1, cmAtLeast));
    return Integer32(MinOfInts(v, std::int64_t(v.size()) - 1));
}

TValue TMathMethod::MaxIntValueMethod(PFunction F, PType, const TParameterArray &PA)
{
    const std::vector<std::int64_t> v = Integers(CheckedList(F, PA, 1, cmAtLeast));
    return Integer32(MaxOfInts(v, std::int64_t(v.size()) - 1));
}

TValue TMathMethod::MinMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 2, cmExactly);
    const Extended a = X(PA[0].Value), b = X(PA[1].Value);
    return Float(b > a ? a : b);
}

TValue TMathMethod::MaxMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 2, cmExactly);
    const Extended a = X(PA[0].Value), b = X(PA[1].Value);
    return Float(a > b ? a : b);
}

TValue TMathMethod::VarianceMethod(PFunction F, PType, const TParameterArray &PA)
{
    const std::vector<double> v = Doubles(CheckedList(F, PA, 1, cmAtLeast));
    return Float(Deviations(v) / Extended(Extended(v.size()) - 1));
}

TValue TMathMethod::PopnVarianceMethod(PFunction F, PType, const TParameterArray &PA)
{
    const std::vector<double> v = Doubles(CheckedList(F, PA, 1, cmAtLeast));
    return Float(Deviations(v) / Extended(v.size()));
}

TValue TMathMethod::TotalVarianceMethod(PFunction F, PType, const TParameterArray &PA)
{
    return Float(Deviations(Doubles(CheckedList(F, PA, 1, cmAtLeast))));
}

TValue TMathMethod::StdDevMethod(PFunction F, PType, const TParameterArray &PA)
{
    const std::vector<double> v = Doubles(CheckedList(F, PA, 1, cmAtLeast));
    return Float(std::sqrt(Deviations(v) / Extended(Extended(v.size()) - 1)));
}

TValue TMathMethod::PopnStdDevMethod(PFunction F, PType, const TParameterArray &PA)
{
    const std::vector<double> v = Doubles(CheckedList(F, PA, 1, cmAtLeast));
    return Float(std::sqrt(Deviations(v) / Extended(v.size())));
}

TValue TMathMethod::NormMethod(PFunction F, PType, const TParameterArray &PA)
{
    return Float(std::sqrt(SquaresOf(Doubles(CheckedList(F, PA, 1, cmAtLeast)))));
}

TValue TMathMethod::RandGMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 2, cmExactly);
    // Marsaglia's polar method.
    Extended u = 0, v = 0, s = 0;
    do {
        u = 2 * Extended(RandomFloat()) - 1;
        v = 2 * Extended(RandomFloat()) - 1;
        s = u * u + v * v;
    } while (s >= 1 || s == 0);
    return Float(X(PA[0].Value) + X(PA[1].Value) * u * std::sqrt(-2 * std::log(s) / s));
}

TValue TMathMethod::RandomRangeMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 2, cmExactly);
    const std::int64_t from = ValueToInteger(PA[0].Value), to = ValueToInteger(PA[1].Value);
    return from > to ? Integer32(RandomInteger(from - to) + to) : Integer32(RandomInteger(to - from) + from);
}

TValue TMathMethod::RandomFromMethod(PFunction F, PType, const TParameterArray &PA)
{
    const std::vector<double> v = Doubles(CheckedList(F, PA, 1, cmAtLeast));
    return DoubleToValue(v[size_t(RandomInteger(std::int64_t(v.size())))]);
}

// --- date and time ---------------------------------------------------------------------------

TValue TMathMethod::YearMethod(PFunction, PType) { return WordValue(Now().date().year()); }
TValue TMathMethod::MonthMethod(PFunction, PType) { return WordValue(Now().date().month()); }
TValue TMathMethod::DayMethod(PFunction, PType) { return WordValue(Now().date().day()); }
TValue TMathMethod::DayOfWeekMethod(PFunction, PType) { return WordValue((Now().date().day() - 1) / 7 + 1); }
TValue TMathMethod::HourMethod(PFunction, PType) { return WordValue(Now().time().hour()); }
TValue TMathMethod::MinuteMethod(PFunction, PType) { return WordValue(Now().time().minute()); }
TValue TMathMethod::SecondMethod(PFunction, PType) { return WordValue(Now().time().second()); }
TValue TMathMethod::MSecondMethod(PFunction, PType) { return WordValue(Now().time().msec()); }

TValue TMathMethod::TimeMethod(PFunction, PType)
{
    return DoubleToValue(double(Extended(Now().time().msecsSinceStartOfDay()) / MSecsPerDay));
}

TValue TMathMethod::DateMethod(PFunction, PType)
{
    return DoubleToValue(double(Now().date().toJulianDay() - SerialEpoch));
}

template <class TPart>
TValue TMathMethod::DatePart(PFunction F, const TParameterArray &PA, TPart &&Part) const
{
    return WordValue(Part(Decode(X(CheckedList(F, PA, 1, cmExactly)[0].Value))));
}

TValue TMathMethod::GetYearMethod(PFunction F, PType, const TParameterArray &PA)
{
    return DatePart(F, PA, [](const TDecoded &d) { return std::int64_t(d.Date.year()); });
}

TValue TMathMethod::GetMonthMethod(PFunction F, PType, const TParameterArray &PA)
{
    return DatePart(F, PA, [](const TDecoded &d) { return std::int64_t(d.Date.month()); });
}

TValue TMathMethod::GetDayMethod(PFunction F, PType, const TParameterArray &PA)
{
    return DatePart(F, PA, [](const TDecoded &d) { return std::int64_t(d.Date.day()); });
}

TValue TMathMethod::GetDayOfWeekMethod(PFunction F, PType, const TParameterArray &PA)
{
    // 1 = Sunday ... 7 = Saturday; QDate counts Monday 1 ... Sunday 7.
    return DatePart(F, PA, [](const TDecoded &d) { return std::int64_t(d.Date.dayOfWeek() % 7 + 1); });
}

TValue TMathMethod::GetHourMethod(PFunction F, PType, const TParameterArray &PA)
{
    return DatePart(F, PA, [](const TDecoded &d) { return std::int64_t(d.MSec / 3600000); });
}

TValue TMathMethod::GetMinuteMethod(PFunction F, PType, const TParameterArray &PA)
{
    return DatePart(F, PA, [](const TDecoded &d) { return std::int64_t(d.MSec / 60000 % 60); });
}

TValue TMathMethod::GetSecondMethod(PFunction F, PType, const TParameterArray &PA)
{
    return DatePart(F, PA, [](const TDecoded &d) { return std::int64_t(d.MSec / 1000 % 60); });
}

TValue TMathMethod::GetMSecondMethod(PFunction F, PType, const TParameterArray &PA)
{
    return DatePart(F, PA, [](const TDecoded &d) { return std::int64_t(d.MSec % 1000); });
}

TValue TMathMethod::EncodeTimeMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 4, cmExactly);
    return DoubleToValue(double(EncodeTime(Part(PA, 0), Part(PA, 1), Part(PA, 2), Part(PA, 3))));
}

TValue TMathMethod::EncodeDateMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 3, cmExactly);
    return DoubleToValue(double(EncodeDate(Part(PA, 0), Part(PA, 1), Part(PA, 2))));
}

TValue TMathMethod::EncodeDateTimeMethod(PFunction F, PType, const TParameterArray &PA)
{
    CheckedList(F, PA, 7, cmExactly);
    const Extended date = EncodeDate(Part(PA, 0), Part(PA, 1), Part(PA, 2));
    return DoubleToValue(double(date + EncodeTime(Part(PA, 3), Part(PA, 4), Part(PA, 5), Part(PA, 6))));
}

} // namespace MathParser
