#pragma once
// The system's own text rules: case folding touches ASCII a-z only (Cyrillic
// letters in different case stay different), and trimming strips every
// character up to U+0020. Use these, never Qt::CaseInsensitive or trimmed().
#include <QString>
#include <QStringView>

QString UpperCaseAscii(const QString &s);
QString LowerCaseAscii(const QString &s);
// <0, 0, >0 after folding a-z to upper case, comparing UTF-16 code units.
int CompareText(const QString &a, const QString &b);
bool SameText(const QString &a, const QString &b);
QString Trim(const QString &s);
QString TrimLeft(const QString &s);
QString TrimRight(const QString &s);
// Trim without copying: a view of the same characters.
QStringView TrimView(QStringView s);
// 0 to 15 for 0-9, a-f, A-F; -1 for anything else.
int HexDigitValue(QChar c);
// Texts the service keeps with "<br>" between lines (comments, descriptions)
// and the plain lines an edit shows: every "\n" becomes "<br>" and back;
// empty lines are kept. Nothing else is read as markup.
QString LinesToBrText(const QString &APlainText);
QString BrTextToLines(const QString &AText);
