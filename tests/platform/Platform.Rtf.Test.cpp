#include "platform/Platform.Rtf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace {

struct TRun
{
    QString Family = QStringLiteral("Arial");
    double Points = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    QColor Fore = {};
    QColor Back = {};
};

QTextCharFormat FormatOf(const TRun &ARun)
{
    QTextCharFormat format;
    format.setFontFamilies({ARun.Family});
    format.setFontPointSize(ARun.Points);
    format.setFontWeight(ARun.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(ARun.Italic);
    format.setFontUnderline(ARun.Underline);
    format.setFontStrikeOut(ARun.Strike);
    if (ARun.Fore.isValid())
        format.setForeground(ARun.Fore);
    if (ARun.Back.isValid())
        format.setBackground(ARun.Back);
    return format;
}

// The paragraphs' texts, one line each.
QString PlainText(const QTextDocument &ADocument)
{
    QStringList lines;
    for (QTextBlock block = ADocument.begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines.join(u'\n');
}

QTextBlock BlockWith(const QTextDocument &ADocument, const QString &AText)
{
    for (QTextBlock block = ADocument.begin(); block.isValid(); block = block.next())
        if (block.text().contains(AText))
            return block;
    return {};
}

QTextCharFormat FormatAt(const QTextDocument &ADocument, const QString &AText)
{
    const QTextBlock block = BlockWith(ADocument, AText);
    const int at = block.isValid() ? block.position() + int(block.text().indexOf(AText)) : -1;
    for (auto it = block.begin(); block.isValid() && !it.atEnd(); ++it)
        if (it.fragment().position() <= at && at < it.fragment().position() + it.fragment().length())
            return it.fragment().charFormat();
    ADD_FAILURE() << "no text " << AText.toStdString();
    return {};
}

QString FamilyOf(const QTextCharFormat &AFormat)
{
    const QStringList families = AFormat.property(QTextFormat::FontFamilies).toStringList();
    return families.isEmpty() ? QString() : families.first();
}

bool IsSevenBit(const QString &AText)
{
    return std::all_of(AText.begin(), AText.end(), [](QChar c) { return c.unicode() < 0x80; });
}

QString ReadFixture(const QString &AName)
{
    QFile file(QStringLiteral(":/rtf/") + AName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()); // RTF is 7-bit; bytes above stay as Latin-1 characters
}

QString ReadAsText(const QString &ARtf)
{
    QTextDocument document;
    RtfToDocument(ARtf, document);
    return PlainText(document);
}

// A letter with Cyrillic in bold and italic, two sizes, a bullet and a
// numbered list, colours, alignments and the characters RTF must escape.
void BuildLetter(QTextDocument &ADocument)
{
    QTextCursor cursor(&ADocument);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    cursor.insertText(QStringLiteral("Отчёт за март"), FormatOf({.Points = 16, .Bold = true}));

    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("Итоги: "), FormatOf({.Family = QStringLiteral("Times New Roman"), .Points = 10.5}));
    cursor.insertText(QStringLiteral("выручка выросла"), FormatOf({.Points = 10.5, .Bold = true, .Italic = true}));
    cursor.insertText(QStringLiteral(" {на 5%}\\ \t№1 "), FormatOf({.Points = 10.5}));
    cursor.insertText(QStringLiteral("красным"), FormatOf({.Points = 10.5, .Underline = true, .Fore = QColor(200, 0, 0)}));
    cursor.insertText(QStringLiteral(" и "), FormatOf({.Points = 10.5, .Strike = true}));
    cursor.insertText(QStringLiteral("маркером"), FormatOf({.Points = 10.5, .Back = QColor(255, 255, 0)}));
    cursor.insertText(QString(QChar(QChar::LineSeparator)) + QStringLiteral("Ω \U0001F600 \u00A0end"), FormatOf({.Points = 10.5}));

    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("Первый пункт"), FormatOf({}));
    cursor.createList(QTextListFormat::ListDisc);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Второй пункт"), FormatOf({.Italic = true}));

    cursor.insertBlock(QTextBlockFormat()); // a plain block format leaves the list
    cursor.insertText(QStringLiteral("Шаг один"), FormatOf({}));
    cursor.createList(QTextListFormat::ListDecimal);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Шаг два"), FormatOf({}));

    cursor.insertBlock(QTextBlockFormat());
    cursor.setBlockCharFormat(FormatOf({.Points = 16}));

    cursor.insertBlock(QTextBlockFormat());
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.setBlockFormat(right);
    cursor.insertText(QStringLiteral("Подпись"), FormatOf({.Italic = true}));
}

} // namespace

// Written, read back and written again, a document gives the same text to the byte.
TEST(PlatformRtf, LetterSurvivesWriteReadWrite)
{
    QTextDocument original;
    BuildLetter(original);
    const QString first = DocumentToRtf(original);
    EXPECT_TRUE(IsSevenBit(first)) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("\\u1054?"))) << "О as \\uN with a fallback";
    EXPECT_TRUE(first.contains(QStringLiteral("\\u-10179?\\u-8704?"))) << "a surrogate pair as two signed \\uN";

    QTextDocument read;
    RtfToDocument(first, read);
    const QString second = DocumentToRtf(read);
    EXPECT_EQ(second.toStdString(), first.toStdString());
    EXPECT_EQ(PlainText(read), PlainText(original));

    const QTextCharFormat title = FormatAt(read, QStringLiteral("Отчёт"));
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.fontPointSize(), 16);
    EXPECT_EQ(FamilyOf(title), QStringLiteral("Arial"));
    EXPECT_TRUE(BlockWith(read, QStringLiteral("Отчёт")).blockFormat().alignment() & Qt::AlignHCenter);

    const QTextCharFormat both = FormatAt(read, QStringLiteral("выручка"));
    EXPECT_EQ(both.fontWeight(), QFont::Bold);
    EXPECT_TRUE(both.fontItalic());
    EXPECT_EQ(both.fontPointSize(), 10.5);
    EXPECT_EQ(FamilyOf(FormatAt(read, QStringLiteral("Итоги"))), QStringLiteral("Times New Roman"));
    EXPECT_FALSE(FormatAt(read, QStringLiteral("Итоги")).fontItalic());

    const QTextCharFormat red = FormatAt(read, QStringLiteral("красным"));
    EXPECT_TRUE(red.fontUnderline());
    EXPECT_EQ(red.foreground().color(), QColor(200, 0, 0));
    EXPECT_TRUE(FormatAt(read, QStringLiteral(" и ")).fontStrikeOut());
    EXPECT_EQ(FormatAt(read, QStringLiteral("маркером")).background().color(), QColor(255, 255, 0));
    EXPECT_FALSE(FormatAt(read, QStringLiteral("end")).hasProperty(QTextFormat::BackgroundBrush));

    QTextList *bullets = BlockWith(read, QStringLiteral("Первый")).textList();
    ASSERT_NE(bullets, nullptr);
    EXPECT_EQ(bullets->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(BlockWith(read, QStringLiteral("Второй")).textList(), bullets);
    QTextList *steps = BlockWith(read, QStringLiteral("Шаг один")).textList();
    ASSERT_NE(steps, nullptr);
    EXPECT_NE(steps, bullets);
    EXPECT_EQ(steps->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(steps->itemText(BlockWith(read, QStringLiteral("Шаг два"))), QStringLiteral("2."));
    EXPECT_EQ(BlockWith(read, QStringLiteral("Подпись")).textList(), nullptr);
    EXPECT_TRUE(BlockWith(read, QStringLiteral("Подпись")).blockFormat().alignment() & Qt::AlignRight);
    // the empty paragraph keeps its size
    EXPECT_EQ(BlockWith(read, QStringLiteral("Подпись")).previous().charFormat().fontPointSize(), 16);
}

TEST(PlatformRtf, EmptyDocumentRoundTrips)
{
    QTextDocument empty;
    const QString rtf = DocumentToRtf(empty);
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1"))) << rtf.toStdString();
    QTextDocument read;
    read.setPlainText(QStringLiteral("old"));
    RtfToDocument(rtf, read);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(read.blockCount(), 1);
    EXPECT_EQ(DocumentToRtf(read), rtf);
}

// Reading, writing and reading again gives the same paragraphs, whatever the
// first reading made of damaged input.
TEST(PlatformRtf, WrittenTextReadsBackTheSame)
{
    const struct
    {
        const char *Name;
        QString Rtf;
        QString Text;
    } cases[] = {
        {"empty last paragraph", QStringLiteral("{\\rtf1 a\\par\\par}"), QStringLiteral("a\n")},
        {"empty paragraphs only", QStringLiteral("{\\rtf1 \\par\\par}"), QStringLiteral("\n")},
        {"damaged font table", QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\'00\\'01 Ar\\u1?ial;}}\\f0 x\\par}"),
         QStringLiteral("x")},
        {"control characters in the text", QStringLiteral("{\\rtf1 a\\'01\\u0?b\\u127?c\\u133?d\\tab e\\'1f}"),
         QStringLiteral("abcd\te")},
        {"control characters in list numbers",
         QStringLiteral("{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'04\\'0e\\'00\\'1f.;}}"
                        "\\listid5}}{\\*\\listoverridetable{\\listoverride\\listid5\\ls1}}\\pard\\ls1 one\\par}"),
         QStringLiteral("one")},
    };
    for (const auto &c : cases) {
        QTextDocument first;
        RtfToDocument(c.Rtf, first);
        EXPECT_EQ(PlainText(first).toStdString(), c.Text.toStdString()) << c.Name;
        QTextDocument second;
        RtfToDocument(DocumentToRtf(first), second);
        EXPECT_EQ(PlainText(second).toStdString(), c.Text.toStdString()) << c.Name;
        for (QTextBlock block = first.begin(); block.isValid(); block = block.next()) {
            EXPECT_FALSE(FamilyOf(block.charFormat()).contains(QChar(1))) << c.Name;
            if (QTextList *list = block.textList()) {
                EXPECT_EQ(list->format().numberPrefix(), QString()) << c.Name;
                EXPECT_EQ(list->format().numberSuffix(), QStringLiteral(".")) << c.Name;
            }
        }
    }
    QTextDocument damaged;
    RtfToDocument(cases[2].Rtf, damaged);
    EXPECT_EQ(FamilyOf(FormatAt(damaged, QStringLiteral("x"))), QStringLiteral("Arial"));
}

// A letter as a Windows editor writes it: code page 1251 bytes, a font
// table with charsets, old-style bullets, a picture, a field and document info.
TEST(PlatformRtf, ReadsForeignCp1251Letter)
{
    const QString rtf = ReadFixture(QStringLiteral("cp1251_letter.rtf"));
    ASSERT_FALSE(rtf.isEmpty());
    QTextDocument document;
    RtfToDocument(rtf, document);
    EXPECT_EQ(PlainText(document), QStringLiteral("Заголовок\nОбычный красный текст, ёж.\nОдин\nДва\n"
                                                  "№ 5, жёлтый, сайт\nПодпись"));

    const QTextCharFormat title = FormatAt(document, QStringLiteral("Заголовок"));
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.fontPointSize(), 16);
    EXPECT_EQ(FamilyOf(title), QStringLiteral("Arial"));
    EXPECT_TRUE(document.begin().blockFormat().alignment() & Qt::AlignHCenter);

    const QTextCharFormat plain = FormatAt(document, QStringLiteral("Обычный"));
    EXPECT_EQ(FamilyOf(plain), QStringLiteral("Calibri"));
    EXPECT_EQ(plain.fontPointSize(), 11);
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
    const QTextCharFormat red = FormatAt(document, QStringLiteral("красный"));
    EXPECT_TRUE(red.fontItalic());
    EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(FormatAt(document, QStringLiteral("текст")).fontItalic());
    EXPECT_FALSE(FormatAt(document, QStringLiteral("текст")).hasProperty(QTextFormat::ForegroundBrush));

    QTextList *list = BlockWith(document, QStringLiteral("Один")).textList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(BlockWith(document, QStringLiteral("Два")).textList(), list);
    EXPECT_EQ(BlockWith(document, QStringLiteral("№")).textList(), nullptr);

    EXPECT_EQ(FormatAt(document, QStringLiteral("жёлтый")).background().color(), QColor(255, 255, 0));
    const QTextCharFormat link = FormatAt(document, QStringLiteral("сайт"));
    EXPECT_TRUE(link.fontUnderline());
    EXPECT_EQ(link.foreground().color(), QColor(0, 77, 187));

    const QTextCharFormat signature = FormatAt(document, QStringLiteral("Подпись"));
    EXPECT_TRUE(signature.fontUnderline());
    EXPECT_EQ(signature.fontPointSize(), 12);
    EXPECT_TRUE(BlockWith(document, QStringLiteral("Подпись")).blockFormat().alignment() & Qt::AlignRight);

    // and what we write from it reads back the same
    QTextDocument again;
    RtfToDocument(DocumentToRtf(document), again);
    EXPECT_EQ(DocumentToRtf(again), DocumentToRtf(document));
}

TEST(PlatformRtf, ReaderEdgeCases)
{
    const QString deep = QStringLiteral("{\\rtf1 ") + QString(5000, u'{') + u'x' + QString(5000, u'}') + u'}';
    const struct
    {
        const char *Name;
        QString Rtf;
        QString Text;
    } cases[] = {
        {"empty text", QString(), QString()},
        {"blank text", QStringLiteral(" \r\n"), QString()},
        {"final paragraph mark adds nothing", QStringLiteral("{\\rtf1 a\\par b\\par}"), QStringLiteral("a\nb")},
        {"empty paragraph between", QStringLiteral("{\\rtf1 a\\par\\par b}"), QStringLiteral("a\n\nb")},
        {"cut off in the text", QStringLiteral("{\\rtf1 {\\b Hel"), QStringLiteral("Hel")},
        {"cut off in an escape", QStringLiteral("{\\rtf1 ab\\'c"), QStringLiteral("ab")},
        {"cut off after a backslash", QStringLiteral("{\\rtf1 ab\\"), QStringLiteral("ab")},
        {"bad hex digits", QStringLiteral("{\\rtf1 a\\'zzb}"), QStringLiteral("azzb")},
        {"code page bytes", QStringLiteral("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}"), QStringLiteral("При")},
        {"default code page 1252", QStringLiteral("{\\rtf1\\ansi \\'e9\\'80}"), QStringLiteral("é€")},
        {"font charset beats code page",
         QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 A;}{\\f1\\fcharset204 B;}}\\'e9\\f1\\'e9}"), QStringLiteral("éй")},
        {"unicode with fallback", QStringLiteral("{\\rtf1 \\u1055?\\u1088\\'f0x}"), QStringLiteral("Прx")},
        {"two fallback characters", QStringLiteral("{\\rtf1\\uc2 \\u1055??x}"), QStringLiteral("Пx")},
        {"no fallback", QStringLiteral("{\\rtf1\\uc0 \\u1055\\u1088}"), QStringLiteral("Пр")},
        {"negative unicode", QStringLiteral("{\\rtf1 \\u-3913?}"), QString(QChar(0xF0B7))},
        {"fallback ends at a group", QStringLiteral("{\\rtf1 {\\u1055}x}"), QStringLiteral("Пx")},
        {"unknown starred destination", QStringLiteral("{\\rtf1 a{\\*\\foo b{c}}d}"), QStringLiteral("ad")},
        {"unknown control word", QStringLiteral("{\\rtf1 a\\foo42 b}"), QStringLiteral("ab")},
        {"binary data", QStringLiteral("{\\rtf1 a{\\pict\\bin4 }}{{}c}"), QStringLiteral("ac")},
        {"field shows its result", QStringLiteral("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}"),
         QStringLiteral("link")},
        {"embedded object shows nothing",
         QStringLiteral("{\\rtf1 a{\\object\\objemb{\\*\\objclass Word}{\\*\\objdata 0102}{\\result{\\pict 0a}b}}c}"),
         QStringLiteral("ac")},
        {"text after the document", QStringLiteral("{\\rtf1 a}b\\par c"), QStringLiteral("a")},
        {"extra closing braces", QStringLiteral("{\\rtf1 a}}}"), QStringLiteral("a")},
        {"deep nesting", deep, QStringLiteral("x")},
        {"huge numbers", QStringLiteral("{\\rtf1\\fs99999999999999 a\\u99999999999 b\\bin99999999999}"),
         QStringLiteral("a")},
        {"control symbols", QStringLiteral("{\\rtf1 \\{x\\}\\\\\\~y\\-z}"), QStringLiteral("{x}\\\u00A0yz")},
        {"breaks and quotes", QStringLiteral("{\\rtf1 a\\line b\\tab c\\emdash\\ldblquote q\\rdblquote}"),
         QStringLiteral("a\u2028b\tc—“q”")},
        {"line feeds are not text", QStringLiteral("{\\rtf1 a\r\nb\\\nc}"), QStringLiteral("ab\nc")},
    };
    for (const auto &c : cases) {
        QString text;
        ASSERT_NO_THROW(text = ReadAsText(c.Rtf)) << c.Name;
        EXPECT_EQ(text.toStdString(), c.Text.toStdString()) << c.Name;
    }

    QTextDocument document;
    document.setPlainText(QStringLiteral("old"));
    EXPECT_THROW(RtfToDocument(QStringLiteral("plain text"), document), ERtfError);
    EXPECT_TRUE(document.isEmpty()) << "a rejected text leaves the document cleared";
    EXPECT_THROW(RtfToDocument(QStringLiteral("{\\pard x}"), document), ERtfError);
}

TEST(PlatformRtf, ReaderListsFromListTables)
{
    // Word-style list tables: a lower-alpha list with "(" and ")", a square bullet list at level 2
    const QString rtf = QStringLiteral(
        "{\\rtf1{\\*\\listtable{\\list\\listtemplateid7{\\listlevel\\levelnfc4{\\leveltext\\'03(\\'00);}"
        "{\\levelnumbers\\'02;}}\\listid70}{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}"
        "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u9642 ?;}}\\listid80}}"
        "{\\*\\listoverridetable{\\listoverride\\listid70\\ls1}{\\listoverride\\listid80\\ls2}}"
        "\\pard\\ls1 {\\listtext (a)\\tab}one\\par\\pard\\ls1 two\\par\\pard\\ls2\\ilvl1 deep\\par\\pard\\ls9 lost\\par"
        "\\pard plain}");
    QTextDocument document;
    RtfToDocument(rtf, document);
    EXPECT_EQ(PlainText(document), QStringLiteral("one\ntwo\ndeep\nlost\nplain"));
    QTextList *alpha = document.begin().textList();
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->format().style(), QTextListFormat::ListLowerAlpha);
    EXPECT_EQ(alpha->itemText(document.begin().next()), QStringLiteral("(b)"));
    QTextList *square = BlockWith(document, QStringLiteral("deep")).textList();
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->format().style(), QTextListFormat::ListSquare);
    EXPECT_EQ(square->format().indent(), 2);
    ASSERT_NE(BlockWith(document, QStringLiteral("lost")).textList(), nullptr) << "an unknown list still lists";
    EXPECT_EQ(BlockWith(document, QStringLiteral("plain")).textList(), nullptr);
}

// A long generated document loads whole: long bullet lists (from a list table
// and old-style numbering), a numbered list longer than a bullet run, which
// keeps counting, and many bare paragraph marks; it also survives a round trip.
TEST(PlatformRtf, LongGeneratedDocumentLoadsWhole)
{
    constexpr int Bullets = 5000;
    constexpr int Numbered = 600;
    constexpr int PnBullets = 600;
    constexpr int Empty = 20000;
    QString rtf = QStringLiteral(
        "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid1}"
        "{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid2}}"
        "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}{\\listoverride\\listid2\\ls2}}\n");
    for (int i = 1; i <= Bullets; ++i)
        rtf += QStringLiteral("\\pard\\ls1 b%1\\par\n").arg(i);
    for (int i = 1; i <= Numbered; ++i)
        rtf += QStringLiteral("\\pard\\ls2 n%1\\par\n").arg(i);
    for (int i = 1; i <= PnBullets; ++i)
        rtf += QStringLiteral("\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}p%1\\par\n").arg(i);
    rtf += QStringLiteral("\\pard");
    rtf += QStringLiteral("\\\n").repeated(Empty);
    rtf += QStringLiteral("end}");

    const auto check = [&](const QTextDocument &ADocument) {
        ASSERT_EQ(ADocument.blockCount(), Bullets + Numbered + PnBullets + Empty + 1);
        QTextBlock block = ADocument.begin();
        QTextList *numbered = nullptr;
        for (int i = 1; i <= Bullets + Numbered + PnBullets; ++i, block = block.next()) {
            const QChar kind = i <= Bullets ? u'b' : i <= Bullets + Numbered ? u'n' : u'p';
            const int number = kind == u'b' ? i : kind == u'n' ? i - Bullets : i - Bullets - Numbered;
            ASSERT_EQ(block.text(), kind + QString::number(number));
            QTextList *list = block.textList();
            ASSERT_NE(list, nullptr) << block.text().toStdString();
            if (kind != u'n') {
                ASSERT_EQ(list->format().style(), QTextListFormat::ListDisc) << block.text().toStdString();
                continue;
            }
            if (!numbered)
                numbered = list;
            ASSERT_EQ(list, numbered) << "a numbered list is one list: " << block.text().toStdString();
            ASSERT_EQ(list->itemText(block), QString::number(number) + u'.');
        }
        for (int i = 0; i < Empty; ++i, block = block.next()) {
            ASSERT_TRUE(block.text().isEmpty()) << i;
            ASSERT_EQ(block.textList(), nullptr) << i;
        }
        EXPECT_EQ(block.text(), QStringLiteral("end"));
    };

    QTextDocument document;
    RtfToDocument(rtf, document);
    check(document);
    QTextDocument again;
    RtfToDocument(DocumentToRtf(document), again);
    check(again);
}

// Truncated and garbled versions of real documents load without failing.
TEST(PlatformRtf, MalformedInputNeverFails)
{
    QTextDocument letter;
    BuildLetter(letter);
    const QStringList sources = {ReadFixture(QStringLiteral("cp1251_letter.rtf")), DocumentToRtf(letter)};
    QRandomGenerator random(20261217);
    const QString noise = QStringLiteral("{}\\'*;0-9 u");
    for (const QString &source : sources) {
        ASSERT_FALSE(source.isEmpty());
        for (qsizetype length = 5; length < source.size(); length += 7) {
            QTextDocument document;
            ASSERT_NO_THROW(RtfToDocument(source.left(length), document)) << length;
        }
        for (int round = 0; round < 300; ++round) {
            QString garbled = source;
            for (int i = 0; i < 8; ++i) {
                const qsizetype at = 5 + random.bounded(int(garbled.size() - 5));
                garbled[at] = noise.at(random.bounded(int(noise.size())));
            }
            QTextDocument document;
            ASSERT_NO_THROW(RtfToDocument(garbled, document)) << garbled.toStdString();
            ASSERT_NO_THROW(DocumentToRtf(document));
        }
    }
}

// Our 1251 and 1252 tables agree with the system's converters where it has them.
TEST(PlatformRtf, CodePageTablesMatchTheSystem)
{
    QByteArray high;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        high += char(byte);
    EXPECT_EQ(DecodeAnsiCodePage("\xC0\xFF\xA8\xB8\xB9", 1251), QStringLiteral("АяЁё№"));
    EXPECT_EQ(DecodeAnsiCodePage("\x80\xE9", 1252), QStringLiteral("€é"));
    EXPECT_EQ(DecodeAnsiCodePage("\xE9", 99999), QStringLiteral("é")) << "unknown code pages read as 1252";
    for (const int codePage : {1251, 1252}) {
        QStringDecoder system(QByteArray("windows-" + QByteArray::number(codePage)).constData());
        if (!system.isValid())
            continue;
        const QString expected = system.decode(high);
        const QString ours = DecodeAnsiCodePage(high, codePage);
        ASSERT_EQ(ours.size(), 128);
        for (int i = 0; i < 128; ++i) {
            if (expected.at(i) != QChar(QChar::ReplacementCharacter)) {
                EXPECT_EQ(ours.at(i).unicode(), expected.at(i).unicode()) << codePage << " byte " << (0x80 + i);
            }
        }
    }
}
