#pragma once
// Reading replies and writing request bodies member by member.
//
// Readers take a member value (nullptr when the member is missing) or an
// object and a key, and never raise: a missing member, JSON null or a value
// of an unusable type gives the caller's default.
// Writers append one member (even if the name exists); with the null flag set,
// or an absent Nullable, the member is written as JSON null.
#include "core/Core.Json.h"
#include "core/Core.ValueType.h"

#include <QAnyStringView>
#include <QString>
#include <concepts>
#include <cstdint>

// --- Writers ------------------------------------------------------------------

void AddJsonString(TJsonValue &AObject, const QString &AKey, const QString &AValue, bool AIsNull = false);
void AddJsonBoolean(TJsonValue &AObject, const QString &AKey, bool AValue, bool AIsNull = false);
void AddJsonBoolean(TJsonValue &AObject, const QString &AKey, const Nullable<bool> &AValue);
// Currency: up to four decimals; Double: shortest exact text; both get ".0"
// when whole (5 → 5.0).
void AddJsonNumber(TJsonValue &AObject, const QString &AKey, const TCurrency &AValue, bool AIsNull = false);
void AddJsonNumber(TJsonValue &AObject, const QString &AKey, double AValue, bool AIsNull = false);
void AddJsonNumber(TJsonValue &AObject, const QString &AKey, const Nullable<double> &AValue);
void AddJsonInteger(TJsonValue &AObject, const QString &AKey, std::int64_t AValue, bool AIsNull = false);
void AddJsonInteger(TJsonValue &AObject, const QString &AKey, std::int32_t AValue, bool AIsNull = false);
void AddJsonInteger(TJsonValue &AObject, const QString &AKey, const Nullable<std::int32_t> &AValue);
// Other integer types (qint64, unsigned, ...) are written as 64-bit.
template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, std::int32_t> && !std::same_as<I, std::int64_t>)
void AddJsonInteger(TJsonValue &AObject, const QString &AKey, I AValue, bool AIsNull = false)
{
    AddJsonInteger(AObject, AKey, static_cast<std::int64_t>(AValue), AIsNull);
}
// The file's data URL as a string member; nothing when the file does not exist.
void AddJsonFile(TJsonValue &AObject, const QString &AKey, const QString &AFileName);

// --- Files and Base64 ---------------------------------------------------------

// "image/png", "file/pdf", "file/" (no extension), ... as the service expects.
QString FileMimeType(const QString &AFileName);
// "data:<mime>;base64," for the file.
QString FileDataUrlPrefix(const QString &AFileName);
// Base64 of the whole file (with the data-URL prefix when asked); empty when
// the file does not exist or cannot be read.
QString FileToBase64(const QString &AFileName, bool AWithPrefix);
// The data URL of a file the user picked for upload; empty when it is not a
// readable, non-empty file, so nothing is sent in place of its content.
QString ReadableFileDataUrl(const QString &AFileName);
QString StringToBase64(const QString &AText);
QString Base64ToString(const QString &ABase64);

// --- Readers ------------------------------------------------------------------

// A string's text, a number's literal ("12.50"), "true"/"false"; empty for an
// object or array.
QString SafeJsonString(const TJsonValue *AValue, const QString &ADefault = QString());
// Decimal integers only, from a number or a string (trimmed): 15 and "15" give
// 15; 15.0, true, "" and out-of-range values give the default.
std::int32_t SafeJsonInteger(const TJsonValue *AValue, std::int32_t ADefault);
std::int64_t SafeJsonInteger(const TJsonValue *AValue, std::int64_t ADefault);
Nullable<std::int32_t> SafeJsonInteger(const TJsonValue *AValue, const Nullable<std::int32_t> &ADefault);
// A number or numeric string with "." or "," as separator.
double SafeJsonNumber(const TJsonValue *AValue, double ADefault);
// A number, or a string holding a number with "." as separator.
Nullable<double> SafeJsonNumber(const TJsonValue *AValue, const Nullable<double> &ADefault);
// JSON true/false only (the string "true" gives the default).
bool SafeJsonBoolean(const TJsonValue *AValue, bool ADefault);
// Hexadecimal colour text ("#FF8000", "FF1E90FF") as a 32-bit integer.
std::int32_t SafeJsonColor(const TJsonValue *AValue, std::int32_t ADefault);

// The same, reading the member AKey of AObject.
QString SafeJsonString(const TJsonValue &AObject, QAnyStringView AKey, const QString &ADefault = QString());
std::int32_t SafeJsonInteger(const TJsonValue &AObject, QAnyStringView AKey, std::int32_t ADefault);
std::int64_t SafeJsonInteger(const TJsonValue &AObject, QAnyStringView AKey, std::int64_t ADefault);
Nullable<std::int32_t> SafeJsonInteger(const TJsonValue &AObject, QAnyStringView AKey,
                                       const Nullable<std::int32_t> &ADefault);
double SafeJsonNumber(const TJsonValue &AObject, QAnyStringView AKey, double ADefault);
Nullable<double> SafeJsonNumber(const TJsonValue &AObject, QAnyStringView AKey, const Nullable<double> &ADefault);
bool SafeJsonBoolean(const TJsonValue &AObject, QAnyStringView AKey, bool ADefault);
std::int32_t SafeJsonColor(const TJsonValue &AObject, QAnyStringView AKey, std::int32_t ADefault);

// Nested entities ({"company": {"id": 7, "title": "..."}}): AEntity should be
// an object. Id: -1 when it is not; Title: empty; Number: -1 when it is not
// an object, 0 when the member is missing.
std::int32_t RetrieveEntityId(const TJsonValue *AEntity, const QString &AKey);
QString RetrieveEntityTitle(const TJsonValue *AEntity, const QString &AKey);
double RetrieveEntityNumber(const TJsonValue *AEntity, const QString &AKey);
