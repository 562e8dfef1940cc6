// The ".xlsx" writer on libxlsxwriter.
#include "platform/Platform.Spreadsheet.h"

#include "core/Core.DateTime.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>
#include <memory>
#include <xlsxwriter.h>

namespace {

// The first and last days the program's dates can name (0001-01-01, 9999-12-31).
constexpr double FirstDate = -693593;
constexpr double LastDate = 2958466;

// A date the format has no serial for, as the text a reader shows.
QString DateText(TDateTime AValue)
{
    if (!std::isfinite(AValue) || AValue < FirstDate || AValue >= LastDate)
        throw ESpreadsheetError(QStringLiteral("A date out of range cannot be written."));
    return FormatDateTime(TimeOf(AValue) == 0 ? QStringLiteral("dd.mm.yyyy") : QStringLiteral("dd.mm.yyyy hh:nn:ss"),
                          AValue);
}

// Readers decode "_xHHHH_" in cell texts; a text holding one literally gets
// its underscore escaped ("_x005F_") so that it reads back as written.
QString ProtectEscapes(const QString &AText)
{
    static const QRegularExpression Escape(QStringLiteral("_(?=x[0-9A-Fa-f]{4}_)"));
    if (!AText.contains(QLatin1String("_x")))
        return AText;
    QString result = AText;
    return result.replace(Escape, QStringLiteral("_x005F_"));
}

// The number format a cell gets when it names none.
QString DefaultNumberFormat(const TSpreadsheetCell &ACell)
{
    double serial = 0;
    if (ACell.Type != TSpreadsheetCellType::Date || !DateTimeToSpreadsheetSerial(ACell.Date, serial))
        return {};
    return serial < 1 ? TSpreadsheet::DefaultTimeFormat : TSpreadsheet::DefaultDateFormat;
}

// Sheet names: at most 31 characters, none of []:*?/\, no apostrophe at
// either end, not empty.
QString SafeSheetName(const QString &AName)
{
    QString result;
    for (const QChar c : AName)
        result += QStringLiteral("[]:*?/\\").contains(c) ? QChar(u'_') : c;
    while (result.startsWith(u'\''))
        result.remove(0, 1);
    result = result.left(LXW_SHEETNAME_MAX);
    while (result.endsWith(u'\''))
        result.chop(1);
    return result.isEmpty() ? QStringLiteral("Sheet1") : result;
}

QString FormatKey(const TSpreadsheetFormat &F)
{
    return QStringLiteral("%1|%2|%3%4|%5|%6|%7|%8%9%10%11|%12|%13")
        .arg(F.FontName)
        .arg(F.FontSize)
        .arg(int(F.Bold))
        .arg(int(F.Italic))
        .arg(int(F.HorzAlign))
        .arg(int(F.VertAlign))
        .arg(int(F.WrapText))
        .arg(int(F.TopBorder))
        .arg(int(F.LeftBorder))
        .arg(int(F.RightBorder))
        .arg(int(F.BottomBorder))
        .arg(int(F.Locked))
        .arg(F.NumberFormat);
}

void Check(lxw_error AError, const char *AStep)
{
    if (AError != LXW_NO_ERROR)
        throw ESpreadsheetError(QStringLiteral("%1 failed: %2")
                                    .arg(QString::fromLatin1(AStep), QString::fromUtf8(lxw_strerror(AError))));
}

struct TWorkbookDeleter
{
    void operator()(lxw_workbook *AWorkbook) const { lxw_workbook_free(AWorkbook); }
};
using TWorkbookPtr = std::unique_ptr<lxw_workbook, TWorkbookDeleter>;

class TXlsxWriter
{
public:
    explicit TXlsxWriter(lxw_workbook *AWorkbook) : FWorkbook(AWorkbook) {}

    lxw_format *Format(const TSpreadsheetCell &ACell)
    {
        TSpreadsheetFormat f = ACell.Format;
        if (f.NumberFormat.isEmpty())
            f.NumberFormat = DefaultNumberFormat(ACell);
        if (f == TSpreadsheetFormat())
            return nullptr;
        const QString key = FormatKey(f);
        if (lxw_format *known = FFormats.value(key))
            return known;
        lxw_format *format = workbook_add_format(FWorkbook);
        if (!format)
            throw ESpreadsheetError(QStringLiteral("Adding a format failed."));
        if (!f.FontName.isEmpty())
            format_set_font_name(format, f.FontName.toUtf8().constData());
        if (f.FontSize > 0)
            format_set_font_size(format, f.FontSize);
        if (f.Bold)
            format_set_bold(format);
        if (f.Italic)
            format_set_italic(format);
        switch (f.HorzAlign) {
        case TSpreadsheetHorzAlign::Left: format_set_align(format, LXW_ALIGN_LEFT); break;
        case TSpreadsheetHorzAlign::Center: format_set_align(format, LXW_ALIGN_CENTER); break;
        case TSpreadsheetHorzAlign::Right: format_set_align(format, LXW_ALIGN_RIGHT); break;
        case TSpreadsheetHorzAlign::General: break;
        }
        if (f.VertAlign == TSpreadsheetVertAlign::Center)
            format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        else if (f.VertAlign == TSpreadsheetVertAlign::Top)
            format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        if (f.WrapText)
            format_set_text_wrap(format);
        if (f.TopBorder)
            format_set_top(format, LXW_BORDER_THIN);
        if (f.LeftBorder)
            format_set_left(format, LXW_BORDER_THIN);
        if (f.RightBorder)
            format_set_right(format, LXW_BORDER_THIN);
        if (f.BottomBorder)
            format_set_bottom(format, LXW_BORDER_THIN);
        if (!f.NumberFormat.isEmpty())
            format_set_num_format(format, f.NumberFormat.toUtf8().constData());
        if (!f.Locked)
            format_set_unlocked(format);
        FFormats.insert(key, format);
        return format;
    }

    void Write(const TSpreadsheet &ASheet)
    {
        lxw_worksheet *sheet =
            workbook_add_worksheet(FWorkbook, SafeSheetName(ASheet.SheetName()).toUtf8().constData());
        if (!sheet)
            throw ESpreadsheetError(QStringLiteral("Adding the sheet failed."));

        for (auto it = ASheet.ColumnWidths().cbegin(); it != ASheet.ColumnWidths().cend(); ++it)
            Check(worksheet_set_column(sheet, lxw_col_t(it.key()), lxw_col_t(it.key()), it.value(), nullptr),
                  "Setting a column width");

        // A merge writes blanks over its range: merge first, then the cells
        // overwrite them with their own values and formats.
        for (const TSpreadsheetRange &r : ASheet.MergedRanges()) {
            const TSpreadsheetCell first = ASheet.Cell(r.FirstRow, r.FirstCol);
            Check(worksheet_merge_range(sheet, lxw_row_t(r.FirstRow), lxw_col_t(r.FirstCol), lxw_row_t(r.LastRow),
                                        lxw_col_t(r.LastCol), "", Format(first)),
                  "Merging cells");
        }

        const TSpreadsheet::TCells &cells = ASheet.Cells();
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            const lxw_row_t row = lxw_row_t(TSpreadsheet::RowOf(it.key()));
            const lxw_col_t col = lxw_col_t(TSpreadsheet::ColOf(it.key()));
            const TSpreadsheetCell &cell = it.value();
            lxw_format *format = Format(cell);
            switch (cell.Type) {
            case TSpreadsheetCellType::Text:
                Check(worksheet_write_string(sheet, row, col, ProtectEscapes(cell.Text).toUtf8().constData(), format),
                      "Writing a text");
                break;
            case TSpreadsheetCellType::Number:
                if (!std::isfinite(cell.Number))
                    throw ESpreadsheetError(QStringLiteral("A number that is not finite cannot be written."));
                Check(worksheet_write_number(sheet, row, col, cell.Number, format), "Writing a number");
                break;
            case TSpreadsheetCellType::Date:
                if (double serial = 0; DateTimeToSpreadsheetSerial(cell.Date, serial))
                    Check(worksheet_write_number(sheet, row, col, serial, format), "Writing a date");
                else
                    Check(worksheet_write_string(sheet, row, col, DateText(cell.Date).toUtf8().constData(), format),
                          "Writing a date");
                break;
            case TSpreadsheetCellType::Empty:
                if (format)
                    Check(worksheet_write_blank(sheet, row, col, format), "Writing a blank");
                break;
            }
        }

        if (ASheet.FrozenRows() > 0 || ASheet.FrozenCols() > 0)
            worksheet_freeze_panes(sheet, lxw_row_t(ASheet.FrozenRows()), lxw_col_t(ASheet.FrozenCols()));
    }

private:
    lxw_workbook *FWorkbook;
    QHash<QString, lxw_format *> FFormats;
};

} // namespace

void SaveSpreadsheetXlsx(const TSpreadsheet &ASheet, const QString &AFileName)
{
    const QFileInfo target(AFileName);
    if (AFileName.isEmpty() || target.isDir())
        throw ESpreadsheetError(QStringLiteral("Invalid file name: ") + AFileName);

    // Reserve a unique name beside the target; libxlsxwriter writes over it.
    QTemporaryFile partial(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                           + QStringLiteral(".XXXXXX"));
    if (!partial.open())
        throw ESpreadsheetError(QStringLiteral("Cannot write to %1: %2").arg(target.absolutePath(), partial.errorString()));
    const QString partialName = partial.fileName();
    partial.close();

    // On any failure below, partial removes its file when it goes out of scope.
    TWorkbookPtr workbook(workbook_new(QFile::encodeName(partialName).constData()));
    if (!workbook)
        throw ESpreadsheetError(QStringLiteral("Creating the workbook failed."));
    TXlsxWriter(workbook.get()).Write(ASheet);
    // workbook_close frees the workbook whatever it returns.
    Check(workbook_close(workbook.release()), "Saving the workbook");

    if (std::rename(QFile::encodeName(partialName).constData(), QFile::encodeName(target.absoluteFilePath()).constData())
        != 0)
        throw ESpreadsheetError(QStringLiteral("Cannot save %1.").arg(AFileName));
    partial.setAutoRemove(false);
}
