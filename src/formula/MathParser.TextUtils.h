#pragma once
// Searching, comparing, cutting and splitting texts, unique identifiers, and
// the engine's own text rules: case folding touches ASCII a-z only and trim
// strips every character up to U+0020. Positions are 1-based, 0 = not found.
#include <QString>
#include <QStringList>
#include <QUuid>
#include <cstdint>
#include <vector>

namespace MathParser {

enum TFromType : std::uint8_t { ftStart, ftEnd };

QChar UpperCaseAscii(QChar C);
QString UpperCaseAscii(const QString &S);
// <0, 0, >0 after folding a-z to upper case, comparing UTF-16 code units.
int CompareTextAscii(const QString &S1, const QString &S2);
bool SameTextAscii(const QString &S1, const QString &S2);
QString TrimControl(const QString &S);
QString TrimControlLeft(const QString &S);
QString TrimControlRight(const QString &S);

// The run-time library's format for engine messages: each %s or %d (flags and
// width allowed) takes the next argument as text; "%%" is a percent sign.
QString FormatText(const QString &Fmt, const QStringList &Args);

bool IsDigit(QChar C);

std::int64_t PosFrom(const QString &SubText, const QString &Text, std::int64_t Offset);
std::int64_t FindText(const QString &Text, const QString &SubText, bool IgnoreCase, std::int64_t Offset = 1);
std::int64_t CountText(const QString &Text, const QString &SubText, bool IgnoreCase);
// Count <= 0: the shorter of the two zero-terminated lengths.
bool SameChars(const QChar *P1, const QChar *P2, std::int64_t Count);
bool EqualText(const QString &Text1, const QString &Text2);
bool HasText(const QString &Text, const QString &SubText);
bool RemoveChars(QString &Text, std::int64_t Count, TFromType FromType, bool Trim);
bool RemovePrefix(QString &Text, const QString &Prefix, bool Trim);
QString ExtractPart(const QString &Text, const QString &Delimiter, std::int64_t Index, bool IgnoreCase);
bool SplitFields(const QString &Text, const QString &Delimiter, std::vector<QString> &Parts, bool IgnoreCase,
                 std::int64_t MaxCount = 0);
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case; the new GUID also
// goes to *Guid when given.
QString GUIDText(QUuid *Guid = nullptr);
// 32 upper-case hexadecimal digits.
QString NewGUIDText();
bool IsDigits(const QString &Text);

} // namespace MathParser
