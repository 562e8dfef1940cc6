#include "formula/MathParser.TextUtils.h"

namespace MathParser {

namespace {
inline char16_t FoldUp(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }
inline bool IsTrimmed(QChar c) { return c.unicode() <= 0x20; }
} // namespace

QChar UpperCaseAscii(QChar C) { return QChar(FoldUp(C.unicode())); }

QString UpperCaseAscii(const QString &S)
{
    QString r = S;
    for (QChar &c : r)
        c = QChar(FoldUp(c.unicode()));
    return r;
}

int CompareTextAscii(const QString &S1, const QString &S2)
{
    const qsizetype n = std::min(S1.size(), S2.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = int(FoldUp(S1.at(i).unicode())) - int(FoldUp(S2.at(i).unicode()));
        if (d != 0)
            return d;
    }
    return S1.size() < S2.size() ? -1 : (S1.size() > S2.size() ? 1 : 0);
}

bool SameTextAscii(const QString &S1, const QString &S2) { return S1.size() == S2.size() && CompareTextAscii(S1, S2) == 0; }

QString TrimControl(const QString &S) { return TrimControlRight(TrimControlLeft(S)); }

QString TrimControlLeft(const QString &S)
{
    qsizetype begin = 0;
    while (begin < S.size() && IsTrimmed(S.at(begin)))
        ++begin;
    return S.mid(begin);
}

QString TrimControlRight(const QString &S)
{
    qsizetype end = S.size();
    while (end > 0 && IsTrimmed(S.at(end - 1)))
        --end;
    return S.left(end);
}

QString FormatText(const QString &Fmt, const QStringList &Args)
{
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < Fmt.size(); ++i) {
        const QChar c = Fmt.at(i);
        if (c != QLatin1Char('%') || i + 1 >= Fmt.size()) {
            result += c;
            continue;
        }
        if (Fmt.at(i + 1) == QLatin1Char('%')) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < Fmt.size() && (Fmt.at(j).isDigit() || Fmt.at(j) == QLatin1Char('-') || Fmt.at(j) == QLatin1Char('.')))
            ++j;
        if (j < Fmt.size() && Fmt.at(j).isLetter()) {
            if (next < Args.size())
                result += Args.at(next);
            ++next;
            i = j;
        } else
            result += c;
    }
    return result;
}

bool IsDigit(QChar C) { return C.unicode() >= u'0' && C.unicode() <= u'9'; }

std::int64_t PosFrom(const QString &SubText, const QString &Text, std::int64_t Offset)
{
    if (SubText.isEmpty() || Offset < 1 || Offset > Text.size())
        return 0;
    return Text.indexOf(SubText, qsizetype(Offset - 1)) + 1;
}

std::int64_t FindText(const QString &Text, const QString &SubText, bool IgnoreCase, std::int64_t Offset)
{
    if (!IgnoreCase)
        return PosFrom(SubText, Text, Offset);
    if (SubText.isEmpty() || Offset < 1)
        return 0;
    const qsizetype m = SubText.size();
    for (qsizetype p = qsizetype(Offset - 1); p + m <= Text.size(); ++p)
        if (SameChars(Text.constData() + p, SubText.constData(), m))
            return p + 1;
    return 0;
}

std::int64_t CountText(const QString &Text, const QString &SubText, bool IgnoreCase)
{
    if (SubText.isEmpty())
        return 0;
    std::int64_t count = 0, p = 1;
    while ((p = FindText(Text, SubText, IgnoreCase, p)) > 0) {
        ++count;
        p += SubText.size();
    }
    return count;
}

bool SameChars(const QChar *P1, const QChar *P2, std::int64_t Count)
{
    if (Count <= 0) {
        std::int64_t n1 = 0, n2 = 0;
        while (P1[n1].unicode() != 0)
            ++n1;
        while (P2[n2].unicode() != 0)
            ++n2;
        Count = std::min(n1, n2);
    }
    for (std::int64_t i = 0; i < Count; ++i)
        if (FoldUp(P1[i].unicode()) != FoldUp(P2[i].unicode()))
            return false;
    return true;
}

bool EqualText(const QString &Text1, const QString &Text2)
{
    return Text1.size() == Text2.size() && (Text1.isEmpty() || SameChars(Text1.constData(), Text2.constData(), Text1.size()));
}

bool HasText(const QString &Text, const QString &SubText) { return PosFrom(SubText, Text, 1) > 0; }

bool RemoveChars(QString &Text, std::int64_t Count, TFromType FromType, bool Trim)
{
    if (Text.size() < Count || Count < 0)
        return false;
    if (FromType == ftEnd) {
        Text.chop(qsizetype(Count));
        if (Trim)
            Text = TrimControlRight(Text);
    } else {
        Text.remove(0, qsizetype(Count));
        if (Trim)
            Text = TrimControlLeft(Text);
    }
    return true;
}

bool RemovePrefix(QString &Text, const QString &Prefix, bool Trim)
{
    if (Prefix.size() > Text.size() || !SameChars(Text.constData(), Prefix.constData(), Prefix.size()))
        return false;
    return RemoveChars(Text, Prefix.size(), ftStart, Trim);
}

QString ExtractPart(const QString &Text, const QString &Delimiter, std::int64_t Index, bool IgnoreCase)
{
    const std::int64_t dl = Delimiter.size();
    std::int64_t c = 0; // the Index-th delimiter
    std::int64_t d = FindText(Text, Delimiter, IgnoreCase, 1);
    for (std::int64_t i = 1; i <= Index; ++i) {
        if (d <= 0) {
            c = 0;
            d = 0;
            break;
        }
        c = d;
        d = FindText(Text, Delimiter, IgnoreCase, c + dl);
    }
    QString result;
    if (d > 0 || c > 0) {
        const std::int64_t from = c > 0 ? c + dl : 1;
        const std::int64_t till = d > 0 ? d - 1 : Text.size();
        result = Text.mid(qsizetype(from - 1), qsizetype(std::max<std::int64_t>(till - from + 1, 0)));
    }
    if (Index == 0 && result.isEmpty() && !(dl > 0 && Text.size() >= dl && SameChars(Text.constData(), Delimiter.constData(), dl)))
        result = Text;
    return result;
}

bool SplitFields(const QString &Text, const QString &Delimiter, std::vector<QString> &Parts, bool IgnoreCase,
                 std::int64_t MaxCount)
{
    if (MaxCount > 0 && std::int64_t(Parts.size()) >= MaxCount)
        return false;
    if (Delimiter.isEmpty()) {
        Parts.push_back(Text);
        return true;
    }
    std::int64_t p = 1;
    for (;;) {
        const std::int64_t d = FindText(Text, Delimiter, IgnoreCase, p);
        if (d <= 0) {
            Parts.push_back(Text.mid(qsizetype(p - 1)));
            break;
        }
        Parts.push_back(Text.mid(qsizetype(p - 1), qsizetype(d - p)));
        if (MaxCount > 0 && std::int64_t(Parts.size()) >= MaxCount)
            break;
        p = d + Delimiter.size();
    }
    return true;
}

QString GUIDText(QUuid *Guid)
{
    const QUuid uuid = QUuid::createUuid();
    if (uuid.isNull())
        return QString();
    if (Guid)
        *Guid = uuid;
    return uuid.toString(QUuid::WithBraces).toUpper();
}

QString NewGUIDText()
{
    const QUuid uuid = QUuid::createUuid();
    if (uuid.isNull())
        return QString();
    return uuid.toString(QUuid::Id128).toUpper();
}

bool IsDigits(const QString &Text)
{
    if (Text.isEmpty())
        return false;
    for (const QChar c : Text)
        if (!IsDigit(c))
            return false;
    return true;
}

} // namespace MathParser
