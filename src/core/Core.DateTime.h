#pragma once
// The program's date serials: a double counting days since 1899-12-30, the
// fraction being the time of day (for serials below 0 the fraction still
// counts forward from that day's midnight: -1.25 is 1899-12-29 06:00).
// A serial whose whole part is 0 or less is the empty date (no date).
//
// Service texts: dates "yyyy-mm-dd", months "yyyy-mm-01", times "hh:nn".
#include <QString>

class QDate;
class QTime;
class QDateTime;

using TDateTime = double;
using TDate = double;
using TTime = double;

inline constexpr double HoursPerDay = 24;
inline constexpr double MinsPerDay = 24 * 60;
inline constexpr double SecsPerDay = 24 * 60 * 60;
inline constexpr double MSecsPerDay = 24 * 60 * 60 * 1000.0;

// Whole part 0 or less.
bool IsEmptyDate(TDateTime AValue);
// The serial's whole days and time of day.
TDate DateOf(TDateTime AValue);
TTime TimeOf(TDateTime AValue);

bool IsLeapYear(int AYear);
// 0 when the month is outside 1..12.
int DaysInAMonth(int AYear, int AMonth);

// Years 1..9999; the Try forms never raise, the others raise EConvertError.
bool TryEncodeDate(int AYear, int AMonth, int ADay, TDate &AResult);
TDate EncodeDate(int AYear, int AMonth, int ADay);
bool TryEncodeTime(int AHour, int AMin, int ASec, int AMSec, TTime &AResult);
TTime EncodeTime(int AHour, int AMin, int ASec, int AMSec);
// A date plus a time of day (0 <= ATime < 1), also for serials below 0.
TDateTime CombineDateTime(TDate ADate, TTime ATime);
TDateTime EncodeDateTime(int AYear, int AMonth, int ADay, int AHour, int AMin, int ASec, int AMSec);
// The time of day is rounded to whole milliseconds.
void DecodeDate(TDateTime AValue, int &AYear, int &AMonth, int &ADay);
void DecodeTime(TDateTime AValue, int &AHour, int &AMin, int &ASec, int &AMSec);

// Conversions to and from Qt. A serial carries no zone: the QDateTime gets
// the wall-clock fields in the given spec; from a QDateTime the wall-clock
// fields in its own spec are taken. Invalid Qt values map to serial 0.
QDate DateTimeToQDate(TDateTime AValue);
QTime DateTimeToQTime(TDateTime AValue);
QDateTime DateTimeToQDateTime(TDateTime AValue);
QDateTime DateTimeToQDateTimeUtc(TDateTime AValue);
TDate QDateToDate(const QDate &ADate);
TDateTime QDateTimeToDateTime(const QDateTime &AValue);
// The current local time. Every thread takes it through here: conversions to
// local time are done one at a time.
QDateTime CurrentLocalDateTime();
TDateTime Now();
TDate Today();

// Formats a serial with the classic pattern letters, case-insensitive:
// yyyy/yy year, m/mm month (minutes right after h/hh), d/dd day, h/hh hour,
// n/nn minute, s/ss second, z/zzz millisecond; text in '...' or "..." is
// copied; "/" and ":" are written as they stand (invariant settings).
QString FormatDateTime(const QString &AFormat, TDateTime AValue);

// The service's forms: "yyyy-mm-dd", "yyyy-mm-01" and "hh:nn".
QString DateToText(TDate AValue);
QString MonthToText(TDate AValue);
QString TimeToText(TDateTime AValue);
