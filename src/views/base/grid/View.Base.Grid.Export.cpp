// The list's spreadsheet export and the import button.
#include "views/base/grid/View.Base.Grid.h"

#include "helpers/Helper.Align.h"
#include "platform/Platform.Desktop.h"
#include "platform/Platform.Grid.h"
#include "platform/Platform.Spreadsheet.h"
#include "views/base/grid/View.Base.Grid.Export.h"

#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <cmath>

namespace {

constexpr double SheetWidthPerGridUnit = 37.5; // in 1/256 of a character

TExportNumberKind NumberKindOf(TValueType AValueType)
{
    switch (AValueType) {
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32: return TExportNumberKind::Int32;
    case TValueType::vaInt64: return TExportNumberKind::Int64;
    case TValueType::vaSingle:
    case TValueType::vaDouble:
    case TValueType::vaExtended:
    case TValueType::vaCurrency: return TExportNumberKind::Float;
    default: return TExportNumberKind::None;
    }
}

TExportCellStyle CellStyle(Qt::Alignment AHorzAlign, bool ABold, bool AItalic, bool AWrapText, bool ATop, bool ALeft,
                           bool ARight, bool ABottom)
{
    TExportCellStyle style;
    style.HorzAlign = (AHorzAlign & Qt::AlignHCenter)  ? TSpreadsheetHorzAlign::Center
                      : (AHorzAlign & Qt::AlignRight) ? TSpreadsheetHorzAlign::Right
                                                      : TSpreadsheetHorzAlign::Left;
    style.Bold = ABold;
    style.Italic = AItalic;
    style.WrapText = AWrapText;
    style.TopBorder = ATop;
    style.LeftBorder = ALeft;
    style.RightBorder = ARight;
    style.BottomBorder = ABottom;
    return style;
}

// The hourglass for the scope of an export.
class TWaitCursor
{
public:
    explicit TWaitCursor(QWidget *AWidget) : FWidget(AWidget) { FWidget->setCursor(Qt::WaitCursor); }
    ~TWaitCursor() { FWidget->unsetCursor(); }
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;

private:
    QWidget *FWidget;
};

} // namespace

bool TViewBaseGrid::IsButtonExportToExcel() const { return !ButtonExportToExcel->isHidden(); }

void TViewBaseGrid::SetIsButtonExportToExcel(bool AValue)
{
    if (AValue && ButtonExportToExcel->isHidden()) {
        // Left of the import button when that one is shown.
        int x = LayoutPagesAdditional->width() - ButtonExportToExcel->width();
        if (IsButtonImportFromExcel())
            x -= ButtonImportFromExcel->width() + MarginsOf(ButtonImportFromExcel).left();
        ButtonExportToExcel->move(x, ButtonExportToExcel->y());
        ButtonExportToExcel->show();
    } else if (!AValue && !ButtonExportToExcel->isHidden()) {
        ButtonExportToExcel->hide();
    }
    UpdatePages();
}

bool TViewBaseGrid::IsButtonImportFromExcel() const { return !ButtonImportFromExcel->isHidden(); }

void TViewBaseGrid::SetIsButtonImportFromExcel(bool AValue)
{
    if (AValue && ButtonImportFromExcel->isHidden()) {
        const bool isExport = IsButtonExportToExcel();
        ButtonExportToExcel->hide();
        ButtonImportFromExcel->move(LayoutPagesAdditional->width() - ButtonImportFromExcel->width(),
                                    ButtonImportFromExcel->y());
        ButtonImportFromExcel->show();
        if (isExport)
            SetIsButtonExportToExcel(true);
    } else if (!AValue && !ButtonImportFromExcel->isHidden()) {
        ButtonImportFromExcel->hide();
    }
    UpdatePages();
}

void TViewBaseGrid::UpdateButtonExportToExcel() { SetIsButtonExportToExcel(false); }

void TViewBaseGrid::UpdateButtonImportFromExcel() { SetIsButtonImportFromExcel(false); }

void TViewBaseGrid::RetrieveExportToExcelModes(bool &AIsAll, bool &AIsSelectedOnly)
{
    AIsAll = false;
    AIsSelectedOnly = true;
}

QString TViewBaseGrid::RetrieveExportToExcelFileName()
{
    // The content is Office Open XML, so the name ends in ".xlsx"; the file
    // goes to the user's private folder, never straight into the shared one.
    return QDir(PrivateExportFolder())
        .filePath(QStringLiteral("erp_") + ViewClass()->RetrieveTranslateGroup() + u'_'
                  + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".xlsx"));
}

void TViewBaseGrid::ExportToExcel(bool AIsSelectedOnly)
{
    const QString method = QStringLiteral("ExportToExcel");
    QString fileName;
    TSpreadsheet xls;
    try {
        fileName = RetrieveExportToExcelFileName();
        xls.SetSheetName(TranslateTitle());
        int c = -1;
        for (const TGridColumn *column : FColumns->ToArray()) {
            if (!IsColumnVisible(column) || !column->IsExportToExcel())
                continue;
            ++c;
            QString text;
            Qt::Alignment align = Qt::AlignHCenter;
            bool bold = false, italic = false;
            if (const QLabel *title = column->HeaderTitle()) {
                text = title->text();
                align = title->alignment() & Qt::AlignHorizontal_Mask;
                bold = title->font().bold();
                italic = title->font().italic();
            }
            ExportCellToExcel(xls, TValueType::vaString, text, align, bold, italic, c, 0, 1, 1, true, true, true,
                              true, true);
            xls.SetColumnWidth(c, std::round(GridEntities->ColumnWidths(column->Order()) * SheetWidthPerGridUnit)
                                      / 256.0);
        }
        if (c >= 0)
            xls.FreezePanes(TGrid::FixedRows, 0);
        ExportDataToExcel(xls, TGrid::FixedRows, AIsSelectedOnly);
    } catch (const std::exception &e) {
        // Nothing half-built is saved or opened; the user is told.
        LogGridFailure(method, e);
        MakeError(QStringLiteral("#export_to_excel"));
        return;
    }
    try {
        SaveSpreadsheetXlsx(xls, fileName);
    } catch (const std::exception &e) {
        LogGridFailure(method, e);
        MakeError(QStringLiteral("#export_to_excel"));
        return;
    }
    // No application for the file: the user is told, nothing is logged.
    if (!OpenDocument(fileName))
        MakeError(QStringLiteral("#export_to_excel"));
}

void TViewBaseGrid::ExportCellToExcel(TSpreadsheet &AXls, TValueType AValueType, const QString &AText,
                                      Qt::Alignment AHorzAlign, bool ABold, bool AItalic, int ACol, int ARow,
                                      int AColSpan, int ARowSpan, bool AWrapText, bool ATopBorder, bool ALeftBorder,
                                      bool ARightBorder, bool ABottomBorder)
{
    WriteExportCell(AXls, NumberKindOf(AValueType), AText,
                    CellStyle(AHorzAlign, ABold, AItalic, AWrapText, ATopBorder, ALeftBorder, ARightBorder,
                              ABottomBorder),
                    ACol, ARow, AColSpan, ARowSpan);
}

void TViewBaseGrid::ExportCellToExcel(TSpreadsheet &AXls, const QVariant &AValue, Qt::Alignment AHorzAlign,
                                      bool ABold, bool AItalic, int ACol, int ARow, int AColSpan, int ARowSpan,
                                      bool AWrapText, bool ATopBorder, bool ALeftBorder, bool ARightBorder,
                                      bool ABottomBorder)
{
    WriteExportCell(AXls, AValue,
                    CellStyle(AHorzAlign, ABold, AItalic, AWrapText, ATopBorder, ALeftBorder, ARightBorder,
                              ABottomBorder),
                    ACol, ARow, AColSpan, ARowSpan);
}

int TViewBaseGrid::ExportGridRowsToExcel(TSpreadsheet &AXls, int AStartRow, bool AIsSelectedOnly,
                                         const QString &ASelectCode, TExportRowRule ARule)
{
    std::vector<const TGridColumn *> columns;
    for (const TGridColumn *column : FColumns->ToArray())
        if (IsColumnVisible(column) && column->IsExportToExcel())
            columns.push_back(column);
    const int select = GetColumnOrder(ASelectCode);
    const bool isFollowing = AIsSelectedOnly && ARule == TExportRowRule::BoxlessFollowMerge;
    // The row whose box decides a row covered by a merged box.
    const auto boxRow = [this, select](int ARow) {
        for (int row = ARow; row > TGrid::FixedRows && GridEntities->IsMergedCovered(select, row);)
            if (GridEntities->CellSpan(select, --row).height() > ARow - row)
                return row;
        return ARow;
    };
    const auto isTaken = [&](int ARow) {
        if (!AIsSelectedOnly)
            return true;
        if (!isFollowing)
            return select >= 0 && GridEntities->IsCellChecked(select, ARow);
        if (select < 0)
            return true;
        const int box = boxRow(ARow);
        return GridEntities->CellKind(select, box) != TGridCellKind::CheckBox || GridEntities->IsCellChecked(select, box);
    };
    int sheetRow = AStartRow;
    for (int row = TGrid::FixedRows; row < GridEntities->RowCount(); ++row) {
        if (!isTaken(row))
            continue;
        for (int c = 0; c < int(columns.size()); ++c) {
            const TGridColumn *column = columns[c];
            const int col = column->Order();
            if (GridEntities->IsMergedCovered(col, row))
                continue;
            // A grid merge spans the exported columns it covers.
            const QSize span = GridEntities->CellSpan(col, row);
            int colSpan = 1;
            while (c + colSpan < int(columns.size()) && columns[c + colSpan]->Order() < col + span.width())
                ++colSpan;
            const int rowSpan = AIsSelectedOnly && !isFollowing ? 1 : std::max(1, span.height());
            const TGridCellStyle look = GridEntities->CellStyle(col, row);
            const Qt::Alignment align =
                look.Alignment & Qt::AlignHorizontal_Mask ? look.Alignment : Qt::Alignment(Qt::AlignLeft);
            const QVariant value = GridEntities->CellValues(col, row);
            if (value.isValid())
                ExportCellToExcel(AXls, value, align, look.Bold, look.Italic, c, sheetRow, colSpan, rowSpan, true,
                                  true, true, true, true);
            else
                ExportCellToExcel(AXls, column->ValueType(), GridEntities->Cells(col, row), align, look.Bold,
                                  look.Italic, c, sheetRow, colSpan, rowSpan, true, true, true, true, true);
        }
        ++sheetRow;
    }
    return sheetRow;
}

void TViewBaseGrid::ButtonExportToExcelClick(QObject *ASender)
{
    Q_UNUSED(ASender)
    try {
        ResetErrors();
        ResetEditFocuses();
        bool isAll = false, isSelectedOnly = false;
        RetrieveExportToExcelModes(isAll, isSelectedOnly);
        if (isAll && isSelectedOnly)
            PopupMenuExportToExcel->popup(QCursor::pos());
        else if (isAll)
            StartExportAllToExcel();
        else if (isSelectedOnly)
            MenuItemExportToExcelSelectedOnlyClick(MenuItemExportToExcelSelectedOnly);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ButtonExportToExcelClick"), e);
    }
}

void TViewBaseGrid::MenuItemExportToExcelAllClick(QObject *ASender)
{
    Q_UNUSED(ASender)
    StartExportAllToExcel();
}

void TViewBaseGrid::MenuItemExportToExcelSelectedOnlyClick(QObject *ASender)
{
    Q_UNUSED(ASender)
    TWaitCursor cursor(this);
    ExportToExcel(true);
}

void TViewBaseGrid::ButtonImportFromExcelClick(QObject *ASender)
{
    Q_UNUSED(ASender)
    try {
        ResetErrors();
        ResetEditFocuses();
        ImportFromExcel();
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ButtonImportFromExcelClick"), e);
    }
}
