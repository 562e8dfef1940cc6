#include "platform/Platform.Rtf.h"

#include "core/Core.Strings.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <vector>

namespace {

// ---- code pages ----

// 0x80..0xBF of code page 1251; 0xC0..0xFF are U+0410..U+044F.
constexpr char16_t Cp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// 0x80..0x9F of code page 1252; 0xA0..0xFF are Latin-1. Holes keep their byte value.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t Cp1251Char(unsigned char AByte)
{
    if (AByte < 0x80)
        return AByte;
    if (AByte >= 0xC0)
        return char16_t(0x0410 + (AByte - 0xC0));
    return Cp1251High[AByte - 0x80];
}

char16_t Cp1252Char(unsigned char AByte)
{
    if (AByte >= 0x80 && AByte < 0xA0)
        return Cp1252High[AByte - 0x80];
    return AByte;
}

// Code page of a font's \fcharset; 0 means the document's own.
int CharsetCodePage(int ACharset)
{
    switch (ACharset) {
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
    }
}

// Styles whose items show a mark rather than a number.
bool IsBulletStyle(QTextListFormat::Style AStyle)
{
    return AStyle == QTextListFormat::ListDisc || AStyle == QTextListFormat::ListCircle
           || AStyle == QTextListFormat::ListSquare || AStyle == QTextListFormat::ListStyleUndefined;
}

// ---- writer ----

// What the writer says about a run of text, with the document's defaults
// filled in where the format leaves something open.
struct TRunLook
{
    QString Family;
    int HalfPoints = 24;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    int Fore = 0; // colour table index, 0 = automatic
    int Back = 0;
    int Font = 0; // font table index
};

bool IsDelimiterNeeded(QChar AChar)
{
    const char16_t c = AChar.unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u' ';
}

class TRtfWriter
{
public:
    explicit TRtfWriter(const QTextDocument &ADocument) : FDocument(ADocument) {}

    QString Write()
    {
        QString body;
        TRunLook state;
        for (QTextBlock block = FDocument.begin(); block.isValid(); block = block.next()) {
            WriteParagraphStart(body, block);
            bool any = false;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid())
                    continue;
                WriteLook(body, state, LookOf(fragment.charFormat()));
                WriteText(body, fragment.text());
                any = true;
            }
            if (!any) // an empty paragraph still has its size and font
                WriteLook(body, state, LookOf(block.charFormat()));
            // The last paragraph ends without a mark, as the reader expects,
            // unless it is empty: a mark of its own keeps it.
            if (block.next().isValid() || (!any && block != FDocument.begin())) {
                body += QStringLiteral("\\par\n");
                FNeedDelimiter = false;
            }
        }

        QString result = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
        for (qsizetype i = 0; i < FFonts.size(); ++i) {
            result += QStringLiteral("{\\f%1\\fnil ").arg(i);
            QString name = FFonts[i];
            name.remove(u';');
            AppendEscaped(result, name);
            result += QStringLiteral(";}");
        }
        result += QStringLiteral("}\n");
        if (!FColors.empty()) {
            result += QStringLiteral("{\\colortbl;");
            for (const QColor &color : FColors)
                result += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(color.red()).arg(color.green()).arg(color.blue());
            result += QStringLiteral("}\n");
        }
        if (!FLists.empty())
            WriteListTables(result);
        result += body;
        result += u'}';
        return result;
    }

private:
    void Control(QString &AOut, const QString &AWord)
    {
        AOut += u'\\';
        AOut += AWord;
        FNeedDelimiter = true;
    }

    void Literal(QString &AOut, QChar AChar)
    {
        if (FNeedDelimiter && IsDelimiterNeeded(AChar))
            AOut += u' ';
        AOut += AChar;
        FNeedDelimiter = false;
    }

    void Symbol(QString &AOut, const QString &ASymbol)
    {
        AOut += ASymbol;
        FNeedDelimiter = false;
    }

    void WriteText(QString &AOut, const QString &AText)
    {
        for (const QChar c : AText) {
            const char16_t u = c.unicode();
            if (u == u'\\' || u == u'{' || u == u'}')
                Symbol(AOut, QStringLiteral("\\") + c);
            else if (u == u'\t')
                Control(AOut, QStringLiteral("tab"));
            else if (u == 0x2028 || u == 0x2029 || u == u'\n')
                Control(AOut, QStringLiteral("line"));
            else if (u == 0x00A0)
                Symbol(AOut, QStringLiteral("\\~"));
            else if (u == QChar::ObjectReplacementCharacter || u < 0x20)
                continue; // pictures and control characters have no place here
            else if (u < 0x7F)
                Literal(AOut, c);
            else {
                Control(AOut, QStringLiteral("u%1").arg(u > 0x7FFF ? int(u) - 0x10000 : int(u)));
                Literal(AOut, u'?');
            }
        }
    }

    // Text inside a table entry: no delimiter bookkeeping across entries.
    void AppendEscaped(QString &AOut, const QString &AText)
    {
        FNeedDelimiter = false;
        WriteText(AOut, AText);
        FNeedDelimiter = false;
    }

    int FontIndex(const QString &AFamily)
    {
        const qsizetype index = FFonts.indexOf(AFamily);
        if (index >= 0)
            return int(index);
        FFonts.append(AFamily);
        return int(FFonts.size() - 1);
    }

    int ColorIndex(const QBrush &ABrush)
    {
        if (ABrush.style() == Qt::NoBrush)
            return 0;
        const QRgb rgb = ABrush.color().rgb();
        for (size_t i = 0; i < FColors.size(); ++i)
            if (FColors[i].rgb() == rgb)
                return int(i + 1);
        FColors.push_back(QColor::fromRgb(rgb));
        return int(FColors.size());
    }

    TRunLook LookOf(const QTextCharFormat &AFormat)
    {
        TRunLook look;
        const QStringList families = AFormat.property(QTextFormat::FontFamilies).toStringList();
        look.Family = !families.isEmpty() && !families.first().isEmpty() ? families.first()
                                                                          : FDocument.defaultFont().family();
        look.Font = FontIndex(look.Family);
        double points = AFormat.hasProperty(QTextFormat::FontPointSize) ? AFormat.fontPointSize()
                                                                          : FDocument.defaultFont().pointSizeF();
        if (points <= 0)
            points = 12;
        look.HalfPoints = std::max(1, int(points * 2 + 0.5));
        look.Bold = AFormat.fontWeight() >= QFont::DemiBold;
        look.Italic = AFormat.fontItalic();
        look.Underline = AFormat.fontUnderline();
        look.Strike = AFormat.fontStrikeOut();
        look.Fore = AFormat.hasProperty(QTextFormat::ForegroundBrush) ? ColorIndex(AFormat.foreground()) : 0;
        look.Back = AFormat.hasProperty(QTextFormat::BackgroundBrush) ? ColorIndex(AFormat.background()) : 0;
        return look;
    }

    // Only what changed since the last run is written.
    void WriteLook(QString &AOut, TRunLook &AState, const TRunLook &ALook)
    {
        auto toggle = [&](bool &AField, bool AValue, const QString &AOn, const QString &AOff) {
            if (AField != AValue)
                Control(AOut, AValue ? AOn : AOff);
            AField = AValue;
        };
        auto number = [&](int &AField, int AValue, const QString &AWord) {
            if (AField != AValue)
                Control(AOut, AWord + QString::number(AValue));
            AField = AValue;
        };
        number(AState.Font, ALook.Font, QStringLiteral("f"));
        number(AState.HalfPoints, ALook.HalfPoints, QStringLiteral("fs"));
        toggle(AState.Bold, ALook.Bold, QStringLiteral("b"), QStringLiteral("b0"));
        toggle(AState.Italic, ALook.Italic, QStringLiteral("i"), QStringLiteral("i0"));
        toggle(AState.Underline, ALook.Underline, QStringLiteral("ul"), QStringLiteral("ulnone"));
        toggle(AState.Strike, ALook.Strike, QStringLiteral("strike"), QStringLiteral("strike0"));
        number(AState.Fore, ALook.Fore, QStringLiteral("cf"));
        number(AState.Back, ALook.Back, QStringLiteral("highlight"));
    }

    int ListIndex(QTextList *AList)
    {
        const auto it = std::find(FLists.begin(), FLists.end(), AList);
        if (it != FLists.end())
            return int(it - FLists.begin()) + 1;
        FLists.push_back(AList);
        return int(FLists.size());
    }

    static int ListLevel(const QTextList *AList) { return std::clamp(AList->format().indent(), 1, 9) - 1; }

    void WriteParagraphStart(QString &AOut, const QTextBlock &ABlock)
    {
        Control(AOut, QStringLiteral("pard"));
        const Qt::Alignment align = ABlock.blockFormat().alignment();
        if (align & Qt::AlignHCenter)
            Control(AOut, QStringLiteral("qc"));
        else if (align & Qt::AlignJustify)
            Control(AOut, QStringLiteral("qj"));
        else if (align & Qt::AlignRight)
            Control(AOut, QStringLiteral("qr"));
        QTextList *list = ABlock.textList();
        if (!list)
            return;
        const int level = ListLevel(list);
        Control(AOut, QStringLiteral("ls%1\\ilvl%2\\fi-360\\li%3").arg(ListIndex(list)).arg(level).arg(720 * (level + 1)));
        // What readers without lists show in place of the number.
        Symbol(AOut, QStringLiteral("{\\listtext"));
        FNeedDelimiter = true;
        const QString text = IsBulletStyle(list->format().style()) ? QString(BulletChar(list->format().style()))
                                                                     : list->itemText(ABlock);
        WriteText(AOut, text);
        Control(AOut, QStringLiteral("tab"));
        Symbol(AOut, QStringLiteral("}"));
    }

    static QChar BulletChar(QTextListFormat::Style AStyle)
    {
        if (AStyle == QTextListFormat::ListCircle)
            return QChar(0x25E6);
        if (AStyle == QTextListFormat::ListSquare)
            return QChar(0x25AA);
        return QChar(0x2022);
    }

    static int NumberFormat(QTextListFormat::Style AStyle)
    {
        switch (AStyle) {
        case QTextListFormat::ListUpperRoman: return 1;
        case QTextListFormat::ListLowerRoman: return 2;
        case QTextListFormat::ListUpperAlpha: return 3;
        case QTextListFormat::ListLowerAlpha: return 4;
        case QTextListFormat::ListDecimal: return 0;
        default: return 23;
        }
    }

    void WriteListTables(QString &AOut)
    {
        AOut += QStringLiteral("{\\*\\listtable");
        for (size_t i = 0; i < FLists.size(); ++i) {
            const QTextListFormat format = FLists[i]->format();
            const int id = int(i + 1);
            AOut += QStringLiteral("{\\list\\listtemplateid%1").arg(id);
            for (int level = 0; level <= ListLevel(FLists[i]); ++level) {
                const int nfc = NumberFormat(format.style());
                AOut += QStringLiteral("{\\listlevel\\levelnfc%1\\leveljc0\\levelfollow0\\levelstartat1{\\leveltext").arg(nfc);
                if (nfc == 23) {
                    AOut += QStringLiteral("\\'01");
                    AppendEscaped(AOut, QString(BulletChar(format.style())));
                    AOut += QStringLiteral(";}{\\levelnumbers;}");
                } else {
                    // lists show "." after the number unless told otherwise
                    const QString prefix = format.numberPrefix();
                    const QString suffix = format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix()
                                                                                              : QStringLiteral(".");
                    AOut += QStringLiteral("\\'%1").arg(std::min<qsizetype>(prefix.size() + suffix.size() + 1, 255), 2, 16, QLatin1Char('0'));
                    AppendEscaped(AOut, prefix);
                    AOut += QStringLiteral("\\'%1").arg(level, 2, 16, QLatin1Char('0'));
                    AppendEscaped(AOut, suffix);
                    AOut += QStringLiteral(";}{\\levelnumbers\\'%1;}").arg(std::min<qsizetype>(prefix.size() + 1, 255), 2, 16, QLatin1Char('0'));
                }
                AOut += QStringLiteral("\\fi-360\\li%1}").arg(720 * (level + 1));
            }
            AOut += QStringLiteral("\\listid%1}").arg(id);
        }
        AOut += QStringLiteral("}\n{\\*\\listoverridetable");
        for (size_t i = 0; i < FLists.size(); ++i)
            AOut += QStringLiteral("{\\listoverride\\listid%1\\listoverridecount0\\ls%1}").arg(i + 1);
        AOut += QStringLiteral("}\n");
    }

    const QTextDocument &FDocument;
    QStringList FFonts;
    std::vector<QColor> FColors;
    std::vector<QTextList *> FLists;
    bool FNeedDelimiter = false;
};

// ---- reader ----

enum class TDest : std::uint8_t {
    Body, Skip, FontTable, ColorTable, ListTable, List, ListLevel, LevelText, ListOverrideTable, ListOverride, Pn,
    PnTextBefore, PnTextAfter
};

struct TCharState
{
    int Font = -1; // -1: the \deff font
    int HalfPoints = 24;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    int Fore = 0;
    int Back = 0;
};

// Old-style paragraph numbering ({\*\pn ...}).
struct TPnState
{
    bool IsList = false;
    QTextListFormat::Style Style = QTextListFormat::ListDisc;
    QString Before, After;
};

struct TParaState
{
    Qt::Alignment Align = Qt::AlignLeft;
    int Ls = 0;
    int Ilvl = 0;
    TPnState Pn;
};

struct TGroupState
{
    TDest Dest = TDest::Body;
    TCharState Char;
    TParaState Para;
    int Uc = 1;
};

struct TFontEntry
{
    QString Name;
    int Charset = 0;
    bool IsNamed = false;
};

struct TListLevelDef
{
    int Nfc = 23;
    QString Text; // \leveltext as read: a length character, then text with level placeholders below U+0009
};

// Groups nested deeper than this share their parent's state: enough for any
// real document, and garbage cannot make the stack grow without end.
constexpr size_t MaxDepth = 200;

// Qt walks every item of a list each time the list gains one, so one list
// of n items costs n squared. Items that show a mark, not a number, look the
// same in several lists of this length at most, which keeps loading linear.
constexpr int MaxBulletRun = 256;

bool IsListFull(const QTextList &AList)
{
    return AList.count() >= MaxBulletRun && IsBulletStyle(AList.format().style());
}

const std::set<QString> &SkippedDestinations()
{
    static const std::set<QString> Words = [] {
        std::set<QString> words;
        for (const char *word :
             {"stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer", "footerl",
              "footerr", "footerf", "footnote", "fldinst", "listtext", "pntext", "themedata", "colorschememapping",
              "latentstyles", "datastore", "xmlnstbl", "rsidtbl", "generator", "filetbl", "revtbl", "bkmkstart",
              "bkmkend", "annotation", "atnid", "atnauthor", "nonshppict", "shp", "shpinst", "levelnumbers",
              "listpicture", "panose", "falt", "author", "operator", "title", "subject", "doccomm", "keywords",
              "company", "pgdsctbl", "docvar", "userprops", "template", "xe", "tc", "txe", "mmathPr", "blipuid"})
            words.insert(QString::fromLatin1(word));
        return words;
    }();
    return Words;
}

class TRtfReader
{
public:
    TRtfReader(const QString &AText, qsizetype AStart, QTextDocument &ADocument)
        : FText(AText), FCursor(&ADocument), FPos(AStart)
    {
    }

    void Read()
    {
        FStack.push_back(TGroupState{}); // outside the document's group
        FCursor.beginEditBlock();
        struct TEndEdit
        {
            QTextCursor &Cursor;
            ~TEndEdit() { Cursor.endEditBlock(); }
        } endEdit{FCursor};
        const qsizetype size = FText.size();
        while (FPos < size && !FDone) {
            const QChar c = FText.at(FPos);
            if (c == u'{') {
                ++FPos;
                BeginGroup();
            } else if (c == u'}') {
                ++FPos;
                EndGroup();
            } else if (c == u'\\') {
                ++FPos;
                ReadControl();
            } else {
                ++FPos;
                if (c != u'\r' && c != u'\n')
                    OnChar(c);
            }
        }
        FlushText();
        FinishParagraph(); // a cut-off text keeps what it had
    }

private:
    TGroupState &Top() { return FStack.back(); }

    void BeginGroup()
    {
        FlushText();
        FSkip = 0;
        if (FStack.size() >= MaxDepth) {
            ++FOverflow;
            return;
        }
        FStack.push_back(FStack.back());
        FGroupStart = true;
        FStar = false;
    }

    void EndGroup()
    {
        FlushText();
        FSkip = 0;
        FGroupStart = false;
        FStar = false;
        if (FOverflow > 0) {
            --FOverflow;
            return;
        }
        const TGroupState closed = FStack.back();
        FStack.pop_back();
        if (FStack.size() == 1) {
            FDone = true; // the document's own group ended; what follows is not RTF
            FStack.back() = closed;
            return;
        }
        switch (closed.Dest) {
        case TDest::FontTable:
            FinishFontName();
            break;
        case TDest::List:
            if (Top().Dest == TDest::ListTable)
                FLists[FListId] = FListLevels;
            break;
        case TDest::LevelText:
            if (!FListLevels.empty())
                FListLevels.back().Text = FLevelText;
            break;
        case TDest::ListOverride:
            if (FOverrideLs > 0)
                FOverrides[FOverrideLs] = FOverrideListId;
            break;
        case TDest::Pn:
        case TDest::PnTextBefore:
        case TDest::PnTextAfter:
            Top().Para.Pn = closed.Para.Pn; // the numbering belongs to the paragraph around it
            break;
        default:
            break;
        }
    }

    // ---- control words and symbols ----

    void ReadControl()
    {
        const qsizetype size = FText.size();
        if (FPos >= size)
            return;
        const QChar c = FText.at(FPos);
        if (IsAsciiLetter(c)) {
            const qsizetype start = FPos;
            while (FPos < size && IsAsciiLetter(FText.at(FPos)) && FPos - start < 32)
                ++FPos;
            const QString word = FText.mid(start, FPos - start);
            bool hasParam = false;
            bool negative = false;
            long long param = 0;
            if (FPos < size && FText.at(FPos) == u'-' && FPos + 1 < size && IsAsciiDigit(FText.at(FPos + 1))) {
                negative = true;
                ++FPos;
            }
            while (FPos < size && IsAsciiDigit(FText.at(FPos))) {
                hasParam = true;
                param = std::min<long long>(param * 10 + (FText.at(FPos).unicode() - u'0'), 1LL << 40);
                ++FPos;
            }
            if (FPos < size && FText.at(FPos) == u' ')
                ++FPos;
            if (negative)
                param = -param;
            OnWord(word, hasParam, int(std::clamp<long long>(param, INT32_MIN, INT32_MAX)));
            return;
        }
        ++FPos;
        switch (c.unicode()) {
        case u'\\':
        case u'{':
        case u'}':
            OnChar(c);
            break;
        case u'\'': {
            int value = 0;
            for (int i = 0; i < 2; ++i) {
                const int digit = FPos < size ? HexDigitValue(FText.at(FPos)) : -1;
                if (digit < 0)
                    return; // a broken escape says nothing
                value = value * 16 + digit;
                ++FPos;
            }
            OnByte(static_cast<unsigned char>(value));
            break;
        }
        case u'*':
            FStar = true;
            return; // keeps FGroupStart for the destination word after it
        case u'~':
            OnChar(QChar(0x00A0));
            break;
        case u'_':
            OnChar(QChar(0x2011));
            break;
        case u'\n':
        case u'\r':
            OnWord(QStringLiteral("par"), false, 0);
            break;
        default: // \- optional hyphen, \| \: and the rest: nothing to show
            if (FSkip > 0)
                --FSkip;
            break;
        }
        FGroupStart = false;
    }

    static bool IsAsciiLetter(QChar AChar)
    {
        const char16_t c = AChar.unicode();
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    }

    static bool IsAsciiDigit(QChar AChar) { return AChar.unicode() >= u'0' && AChar.unicode() <= u'9'; }

    bool EnterDestination(const QString &AWord)
    {
        TGroupState &state = Top();
        const TDest parent = FStack.size() > 1 ? FStack[FStack.size() - 2].Dest : TDest::Body;
        auto enter = [&](TDest ADest) {
            state.Dest = ADest;
            return true;
        };
        if (AWord == u"fonttbl")
            return enter(TDest::FontTable);
        if (AWord == u"colortbl")
            return enter(TDest::ColorTable);
        if (AWord == u"listtable")
            return enter(TDest::ListTable);
        if (AWord == u"listoverridetable")
            return enter(TDest::ListOverrideTable);
        if (AWord == u"list" && parent == TDest::ListTable) {
            FListLevels.clear();
            FListId = 0;
            return enter(TDest::List);
        }
        if (AWord == u"listlevel" && parent == TDest::List) {
            FListLevels.emplace_back();
            return enter(TDest::ListLevel);
        }
        if (AWord == u"leveltext" && parent == TDest::ListLevel) {
            FLevelText.clear();
            return enter(TDest::LevelText);
        }
        if (AWord == u"listoverride" && parent == TDest::ListOverrideTable) {
            FOverrideLs = 0;
            FOverrideListId = 0;
            return enter(TDest::ListOverride);
        }
        if (AWord == u"pn" && parent == TDest::Body) {
            state.Para.Pn = TPnState{};
            state.Para.Pn.IsList = true;
            return enter(TDest::Pn);
        }
        if (AWord == u"pntxtb" && parent == TDest::Pn)
            return enter(TDest::PnTextBefore);
        if (AWord == u"pntxta" && parent == TDest::Pn)
            return enter(TDest::PnTextAfter);
        if (SkippedDestinations().count(AWord) || FStar)
            return enter(TDest::Skip);
        return false;
    }

    void OnWord(const QString &AWord, bool AHasParam, int AParam)
    {
        FlushText();
        if (AWord == u"bin") { // raw bytes follow: never read them as RTF
            FPos = std::min(FText.size(), FPos + std::max(0, AParam));
            FGroupStart = false;
            return;
        }
        if (FGroupStart) {
            FGroupStart = false;
            const bool entered = Top().Dest == TDest::Skip || EnterDestination(AWord);
            FStar = false;
            if (entered)
                return;
        }
        TGroupState &state = Top();
        if (state.Dest == TDest::Skip)
            return;
        if (AWord == u"u") { // a fallback is never another \u: a missing one skips nothing
            const int code = AParam < 0 ? AParam + 0x10000 : AParam;
            if (code > 0 && code <= 0xFFFF)
                OnText(QString(QChar(char16_t(code))));
            FSkip = state.Uc;
            return;
        }
        if (FSkip > 0) { // a control word standing in for the \u before it
            --FSkip;
            return;
        }
        if (AWord == u"uc") {
            state.Uc = std::clamp(AParam, 0, 16);
            return;
        }
        if (AWord == u"ansicpg") {
            FCodePage = AParam;
            return;
        }
        if (AWord == u"deff") {
            FDefaultFont = AParam;
            return;
        }
        switch (state.Dest) {
        case TDest::Body:
            BodyWord(state, AWord, AHasParam, AParam);
            break;
        case TDest::FontTable:
            if (AWord == u"f") {
                FinishFontName();
                FFontIndex = AParam;
                FFonts[AParam] = TFontEntry{};
            } else if (AWord == u"fcharset" && FFonts.count(FFontIndex)) {
                FFonts[FFontIndex].Charset = AParam;
            }
            break;
        case TDest::ColorTable:
            if (AWord == u"red" || AWord == u"green" || AWord == u"blue") {
                const int value = std::clamp(AParam, 0, 255);
                if (AWord == u"red")
                    FColor.setRed(value);
                else if (AWord == u"green")
                    FColor.setGreen(value);
                else
                    FColor.setBlue(value);
                FIsColorSet = true;
            }
            break;
        case TDest::List:
            if (AWord == u"listid")
                FListId = AParam;
            break;
        case TDest::ListLevel:
            if ((AWord == u"levelnfc" || AWord == u"levelnfcn") && !FListLevels.empty())
                FListLevels.back().Nfc = AParam;
            break;
        case TDest::ListOverride:
            if (AWord == u"listid")
                FOverrideListId = AParam;
            else if (AWord == u"ls")
                FOverrideLs = AParam;
            break;
        case TDest::Pn:
            PnWord(state.Para.Pn, AWord);
            break;
        default:
            break;
        }
    }

    static void PnWord(TPnState &APn, const QString &AWord)
    {
        if (AWord == u"pnlvlblt")
            APn.Style = QTextListFormat::ListDisc;
        else if (AWord == u"pnlvlbody" || AWord == u"pndec"
                 || (AWord.startsWith(u"pnlvl") && AWord != u"pnlvlcont" && APn.Style == QTextListFormat::ListDisc))
            APn.Style = QTextListFormat::ListDecimal;
        else if (AWord == u"pnucltr")
            APn.Style = QTextListFormat::ListUpperAlpha;
        else if (AWord == u"pnlcltr")
            APn.Style = QTextListFormat::ListLowerAlpha;
        else if (AWord == u"pnucrm")
            APn.Style = QTextListFormat::ListUpperRoman;
        else if (AWord == u"pnlcrm")
            APn.Style = QTextListFormat::ListLowerRoman;
    }

    void BodyWord(TGroupState &AState, const QString &AWord, bool AHasParam, int AParam)
    {
        TCharState &ch = AState.Char;
        TParaState &para = AState.Para;
        const bool on = !AHasParam || AParam != 0;
        if (AWord == u"par" || AWord == u"page" || AWord == u"sect" || AWord == u"row")
            EndParagraph();
        else if (AWord == u"pard")
            para = TParaState{};
        else if (AWord == u"plain")
            ch = TCharState{};
        else if (AWord == u"b")
            ch.Bold = on;
        else if (AWord == u"i")
            ch.Italic = on;
        else if (AWord == u"strike" || AWord == u"striked")
            ch.Strike = on;
        else if (AWord == u"ulnone")
            ch.Underline = false;
        else if (AWord.startsWith(u"ul") && AWord != u"ulc")
            ch.Underline = on;
        else if (AWord == u"f")
            ch.Font = AParam;
        else if (AWord == u"fs")
            ch.HalfPoints = AHasParam && AParam > 0 ? std::min(AParam, 3276) : 24;
        else if (AWord == u"cf")
            ch.Fore = AParam;
        else if (AWord == u"highlight" || AWord == u"cb" || AWord == u"chcbpat")
            ch.Back = AParam;
        else if (AWord == u"ql")
            para.Align = Qt::AlignLeft;
        else if (AWord == u"qc")
            para.Align = Qt::AlignHCenter;
        else if (AWord == u"qr")
            para.Align = Qt::AlignRight;
        else if (AWord == u"qj")
            para.Align = Qt::AlignJustify;
        else if (AWord == u"ls")
            para.Ls = AParam;
        else if (AWord == u"ilvl")
            para.Ilvl = std::clamp(AParam, 0, 8);
        else if (AWord == u"tab" || AWord == u"cell")
            OnText(QStringLiteral("\t"));
        else if (AWord == u"line")
            OnText(QString(QChar(QChar::LineSeparator)));
        else {
            static const std::map<QString, char16_t> Specials = {
                {QStringLiteral("emdash"), 0x2014},   {QStringLiteral("endash"), 0x2013},
                {QStringLiteral("bullet"), 0x2022},   {QStringLiteral("lquote"), 0x2018},
                {QStringLiteral("rquote"), 0x2019},   {QStringLiteral("ldblquote"), 0x201C},
                {QStringLiteral("rdblquote"), 0x201D}, {QStringLiteral("emspace"), 0x2003},
                {QStringLiteral("enspace"), 0x2002},  {QStringLiteral("qmspace"), 0x2005}};
            const auto it = Specials.find(AWord);
            if (it != Specials.end())
                OnText(QString(QChar(it->second)));
        }
    }

    // ---- text ----

    void OnChar(QChar AChar)
    {
        FGroupStart = false;
        if (FSkip > 0) {
            --FSkip;
            return;
        }
        const TDest dest = Top().Dest;
        if (AChar == u';' && dest == TDest::ColorTable) {
            FColors.push_back(FIsColorSet ? FColor : QColor());
            FColor = QColor(0, 0, 0);
            FIsColorSet = false;
            return;
        }
        if (AChar == u';' && dest == TDest::FontTable) {
            FlushText();
            FinishFontName();
            return;
        }
        if ((AChar.unicode() < 0x20 && AChar != u'\t') || !IsTextDest(dest))
            return;
        DecodeBytes();
        FPending += AChar;
    }

    void OnByte(unsigned char AByte)
    {
        FGroupStart = false;
        if (FSkip > 0) {
            --FSkip;
            return;
        }
        if (!IsTextDest(Top().Dest))
            return;
        if (Top().Dest == TDest::LevelText && AByte < 0x20) {
            DecodeBytes();
            FPending += QChar(AByte); // length and level placeholders
            return;
        }
        FBytes += char(AByte);
    }

    static bool IsControl(QChar AChar) { return AChar.category() == QChar::Other_Control && AChar != u'\t'; }

    static bool IsTextDest(TDest ADest)
    {
        return ADest == TDest::Body || ADest == TDest::FontTable || ADest == TDest::LevelText
               || ADest == TDest::PnTextBefore || ADest == TDest::PnTextAfter;
    }

    void OnText(const QString &AText)
    {
        DecodeBytes();
        FPending += AText;
    }

    int CurrentCodePage()
    {
        const int font = Top().Dest == TDest::FontTable ? FFontIndex : FontOf(Top().Char);
        const auto it = FFonts.find(font);
        const int codePage = it != FFonts.end() ? CharsetCodePage(it->second.Charset) : 0;
        return codePage ? codePage : FCodePage;
    }

    void DecodeBytes()
    {
        if (FBytes.isEmpty())
            return;
        FPending += DecodeAnsiCodePage(FBytes, CurrentCodePage());
        FBytes.clear();
    }

    void FlushText()
    {
        DecodeBytes();
        // Only level texts hold control characters (their placeholders); RTF
        // text has none, so the ones \'hh or \uN bring are damage.
        if (Top().Dest != TDest::LevelText)
            FPending.removeIf(IsControl);
        if (FPending.isEmpty())
            return;
        switch (Top().Dest) {
        case TDest::Body:
            RealizeBreak();
            FCursor.insertText(FPending, CurrentCharFormat());
            FIsParagraphEmpty = false;
            break;
        case TDest::FontTable:
            if (FFonts.count(FFontIndex) && !FFonts[FFontIndex].IsNamed)
                FFonts[FFontIndex].Name += FPending;
            break;
        case TDest::LevelText:
            FLevelText += FPending;
            break;
        case TDest::PnTextBefore:
            Top().Para.Pn.Before += FPending;
            break;
        case TDest::PnTextAfter:
            Top().Para.Pn.After += FPending;
            break;
        default:
            break;
        }
        FPending.clear();
    }

    void FinishFontName()
    {
        const auto it = FFonts.find(FFontIndex);
        if (it == FFonts.end() || it->second.IsNamed)
            return;
        it->second.Name = it->second.Name.trimmed();
        it->second.IsNamed = true;
    }

    int FontOf(const TCharState &AChar) const { return AChar.Font < 0 ? FDefaultFont : AChar.Font; }

    QTextCharFormat CurrentCharFormat() const
    {
        const TCharState &ch = FStack.back().Char;
        QTextCharFormat format;
        const auto font = FFonts.find(FontOf(ch));
        if (font != FFonts.end() && !font->second.Name.isEmpty())
            format.setFontFamilies({font->second.Name});
        format.setFontPointSize(ch.HalfPoints / 2.0);
        format.setFontWeight(ch.Bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(ch.Italic);
        format.setFontUnderline(ch.Underline);
        format.setFontStrikeOut(ch.Strike);
        auto color = [this](int AIndex) {
            return AIndex >= 0 && size_t(AIndex) < FColors.size() ? FColors[AIndex] : QColor();
        };
        if (const QColor fore = color(ch.Fore); fore.isValid())
            format.setForeground(fore);
        if (const QColor back = color(ch.Back); back.isValid())
            format.setBackground(back);
        return format;
    }

    // ---- paragraphs ----

    // A paragraph mark opens the next paragraph only once something follows,
    // so the final \par of a document adds no empty paragraph.
    void RealizeBreak()
    {
        if (!FIsBreakPending)
            return;
        FIsBreakPending = false;
        FCursor.insertBlock(QTextBlockFormat(), CurrentCharFormat());
        FIsParagraphEmpty = true;
    }

    void EndParagraph()
    {
        RealizeBreak();
        FinishParagraph();
        FIsBreakPending = true;
    }

    void FinishParagraph()
    {
        if (FIsBreakPending)
            return;
        const TParaState &para = FStack.back().Para;
        QTextBlockFormat format;
        format.setAlignment(para.Align);
        FCursor.setBlockFormat(format);
        if (FIsParagraphEmpty)
            FCursor.setBlockCharFormat(CurrentCharFormat());
        if (para.Ls > 0)
            AddToList(para);
        else if (para.Pn.IsList)
            AddToPnList(para.Pn);
        else
            FPnList = nullptr;
    }

    void AddToList(const TParaState &APara)
    {
        const auto key = std::make_pair(APara.Ls, APara.Ilvl);
        if (const auto it = FTextLists.find(key); it != FTextLists.end()) {
            if (IsListFull(*it->second)) {
                FPnList = nullptr;
                it->second = FCursor.createList(it->second->format());
            } else {
                it->second->add(FCursor.block());
            }
            return;
        }
        QTextListFormat format;
        format.setStyle(QTextListFormat::ListDisc);
        format.setIndent(APara.Ilvl + 1);
        const auto over = FOverrides.find(APara.Ls);
        const auto list = over != FOverrides.end() ? FLists.find(over->second) : FLists.end();
        if (list != FLists.end() && !list->second.empty())
            ApplyLevel(format, list->second[std::min<size_t>(APara.Ilvl, list->second.size() - 1)]);
        FPnList = nullptr;
        FTextLists[key] = FCursor.createList(format);
    }

    // The text of a level without its length character and what follows it.
    static QString LevelText(const TListLevelDef &ALevel)
    {
        return ALevel.Text.isEmpty() ? QString() : ALevel.Text.mid(1, ALevel.Text.at(0).unicode());
    }

    static void ApplyLevel(QTextListFormat &AFormat, const TListLevelDef &ALevel)
    {
        switch (ALevel.Nfc) {
        case 1: AFormat.setStyle(QTextListFormat::ListUpperRoman); break;
        case 2: AFormat.setStyle(QTextListFormat::ListLowerRoman); break;
        case 3: AFormat.setStyle(QTextListFormat::ListUpperAlpha); break;
        case 4: AFormat.setStyle(QTextListFormat::ListLowerAlpha); break;
        case 23:
        case 255: {
            const QString text = LevelText(ALevel);
            const char16_t bullet = text.isEmpty() ? 0x2022 : text.at(0).unicode();
            // "o" and the symbol fonts' square stand for the hollow and square bullets
            AFormat.setStyle(bullet == 0x25E6 || bullet == u'o' ? QTextListFormat::ListCircle
                             : bullet == 0x25AA || bullet == 0x00A7 ? QTextListFormat::ListSquare
                                                                  : QTextListFormat::ListDisc);
            return;
        }
        default: AFormat.setStyle(QTextListFormat::ListDecimal); break;
        }
        // prefix and suffix around the first level placeholder
        const QString text = LevelText(ALevel);
        const qsizetype at = std::find_if(text.begin(), text.end(), [](QChar c) { return c.unicode() < 9; }) - text.begin();
        if (at < text.size()) {
            AFormat.setNumberPrefix(text.left(at).removeIf(IsControl));
            AFormat.setNumberSuffix(text.mid(at + 1).removeIf(IsControl));
        }
    }

    void AddToPnList(const TPnState &APn)
    {
        if (FPnList && FPnList->format().style() == APn.Style && !IsListFull(*FPnList)) {
            FPnList->add(FCursor.block());
            return;
        }
        QTextListFormat format;
        format.setStyle(APn.Style);
        if (APn.Style != QTextListFormat::ListDisc) {
            format.setNumberPrefix(APn.Before);
            format.setNumberSuffix(APn.After);
        }
        FPnList = FCursor.createList(format);
    }

    const QString &FText;
    QTextCursor FCursor;
    qsizetype FPos;
    std::vector<TGroupState> FStack;
    size_t FOverflow = 0;
    bool FDone = false;
    bool FGroupStart = false;
    bool FStar = false;
    int FSkip = 0;
    int FCodePage = 1252;
    int FDefaultFont = 0;
    QByteArray FBytes;
    QString FPending;
    std::map<int, TFontEntry> FFonts;
    int FFontIndex = -1;
    std::vector<QColor> FColors;
    QColor FColor = QColor(0, 0, 0);
    bool FIsColorSet = false;
    std::map<int, std::vector<TListLevelDef>> FLists;
    std::vector<TListLevelDef> FListLevels;
    int FListId = 0;
    QString FLevelText;
    std::map<int, int> FOverrides;
    int FOverrideLs = 0;
    int FOverrideListId = 0;
    std::map<std::pair<int, int>, QTextList *> FTextLists;
    QTextList *FPnList = nullptr;
    bool FIsBreakPending = false;
    bool FIsParagraphEmpty = true;
};

bool IsBlank(const QString &AText)
{
    return std::all_of(AText.begin(), AText.end(), [](QChar c) { return c.unicode() <= 0x20; });
}

} // namespace

QString DecodeAnsiCodePage(const QByteArray &ABytes, int ACodePage)
{
    QString result;
    result.reserve(ABytes.size());
    if (ACodePage == 1251) {
        for (const char byte : ABytes)
            result += QChar(Cp1251Char(static_cast<unsigned char>(byte)));
        return result;
    }
    if (ACodePage != 1252 && ACodePage > 0) {
        const QByteArray number = QByteArray::number(ACodePage);
        QStringDecoder decoder(ACodePage == 65001 ? "UTF-8" : QByteArray("windows-" + number).constData());
        if (!decoder.isValid())
            decoder = QStringDecoder(QByteArray("cp" + number).constData());
        if (decoder.isValid()) {
            result = decoder.decode(ABytes);
            if (!decoder.hasError())
                return result;
            result.clear();
        }
    }
    for (const char byte : ABytes)
        result += QChar(Cp1252Char(static_cast<unsigned char>(byte)));
    return result;
}

QString RtfFileText(const QByteArray &ABytes)
{
    int codePage = 1252;
    const qsizetype at = ABytes.indexOf("\\ansicpg");
    if (at >= 0) {
        qsizetype end = at + 8;
        while (end < ABytes.size() && end < at + 14 && ABytes.at(end) >= '0' && ABytes.at(end) <= '9')
            ++end;
        codePage = ABytes.mid(at + 8, end - at - 8).toInt();
    }
    return DecodeAnsiCodePage(ABytes, codePage);
}

QString DocumentToRtf(const QTextDocument &ADocument) { return TRtfWriter(ADocument).Write(); }

void RtfToDocument(const QString &ARtf, QTextDocument &ADocument)
{
    ADocument.clear();
    if (IsBlank(ARtf))
        return;
    qsizetype start = 0;
    while (start < ARtf.size() && ARtf.at(start).unicode() <= 0x20)
        ++start;
    if (!QStringView(ARtf).mid(start).startsWith(u"{\\rtf"))
        throw ERtfError(QStringLiteral("the text is not RTF"));
    // Loading is no edit to undo, and the undo steps of a long document
    // would cost more than the document itself.
    struct TUndoOff
    {
        QTextDocument &Document;
        const bool WasEnabled = Document.isUndoRedoEnabled();
        ~TUndoOff() { Document.setUndoRedoEnabled(WasEnabled); }
    } undoOff{ADocument};
    ADocument.setUndoRedoEnabled(false);
    TRtfReader(ARtf, start, ADocument).Read();
}
