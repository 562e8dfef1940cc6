#include "core/Core.Strings.h"

namespace {
inline char16_t FoldUp(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }
inline char16_t FoldDown(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }
inline bool IsTrimmed(QChar c) { return c.unicode() <= 0x20; }
} // namespace

QString UpperCaseAscii(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        c = QChar(FoldUp(c.unicode()));
    return r;
}

QString LowerCaseAscii(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        c = QChar(FoldDown(c.unicode()));
    return r;
}

int CompareText(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = int(FoldUp(a.at(i).unicode())) - int(FoldUp(b.at(i).unicode()));
        if (d != 0)
            return d;
    }
    return int(a.size() - b.size());
}

bool SameText(const QString &a, const QString &b) { return a.size() == b.size() && CompareText(a, b) == 0; }

QStringView TrimView(QStringView s)
{
    qsizetype begin = 0, end = s.size();
    while (begin < end && IsTrimmed(s.at(begin)))
        ++begin;
    while (end > begin && IsTrimmed(s.at(end - 1)))
        --end;
    return s.mid(begin, end - begin);
}

QString Trim(const QString &s)
{
    const QStringView view = TrimView(s);
    return view.size() == s.size() ? s : view.toString();
}

QString TrimLeft(const QString &s)
{
    qsizetype begin = 0;
    while (begin < s.size() && IsTrimmed(s.at(begin)))
        ++begin;
    return s.mid(begin);
}

QString TrimRight(const QString &s)
{
    qsizetype end = s.size();
    while (end > 0 && IsTrimmed(s.at(end - 1)))
        --end;
    return s.left(end);
}

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

QString LinesToBrText(const QString &APlainText)
{
    return QString(APlainText).replace(u'\n', QStringLiteral("<br>"));
}

QString BrTextToLines(const QString &AText)
{
    return QString(AText).replace(QStringLiteral("<br>"), QStringLiteral("\n"));
}
