#pragma once
// Shared free routines: ids and numbers, amounts, validation of user input,
// URL and version texts, dates in the forms the service and users write them.
// No state, no locks; any thread may call them. Machine texts never depend on
// the process locale ("." is the decimal separator of every number read or
// written here, whatever LC_NUMERIC says).
#include "core/Core.DateTime.h"
#include "core/Core.ValueType.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

class QLocale;
class QTimeZone;

// Constant tables. Month tables are indexed 1..12 (entry 0 is empty).
inline constexpr std::array<QStringView, 2> BooleanTexts = {u"FALSE", u"TRUE"};
inline constexpr std::array<QStringView, 2> OnOffTexts = {u"OFF", u"ON"};
inline constexpr std::array<QStringView, 13> MonthNames = {
    u"",     u"Январь", u"Февраль", u"Март",     u"Апрель",  u"Май",    u"Июнь",
    u"Июль", u"Август", u"Сентябрь", u"Октябрь", u"Ноябрь", u"Декабрь"};
inline constexpr std::array<QStringView, 13> MonthShortNames = {
    u"", u"янв", u"фев", u"мар", u"апр", u"мая", u"июн", u"июл", u"авг", u"сен", u"окт", u"ноя", u"дек"};

// --- Ids and integers -------------------------------------------------------

// Empty text for an id below 0 (no id), else its decimal digits.
QString IdToStr(std::int64_t AId);
// Optional sign and decimal digits only, no surrounding spaces; false when
// the text is anything else or out of range.
bool TryStrToInt64(QStringView AText, std::int64_t &AValue);
bool TryStrToInt(QStringView AText, std::int32_t &AValue);
// As TryStrToInt but raises EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(QStringView AText);
// The trimmed text as a 64/32-bit integer; -1 when it does not parse.
std::int64_t SafeInt64(const QString &AText);
std::int32_t SafeInteger(const QString &AText);

// --- Flags and short lists --------------------------------------------------

// "TRUE"/"ON" (ASCII case ignored) or "1"; not trimmed.
bool TextToBoolean(const QString &AText);
// "#12#|#15#" → "12,15"; parts are trimmed, empty parts stay.
QString PipeListToCommaList(const QString &AText);

// --- Validation of user input ----------------------------------------------

bool IsValidEmail(const QString &AText);
bool IsValidPhone(const QString &AText);
// A number with "." or "," as decimal separator (see SafeNumber).
bool IsValidNumber(const QString &AText);

// --- Numbers ----------------------------------------------------------------

// Strict float text with "." as separator: optional sign, digits with at most
// one ".", optional exponent; no spaces, no grouping. False on overflow.
bool TryTextToFloat(QStringView AText, double &AValue);
// The trimmed text with "." or "," as decimal separator (whichever comes
// first; the other one then makes it invalid); ADefault when it does not
// parse. Never logs a conversion failure.
double SafeNumber(const QString &AText, double ADefault);
// Normalises a number typed or pasted into a grid ("1 234,50 ₽" → "1234.50")
// and leaves formulas and other text alone.
QString SafeExcelNumber(const QString &AText);
// General float text: up to APrecision significant digits, "." separator, no
// grouping, no trailing zeros; exponent form ("1E20", "1.5E-7") for very large
// or small values. APrecision 0 gives the shortest text that reads back exactly.
QString FloatToText(double AValue, int APrecision = 15);

// --- Amounts ----------------------------------------------------------------

// The program's one money rounding: two decimals, ties to even, exact on the
// binary value (2.675 → 2.67, 0.125 → 0.12, 0.135 → 0.14, -1.005 → -1.0).
// Raises EInvalidOp for NaN/infinity or |value × 100| ≥ 2^63.
double RoundAmount(double AValue);
// Rounded amount as text. Formatted: the user's locale (grouping, decimal
// separator, currency pattern without symbol, exactly two decimals) — the
// one display form here that follows the locale. Not formatted: FloatToText.
QString AmountToText(double AValue, bool AIsFormatted);
QString AmountToText(const Nullable<double> &AValue, bool AIsFormatted);
// The formatted form under a given locale.
QString FormatAmount(double AValue, const QLocale &ALocale);

// Running maxima: store the value when it is strictly greater.
void UpdateMax(double &AMax, double AValue);
// The integer maximum is 32-bit: larger values are stored as INT32_MAX.
void UpdateMax(std::int64_t AValue, std::int32_t &AMax);

// 0 → A, 25 → Z, 26 → AA, 701 → ZZ, 702 → AAA; empty for a negative index.
QString ColumnIndexToLetter(std::int32_t AIndex);

// --- URL and version texts --------------------------------------------------

// Encodes exactly the 25 URL-special ASCII characters (space " # $ % & + , /
// : ; < = > ? @ [ \ ] ^ ` { | } ~) as "%xx" with lower-case hex; everything
// else, non-ASCII included, is copied. It encodes a RAW value exactly once:
// "%" itself becomes "%25", so never pass text that is already encoded.
QString PercentEncode(const QString &AText);
// "files/a.pdf" → "/files/a.pdf"; full URLs unchanged; no extension → empty.
QString NormalizeFileUrl(const QString &AText);
// The application's "major.minor.build" (the build's version constant, or
// QCoreApplication::applicationVersion() when the program set one).
QString ApplicationVersionText();
// The format applied to (major, minor, 0, build), e.g. "%0:d.%1:d.%3:d";
// empty when the version is not three integers or the format is invalid.
QString FormatApplicationVersion(const QString &AFormat);
QString FormatApplicationVersion(const QString &AFormat, const QString &AVersion);
// -1, 0 or 1 comparing the first three dotted parts as integers.
int CompareVersions(const QString &A, const QString &B);

// --- Dates ------------------------------------------------------------------

bool IsSameDateTime(TDateTime A, TDateTime B);
// Empty text for the empty date, else FormatDateTime(AFormat, AValue).
QString FormatDateTimeOrEmpty(const QString &AFormat, TDateTime AValue);
QString FormatDateOrEmpty(const QString &AFormat, TDate AValue);
// "Март 2024 г."; empty for years up to 1916 (the empty date included).
QString MonthYearToText(TDate AValue);
// "yyyy-mm-dd", "yyyy.mm.dd", "dd.mm.yyyy" or "dd.mm.yy" (yy ≤ 30 → 20yy);
// 0 (logged) when it does not convert.
TDate RetrieveDate(const QString &AText);
// Date as RetrieveDate from the first ten characters, time from characters
// 12-19 when present; the rest (fractions, zone) is ignored, nothing shifted.
TDateTime RetrieveDateTime(const QString &AText);
// "hh:nn[:ss]" as a duration; hours of 24 and more add whole days. Raises
// EConvertError when a part does not parse or is out of range.
TDateTime RetrieveTime(const QString &AText);
// The day is clamped to the month's length; 0 (logged) when it cannot be built.
TDate SafeEncodeDate(std::uint16_t AYear, std::uint16_t AMonth, std::uint16_t ADay);

// Local wall-clock time ↔ UTC in the system zone (or the zone given). A local
// time inside a spring-forward gap raises ELocalTimeInvalid; an ambiguous one
// counts as standard time.
TDateTime LocalToUtc(TDateTime AValue);
TDateTime LocalToUtc(TDateTime AValue, const QTimeZone &AZone);
TDateTime UtcToLocal(TDateTime AValue);
TDateTime UtcToLocal(TDateTime AValue, const QTimeZone &AZone);
// The local zone's offset now as "+03", "-05", "+05:30", or empty for UTC.
QString RetrieveTimeZone();
QString FormatUtcOffset(int AOffsetSeconds);

CORVANTA_DECLARE_EXCEPTION(ELocalTimeInvalid, Exception)
