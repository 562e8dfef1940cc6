#pragma once
// TGrid: the program's table control. It keeps the coordinates the screens
// are written in: Cells(Col, Row) with row 0 the fixed header row and data
// rows from 1; ColumnCount and RowCount include the fixed row. Row 0 is drawn
// by the horizontal header, which hosts one widget per column (the column's
// header container) laid over its section. Data cells carry text, an optional
// value (what exports write), a style, a span and at most one control (check
// box, radio button, button or picture), all painted by one delegate so that
// ten thousand rows cost no widgets.
//
// Every rebuild belongs between BeginUpdate and EndUpdate: the view is then
// reset and laid out once, at the outermost EndUpdate.
//
// The TagString property carries mode tokens framed by "#"; the mouse-wheel
// mode is one of them (see Helper.Grid.MouseWheel).
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QTableView>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QHeaderView;
class TGridHeader;
class TGridModel;

enum class TGridCellKind : std::uint8_t { Text, CheckBox, RadioButton, Button, Bitmap };

// The look of one cell. Unset colours and alignment leave the grid's own.
struct TGridCellStyle
{
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor FontColor;
    QColor Fill;
    Qt::Alignment Alignment = {};
    friend bool operator==(const TGridCellStyle &, const TGridCellStyle &) = default;
};

// What the cell-layout hook may change before a cell is drawn.
struct TGridCellLayout
{
    QString FontFamily;
    double FontSize = 0; // points; 0: the grid's font
    QColor FontColor;
    QColor Fill;
    QColor BorderColor;
    Qt::Alignment Alignment = {};
};

enum class TGridCellState : std::uint8_t { Normal, Selected, Focused, Fixed };

// Settings of a cell's control, offered to the cell-properties hook when the
// control is made.
struct TGridCellControl
{
    TGridCellKind Kind = TGridCellKind::Text;
    bool Checked = false;
    bool Enabled = true;
    QString Caption;
    QPixmap Bitmap;
    QSize Size;             // empty: the style's own size
    QString StyleName;
    // What the control stands for (a record's key), for its click handler.
    QString TagString;
    // Pictures: AlignLeft puts one before the cell's text (which then starts
    // after it), anything else centres it; only a clickable one reports
    // clicks (CellControlClicked).
    Qt::Alignment Alignment = Qt::AlignCenter;
    bool IsClickable = false;
};

class TGrid : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(QString TagString READ TagString WRITE SetTagString)

public:
    using TCellLayoutEvent = std::function<void(int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState AState)>;
    using TCellPropertiesEvent = std::function<void(int ACol, int ARow, TGridCellControl &ACell)>;
    using TCellReadOnlyEvent = std::function<bool(int ACol, int ARow)>;

    explicit TGrid(QWidget *AParent = nullptr);
    ~TGrid() override;

    // ---- size ----
    static constexpr int FixedRows = 1;
    int ColumnCount() const;
    void SetColumnCount(int AValue);
    // Never below FixedRows.
    int RowCount() const;
    void SetRowCount(int AValue);
    void InsertColumn(int ACol);
    void DeleteColumn(int ACol);
    // Columns frozen at the left while the rest scrolls.
    int FrozenColumns() const { return FFrozenColumns; }
    void SetFrozenColumns(int AValue);

    // ---- cells (out-of-range reads give empty results, writes are ignored) ----
    QString Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const QString &AText);
    // The value behind the text (a number, a date); null when none was set.
    QVariant CellValues(int ACol, int ARow) const;
    void SetCellValues(int ACol, int ARow, const QVariant &AValue);
    TGridCellStyle CellStyle(int ACol, int ARow) const;
    void SetCellStyle(int ACol, int ARow, const TGridCellStyle &AStyle);
    // Merging: the cell at (ACol, ARow) covers AColSpan × ARowSpan cells.
    // Only data rows merge; spans of 1 × 1 split the cell again.
    void MergeCells(int ACol, int ARow, int AColSpan, int ARowSpan);
    void SplitCell(int ACol, int ARow);
    // The span of a merge's first cell; 1 × 1 otherwise.
    QSize CellSpan(int ACol, int ARow) const;
    // True for a cell covered by the merge of another cell.
    bool IsMergedCovered(int ACol, int ARow) const;

    // ---- cell controls ----
    void AddCheckBox(int ACol, int ARow, bool AChecked);
    void AddRadioButton(int ACol, int ARow, bool AChecked);
    void AddButton(int ACol, int ARow, const QString &ACaption);
    void AddBitmap(int ACol, int ARow, const QPixmap &ABitmap);
    void RemoveCellControl(int ACol, int ARow);
    TGridCellKind CellKind(int ACol, int ARow) const;
    bool IsCellChecked(int ACol, int ARow) const;
    void SetCellChecked(int ACol, int ARow, bool AValue);
    bool IsCellControlEnabled(int ACol, int ARow) const;
    void SetCellControlEnabled(int ACol, int ARow, bool AValue);
    // The TagString of a cell's control; empty without a control.
    void SetCellControlTagString(int ACol, int ARow, const QString &AValue);
    QString CellControlTagString(int ACol, int ARow) const;
    const TGridCellControl *CellControl(int ACol, int ARow) const;
    // Clicks a cell's control as the user would (what the mouse handler does).
    void ClickCellControl(int ACol, int ARow);

    // ---- geometry ----
    int DefaultColumnWidth() const { return FDefaultColumnWidth; }
    void SetDefaultColumnWidth(int AValue) { FDefaultColumnWidth = AValue; }
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int AValue);
    double ColumnWidths(int ACol) const;
    void SetColumnWidths(int ACol, double AValue);
    // Row 0 is the header row.
    double RowHeights(int ARow) const;
    void SetRowHeights(int ARow, double AValue);
    // A suppressed column keeps its index and data but is not drawn.
    bool IsColumnSuppressed(int ACol) const;
    void SuppressColumn(int ACol);
    void UnSuppressColumn(int ACol);

    // ---- header row ----
    // AControl goes into header cell (ACol, 0) and follows the section; the
    // grid does not take it over: RemoveHeaderControl gives it back to the
    // parent it had. Null removes.
    void SetHeaderControl(int ACol, QWidget *AControl);
    void RemoveHeaderControl(int ACol);
    QWidget *HeaderControl(int ACol) const;
    // Room kept free around a header control inside its cell.
    void SetHeaderControlMargins(const QMargins &AValue);
    QHeaderView *HeaderRow() const;

    // ---- selection (whole rows) ----
    int SelectedRow() const;
    // The data row under the mouse; -1 for none.
    int HoveredRow() const { return FHoveredRow; }
    void SelectRow(int ARow);
    void ClearSelection();
    // First and last row of the selection; both -1 without one.
    int SelectionStartRow() const;
    int SelectionEndRow() const;
    // Rows 1.. that are selected, ascending.
    QList<int> SelectedRows() const;

    // ---- updates ----
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }

    // ---- mouse wheel ----
    QString TagString() const { return FTagString; }
    void SetTagString(const QString &AValue) { FTagString = AValue; }
    void EnableMouseWheel();
    void DisableMouseWheel();
    void SmartMouseWheel();
    // Rows moved per wheel notch by the grid's own wheel handling.
    int MouseWheelScrollSize() const { return FMouseWheelScrollSize; }
    void SetMouseWheelScrollSize(int AValue) { FMouseWheelScrollSize = std::max(1, AValue); }

    // ---- editing ----
    // Text cells of data rows for which the hook answers false are edited in
    // place (a double click, a key, or EditCell); every cell stays read only
    // without a hook. A closed editor that kept its text (Enter, leaving the
    // cell) sends CellEditDone, an unchanged text too; Escape sends nothing.
    void SetOnGetCellReadOnly(TCellReadOnlyEvent AEvent);
    // Opens the editor of an editable cell with the focus; false otherwise.
    bool EditCell(int ACol, int ARow);
    // The open cell editor; null while none is open.
    QWidget *CellEditor() const;

    // ---- hooks ----
    void SetOnGetCellLayout(TCellLayoutEvent AEvent) { FOnGetCellLayout = std::move(AEvent); }
    void SetOnGetCellProperties(TCellPropertiesEvent AEvent) { FOnGetCellProperties = std::move(AEvent); }
    // Used by the painting delegate.
    void RetrieveCellLayout(int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState AState) const;

    // Grid index of a model index and back.
    static int RowOfIndex(const QModelIndex &AIndex) { return AIndex.row() + FixedRows; }

Q_SIGNALS:
    void CellControlClicked(int ACol, int ARow);
    void CellCheckedChanged(int ACol, int ARow, bool AChecked);
    void CellEditDone(int ACol, int ARow, const QString &AText);
    // The user changed the text of an open cell editor (each key); CellEditDone still follows.
    void CellEditTyping(int ACol, int ARow, const QString &AText);
    void ColumnResized(int ACol, double AWidth);
    void SelectedRowChanged(int ARow);
    // The mouse moved onto another cell (-1, -1: off the grid).
    void HoveredCellChanged(int ACol, int ARow);

protected:
    void wheelEvent(QWheelEvent *AEvent) override;
    void mouseReleaseEvent(QMouseEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;
    bool viewportEvent(QEvent *AEvent) override;

private:
    friend class TGridHeader;
    void ModelReset();
    void ApplyGeometry();
    void ApplySpans();
    void MakeCellControl(int ACol, int ARow, TGridCellControl AControl);
    bool IsDataCell(int ACol, int ARow) const;
    void NotifyChanged(int ACol, int ARow);
    void UpdateFrozen();
    void SetHovered(int ACol, int ARow);

    std::unique_ptr<TGridModel> FModel;
    TGridHeader *FHeader = nullptr;
    QTableView *FFrozenView = nullptr;
    int FUpdateCount = 0;
    int FSavedRow = -1;
    int FHoveredCol = -1;
    int FHoveredRow = -1;
    int FFrozenColumns = 0;
    int FDefaultColumnWidth = 70;
    int FDefaultRowHeight = 26;
    int FHeaderHeight = 26;
    int FMouseWheelScrollSize = 1;
    std::vector<double> FColumnWidths;
    std::vector<bool> FSuppressed;
    std::map<int, double> FRowHeights; // data rows whose height is not the default
    QString FTagString;
    TCellLayoutEvent FOnGetCellLayout;
    TCellPropertiesEvent FOnGetCellProperties;
};
