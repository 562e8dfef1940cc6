#pragma once
// One-sheet workbooks: an in-memory sheet of typed, formatted cells with
// merged ranges, frozen panes and column widths; a writer to ".xlsx" and a
// reader of ".xlsx" and ".xls" files back into the same shape.
//
// Rows and columns are 0-based everywhere in this unit.
#include "core/Core.DateTime.h"
#include "core/Core.Exceptions.h"

#include <QList>
#include <QMap>
#include <QString>

// Any failure to write, read or prepare a spreadsheet file.
CORVANTA_DECLARE_EXCEPTION(ESpreadsheetError, Exception)

enum class TSpreadsheetCellType { Empty, Text, Number, Date };
enum class TSpreadsheetHorzAlign { General, Left, Center, Right };
enum class TSpreadsheetVertAlign { Bottom, Center, Top };

struct TSpreadsheetFormat
{
    QString FontName;     // empty: the workbook's default font
    double FontSize = 0;  // points; 0: the default size
    bool Bold = false;
    bool Italic = false;
    TSpreadsheetHorzAlign HorzAlign = TSpreadsheetHorzAlign::General;
    TSpreadsheetVertAlign VertAlign = TSpreadsheetVertAlign::Bottom;
    bool WrapText = false;
    // Thin lines in the automatic colour.
    bool TopBorder = false;
    bool LeftBorder = false;
    bool RightBorder = false;
    bool BottomBorder = false;
    // A format code such as "0.00" or "dd.mm.yyyy"; empty: general (dates get
    // DefaultDateFormat when written).
    QString NumberFormat;
    bool Locked = true;

    friend bool operator==(const TSpreadsheetFormat &, const TSpreadsheetFormat &) = default;
};

struct TSpreadsheetCell
{
    TSpreadsheetCellType Type = TSpreadsheetCellType::Empty;
    QString Text;          // Text cells
    double Number = 0;     // Number cells
    TDateTime Date = 0;    // Date cells: the program's date serial
    TSpreadsheetFormat Format;
};

struct TSpreadsheetRange
{
    int FirstRow = 0;
    int FirstCol = 0;
    int LastRow = 0;
    int LastCol = 0;

    friend bool operator==(const TSpreadsheetRange &, const TSpreadsheetRange &) = default;
};

class TSpreadsheet
{
public:
    static inline const QString DefaultDateFormat = QStringLiteral("dd.mm.yyyy");
    static inline const QString DefaultTimeFormat = QStringLiteral("hh:mm:ss");

    QString SheetName() const { return FSheetName; }
    void SetSheetName(const QString &AName) { FSheetName = AName; }

    // Writing a value keeps the cell's format unless one is given.
    void SetText(int ARow, int ACol, const QString &AText);
    void SetText(int ARow, int ACol, const QString &AText, const TSpreadsheetFormat &AFormat);
    void SetNumber(int ARow, int ACol, double AValue);
    void SetNumber(int ARow, int ACol, double AValue, const TSpreadsheetFormat &AFormat);
    void SetDate(int ARow, int ACol, TDateTime AValue);
    void SetDate(int ARow, int ACol, TDateTime AValue, const TSpreadsheetFormat &AFormat);
    // Format only: the cell keeps its value (or stays empty).
    void SetFormat(int ARow, int ACol, const TSpreadsheetFormat &AFormat);

    // An empty cell for one never written.
    TSpreadsheetCell Cell(int ARow, int ACol) const;
    bool HasCell(int ARow, int ACol) const { return FCells.contains(Key(ARow, ACol)); }
    // One past the last row/column holding a cell; 0 for an empty sheet.
    int RowCount() const;
    int ColumnCount() const;

    // Ranges of one cell are ignored; overlapping ranges raise ESpreadsheetError.
    void Merge(const TSpreadsheetRange &ARange);
    const QList<TSpreadsheetRange> &MergedRanges() const { return FMerged; }

    // Rows above ARow and columns left of ACol stay in view; (0, 0) unfreezes.
    void FreezePanes(int ARow, int ACol);
    int FrozenRows() const { return FFrozenRows; }
    int FrozenCols() const { return FFrozenCols; }

    // Width in characters of the default font; columns without one keep the default.
    void SetColumnWidth(int ACol, double AWidth);
    // 0 when no width was set.
    double ColumnWidth(int ACol) const { return FColumnWidths.value(ACol, 0); }
    const QMap<int, double> &ColumnWidths() const { return FColumnWidths; }

    void Clear();

    // Whole cells in row/column order, for writers.
    using TCells = QMap<quint64, TSpreadsheetCell>;
    const TCells &Cells() const { return FCells; }
    static int RowOf(quint64 AKey) { return int(AKey >> 32); }
    static int ColOf(quint64 AKey) { return int(AKey & 0xffffffffu); }

private:
    static quint64 Key(int ARow, int ACol);
    TSpreadsheetCell &Ensure(int ARow, int ACol);

    QString FSheetName;
    TCells FCells;
    QList<TSpreadsheetRange> FMerged;
    int FFrozenRows = 0;
    int FFrozenCols = 0;
    QMap<int, double> FColumnWidths;
};

// Serials of the spreadsheet files' 1900 date system: day 1 is 1900-01-01,
// day 60 a fictitious 1900-02-29, from day 61 (1900-03-01) on they equal the
// program's; below 1 they are a time of day alone, as the program's are.
// False (AResult untouched) where the other side has no such value: a
// program date before 1900, the fictitious day, anything not finite or
// beyond 9999.
bool SpreadsheetSerialToDateTime(double ASerial, TDateTime &AResult);
bool DateTimeToSpreadsheetSerial(TDateTime AValue, double &AResult);

// Writes the sheet as an ".xlsx" workbook. The file appears only complete: it
// is written beside the target under a temporary name and renamed over it.
// Dates the format cannot hold as serials (before 1900) are written as text
// ("dd.mm.yyyy", with " hh:nn:ss" when they have a time); a time of day alone
// gets "hh:mm:ss" unless the cell names a format.
// Raises ESpreadsheetError (nothing is left behind then).
void SaveSpreadsheetXlsx(const TSpreadsheet &ASheet, const QString &AFileName);

// Reads the first sheet of an ".xlsx" or ".xls" file (told apart by content).
// ".xls" files give names, values and dates only (no formats, merges or panes);
// their compound-file structure is checked before the xls library sees them.
// Raises ESpreadsheetError.
TSpreadsheet ReadSpreadsheet(const QString &AFileName);

// The user's own folder for exported files under ABase (the temporary folder
// by default): "corvanta-<uid>", created with mode 0700. An existing one is used
// only when it is a real directory owned by the user with no access for others;
// otherwise a fresh private folder with an unpredictable name is made. Raises
// ESpreadsheetError when none can be made.
QString PrivateExportFolder();
QString PrivateExportFolder(const QString &ABase);
