#include "views/base/grid/View.Base.Grid.Export.h"

#include "core/Core.Common.h"
#include "core/Core.Strings.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

TSpreadsheetFormat CellFormat(const TExportCellStyle &AStyle, bool ATop, bool ALeft, bool ARight, bool ABottom)
{
    TSpreadsheetFormat f;
    f.FontName = QStringLiteral("Times New Roman");
    f.FontSize = 11;
    f.Bold = AStyle.Bold;
    f.Italic = AStyle.Italic;
    f.HorzAlign = AStyle.HorzAlign;
    f.VertAlign = TSpreadsheetVertAlign::Center;
    f.WrapText = AStyle.WrapText;
    f.TopBorder = ATop;
    f.LeftBorder = ALeft;
    f.RightBorder = ARight;
    f.BottomBorder = ABottom;
    f.Locked = false;
    return f;
}

// Formats the whole range and merges it; the first cell is left to the caller.
void PrepareRange(TSpreadsheet &ASheet, const TExportCellStyle &AStyle, int ACol, int ARow, int AColSpan, int ARowSpan)
{
    AColSpan = std::max(1, AColSpan);
    ARowSpan = std::max(1, ARowSpan);
    const int lastRow = ARow + ARowSpan - 1;
    const int lastCol = ACol + AColSpan - 1;
    for (int r = ARow; r <= lastRow; ++r)
        for (int c = ACol; c <= lastCol; ++c)
            ASheet.SetFormat(r, c,
                             CellFormat(AStyle, AStyle.TopBorder && r == ARow, AStyle.LeftBorder && c == ACol,
                                        AStyle.RightBorder && c == lastCol, AStyle.BottomBorder && r == lastRow));
    if (AColSpan > 1 || ARowSpan > 1)
        ASheet.Merge({ARow, ACol, lastRow, lastCol});
}

} // namespace

bool ParseExportNumber(TExportNumberKind AKind, const QString &AText, double &AValue)
{
    if (AKind == TExportNumberKind::None)
        return false;
    QString text = Trim(AText);
    const QLocale locale;
    const QString group = locale.groupSeparator();
    const QString decimal = locale.decimalPoint();
    // Grouped numbers ("1 234,50", "1 234" with a no-break space): keep only
    // what can belong to the number.
    if (text.contains(u' ') || (!group.isEmpty() && text.contains(group)) || text.contains(QChar(0x00A0))
        || text.contains(QChar(0x202F))) {
        QString kept;
        for (const QChar c : text)
            if ((c >= u'0' && c <= u'9') || c == u',' || c == u'-' || c == u'.' || decimal.contains(c))
                kept += c;
        text = kept;
    }
    switch (AKind) {
    case TExportNumberKind::Int32: {
        std::int32_t value = 0;
        if (!TryStrToInt(text, value))
            return false;
        AValue = value;
        return true;
    }
    case TExportNumberKind::Int64: {
        std::int64_t value = 0;
        if (!TryStrToInt64(text, value))
            return false;
        AValue = double(value);
        return true;
    }
    case TExportNumberKind::Float: {
        const double value = SafeNumber(text, std::nan(""));
        if (!std::isfinite(value))
            return false;
        AValue = value;
        return true;
    }
    case TExportNumberKind::None: break;
    }
    return false;
}

void WriteExportCell(TSpreadsheet &ASheet, TExportNumberKind AKind, const QString &AText,
                     const TExportCellStyle &AStyle, int ACol, int ARow, int AColSpan, int ARowSpan)
{
    PrepareRange(ASheet, AStyle, ACol, ARow, AColSpan, ARowSpan);
    double number = 0;
    if (ParseExportNumber(AKind, AText, number))
        ASheet.SetNumber(ARow, ACol, number);
    else
        ASheet.SetText(ARow, ACol, AText);
}

void WriteExportCell(TSpreadsheet &ASheet, const QVariant &AValue, const TExportCellStyle &AStyle, int ACol,
                     int ARow, int AColSpan, int ARowSpan)
{
    PrepareRange(ASheet, AStyle, ACol, ARow, AColSpan, ARowSpan);
    switch (AValue.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Float:
    case QMetaType::Double: {
        const double number = AValue.toDouble();
        if (std::isfinite(number)) {
            ASheet.SetNumber(ARow, ACol, number);
            return;
        }
        break;
    }
    case QMetaType::QDate:
        // Sheets hold no dates before 1900: those stay text.
        if (QDateToDate(AValue.toDate()) >= 1) {
            ASheet.SetDate(ARow, ACol, QDateToDate(AValue.toDate()));
            return;
        }
        break;
    case QMetaType::QDateTime:
        if (QDateTimeToDateTime(AValue.toDateTime()) >= 1) {
            ASheet.SetDate(ARow, ACol, QDateTimeToDateTime(AValue.toDateTime()));
            return;
        }
        break;
    default: break;
    }
    ASheet.SetText(ARow, ACol, AValue.isNull() ? QString() : AValue.toString());
}
