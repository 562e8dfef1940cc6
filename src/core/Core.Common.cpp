#include "core/Core.Common.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTimeZone>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#ifndef CORVANTA_VERSION
#define CORVANTA_VERSION "1.0.0"
#endif

namespace {

void LogCommonError(const QString &AMessage) { TLogger::Send(AMessage, TLogLevel::Error); }

QString FailureTail(const std::exception &e, const char *ASeparator)
{
    return QStringLiteral(", exception: ") + ExceptionClassName(e) + QLatin1String(ASeparator) + ExceptionMessage(e);
}

inline bool IsAsciiDigitChar(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Float grammar check: [sign] digits [. digits] [e [sign] digits], at least
// one mantissa digit. Copies the accepted text as ASCII into AOut.
bool CheckFloatText(QStringView AText, std::string &AOut)
{
    const qsizetype n = AText.size();
    qsizetype i = 0;
    AOut.clear();
    if (i < n && (AText[i] == u'+' || AText[i] == u'-')) {
        if (AText[i] == u'-')
            AOut.push_back('-');
        ++i;
    }
    int digits = 0;
    while (i < n && IsAsciiDigitChar(AText[i])) {
        AOut.push_back(char(AText[i].unicode()));
        ++i, ++digits;
    }
    if (i < n && AText[i] == u'.') {
        AOut.push_back('.');
        ++i;
        while (i < n && IsAsciiDigitChar(AText[i])) {
            AOut.push_back(char(AText[i].unicode()));
            ++i, ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (AText[i] == u'e' || AText[i] == u'E')) {
        AOut.push_back('e');
        ++i;
        if (i < n && (AText[i] == u'+' || AText[i] == u'-'))
            AOut.push_back(char(AText[i++].unicode()));
        int expDigits = 0;
        while (i < n && IsAsciiDigitChar(AText[i])) {
            AOut.push_back(char(AText[i].unicode()));
            ++i, ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    return i == n;
}

// "." or "," as decimal separator, whichever comes first.
bool TryNumberWithEitherSeparator(const QString &ATrimmed, double &AValue)
{
    if (ATrimmed.isEmpty())
        return false;
    for (QChar c : ATrimmed) {
        if (c == u',') {
            QString text = ATrimmed;
            text.replace(u',', u'.');
            return TryTextToFloat(text, AValue);
        }
        if (c == u'.')
            break;
    }
    return TryTextToFloat(ATrimmed, AValue);
}

QString PadTwoDigits(int AValue) { return QStringLiteral("%1").arg(AValue, 2, 10, QLatin1Char('0')); }

// Ten-character date: year-month-day when the fifth character is "." or "-",
// else day-month-year. Raises EConvertError.
TDate DateFromTenCharacters(QStringView AText)
{
    if (AText[4] == u'.' || AText[4] == u'-') {
        const int year = StrToInt(AText.mid(0, 4));
        const int month = StrToInt(AText.mid(5, 2));
        const int day = StrToInt(AText.mid(8, 2));
        return EncodeDate(year, month, day);
    }
    const int day = StrToInt(AText.mid(0, 2));
    const int month = StrToInt(AText.mid(3, 2));
    const int year = StrToInt(AText.mid(6, 4));
    return EncodeDate(year, month, day);
}

// Positional integer format: "%%", "%d", "%N:d", optionally with "-" and a
// width ("%0:3d"). False for anything it does not understand.
bool FormatIntegers(const QString &AFormat, const QList<int> &AArgs, QString &AResult)
{
    AResult.clear();
    qsizetype next = 0;
    const qsizetype n = AFormat.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (AFormat[i] != u'%') {
            AResult += AFormat[i];
            continue;
        }
        if (++i >= n)
            return false;
        if (AFormat[i] == u'%') {
            AResult += u'%';
            continue;
        }
        qsizetype j = i;
        int number = -1;
        while (j < n && IsAsciiDigitChar(AFormat[j]))
            number = (number < 0 ? 0 : number * 10) + AFormat[j++].digitValue();
        qsizetype index = next;
        if (j < n && AFormat[j] == u':') {
            if (number < 0)
                return false;
            index = number;
            number = -1;
            ++j;
        }
        bool left = false;
        if (number < 0 && j < n && AFormat[j] == u'-') {
            left = true;
            ++j;
        }
        int width = number;
        if (number < 0 || left) {
            width = -1;
            while (j < n && IsAsciiDigitChar(AFormat[j]))
                width = (width < 0 ? 0 : width * 10) + AFormat[j++].digitValue();
        }
        if (j >= n || (AFormat[j] != u'd' && AFormat[j] != u'D') || index >= AArgs.size())
            return false;
        QString text = QString::number(AArgs[index]);
        if (width > text.size())
            text = left ? text.leftJustified(width) : text.rightJustified(width);
        AResult += text;
        next = index + 1;
        i = j;
    }
    return true;
}

// The UTC moments whose local time in AZone is the wall-clock time ALocal.
qint64 LocalWallToUtcMSecs(qint64 ALocal, const QTimeZone &AZone)
{
    constexpr qint64 day = 86400000;
    auto offsetAt = [&](qint64 utc) {
        return qint64(AZone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utc, Qt::UTC))) * 1000;
    };
    qint64 found[3];
    int count = 0;
    for (qint64 probe : {ALocal - day, ALocal, ALocal + day}) {
        const qint64 offset = offsetAt(probe);
        const qint64 utc = ALocal - offset;
        if (offsetAt(utc) != offset)
            continue;
        bool seen = false;
        for (int k = 0; k < count; ++k)
            seen = seen || found[k] == utc;
        if (!seen)
            found[count++] = utc;
    }
    if (count == 0)
        throw ELocalTimeInvalid(QStringLiteral("Local time is invalid: it falls into a time change gap"));
    // Ambiguous: the standard-time reading, else the later moment.
    qint64 best = found[0];
    for (int k = 0; k < count; ++k) {
        if (!AZone.isDaylightTime(QDateTime::fromMSecsSinceEpoch(found[k], Qt::UTC))) {
            best = found[k];
            break;
        }
        best = std::max(best, found[k]);
    }
    return best;
}

qint64 SerialToWallMSecs(TDateTime AValue) { return DateTimeToQDateTimeUtc(AValue).toMSecsSinceEpoch(); }
TDateTime WallMSecsToSerial(qint64 AMSecs) { return QDateTimeToDateTime(QDateTime::fromMSecsSinceEpoch(AMSecs, Qt::UTC)); }

} // namespace

// --- Ids and integers -------------------------------------------------------

QString IdToStr(std::int64_t AId) { return AId < 0 ? QString() : QString::number(AId); }

bool TryStrToInt64(QStringView AText, std::int64_t &AValue)
{
    const qsizetype n = AText.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (AText[i] == u'+' || AText[i] == u'-')) {
        negative = AText[i] == u'-';
        ++i;
    }
    if (i >= n)
        return false;
    const std::uint64_t limit = negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        if (!IsAsciiDigitChar(AText[i]))
            return false;
        const unsigned digit = AText[i].unicode() - u'0';
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    AValue = negative ? std::int64_t(std::uint64_t(0) - magnitude) : std::int64_t(magnitude);
    return true;
}

bool TryStrToInt(QStringView AText, std::int32_t &AValue)
{
    std::int64_t wide = 0;
    if (!TryStrToInt64(AText, wide) || wide < std::numeric_limits<std::int32_t>::min()
        || wide > std::numeric_limits<std::int32_t>::max())
        return false;
    AValue = std::int32_t(wide);
    return true;
}

std::int32_t StrToInt(QStringView AText)
{
    std::int32_t value = 0;
    if (!TryStrToInt(AText, value))
        throw EConvertError(u'\'' + AText.toString() + QStringLiteral("' is not a valid integer value"));
    return value;
}

std::int64_t SafeInt64(const QString &AText)
{
    std::int64_t value = 0;
    return TryStrToInt64(Trim(AText), value) ? value : -1;
}

std::int32_t SafeInteger(const QString &AText)
{
    std::int32_t value = 0;
    return TryStrToInt(Trim(AText), value) ? value : -1;
}

// --- Flags and short lists --------------------------------------------------

bool TextToBoolean(const QString &AText)
{
    return SameText(AText, BooleanTexts[1].toString()) || SameText(AText, OnOffTexts[1].toString())
           || AText == u"1";
}

QString PipeListToCommaList(const QString &AText)
{
    QString text = Trim(AText);
    text.replace(u'#', u' ');
    QStringList parts = text.split(u'|');
    for (QString &part : parts)
        part = Trim(part);
    return parts.join(u',');
}

// --- Validation -------------------------------------------------------------

bool IsValidEmail(const QString &AText)
{
    const QString text = Trim(AText);
    if (text.size() < 6)
        return false;
    const qsizetype at = text.indexOf(u'@');
    if (at <= 0 || at == text.size() - 1)
        return false;
    const qsizetype dot = text.indexOf(u'.', at + 1);
    return dot >= 0 && dot != text.size() - 1;
}

bool IsValidPhone(const QString &AText)
{
    QString text = Trim(AText);
    if (!text.startsWith(u'+'))
        text.prepend(u'+');
    if (text.size() <= 2)
        return false;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (!text[i].isDigit())
            return false;
    return true;
}

bool IsValidNumber(const QString &AText)
{
    double value = 0;
    return TryNumberWithEitherSeparator(Trim(AText), value);
}

// --- Numbers ----------------------------------------------------------------

bool TryTextToFloat(QStringView AText, double &AValue)
{
    thread_local std::string ascii;
    if (!CheckFloatText(AText, ascii))
        return false;
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
        return false;
    AValue = value;
    return true;
}

double SafeNumber(const QString &AText, double ADefault)
{
    try {
        double value = 0;
        return TryNumberWithEitherSeparator(Trim(AText), value) ? value : ADefault;
    } catch (const std::exception &e) {
        LogCommonError(QStringLiteral("[SafeNumber] exception: ") + ExceptionDetail(e));
        return ADefault;
    }
}

QString SafeExcelNumber(const QString &AText)
{
    try {
        const QString text = Trim(AText);
        if (text.isEmpty())
            return AText;
        for (QChar c : text)
            if (c == u'=' || c == u'*' || c == u'/' || c == u'^')
                return AText;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'+' || text[i] == u'-') {
                if (i != 0)
                    return AText;
                break;
            }
        }
        QString number;
        bool hasDigitOrSeparator = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (IsAsciiDigitChar(c) || c == u',' || c == u'.') {
                number += c == u',' ? QChar(u'.') : c;
                hasDigitOrSeparator = true;
            } else if (i == 0 && c == u'-') {
                number += c;
            }
        }
        if (!hasDigitOrSeparator)
            return text;
        double value = 0;
        return TryTextToFloat(number, value) ? number : text;
    } catch (const std::exception &e) {
        LogCommonError(QStringLiteral("[SafeExcelNumber] exception: ") + ExceptionDetail(e));
        return AText;
    }
}

QString FloatToText(double AValue, int APrecision)
{
    if (std::isnan(AValue))
        return QStringLiteral("NAN");
    if (std::isinf(AValue))
        return AValue < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (AValue == 0)
        return QStringLiteral("0");
    char buffer[64];
    const auto result = APrecision > 0
                            ? std::to_chars(buffer, buffer + sizeof buffer, AValue, std::chars_format::scientific,
                                            std::min(APrecision, 40) - 1)
                            : std::to_chars(buffer, buffer + sizeof buffer, AValue, std::chars_format::scientific);
    // buffer: [-]d[.ddd]e±xx
    std::string_view text(buffer, result.ptr - buffer);
    const bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const auto e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits.push_back(c);
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int limit = APrecision > 0 ? APrecision : 17;
    std::string out = negative ? "-" : "";
    if (exponent >= limit || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1)
            out += '.' + digits.substr(1);
        out += 'E' + std::to_string(exponent);
    } else if (exponent >= 0) {
        const auto whole = std::size_t(exponent) + 1;
        if (digits.size() <= whole)
            out += digits + std::string(whole - digits.size(), '0');
        else
            out += digits.substr(0, whole) + '.' + digits.substr(whole);
    } else {
        out += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

// --- Amounts ----------------------------------------------------------------

double RoundAmount(double AValue) { return double(ScaleRoundHalfEven(AValue, 100)) / 100.0; }

QString FormatAmount(double AValue, const QLocale &ALocale)
{
    // Qt puts the ISO code in place of an empty symbol: format with a
    // private-use placeholder and drop it, keeping the pattern's spaces.
    const QChar placeholder(0xE000);
    QString text = ALocale.toCurrencyString(AValue, QString(placeholder), 2);
    text.remove(placeholder);
    return text;
}

QString AmountToText(double AValue, bool AIsFormatted)
{
    const double rounded = RoundAmount(AValue);
    return AIsFormatted ? FormatAmount(rounded, QLocale::system()) : FloatToText(rounded, 15);
}

QString AmountToText(const Nullable<double> &AValue, bool AIsFormatted)
{
    return AValue.IsEmpty() ? QString() : AmountToText(AValue.Value(), AIsFormatted);
}

void UpdateMax(double &AMax, double AValue)
{
    if (AValue > AMax)
        AMax = AValue;
}

void UpdateMax(std::int64_t AValue, std::int32_t &AMax)
{
    if (AValue > AMax)
        AMax = std::int32_t(std::min<std::int64_t>(AValue, std::numeric_limits<std::int32_t>::max()));
}

QString ColumnIndexToLetter(std::int32_t AIndex)
{
    if (AIndex < 0)
        return {};
    QString letters;
    std::int64_t n = std::int64_t(AIndex) + 1;
    while (n > 0) {
        --n;
        letters.prepend(QChar(u'A' + char16_t(n % 26)));
        n /= 26;
    }
    return letters;
}

// --- URL and version texts --------------------------------------------------

QString PercentEncode(const QString &AText)
{
    static constexpr char16_t special[] = u" \"#$%&+,/:;<=>?@[\\]^`{|}~";
    static constexpr char hex[] = "0123456789abcdef";
    QString out;
    out.reserve(AText.size());
    for (QChar c : AText) {
        const char16_t u = c.unicode();
        if (u < 0x80 && std::char_traits<char16_t>::find(special, std::size(special) - 1, u)) {
            out += u'%';
            out += QChar(hex[u >> 4]);
            out += QChar(hex[u & 0xF]);
        } else {
            out += c;
        }
    }
    return out;
}

QString NormalizeFileUrl(const QString &AText)
{
    const QString text = Trim(AText);
    if (text.isEmpty())
        return text;
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0 || dot == text.size() - 1)
        return {};
    if (!text.contains(QStringLiteral("://")) && !text.startsWith(u'/'))
        return u'/' + text;
    return text;
}

QString ApplicationVersionText()
{
    const QString set = QCoreApplication::applicationVersion();
    return set.isEmpty() ? QStringLiteral(CORVANTA_VERSION) : set;
}

QString FormatApplicationVersion(const QString &AFormat) { return FormatApplicationVersion(AFormat, ApplicationVersionText()); }

QString FormatApplicationVersion(const QString &AFormat, const QString &AVersion)
{
    const QStringList parts = AVersion.split(u'.');
    std::int32_t major = 0, minor = 0, build = 0;
    if (parts.size() >= 3
        && !(TryStrToInt(parts[0], major) && TryStrToInt(parts[1], minor) && TryStrToInt(parts[2], build)))
        return {};
    QString result;
    return FormatIntegers(AFormat, {major, minor, 0, build}, result) ? result : QString();
}

int CompareVersions(const QString &A, const QString &B)
{
    if (SameText(A, B))
        return 0;
    QStringList a = A.split(u'.');
    QStringList b = B.split(u'.');
    while (a.size() < 3)
        a.append(QStringLiteral("0"));
    while (b.size() < 3)
        b.append(QStringLiteral("0"));
    for (int i = 0; i < 3; ++i) {
        std::int32_t left = 0, right = 0;
        if (!TryStrToInt(a[i], left))
            left = 0;
        if (!TryStrToInt(b[i], right))
            right = 0;
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}

// --- Dates ------------------------------------------------------------------

bool IsSameDateTime(TDateTime A, TDateTime B)
{
    if (DateOf(A) != DateOf(B))
        return false;
    int ah = 0, an = 0, as = 0, ams = 0, bh = 0, bn = 0, bs = 0, bms = 0;
    DecodeTime(A, ah, an, as, ams);
    DecodeTime(B, bh, bn, bs, bms);
    return ah == bh && an == bn && as == bs && ams == bms;
}

QString FormatDateTimeOrEmpty(const QString &AFormat, TDateTime AValue)
{
    return IsEmptyDate(AValue) ? QString() : FormatDateTime(AFormat, AValue);
}

QString FormatDateOrEmpty(const QString &AFormat, TDate AValue) { return FormatDateTimeOrEmpty(AFormat, AValue); }

QString MonthYearToText(TDate AValue)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(AValue, year, month, day);
    if (year <= 1916)
        return {};
    return MonthNames[month].toString() + u' ' + QString::number(year) + QStringLiteral(" г.");
}

TDate RetrieveDate(const QString &AText)
{
    const QString text = Trim(AText);
    if (text.size() == 10) {
        try {
            return DateFromTenCharacters(text);
        } catch (const std::exception &e) {
            LogCommonError(QStringLiteral("[RetrieveDate.1] value: ") + AText + FailureTail(e, ", message: "));
        }
    } else if (text.size() == 8) {
        try {
            const int day = StrToInt(QStringView(text).mid(0, 2));
            const int month = StrToInt(QStringView(text).mid(3, 2));
            int year = StrToInt(QStringView(text).mid(6, 2));
            year += year <= 30 ? 2000 : 1900;
            return EncodeDate(year, month, day);
        } catch (const std::exception &e) {
            LogCommonError(QStringLiteral("[RetrieveDate.2] value: ") + AText + FailureTail(e, ", message: "));
        }
    }
    return 0;
}

TDateTime RetrieveDateTime(const QString &AText)
{
    const QString text = Trim(AText);
    try {
        TDateTime result = 0;
        if (text.size() > 9)
            result = DateFromTenCharacters(QStringView(text).left(10));
        if (text.size() > 18) {
            const QStringView view(text);
            result = CombineDateTime(
                result, EncodeTime(StrToInt(view.mid(11, 2)), StrToInt(view.mid(14, 2)), StrToInt(view.mid(17, 2)), 0));
        }
        return result;
    } catch (const std::exception &e) {
        LogCommonError(QStringLiteral("[RetrieveDateTime] value: ") + AText + FailureTail(e, ", detail: "));
        return 0;
    }
}

TDateTime RetrieveTime(const QString &AText)
{
    const QString text = Trim(AText);
    const QStringView view(text);
    int hours = 0, minutes = 0, seconds = 0;
    if (text.size() >= 8)
        seconds = StrToInt(view.mid(6, 2));
    if (text.size() > 4) {
        hours = StrToInt(view.mid(0, 2));
        minutes = StrToInt(view.mid(3, 2));
    }
    return double(hours / 24) + EncodeTime(hours % 24, minutes, seconds, 0);
}

TDate SafeEncodeDate(std::uint16_t AYear, std::uint16_t AMonth, std::uint16_t ADay)
{
    int corrected = ADay;
    try {
        if (AMonth >= 1 && AMonth <= 12)
            corrected = std::min(corrected, DaysInAMonth(AYear, AMonth));
        return EncodeDate(AYear, AMonth, corrected);
    } catch (const std::exception &e) {
        LogCommonError(QStringLiteral("[SafeEncodeDate] year: %1, month: %2, day: %3, corrected day: %4")
                     .arg(AYear)
                     .arg(AMonth)
                     .arg(ADay)
                     .arg(corrected)
                 + FailureTail(e, ", detail: "));
        return 0;
    }
}

TDateTime LocalToUtc(TDateTime AValue) { return LocalToUtc(AValue, QTimeZone::systemTimeZone()); }

TDateTime LocalToUtc(TDateTime AValue, const QTimeZone &AZone)
{
    return WallMSecsToSerial(LocalWallToUtcMSecs(SerialToWallMSecs(AValue), AZone));
}

TDateTime UtcToLocal(TDateTime AValue) { return UtcToLocal(AValue, QTimeZone::systemTimeZone()); }

TDateTime UtcToLocal(TDateTime AValue, const QTimeZone &AZone)
{
    const qint64 utc = SerialToWallMSecs(AValue);
    return WallMSecsToSerial(utc + qint64(AZone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utc, Qt::UTC))) * 1000);
}

QString RetrieveTimeZone()
{
    return FormatUtcOffset(QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTimeUtc()));
}

QString FormatUtcOffset(int AOffsetSeconds)
{
    if (AOffsetSeconds == 0)
        return {};
    const int magnitude = std::abs(AOffsetSeconds) / 60;
    QString text = (AOffsetSeconds < 0 ? u'-' : u'+') + PadTwoDigits(magnitude / 60);
    if (magnitude % 60 != 0)
        text += u':' + PadTwoDigits(magnitude % 60);
    return text;
}
