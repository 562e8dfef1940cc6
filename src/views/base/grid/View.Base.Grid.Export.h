#pragma once
// The cells of a list's spreadsheet export: their look (Times New Roman 11,
// vertically centred, thin borders on a range's outline) and the typing of
// their values.
#include "platform/Platform.Spreadsheet.h"

#include <QVariant>

// How a column's text becomes a cell value.
enum class TExportNumberKind {
    None,  // text as given
    Int32, // a 32-bit integer when the text is one, else text
    Int64, // a 64-bit integer likewise
    Float  // any number, "," or "." as decimal separator, spaces and grouping dropped
};

struct TExportCellStyle
{
    TSpreadsheetHorzAlign HorzAlign = TSpreadsheetHorzAlign::Left;
    bool Bold = false;
    bool Italic = false;
    bool WrapText = false;
    bool TopBorder = false;
    bool LeftBorder = false;
    bool RightBorder = false;
    bool BottomBorder = false;
};

// The number a cell of that kind gets from a text; false when it stays text.
bool ParseExportNumber(TExportNumberKind AKind, const QString &AText, double &AValue);

// Writes one value into the cell (ARow, ACol), or into the merged range of
// ARowSpan × AColSpan cells starting there: every cell of the range gets the
// style with the borders of the range's outline; the value goes to the first.
void WriteExportCell(TSpreadsheet &ASheet, TExportNumberKind AKind, const QString &AText,
                     const TExportCellStyle &AStyle, int ACol, int ARow, int AColSpan = 1, int ARowSpan = 1);
// The same from a value: numbers (integers, floating point) as numbers, dates
// and date-times as dates, anything else as its text.
void WriteExportCell(TSpreadsheet &ASheet, const QVariant &AValue, const TExportCellStyle &AStyle, int ACol,
                     int ARow, int AColSpan = 1, int ARowSpan = 1);
