#include "core/Core.ValueType.h"

#include <cmath>

namespace {
[[noreturn]] void ThrowInvalidOp() { throw EInvalidOp(QStringLiteral("Invalid floating point operation")); }
} // namespace

std::int64_t ScaleRoundHalfEven(double AValue, std::int64_t AScale)
{
    if (!std::isfinite(AValue) || AScale <= 0)
        ThrowInvalidOp();
    if (AValue == 0)
        return 0;
    // |AValue| = mantissa × 2^exponent with a 53-bit integer mantissa; the
    // product with the scale is then an exact integer of at most 67 bits.
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(AValue), &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int exponent = binaryExponent - 53;
    const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * static_cast<std::uint64_t>(AScale);
    unsigned __int128 rounded = 0;
    if (exponent >= 0) {
        if (exponent > 20)
            ThrowInvalidOp();
        rounded = product << exponent;
    } else {
        const int shift = -exponent;
        if (shift < 127) {
            const unsigned __int128 one = 1;
            rounded = product >> shift;
            const unsigned __int128 remainder = product & ((one << shift) - 1);
            const unsigned __int128 half = one << (shift - 1);
            if (remainder > half || (remainder == half && (rounded & 1) != 0))
                ++rounded;
        }
    }
    constexpr unsigned __int128 limit = static_cast<unsigned __int128>(1) << 63;
    if (rounded >= limit)
        ThrowInvalidOp();
    const auto magnitude = static_cast<std::int64_t>(rounded);
    return AValue < 0 ? -magnitude : magnitude;
}

TCurrency TCurrency::FromDouble(double AValue) { return TCurrency{ScaleRoundHalfEven(AValue, Scale)}; }

QString TCurrency::ToText() const
{
    const bool negative = Scaled < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(Scaled) : std::uint64_t(Scaled);
    QString text = QString::number(magnitude / Scale);
    std::uint64_t fraction = magnitude % Scale;
    QString decimals = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
    while (decimals.size() > 1 && decimals.endsWith(u'0'))
        decimals.chop(1);
    text += u'.' + decimals;
    return negative ? u'-' + text : text;
}
