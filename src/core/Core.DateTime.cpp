#include "core/Core.DateTime.h"
#include "core/Core.Exceptions.h"

#include <QDateTime>
#include <cmath>
#include <mutex>

namespace {

// Julian day of 1899-12-30, serial 0.
constexpr qint64 SerialEpochJulianDay = 2415019;

struct TSerialSplit
{
    qint64 Days = 0; // whole days, truncated toward zero
    qint64 MSecs = 0; // time of day in milliseconds
};

// Delphi-style split: the time is the absolute fraction; rounding to a whole
// day carries away from zero (-1.99999999 is 1899-12-28 00:00).
TSerialSplit SplitSerial(TDateTime AValue)
{
    TSerialSplit r;
    if (!std::isfinite(AValue))
        return r;
    const double whole = std::trunc(AValue);
    r.Days = static_cast<qint64>(whole);
    r.MSecs = std::llround(std::fabs(AValue - whole) * MSecsPerDay);
    if (r.MSecs >= static_cast<qint64>(MSecsPerDay)) {
        r.MSecs = 0;
        r.Days += AValue < 0 ? -1 : 1;
    }
    return r;
}

TDateTime JoinSerial(qint64 ADays, qint64 AMSecs)
{
    const double time = double(AMSecs) / MSecsPerDay;
    return ADays >= 0 ? double(ADays) + time : double(ADays) - time;
}

QString PadSerialField(int AValue, int AWidth) { return QStringLiteral("%1").arg(AValue, AWidth, 10, QLatin1Char('0')); }

} // namespace

bool IsEmptyDate(TDateTime AValue) { return !(std::trunc(AValue) > 0); }
TDate DateOf(TDateTime AValue) { return double(SplitSerial(AValue).Days); }
TTime TimeOf(TDateTime AValue) { return double(SplitSerial(AValue).MSecs) / MSecsPerDay; }

bool IsLeapYear(int AYear) { return AYear % 4 == 0 && (AYear % 100 != 0 || AYear % 400 == 0); }

int DaysInAMonth(int AYear, int AMonth)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (AMonth < 1 || AMonth > 12)
        return 0;
    return AMonth == 2 && IsLeapYear(AYear) ? 29 : days[AMonth - 1];
}

bool TryEncodeDate(int AYear, int AMonth, int ADay, TDate &AResult)
{
    if (AYear < 1 || AYear > 9999 || ADay < 1 || ADay > DaysInAMonth(AYear, AMonth))
        return false;
    AResult = double(QDate(AYear, AMonth, ADay).toJulianDay() - SerialEpochJulianDay);
    return true;
}

TDate EncodeDate(int AYear, int AMonth, int ADay)
{
    TDate result = 0;
    if (!TryEncodeDate(AYear, AMonth, ADay, result))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return result;
}

bool TryEncodeTime(int AHour, int AMin, int ASec, int AMSec, TTime &AResult)
{
    if (AHour < 0 || AHour > 23 || AMin < 0 || AMin > 59 || ASec < 0 || ASec > 59 || AMSec < 0 || AMSec > 999)
        return false;
    AResult = double(((qint64(AHour) * 60 + AMin) * 60 + ASec) * 1000 + AMSec) / MSecsPerDay;
    return true;
}

TTime EncodeTime(int AHour, int AMin, int ASec, int AMSec)
{
    TTime result = 0;
    if (!TryEncodeTime(AHour, AMin, ASec, AMSec, result))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return result;
}

TDateTime EncodeDateTime(int AYear, int AMonth, int ADay, int AHour, int AMin, int ASec, int AMSec)
{
    const TDate date = EncodeDate(AYear, AMonth, ADay);
    return CombineDateTime(date, EncodeTime(AHour, AMin, ASec, AMSec));
}

TDateTime CombineDateTime(TDate ADate, TTime ATime)
{
    const double days = std::trunc(ADate);
    return days >= 0 ? days + ATime : days - ATime;
}

void DecodeDate(TDateTime AValue, int &AYear, int &AMonth, int &ADay)
{
    const QDate d = QDate::fromJulianDay(SplitSerial(AValue).Days + SerialEpochJulianDay);
    AYear = d.year();
    AMonth = d.month();
    ADay = d.day();
}

void DecodeTime(TDateTime AValue, int &AHour, int &AMin, int &ASec, int &AMSec)
{
    qint64 ms = SplitSerial(AValue).MSecs;
    AMSec = int(ms % 1000);
    ms /= 1000;
    ASec = int(ms % 60);
    ms /= 60;
    AMin = int(ms % 60);
    AHour = int(ms / 60);
}

QDate DateTimeToQDate(TDateTime AValue) { return QDate::fromJulianDay(SplitSerial(AValue).Days + SerialEpochJulianDay); }
QTime DateTimeToQTime(TDateTime AValue) { return QTime::fromMSecsSinceStartOfDay(int(SplitSerial(AValue).MSecs)); }
QDateTime DateTimeToQDateTime(TDateTime AValue) { return QDateTime(DateTimeToQDate(AValue), DateTimeToQTime(AValue)); }
QDateTime DateTimeToQDateTimeUtc(TDateTime AValue)
{
    return QDateTime(DateTimeToQDate(AValue), DateTimeToQTime(AValue), Qt::UTC);
}

TDate QDateToDate(const QDate &ADate)
{
    return ADate.isValid() ? double(ADate.toJulianDay() - SerialEpochJulianDay) : 0.0;
}

TDateTime QDateTimeToDateTime(const QDateTime &AValue)
{
    if (!AValue.isValid())
        return 0;
    return JoinSerial(AValue.date().toJulianDay() - SerialEpochJulianDay, AValue.time().msecsSinceStartOfDay());
}

QDateTime CurrentLocalDateTime()
{
    // The first conversion to local time sets up the C library's time zone,
    // which is not safe from several threads at once.
    static std::mutex lock;
    std::lock_guard guard(lock);
    return QDateTime::currentDateTime();
}

TDateTime Now() { return QDateTimeToDateTime(CurrentLocalDateTime()); }
TDate Today() { return QDateToDate(CurrentLocalDateTime().date()); }

QString FormatDateTime(const QString &AFormat, TDateTime AValue)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    DecodeDate(AValue, year, month, day);
    DecodeTime(AValue, hour, minute, second, msec);
    QString out;
    out.reserve(AFormat.size() + 8);
    bool afterHour = false;
    const qsizetype n = AFormat.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = AFormat.at(i);
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n && AFormat.at(j) != c)
                ++j;
            out += QStringView(AFormat).mid(i + 1, j - i - 1);
            i = j < n ? j + 1 : n;
            continue;
        }
        const char16_t lower = (c.unicode() >= u'A' && c.unicode() <= u'Z') ? char16_t(c.unicode() + 32) : c.unicode();
        qsizetype run = 1;
        while (i + run < n && AFormat.at(i + run).toLower() == QChar(lower))
            ++run;
        bool wasHour = false;
        // One letter gives the plain number, a run of APadFrom or more the padded one.
        auto put = [&](int AValue, int APadFrom, int AWidth) {
            out += run >= APadFrom ? PadSerialField(AValue, AWidth) : QString::number(AValue);
        };
        switch (lower) {
        case u'y':
            out += run <= 2 ? PadSerialField(year % 100, 2) : PadSerialField(year, 4);
            break;
        case u'm':
            put(afterHour ? minute : month, 2, 2);
            break;
        case u'd':
            put(day, 2, 2);
            break;
        case u'h':
            put(hour, 2, 2);
            wasHour = true;
            break;
        case u'n':
            put(minute, 2, 2);
            break;
        case u's':
            put(second, 2, 2);
            break;
        case u'z':
            put(msec, 3, 3);
            break;
        default:
            out += QStringView(AFormat).mid(i, run);
            // Separators between hour and minute keep the minute rule alive.
            i += run;
            continue;
        }
        afterHour = wasHour;
        i += run;
    }
    return out;
}

QString DateToText(TDate AValue)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(AValue, y, m, d);
    return PadSerialField(y, 4) + u'-' + PadSerialField(m, 2) + u'-' + PadSerialField(d, 2);
}

QString MonthToText(TDate AValue) { return DateToText(AValue).left(8) + QStringLiteral("01"); }

QString TimeToText(TDateTime AValue)
{
    int h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(AValue, h, n, s, ms);
    return PadSerialField(h, 2) + u':' + PadSerialField(n, 2);
}
