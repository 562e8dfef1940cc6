// The ".xlsx" reader (a zip of XML parts, unpacked with minizip and read with
// QXmlStreamReader) and the choice between it and the ".xls" one.
#include "platform/Platform.Spreadsheet.h"
#include "platform/Platform.Spreadsheet.Xls.h"

#include "core/Core.Strings.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>

#include <memory>
#include <unzip.h>
#include <zlib.h>

namespace {

constexpr int MaxRows = 1048576;
constexpr int MaxCols = 16384;

[[noreturn]] void Fail(const QString &AMessage)
{
    throw ESpreadsheetError(AMessage);
}

// Cell texts carry what XML cannot as "_xHHHH_" (a literal "_x" as "_x005F_x").
QString DecodeEscapes(const QString &AText)
{
    if (!AText.contains(QLatin1String("_x")))
        return AText;
    QString result;
    result.reserve(AText.size());
    for (qsizetype i = 0; i < AText.size(); ++i) {
        if (AText[i] == u'_' && i + 6 < AText.size() && AText[i + 1] == u'x' && AText[i + 6] == u'_') {
            int code = 0;
            for (qsizetype k = i + 2; k < i + 6 && code >= 0; ++k)
                code = HexDigitValue(AText[k]) < 0 ? -1 : code * 16 + HexDigitValue(AText[k]);
            if (code >= 0) {
                result += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        result += AText[i];
    }
    return result;
}

// "AB12" → row 11, column 27.
bool ParseCellRef(QStringView ARef, int &ARow, int &ACol)
{
    qsizetype i = 0;
    long long col = 0;
    while (i < ARef.size() && ARef[i].isLetter() && ARef[i].unicode() < 128) {
        col = col * 26 + (ARef[i].toUpper().unicode() - u'A' + 1);
        if (col > MaxCols)
            return false;
        ++i;
    }
    if (i == 0 || i == ARef.size())
        return false;
    bool ok = false;
    const int row = ARef.mid(i).toInt(&ok);
    if (!ok || row < 1 || row > MaxRows)
        return false;
    ARow = row - 1;
    ACol = int(col) - 1;
    return true;
}

// Whether a number format code shows a date or time: any of d m y h s outside
// quoted text, escapes and bracketed sections (colours, conditions, locales).
bool IsDateFormatCode(const QString &ACode)
{
    const QString section = ACode.section(u';', 0, 0);
    bool quoted = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (quoted) {
            quoted = c != u'"';
            continue;
        }
        if (c == u'"')
            quoted = true;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i;
        else if (c == u'[') {
            const qsizetype end = section.indexOf(u']', i);
            const QString inner = section.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            // Elapsed-time sections ([h], [mm], [ss]) are time formats.
            if (!inner.isEmpty() && QStringLiteral("hms").contains(inner[0])
                && inner.count(inner[0]) == inner.size())
                return true;
            if (end < 0)
                return false;
            i = end;
        } else if (QStringLiteral("dmyhsDMYHS").contains(c))
            return true;
    }
    return false;
}

bool IsBuiltInDateFormat(int AId)
{
    return (AId >= 14 && AId <= 22) || (AId >= 27 && AId <= 36) || (AId >= 45 && AId <= 47)
           || (AId >= 50 && AId <= 58);
}

// The built-in codes a writer may rely on without declaring them.
QString BuiltInFormatCode(int AId)
{
    static const QHash<int, QString> codes = {
        {1, QStringLiteral("0")},           {2, QStringLiteral("0.00")},       {3, QStringLiteral("#,##0")},
        {4, QStringLiteral("#,##0.00")},    {9, QStringLiteral("0%")},         {10, QStringLiteral("0.00%")},
        {14, QStringLiteral("mm-dd-yy")},   {15, QStringLiteral("d-mmm-yy")},  {16, QStringLiteral("d-mmm")},
        {17, QStringLiteral("mmm-yy")},     {18, QStringLiteral("h:mm AM/PM")}, {19, QStringLiteral("h:mm:ss AM/PM")},
        {20, QStringLiteral("h:mm")},       {21, QStringLiteral("h:mm:ss")},   {22, QStringLiteral("m/d/yy h:mm")},
        {49, QStringLiteral("@")}};
    return codes.value(AId);
}

bool AttrTrue(const QXmlStreamAttributes &AAttributes, QLatin1String AName, bool ADefault)
{
    if (!AAttributes.hasAttribute(AName))
        return ADefault;
    const QStringView value = AAttributes.value(AName);
    return value == u"1" || value == u"true";
}

// --- zip container ---------------------------------------------------------------

// The parts of the workbook's zip file, unpacked by the system's minizip (the
// one libxlsxwriter links), so no zip parsing of ours faces the user's files.
// A workbook is refused whole, never read in part: an unreadable container,
// an encrypted or damaged part (minizip checks each part's CRC) or more than
// MaxUnpackedSize bytes unpacked in all, whatever the parts declare.
class TZipArchive
{
public:
    explicit TZipArchive(const QString &AFileName)
    {
        QFile file(AFileName);
        if (!file.open(QIODevice::ReadOnly))
            Fail(QStringLiteral("Cannot open %1: %2").arg(AFileName, file.errorString()));
        if (file.size() > MaxArchiveSize)
            Fail(QStringLiteral("The workbook is too large."));
        file.close();
        FZip = unzOpen64(QFile::encodeName(AFileName).constData());
        if (!FZip)
            Fail(QStringLiteral("The file is not a readable workbook."));
    }
    ~TZipArchive()
    {
        if (FZip)
            unzClose(FZip);
    }
    TZipArchive(const TZipArchive &) = delete;
    TZipArchive &operator=(const TZipArchive &) = delete;

    bool HasEntry(const QString &AName) const { return Locate(AName); }

    QByteArray Read(const QString &AName)
    {
        if (!Locate(AName))
            Fail(QStringLiteral("The workbook has no part %1.").arg(AName));
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(FZip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            Damaged(AName);
        if (info.flag & 1u)
            Fail(QStringLiteral("The part %1 is encrypted.").arg(AName));
        if (info.compression_method != 0 && info.compression_method != Z_DEFLATED)
            Fail(QStringLiteral("The part %1 is packed in an unknown way.").arg(AName));
        if (info.uncompressed_size > MaxUnpackedSize - FUnpacked)
            TooLarge();
        if (unzOpenCurrentFile(FZip) != UNZ_OK)
            Damaged(AName);
        QByteArray out;
        out.reserve(qsizetype(info.uncompressed_size));
        char chunk[64 * 1024];
        int read = 0;
        while ((read = unzReadCurrentFile(FZip, chunk, sizeof chunk)) > 0) {
            FUnpacked += quint64(read);
            if (FUnpacked > MaxUnpackedSize) {
                unzCloseCurrentFile(FZip);
                TooLarge();
            }
            out.append(chunk, read);
        }
        // Closing after a full read reports a CRC mismatch.
        const int closed = unzCloseCurrentFile(FZip);
        if (read < 0 || closed != UNZ_OK || quint64(out.size()) != info.uncompressed_size)
            Damaged(AName);
        return out;
    }

private:
    static constexpr qint64 MaxArchiveSize = 256ll << 20;
    // All parts together: far beyond any sheet a person imports, far below
    // what a crafted archive could unpack to.
    static constexpr quint64 MaxUnpackedSize = 256ull << 20;

    bool Locate(const QString &AName) const
    {
        return unzLocateFile(FZip, AName.toUtf8().constData(), 1) == UNZ_OK;
    }

    [[noreturn]] static void Damaged(const QString &AName)
    {
        Fail(QStringLiteral("The part %1 is damaged.").arg(AName));
    }
    [[noreturn]] static void TooLarge()
    {
        Fail(QStringLiteral("The workbook unpacks to more than %1 MB.").arg(MaxUnpackedSize >> 20));
    }

    unzFile FZip = nullptr;
    quint64 FUnpacked = 0;
};

// --- .xlsx ----------------------------------------------------------------------

class TXlsxReader
{
public:
    explicit TXlsxReader(const QString &AFileName) : FZip(AFileName) {}

    TSpreadsheet Read()
    {
        TSpreadsheet sheet;
        QString sheetPath;
        ReadWorkbook(sheet, sheetPath);
        if (HasEntry(QStringLiteral("xl/sharedStrings.xml")))
            ReadSharedStrings();
        if (HasEntry(QStringLiteral("xl/styles.xml")))
            ReadStyles();
        ReadSheet(sheetPath, sheet);
        return sheet;
    }

private:
    struct TStyle
    {
        TSpreadsheetFormat Format;
        bool IsDate = false;
    };

    // Runs AReadElement on every start element of the entry.
    template <typename F>
    void Parse(const QString &AEntry, F AReadElement)
    {
        QXmlStreamReader xml(FZip.Read(AEntry));
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                AReadElement(xml);
        }
        if (xml.hasError())
            Fail(QStringLiteral("The part %1 is damaged: %2").arg(AEntry, xml.errorString()));
    }

    bool HasEntry(const QString &AEntry) const { return FZip.HasEntry(AEntry); }

    // The first sheet's name and the path of its part.
    void ReadWorkbook(TSpreadsheet &ASheet, QString &ASheetPath)
    {
        QString relationId;
        bool found = false;
        Parse(QStringLiteral("xl/workbook.xml"), [&](QXmlStreamReader &xml) {
            if (found || xml.name() != u"sheet")
                return;
            found = true;
            ASheet.SetSheetName(xml.attributes().value(QLatin1String("name")).toString());
            for (const QXmlStreamAttribute &a : xml.attributes())
                if (a.name() == u"id" && a.prefix() == u"r")
                    relationId = a.value().toString();
        });
        if (!found)
            Fail(QStringLiteral("The workbook has no sheet."));
        ASheetPath = QStringLiteral("xl/worksheets/sheet1.xml");
        if (relationId.isEmpty() || !HasEntry(QStringLiteral("xl/_rels/workbook.xml.rels")))
            return;
        Parse(QStringLiteral("xl/_rels/workbook.xml.rels"), [&](QXmlStreamReader &xml) {
            if (xml.name() != u"Relationship" || xml.attributes().value(QLatin1String("Id")) != relationId)
                return;
            const QString target = xml.attributes().value(QLatin1String("Target")).toString();
            ASheetPath = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        });
    }

    void ReadSharedStrings()
    {
        // The text of an item is all its runs; phonetic hints (rPh) are not text.
        Parse(QStringLiteral("xl/sharedStrings.xml"), [&](QXmlStreamReader &xml) {
            if (xml.name() == u"si")
                FStrings.append(ReadInlineText(xml, u"si"));
        });
    }

    // Concatenated <t> texts up to the end of AEnd, skipping phonetic runs.
    static QString ReadInlineText(QXmlStreamReader &xml, QStringView AEnd)
    {
        QString text;
        int phonetic = 0;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (xml.name() == u"rPh")
                    ++phonetic;
                else if (xml.name() == u"t" && phonetic == 0)
                    text += DecodeEscapes(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            } else if (token == QXmlStreamReader::EndElement) {
                if (xml.name() == u"rPh")
                    --phonetic;
                else if (xml.name() == AEnd)
                    break;
            }
        }
        return text;
    }

    void ReadStyles()
    {
        struct TFont
        {
            QString Name;
            double Size = 0;
            bool Bold = false;
            bool Italic = false;
        };
        struct TBorder
        {
            bool Top = false, Left = false, Right = false, Bottom = false;
        };
        QHash<int, QString> numberFormats;
        QList<TFont> fonts;
        QList<TBorder> borders;
        QString section;
        Parse(QStringLiteral("xl/styles.xml"), [&](QXmlStreamReader &xml) {
            const QStringView name = xml.name();
            const QXmlStreamAttributes a = xml.attributes();
            if (name == u"numFmts" || name == u"fonts" || name == u"borders" || name == u"cellXfs"
                || name == u"cellStyleXfs" || name == u"dxfs" || name == u"cellStyles") {
                section = name.toString();
            } else if (name == u"numFmt") {
                numberFormats.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
            } else if (section == u"fonts") {
                if (name == u"font")
                    fonts.append(TFont());
                else if (!fonts.isEmpty() && name == u"b")
                    fonts.last().Bold = AttrTrue(a, QLatin1String("val"), true);
                else if (!fonts.isEmpty() && name == u"i")
                    fonts.last().Italic = AttrTrue(a, QLatin1String("val"), true);
                else if (!fonts.isEmpty() && name == u"name")
                    fonts.last().Name = a.value(QLatin1String("val")).toString();
                else if (!fonts.isEmpty() && name == u"sz")
                    fonts.last().Size = a.value(QLatin1String("val")).toDouble();
            } else if (section == u"borders") {
                const bool drawn = a.hasAttribute(QLatin1String("style")) && a.value(QLatin1String("style")) != u"none";
                if (name == u"border")
                    borders.append(TBorder());
                else if (!borders.isEmpty() && name == u"top")
                    borders.last().Top = drawn;
                else if (!borders.isEmpty() && (name == u"left" || name == u"start"))
                    borders.last().Left = drawn;
                else if (!borders.isEmpty() && (name == u"right" || name == u"end"))
                    borders.last().Right = drawn;
                else if (!borders.isEmpty() && name == u"bottom")
                    borders.last().Bottom = drawn;
            } else if (section == u"cellXfs") {
                if (name == u"xf") {
                    TStyle style;
                    const int formatId = a.value(QLatin1String("numFmtId")).toInt();
                    const QString code = numberFormats.contains(formatId) ? numberFormats.value(formatId)
                                                                          : BuiltInFormatCode(formatId);
                    style.Format.NumberFormat = code;
                    style.IsDate = numberFormats.contains(formatId) ? IsDateFormatCode(code)
                                                                    : IsBuiltInDateFormat(formatId);
                    const int fontId = a.value(QLatin1String("fontId")).toInt();
                    if (fontId > 0 && fontId < fonts.size()) {
                        style.Format.FontName = fonts[fontId].Name;
                        style.Format.FontSize = fonts[fontId].Size;
                    }
                    if (fontId >= 0 && fontId < fonts.size()) {
                        style.Format.Bold = fonts[fontId].Bold;
                        style.Format.Italic = fonts[fontId].Italic;
                    }
                    const int borderId = a.value(QLatin1String("borderId")).toInt();
                    if (borderId >= 0 && borderId < borders.size()) {
                        style.Format.TopBorder = borders[borderId].Top;
                        style.Format.LeftBorder = borders[borderId].Left;
                        style.Format.RightBorder = borders[borderId].Right;
                        style.Format.BottomBorder = borders[borderId].Bottom;
                    }
                    FStyles.append(style);
                } else if (!FStyles.isEmpty() && name == u"alignment") {
                    TSpreadsheetFormat &f = FStyles.last().Format;
                    const QStringView h = a.value(QLatin1String("horizontal"));
                    f.HorzAlign = h == u"left"     ? TSpreadsheetHorzAlign::Left
                                  : h == u"center" ? TSpreadsheetHorzAlign::Center
                                  : h == u"right"  ? TSpreadsheetHorzAlign::Right
                                                   : TSpreadsheetHorzAlign::General;
                    const QStringView v = a.value(QLatin1String("vertical"));
                    f.VertAlign = v == u"center" ? TSpreadsheetVertAlign::Center
                                  : v == u"top"  ? TSpreadsheetVertAlign::Top
                                                 : TSpreadsheetVertAlign::Bottom;
                    f.WrapText = AttrTrue(a, QLatin1String("wrapText"), false);
                } else if (!FStyles.isEmpty() && name == u"protection") {
                    FStyles.last().Format.Locked = AttrTrue(a, QLatin1String("locked"), true);
                }
            }
        });
    }

    void ReadSheet(const QString &APath, TSpreadsheet &ASheet)
    {
        Parse(APath, [&](QXmlStreamReader &xml) {
            const QStringView name = xml.name();
            const QXmlStreamAttributes a = xml.attributes();
            if (name == u"pane") {
                const QStringView state = a.value(QLatin1String("state"));
                if (state == u"frozen" || state == u"frozenSplit")
                    ASheet.FreezePanes(int(a.value(QLatin1String("ySplit")).toDouble()), int(a.value(QLatin1String("xSplit")).toDouble()));
            } else if (name == u"col") {
                const int first = a.value(QLatin1String("min")).toInt();
                const int last = a.value(QLatin1String("max")).toInt();
                const double width = a.value(QLatin1String("width")).toDouble();
                // Stored widths carry 5 pixels of padding on a 7-pixel digit.
                if (first >= 1 && last >= first && last <= MaxCols && width > 0)
                    for (int c = first; c <= last; ++c)
                        ASheet.SetColumnWidth(c - 1, std::max(0.0, (width * 7 - 5) / 7));
            } else if (name == u"mergeCell") {
                const QStringList parts = a.value(QLatin1String("ref")).toString().split(u':');
                TSpreadsheetRange r;
                if (parts.size() == 2 && ParseCellRef(parts[0], r.FirstRow, r.FirstCol)
                    && ParseCellRef(parts[1], r.LastRow, r.LastCol))
                    ASheet.Merge(r);
            } else if (name == u"c") {
                ReadCell(xml, ASheet);
            }
        });
    }

    void ReadCell(QXmlStreamReader &xml, TSpreadsheet &ASheet)
    {
        const QXmlStreamAttributes a = xml.attributes();
        int row = 0, col = 0;
        if (!ParseCellRef(a.value(QLatin1String("r")), row, col))
            Fail(QStringLiteral("A cell has no valid reference."));
        const QString type = a.value(QLatin1String("t")).toString();
        const int styleId = a.value(QLatin1String("s")).toInt();
        const TStyle style = styleId >= 0 && styleId < FStyles.size() ? FStyles[styleId] : TStyle();

        QString value;
        bool hasValue = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == u"c")
                break;
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"v") {
                value = xml.readElementText();
                hasValue = true;
            } else if (xml.name() == u"is") {
                value = ReadInlineText(xml, u"is");
                hasValue = true;
            }
        }

        if (!hasValue) {
            ASheet.SetFormat(row, col, style.Format);
        } else if (type == u"s") {
            bool ok = false;
            const int index = value.toInt(&ok);
            if (!ok || index < 0 || index >= FStrings.size())
                Fail(QStringLiteral("A cell refers to a missing shared string."));
            ASheet.SetText(row, col, FStrings[index], style.Format);
        } else if (type == u"str" || type == u"e") {
            ASheet.SetText(row, col, DecodeEscapes(value), style.Format);
        } else if (type == u"inlineStr") {
            ASheet.SetText(row, col, value, style.Format);
        } else {
            bool ok = false;
            const double number = value.toDouble(&ok);
            TDateTime date = 0;
            if (!ok)
                ASheet.SetText(row, col, value, style.Format);
            else if (style.IsDate && type != u"b" && SpreadsheetSerialToDateTime(number, date))
                ASheet.SetDate(row, col, date, style.Format);
            else
                ASheet.SetNumber(row, col, number, style.Format);
        }
    }

    TZipArchive FZip;
    QStringList FStrings;
    QList<TStyle> FStyles;
};

} // namespace

TSpreadsheet ReadSpreadsheet(const QString &AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("Cannot open %1: %2").arg(AFileName, file.errorString()));
    const QByteArray magic = file.read(4);
    file.close();
    if (magic == QByteArray("PK\x03\x04", 4))
        return TXlsxReader(AFileName).Read();
    if (magic == QByteArray("\xD0\xCF\x11\xE0", 4))
        return ReadXlsWorkbook(AFileName);
    Fail(QStringLiteral("%1 is not a spreadsheet.").arg(AFileName));
}
