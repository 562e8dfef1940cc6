#include "platform/Platform.Spreadsheet.h"
#include "platform/Platform.Spreadsheet.Xls.h"
#include "core/Core.DateTime.h"
#include "support/LogCapture.h"
#include "support/SpreadsheetCheck.h"
#include "support/XlsFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TSpreadsheetFormat HeaderFormat()
{
    TSpreadsheetFormat f;
    f.FontName = QStringLiteral("Times New Roman");
    f.FontSize = 11;
    f.Bold = true;
    f.HorzAlign = TSpreadsheetHorzAlign::Center;
    f.VertAlign = TSpreadsheetVertAlign::Center;
    f.WrapText = true;
    f.TopBorder = f.LeftBorder = f.RightBorder = f.BottomBorder = true;
    f.Locked = false;
    return f;
}

// Header row, a text, a number with a format, a date, a merged two-column
// cell with borders on its outline only, a frozen header row and widths.
TSpreadsheet SampleSheet()
{
    TSpreadsheet sheet;
    sheet.SetSheetName(QStringLiteral("Клиенты"));
    sheet.SetText(0, 0, QStringLiteral("Название"), HeaderFormat());
    sheet.SetText(0, 1, QStringLiteral("Сумма"), HeaderFormat());
    sheet.SetText(0, 2, QStringLiteral("Дата"), HeaderFormat());
    sheet.SetText(1, 0, QStringLiteral("ООО «Ромашка»"));
    TSpreadsheetFormat amount;
    amount.NumberFormat = QStringLiteral("0.00");
    amount.HorzAlign = TSpreadsheetHorzAlign::Right;
    sheet.SetNumber(1, 1, 1234.5, amount);
    sheet.SetDate(1, 2, EncodeDate(2024, 3, 15));
    TSpreadsheetFormat left;
    left.TopBorder = left.LeftBorder = left.BottomBorder = true;
    TSpreadsheetFormat right;
    right.TopBorder = right.RightBorder = right.BottomBorder = true;
    sheet.SetText(2, 0, QStringLiteral("Итого"), left);
    sheet.SetFormat(2, 1, right);
    sheet.Merge({2, 0, 2, 1});
    sheet.SetNumber(2, 2, -7);
    sheet.FreezePanes(1, 0);
    sheet.SetColumnWidth(0, 30);
    sheet.SetColumnWidth(2, 12.5);
    return sheet;
}

bool WriteBytes(const QString &AFileName, const QByteArray &ABytes)
{
    QFile out(AFileName);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(ABytes) == ABytes.size();
}

QStringList FilesIn(const QString &AFolder)
{
    return QDir(AFolder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(SpreadsheetTest, WrittenWorkbookReadsBackWithValuesFormatsMergesAndPanes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.xlsx"));
    SaveSpreadsheetXlsx(SampleSheet(), file);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("out.xlsx")}); // no partial file left

    const TSpreadsheet read = ReadSpreadsheet(file);
    EXPECT_EQ(read.SheetName(), QStringLiteral("Клиенты"));
    EXPECT_EQ(read.RowCount(), 3);
    EXPECT_EQ(read.ColumnCount(), 3);

    const TSpreadsheetCell title = read.Cell(0, 1);
    EXPECT_EQ(title.Type, TSpreadsheetCellType::Text);
    EXPECT_EQ(title.Text, QStringLiteral("Сумма"));
    EXPECT_TRUE(title.Format.Bold);
    EXPECT_EQ(title.Format.HorzAlign, TSpreadsheetHorzAlign::Center);
    EXPECT_EQ(title.Format.VertAlign, TSpreadsheetVertAlign::Center);
    EXPECT_TRUE(title.Format.WrapText);
    EXPECT_TRUE(title.Format.TopBorder && title.Format.LeftBorder && title.Format.RightBorder
                && title.Format.BottomBorder);
    EXPECT_EQ(title.Format.FontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(title.Format.FontSize, 11);
    EXPECT_FALSE(title.Format.Locked);

    EXPECT_EQ(read.Cell(1, 0).Text, QStringLiteral("ООО «Ромашка»"));
    EXPECT_FALSE(read.Cell(1, 0).Format.Bold);
    EXPECT_EQ(read.Cell(1, 1).Type, TSpreadsheetCellType::Number);
    EXPECT_EQ(read.Cell(1, 1).Number, 1234.5);
    EXPECT_EQ(read.Cell(1, 1).Format.NumberFormat, QStringLiteral("0.00"));
    EXPECT_EQ(read.Cell(1, 1).Format.HorzAlign, TSpreadsheetHorzAlign::Right);
    EXPECT_EQ(read.Cell(1, 2).Type, TSpreadsheetCellType::Date);
    EXPECT_EQ(read.Cell(1, 2).Date, EncodeDate(2024, 3, 15));
    EXPECT_EQ(read.Cell(1, 2).Format.NumberFormat, TSpreadsheet::DefaultDateFormat);
    EXPECT_EQ(read.Cell(2, 2).Number, -7);

    // The merged range: value in its first cell, borders only on its outline.
    EXPECT_EQ(read.MergedRanges(), (QList<TSpreadsheetRange>{{2, 0, 2, 1}}));
    EXPECT_EQ(read.Cell(2, 0).Text, QStringLiteral("Итого"));
    EXPECT_EQ(read.Cell(2, 1).Type, TSpreadsheetCellType::Empty);
    EXPECT_TRUE(read.Cell(2, 0).Format.LeftBorder);
    EXPECT_FALSE(read.Cell(2, 0).Format.RightBorder);
    EXPECT_TRUE(read.Cell(2, 1).Format.RightBorder);
    EXPECT_FALSE(read.Cell(2, 1).Format.LeftBorder);

    EXPECT_EQ(read.FrozenRows(), 1);
    EXPECT_EQ(read.FrozenCols(), 0);
    EXPECT_NEAR(read.ColumnWidth(0), 30, 0.1); // widths are stored in whole pixels
    EXPECT_NEAR(read.ColumnWidth(2), 12.5, 0.1);
    EXPECT_EQ(read.ColumnWidth(1), 0);
}

TEST(SpreadsheetTest, IndependentReaderSeesTheSameWorkbook)
{
    if (!TSpreadsheetCheck::IsAvailable())
        GTEST_SKIP() << "python3 with openpyxl is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.xlsx"));
    TSpreadsheet sheet = SampleSheet();
    sheet.SetDate(3, 0, EncodeDate(1900, 1, 15)); // before Excel's fictitious leap day
    SaveSpreadsheetXlsx(sheet, file);

    const QJsonObject book = TSpreadsheetCheck::Describe(file);
    EXPECT_EQ(book[u"title"].toString(), QStringLiteral("Клиенты"));
    EXPECT_EQ(book[u"freeze"].toString(), QStringLiteral("A2"));
    EXPECT_EQ(book[u"merged"].toArray(), QJsonArray{QStringLiteral("A3:B3")});
    const QJsonObject cells = book[u"cells"].toObject();
    EXPECT_EQ(cells[u"A1"].toObject()[u"value"].toString(), QStringLiteral("Название"));
    EXPECT_TRUE(cells[u"A1"].toObject()[u"bold"].toBool());
    EXPECT_EQ(cells[u"B2"].toObject()[u"value"].toDouble(), 1234.5);
    EXPECT_EQ(cells[u"B2"].toObject()[u"type"].toString(), QStringLiteral("n"));
    EXPECT_EQ(cells[u"C2"].toObject()[u"value"].toString(), QStringLiteral("2024-03-15T00:00:00"));
    EXPECT_EQ(cells[u"A4"].toObject()[u"value"].toString(), QStringLiteral("1900-01-15T00:00:00"));
}

TEST(SpreadsheetTest, ReadsWorkbooksOfAnotherWriter)
{
    if (!TSpreadsheetCheck::IsAvailable())
        GTEST_SKIP() << "python3 with openpyxl is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("foreign.xlsx"));
    // Shared strings, a rich-text run, a locale-tagged custom date format, a
    // second sheet, and a frozen column as well as a row.
    ASSERT_TRUE(TSpreadsheetCheck::Run(QStringLiteral(R"(
import sys, datetime, openpyxl
from openpyxl.styles import Font
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Import"
ws["A1"] = "Код"; ws["A1"].font = Font(bold=True, italic=True)
ws["B1"] = 12.25; ws["B1"].number_format = "#,##0.00"
ws["C1"] = datetime.datetime(2023, 12, 31, 18, 30); ws["C1"].number_format = "[$-409]d mmm yyyy h:mm;@"
ws["D1"] = 5; ws["D1"].number_format = '"d" 0'
ws.merge_cells("A3:C4")
ws.freeze_panes = "B2"
wb.create_sheet("Other")["A1"] = "not read"
wb.save(sys.argv[1])
)"),
                                       {file}));

    const TSpreadsheet read = ReadSpreadsheet(file);
    EXPECT_EQ(read.SheetName(), QStringLiteral("Import"));
    EXPECT_EQ(read.Cell(0, 0).Text, QStringLiteral("Код"));
    EXPECT_TRUE(read.Cell(0, 0).Format.Bold);
    EXPECT_TRUE(read.Cell(0, 0).Format.Italic);
    EXPECT_EQ(read.Cell(0, 1).Type, TSpreadsheetCellType::Number);
    EXPECT_EQ(read.Cell(0, 1).Number, 12.25);
    EXPECT_EQ(read.Cell(0, 2).Type, TSpreadsheetCellType::Date);
    EXPECT_NEAR(read.Cell(0, 2).Date, EncodeDateTime(2023, 12, 31, 18, 30, 0, 0), 1e-6);
    // A quoted "d" is text in the format, not a day.
    EXPECT_EQ(read.Cell(0, 3).Type, TSpreadsheetCellType::Number);
    EXPECT_EQ(read.MergedRanges(), (QList<TSpreadsheetRange>{{2, 0, 3, 2}}));
    EXPECT_EQ(read.FrozenRows(), 1);
    EXPECT_EQ(read.FrozenCols(), 1);
}

TEST(SpreadsheetTest, ReadsLegacyWorkbooks)
{
    TXlsFixture xls(QStringLiteral("Лист1"));
    xls.AddText(0, 0, QStringLiteral("Код"));
    xls.AddNumber(1, 1, 1234.5);
    xls.AddDate(1, 2, 45366);
    QTemporaryDir dir;
    // Told apart by content, not by the name.
    const QString file = dir.filePath(QStringLiteral("legacy.xlsx"));
    ASSERT_TRUE(WriteBytes(file, xls.Build()));

    const TSpreadsheet read = ReadSpreadsheet(file);
    EXPECT_EQ(read.SheetName(), QStringLiteral("Лист1"));
    EXPECT_EQ(read.Cell(0, 0).Text, QStringLiteral("Код"));
    EXPECT_EQ(read.Cell(1, 1).Type, TSpreadsheetCellType::Number);
    EXPECT_EQ(read.Cell(1, 1).Number, 1234.5);
    EXPECT_EQ(read.Cell(1, 2).Type, TSpreadsheetCellType::Date);
    EXPECT_EQ(read.Cell(1, 2).Date, EncodeDate(2024, 3, 15));
    EXPECT_EQ(read.Cell(0, 1).Type, TSpreadsheetCellType::Empty);
}

// Serials around the fictitious 1900-02-29 and the no-leap 2100, and a time
// of day alone, read exactly from ".xls", go out to ".xlsx" as what they are
// (dates before 1900 as text) and come back the same.
TEST(SpreadsheetTest, DatesReadExactlyAndRoundTrip)
{
    const struct
    {
        double Serial; // as the file stores it
        QString Shown;
        QString Iso; // as an independent reader sees the export
    } cases[] = {
        {59, QStringLiteral("1900-02-28 00:00:00"), QStringLiteral("1900-02-28T00:00:00")},
        {61, QStringLiteral("1900-03-01 00:00:00"), QStringLiteral("1900-03-01T00:00:00")},
        {73109, QStringLiteral("2100-02-28 00:00:00"), QStringLiteral("2100-02-28T00:00:00")},
        {73110, QStringLiteral("2100-03-01 00:00:00"), QStringLiteral("2100-03-01T00:00:00")},
        {73415 + 86398.0 / 86400, QStringLiteral("2100-12-31 23:59:58"), QStringLiteral("2100-12-31T23:59:58")},
        {0.5, QStringLiteral("1899-12-30 12:00:00"), QStringLiteral("12:00:00")},
    };
    const QString shown = QStringLiteral("yyyy-mm-dd hh:nn:ss");
    TXlsFixture xls(QStringLiteral("Даты"));
    for (int i = 0; i < int(std::size(cases)); ++i)
        xls.AddDate(i, 0, cases[i].Serial);
    QTemporaryDir dir;
    const QString legacy = dir.filePath(QStringLiteral("dates.xls"));
    ASSERT_TRUE(WriteBytes(legacy, xls.Build()));

    TSpreadsheet sheet = ReadSpreadsheet(legacy);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        ASSERT_EQ(sheet.Cell(i, 0).Type, TSpreadsheetCellType::Date) << i;
        EXPECT_EQ(FormatDateTime(shown, sheet.Cell(i, 0).Date), cases[i].Shown);
    }
    sheet.SetDate(10, 0, EncodeDateTime(1899, 12, 31, 8, 30, 0, 0));
    sheet.SetDate(11, 0, EncodeDate(1812, 9, 7));

    const QString file = dir.filePath(QStringLiteral("dates.xlsx"));
    SaveSpreadsheetXlsx(sheet, file);
    const TSpreadsheet read = ReadSpreadsheet(file);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        ASSERT_EQ(read.Cell(i, 0).Type, TSpreadsheetCellType::Date) << i;
        EXPECT_EQ(FormatDateTime(shown, read.Cell(i, 0).Date), cases[i].Shown);
    }
    EXPECT_EQ(read.Cell(10, 0).Text, QStringLiteral("31.12.1899 08:30:00"));
    EXPECT_EQ(read.Cell(11, 0).Text, QStringLiteral("07.09.1812"));

    if (!TSpreadsheetCheck::IsAvailable())
        GTEST_SKIP() << "python3 with openpyxl is not installed";
    const QJsonObject cells = TSpreadsheetCheck::Describe(file)[u"cells"].toObject();
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(cells[QStringLiteral("A%1").arg(i + 1)].toObject()[u"value"].toString(), cases[i].Iso);
}

// The compound file is checked before the xls library reads it: each case
// spoils one field of a sound workbook (the first is the root entry's name
// length that made the library read far outside its buffer).
TEST(SpreadsheetTest, MalformedLegacyWorkbooksAreRefusedClearly)
{
    TXlsFixture xls(QStringLiteral("Лист1"));
    xls.AddText(0, 0, QStringLiteral("Код"));
    xls.AddNumber(1, 1, 1234.5);
    const QByteArray sound = xls.Build();
    // Header in the first 512 bytes, the allocation table in the next, then
    // the directory: the root entry at 1024, the workbook's entry at 1152.
    const struct
    {
        const char *Name;
        qsizetype At;
        QByteArray Bytes;
    } cases[] = {
        {"root entry's name length", 1089, QByteArray("\x20", 1)},
        {"workbook entry's name length", 1216, QByteArray("\x42\x00", 2)},
        {"sector size", 30, QByteArray("\x0A\x00", 2)},
        {"mini sector size", 32, QByteArray("\x07\x00", 2)},
        {"directory outside the file", 48, QByteArray("\x63\x00\x00\x00", 4)},
        {"allocation table outside the file", 76, QByteArray("\x63\x00\x00\x00", 4)},
        {"directory chain loops", 516, QByteArray("\x01\x00\x00\x00", 4)},
        {"stream chain leaves the file", 1268, QByteArray("\xF4\x01\x00\x00", 4)},
        {"stream longer than its chain", 1272, QByteArray("\x00\x00\x10\x00", 4)},
        {"directory link outside", 1100, QByteArray("\x07\x00\x00\x00", 4)},
        {"directory tree loops", 1220, QByteArray("\x00\x00\x00\x00", 4)},
        {"cut off", sound.size() - 512, QByteArray()},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("broken.xls"));
    for (const auto &c : cases) {
        QByteArray bytes = sound;
        if (c.Bytes.isEmpty())
            bytes.truncate(c.At);
        else
            bytes.replace(c.At, c.Bytes.size(), c.Bytes);
        ASSERT_TRUE(WriteBytes(file, bytes));
        try {
            ReadSpreadsheet(file);
            ADD_FAILURE() << c.Name << ": read";
        } catch (const ESpreadsheetError &e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The file is not a readable workbook: ")))
                << c.Name << ": " << e.Message().toStdString();
        }
    }
}

// Texts a writer escaped read as they were; numbers as dates only where a
// date exists (the fictitious 1900-02-29 stays a number).
TEST(SpreadsheetTest, ReaderDecodesEscapesAndKeepsImpossibleDatesAsNumbers)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("escapes.xlsx"));
    const QString awkward = QStringLiteral("a\u0001b _x0041_ _x005F_ end_");
    TSpreadsheet ours;
    ours.SetText(0, 0, awkward);
    SaveSpreadsheetXlsx(ours, file);
    EXPECT_EQ(ReadSpreadsheet(file).Cell(0, 0).Text, awkward);

    if (!TSpreadsheetCheck::IsAvailable())
        GTEST_SKIP() << "python3 with openpyxl is not installed";
    ASSERT_TRUE(TSpreadsheetCheck::Run(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws["A1"] = "a_x0001_b"
ws["A2"] = "tab_x0009_and _x005F_x0041_ _xZZZZ_ _x41_"
ws["A3"] = 60; ws["A3"].number_format = "dd.mm.yyyy"
wb.save(sys.argv[1])
)"),
                                       {file}));
    const TSpreadsheet read = ReadSpreadsheet(file);
    EXPECT_EQ(read.Cell(0, 0).Text, QStringLiteral("a\u0001b"));
    EXPECT_EQ(read.Cell(1, 0).Text, QStringLiteral("tab\tand _x0041_ _xZZZZ_ _x41_"));
    EXPECT_EQ(read.Cell(2, 0).Type, TSpreadsheetCellType::Number);
    EXPECT_EQ(read.Cell(2, 0).Number, 60);
}

TEST(SpreadsheetTest, FailedSaveLeavesNoFileAndKeepsTheOldOne)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.xlsx"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous");
    }
    TSpreadsheet bad = SampleSheet();
    bad.SetNumber(5, 5, std::nan(""));
    EXPECT_THROW(SaveSpreadsheetXlsx(bad, file), ESpreadsheetError);
    TSpreadsheet longText;
    longText.SetText(0, 0, QString(40000, u'x')); // beyond a cell's limit
    EXPECT_THROW(SaveSpreadsheetXlsx(longText, file), ESpreadsheetError);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("out.xlsx")});
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("previous"));

    EXPECT_THROW(SaveSpreadsheetXlsx(SampleSheet(), dir.filePath(QStringLiteral("missing/out.xlsx"))),
                 ESpreadsheetError);
    EXPECT_THROW(SaveSpreadsheetXlsx(SampleSheet(), dir.path()), ESpreadsheetError);
}

TEST(SpreadsheetTest, SheetNamesAreMadeAcceptable)
{
    const struct
    {
        QString Given;
        QString Written;
    } cases[] = {
        {QStringLiteral("a/b:c[d]*?\\"), QStringLiteral("a_b_c_d____")},
        {QStringLiteral("'quoted'"), QStringLiteral("quoted")},
        {QString(40, u'я'), QString(31, u'я')},
        {QString(), QStringLiteral("Sheet1")},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        TSpreadsheet sheet;
        sheet.SetSheetName(c.Given);
        sheet.SetText(0, 0, QStringLiteral("x"));
        const QString file = dir.filePath(QStringLiteral("names.xlsx"));
        SaveSpreadsheetXlsx(sheet, file);
        EXPECT_EQ(ReadSpreadsheet(file).SheetName(), c.Written) << c.Given.toStdString();
    }
}

TEST(SpreadsheetTest, ReadingSomethingElseFails)
{
    QTemporaryDir dir;
    const struct
    {
        const char *Name;
        QByteArray Content;
    } cases[] = {
        {"text.xlsx", "just text"},
        {"empty.xlsx", ""},
        {"broken.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(200, '\x01')},
        {"broken.xls", QByteArray("\xD0\xCF\x11\xE0", 4) + QByteArray(600, '\x02')},
    };
    for (const auto &c : cases) {
        const QString file = dir.filePath(QString::fromLatin1(c.Name));
        ASSERT_TRUE(WriteBytes(file, c.Content));
        EXPECT_THROW(ReadSpreadsheet(file), ESpreadsheetError) << c.Name;
    }
    EXPECT_THROW(ReadSpreadsheet(dir.filePath(QStringLiteral("absent.xlsx"))), ESpreadsheetError);
}

// A workbook is read whole or refused with a reason: a cut or damaged
// container, and one that would unpack to far more than any sheet needs.
TEST(SpreadsheetTest, DamagedTruncatedAndOversizedWorkbooksAreRefused)
{
    QTemporaryDir dir;
    const QString sound = dir.filePath(QStringLiteral("sound.xlsx"));
    SaveSpreadsheetXlsx(SampleSheet(), sound);
    QFile in(sound);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    in.close();
    ASSERT_EQ(ReadSpreadsheet(sound).Cell(0, 0).Text, QStringLiteral("Название"));

    QByteArray flipped = bytes;
    // Every part's packed bytes, not the headers: the CRC or the inflation fails.
    for (qsizetype at = 0; at + 30 < flipped.size(); ++at)
        if (flipped.mid(at, 4) == QByteArray("PK\x03\x04", 4)) {
            const qsizetype data = at + 30 + LittleEndianAt<quint16>(flipped, at + 26)
                                   + LittleEndianAt<quint16>(flipped, at + 28);
            if (data + 2 < flipped.size())
                flipped[data + 1] = char(flipped[data + 1] ^ 0x5a);
        }
    const struct
    {
        const char *Name;
        QByteArray Content;
    } cases[] = {
        {"cut.xlsx", bytes.left(bytes.size() / 2)},
        {"no_end.xlsx", bytes.left(bytes.size() - 10)},
        {"flipped.xlsx", flipped},
    };
    for (const auto &c : cases) {
        const QString file = dir.filePath(QString::fromLatin1(c.Name));
        ASSERT_TRUE(WriteBytes(file, c.Content));
        EXPECT_THROW(ReadSpreadsheet(file), ESpreadsheetError) << c.Name;
    }

    if (!TSpreadsheetCheck::IsAvailable())
        GTEST_SKIP() << "python3 is not installed";
    const QString bomb = dir.filePath(QStringLiteral("bomb.xlsx"));
    // 300 MB of blanks packed into well under a megabyte.
    ASSERT_TRUE(TSpreadsheetCheck::Run(QStringLiteral(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("xl/workbook.xml", '<workbook xmlns:r="r"><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>')
    with z.open("xl/worksheets/sheet1.xml", "w") as f:
        f.write(b"<worksheet><sheetData>")
        chunk = b" " * (1 << 20)
        for i in range(300):
            f.write(chunk)
        f.write(b"</sheetData></worksheet>")
)"),
                                       {bomb}));
    ASSERT_LT(QFileInfo(bomb).size(), 2 << 20);
    try {
        ReadSpreadsheet(bomb);
        ADD_FAILURE() << "an oversized workbook was read";
    } catch (const ESpreadsheetError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("unpacks to more than"))) << e.Message().toStdString();
    }
}

TEST(SpreadsheetTest, OverlappingMergesAreRefused)
{
    TSpreadsheet sheet;
    sheet.Merge({0, 0, 1, 1});
    sheet.Merge({0, 0, 0, 0}); // a single cell is no merge
    EXPECT_THROW(sheet.Merge({1, 1, 2, 2}), ESpreadsheetError);
    EXPECT_THROW(sheet.Merge({2, 2, 1, 1}), ESpreadsheetError);
    sheet.Merge({0, 2, 1, 3});
    EXPECT_EQ(sheet.MergedRanges().size(), 2);
}

TEST(SpreadsheetTest, ExportFolderIsPrivateToTheUser)
{
    TLogCapture log;
    QTemporaryDir base;
    const auto modeOf = [](const QString &APath) {
        struct stat info {};
        ::lstat(QFile::encodeName(APath).constData(), &info);
        return info.st_mode & 0777;
    };
    const QString own = base.filePath(QStringLiteral("corvanta-%1").arg(::geteuid()));

    // Created 0700, then reused.
    EXPECT_EQ(PrivateExportFolder(base.path()), own);
    EXPECT_EQ(modeOf(own), 0700u);
    EXPECT_EQ(PrivateExportFolder(base.path()), own);

    // Opened up to others: never used, a fresh private folder instead.
    ::chmod(QFile::encodeName(own).constData(), 0755);
    const QString fresh = PrivateExportFolder(base.path());
    EXPECT_NE(fresh, own);
    EXPECT_TRUE(QFileInfo(fresh).isDir());
    EXPECT_EQ(modeOf(fresh), 0700u);
    EXPECT_TRUE(fresh.startsWith(base.path()));

    // A link planted under the name, even to a private folder, is not followed.
    QDir(own).removeRecursively();
    QTemporaryDir target;
    ::chmod(QFile::encodeName(target.path()).constData(), 0700);
    ASSERT_TRUE(QFile::link(target.path(), own));
    EXPECT_NE(PrivateExportFolder(base.path()), own);

    // A plain file under the name likewise.
    QFile::remove(own);
    QFile plain(own);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_NE(PrivateExportFolder(base.path()), own);

    EXPECT_THROW(PrivateExportFolder(base.filePath(QStringLiteral("no/such"))), ESpreadsheetError);
}
