#pragma once
// TViewBaseGrid: the base of every list screen. It owns the grid and the
// column model; a screen registers its columns once (RegisterGridColumns),
// the base builds the grid from them, keeps the user's layout (order,
// visibility, widths, header height, page size) as the view's JSON settings
// and restores it when the screen is created again. The base fetches no
// data: the screen's StartDataRetrieve reads the selected page, page size,
// header filters and sort from here, and its ScreenTasks fills the grid.
//
// Units of this class: View.Base.Grid.cpp (columns, grid, layout),
// View.Base.Grid.Header.cpp (sorting, filters, column chooser),
// View.Base.Grid.Pages.cpp (pages bar and footer),
// View.Base.Grid.Export.cpp (spreadsheet export and import).
#include "views/base/View.Base.AuthRole.h"
#include "views/base/grid/View.Base.Grid.Model.h"

#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPointF;
class TSelectItems;
class QPushButton;
class TGrid;
class TSpreadsheet;
class QVariant;
struct TGridCellControl;
struct TGridCellLayout;
enum class TGridCellState : std::uint8_t;

class TViewBaseGrid : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewBaseGrid)

public:
    static constexpr int DefaultItemsPerPage = 50;
    static constexpr int PageButtonCount = 9;

    explicit TViewBaseGrid(TBroker *ABroker);
    ~TViewBaseGrid() override;

    // Registers the "base_grid" translation group (for this class only).
    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("base_grid"); }
    static QString TranslateTitleItem() { return QStringLiteral("base_grid_title"); }

    // ---- components ----
    QFrame *PanelArea = nullptr;
    QWidget *LayoutArea = nullptr;
    QWidget *LayoutHeader = nullptr;
    QWidget *LayoutPages = nullptr;
    QWidget *LayoutFooter = nullptr;
    TGrid *GridEntities = nullptr;
    QMenu *PopupMenuGridHeader = nullptr;
    QAction *MenuItemGridSortColumnAscToDesc = nullptr;
    QAction *MenuItemGridSortColumnDescToAsc = nullptr;
    QAction *MenuItemGridHeaderSep1 = nullptr;
    QAction *MenuItemGridColumnClearFilter = nullptr;
    QAction *MenuItemGridHeaderSep2 = nullptr;
    QAction *MenuItemGridColumns = nullptr;
    // Pages bar (in LayoutPages).
    QPushButton *ButtonPrevPage = nullptr;
    QPushButton *Button0Page = nullptr;
    QPushButton *Button1Page = nullptr;
    QPushButton *Button2Page = nullptr;
    QPushButton *Button3Page = nullptr;
    QPushButton *Button4Page = nullptr;
    QPushButton *Button5Page = nullptr;
    QPushButton *Button6Page = nullptr;
    QPushButton *Button7Page = nullptr;
    QPushButton *Button8Page = nullptr;
    QPushButton *ButtonNextPage = nullptr;
    QPushButton *ButtonItemsPerPage = nullptr;
    QMenu *PopupMenuItemsPerPage = nullptr;
    QAction *MenuItemItemsPerPage10 = nullptr;
    QAction *MenuItemItemsPerPage25 = nullptr;
    QAction *MenuItemItemsPerPage50 = nullptr;
    QAction *MenuItemItemsPerPage100 = nullptr;
    QWidget *LayoutPagesAdditional = nullptr;
    QLabel *LabelTotalTitle = nullptr;
    QLabel *LabelTotal = nullptr;
    // Spreadsheet export and import (in LayoutPages, at the right).
    QMenu *PopupMenuExportToExcel = nullptr;
    QAction *MenuItemExportToExcelAll = nullptr;
    QAction *MenuItemExportToExcelSelectedOnly = nullptr;
    QPushButton *ButtonExportToExcel = nullptr;
    QPushButton *ButtonImportFromExcel = nullptr;
    // Button0Page ... Button8Page in order.
    std::array<QPushButton *, PageButtonCount> PageButtons() const;

    // ---- properties ----
    TGridColumns *Columns() const { return FColumns.get(); }
    bool IsHeaderVisible() const;
    void SetIsHeaderVisible(bool AValue);
    // Never below 1: a value of 0 or less becomes 50.
    int ItemsPerPage() const { return FItemsPerPage; }
    void SetItemsPerPage(int AValue);
    // 1-based: the page the next retrieve asks for.
    int SelectedPage() const { return FSelectedPage; }
    void SetSelectedPage(int APage) { FSelectedPage = APage; }
    TViewBase *SelectedView() const { return FSelectedView; }
    void SetSelectedView(TViewBase *AValue) { FSelectedView = AValue; }

    // ---- from the bases ----
    TJsonValue JsonConfig() const override;
    void SetJsonConfig(const TJsonValue *AValue) override;
    bool IsBackAvaliable() const override { return false; }
    void AfterSwitchToView() override;
    void ApplyDefaultValues() override;
    void ApplyScreenOptions() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void InitializeView() override;
    using TViewBaseAuthRole::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ResizeView() override;

    // ---- columns ----
    // The column of ACode (compared ignoring ASCII case), made when new; a
    // second registration changes only visibility, Visible and width. A
    // negative width takes the grid's default. Null without a column list.
    TGridColumn *RegisterGridColumn(const QString &ACode, TValueType AValueType, TGridColumnVisibility AVisibility,
                                    bool AVisible, QWidget *AHeaderContainer, double AWidth);
    TGridColumn *RegisterGridColumn(const QString &ACode, TGridColumnVisibility AVisibility, bool AVisible,
                                    QWidget *AHeaderContainer, double AWidth);
    void UnRegisterGridColumns();
    void DeleteGridColumn(const QString &ACode, bool AIsBeginUpdate);
    // AlwaysVisible columns cannot be hidden nor AlwaysInvisible ones shown.
    void ShowGridColumn(const QString &ACode, bool AIsBeginUpdate);
    void HideGridColumn(const QString &ACode, bool AIsBeginUpdate);
    // Rebuilds the grid from the model; the header row is at least AHeaderHeight high.
    void ApplyColumnsToGrid(int AHeaderHeight);
    TGridColumn *GetColumn(const QString &ACode) const;
    TGridColumn *GetColumnByOrder(int AOrder) const;
    int GetColumnsCount() const;
    bool IsColumnVisible(const TGridColumn *AColumn) const;
    bool IsColumnVisible(const QString &ACode) const;
    // The grid column of a visible column; -1 when absent or hidden.
    int GetColumnOrder(const QString &ACode) const;
    QLabel *GetColumnHeaderTitle(const QString &ACode) const;
    QLineEdit *GetColumnHeaderEdit(const QString &ACode) const;
    TDropDownEditButton *GetColumnHeaderEditButton(const QString &ACode) const;
    QPushButton *GetColumnHeaderButton1(const QString &ACode) const;
    QPushButton *GetColumnHeaderButton2(const QString &ACode) const;
    // The sort of a sortable column, else None.
    TGridColumnSort GetColumnHeaderSorts(const QString &ACode) const;

    // ---- mouse wheel of the grid ----
    void EnableMouseWheel();
    void DisableMouseWheel();
    void SmartMouseWheel();

    // ---- hooks ----
    virtual double GetColumnHeaderButtonHeight() const { return 22; }
    virtual double GetColumnHeaderEditHeight() const { return 30; }
    // Removes the cell controls and every data row.
    virtual void ClearGrid(bool AIsBeginUpdate);
    virtual void ClearGridCellControls();
    // Screens fill the data rows from their list.
    virtual void FillGrid(bool AIsBeginUpdate) { Q_UNUSED(AIsBeginUpdate) }
    virtual void InitializeGridCellLayout(int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState AState);
    virtual void InitializeGridCellProperties(int ACol, int ARow, TGridCellControl &ACell);
    // Screens style their own controls in LayoutHeader.
    virtual void InitializeHeader() {}
    virtual bool IsGridCellEnabled(int ACol, int ARow) const
    {
        Q_UNUSED(ACol) Q_UNUSED(ARow) return true;
    }
    // Screens call it first, then register their columns.
    virtual void RegisterGridColumns();
    virtual void ResizeHeader() {}
    virtual void SetColumnHeaderButton1Text(const QString &ACode, const QString &AText);
    virtual void SetColumnHeaderButton2Text(const QString &ACode, const QString &AText);
    // Sets the title and moves the edit just below it.
    virtual void SetColumnHeaderTitle(const QString &ACode, const QString &AText);

    // ======== Header: sorting, filters, column chooser ========
    virtual void ClearGridColumnHeader(const QString &ACode);
    // Clears every header filter, selects page 1 and forces a retrieve.
    virtual void ClearFilters();
    virtual void UpdatePopupMenuGridHeader(const QString &ACode) { Q_UNUSED(ACode) }
    // Shows the sort icon of ACode (none: the filter icons of filtered columns).
    void UpdateSort(const QString &ACode, TGridColumnSort ASort);
    // Handlers the screens pass to AddEdit; the base connects the rest.
    void GridColumnHeaderMouseUp(QObject *ASender, QMouseEvent *AEvent);
    void GridColumnHeaderEditChange(QObject *ASender);
    void GridColumnHeaderEditTyping(QObject *ASender);
    void MenuItemGridSortColumnAscToDescClick(QObject *ASender);
    void MenuItemGridSortColumnDescToAscClick(QObject *ASender);
    void MenuItemGridColumnClearFilterClick(QObject *ASender);
    void MenuItemGridColumnsClick(QObject *ASender);
    // The column chooser's change event: the grid follows every tick and move.
    void GridColumnsChange(QObject *ASender);
    // Shows, hides and orders the columns the items name (by DefaultOrder);
    // columns not named keep their place and visibility.
    void ChangeGridColumns(const TSelectItems &AItems);
    // The periodic retrieve starts on its next tick.
    void RequestDataRetrieve();
    // Seconds of quiet after the last keystroke in a header filter before the list is asked for.
    virtual double HeaderTypingDelay() const { return 0.75; }
    // A header click: Asc after None or Desc, else Desc.
    static TGridColumnSort NextHeaderSort(TGridColumnSort ACurrent);
    // The translation keys of the two sort items for a value type.
    static void HeaderSortCaptionKeys(TValueType AValueType, QString &AAscKey, QString &ADescKey);
    void PopupGridHeaderMenu(TGridColumn *AColumn, const QPointF &AScreenPos);
    void SortFromMenu(QObject *ASender, TGridColumnSort ASort);
    // ======== end of header block ========

    // ======== Pages bar and footer ========
    bool IsFooterVisible() const;
    void SetIsFooterVisible(bool AValue);
    bool IsPagesEnabled() const { return FIsPagesEnabled; }
    void SetIsPagesEnabled(bool AValue);
    virtual int GetCurrentPage() const { return 0; }
    virtual int GetTotalItems() const { return 0; }
    virtual int GetTotalPages() const { return 0; }
    virtual void InitializeFooter();
    virtual void ResizeFooter();
    // Page buttons, previous and next from the screen's current and total pages.
    void UpdatePages();
    void ButtonPageClick(QObject *ASender);
    void ButtonItemsPerPageClick(QObject *ASender);
    void MenuItemItemsPerPageClick(QObject *ASender);
    // The caption before the total count (the screen's own translation).
    void SetTotalTitle(const QString &AText);
    // ======== end of pages block ========

    // ======== Spreadsheet export and import ========
    bool IsButtonExportToExcel() const;
    void SetIsButtonExportToExcel(bool AValue);
    bool IsButtonImportFromExcel() const;
    void SetIsButtonImportFromExcel(bool AValue);
    virtual void UpdateButtonExportToExcel();
    virtual void UpdateButtonImportFromExcel();
    virtual void ExportToExcel(bool AIsSelectedOnly);
    virtual QString RetrieveExportToExcelFileName();
    virtual void ImportFromExcel() {}
    virtual void RetrieveExportToExcelModes(bool &AIsAll, bool &AIsSelectedOnly);
    virtual void StartExportAllToExcel() {}
    void ButtonExportToExcelClick(QObject *ASender);
    void MenuItemExportToExcelAllClick(QObject *ASender);
    void MenuItemExportToExcelSelectedOnlyClick(QObject *ASender);
    void ButtonImportFromExcelClick(QObject *ASender);
    // Screens write their data rows from AStartRow on (0-based sheet rows;
    // row 0 is the header), one ExportCellToExcel per visible exportable
    // column in the order of Columns().
    virtual void ExportDataToExcel(TSpreadsheet &AXls, int AStartRow, bool AIsSelectedOnly)
    {
        Q_UNUSED(AXls) Q_UNUSED(AStartRow) Q_UNUSED(AIsSelectedOnly)
    }
    // One text into a cell (ACol, ARow 0-based) or a merged range: numeric
    // value types make it a number when it reads as one, else it stays text.
    void ExportCellToExcel(TSpreadsheet &AXls, TValueType AValueType, const QString &AText, Qt::Alignment AHorzAlign,
                           bool ABold, bool AItalic, int ACol, int ARow, int AColSpan, int ARowSpan, bool AWrapText,
                           bool ATopBorder, bool ALeftBorder, bool ARightBorder, bool ABottomBorder);
    // The same from the value itself (a number, a date), never from its display text.
    void ExportCellToExcel(TSpreadsheet &AXls, const QVariant &AValue, Qt::Alignment AHorzAlign, bool ABold,
                           bool AItalic, int ACol, int ARow, int AColSpan, int ARowSpan, bool AWrapText,
                           bool ATopBorder, bool ALeftBorder, bool ARightBorder, bool ABottomBorder);
    // Which rows a ticked-rows export takes.
    enum class TExportRowRule : std::uint8_t {
        // Only rows whose box in the check-box column is ticked.
        TickedOnly,
        // Ticked rows, rows without a box (a totals row), and the rows a
        // merged box covers together with the row that holds it; merges keep
        // their height.
        BoxlessFollowMerge
    };
    // What most screens' ExportDataToExcel does with the rows on screen: the
    // grid's data rows (only those ARule takes by the check-box column
    // ASelectCode when AIsSelectedOnly), cell values where the grid holds
    // them, merged cells merged. Returns the sheet row after the last one written.
    int ExportGridRowsToExcel(TSpreadsheet &AXls, int AStartRow, bool AIsSelectedOnly, const QString &ASelectCode,
                              TExportRowRule ARule = TExportRowRule::TickedOnly);
    // ======== end of export block ========

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;
    // The page-size button's caption ("base_grid_items_per_page" with the size).
    void UpdateButtonItemsPerPageCaption();
    // "[<class tag>.<AMethod>] exception: ..." at Error; with AWhat:
    // "[<class tag>.<AMethod>] <AWhat>, exception: ...".
    void LogGridFailure(const QString &AMethod, const std::exception &e) const;
    void LogGridFailure(const QString &AMethod, const QString &AWhat, const std::exception &e) const;
    // The header edits and buttons of every column, on or off together.
    void SetHeaderControlsEnabled(bool AValue);
    // A text of the "base_grid" group, its default when nobody registered it.
    QString TranslateDefault(const QString &AKey) const;

private:
    void CreateComponents();
    void StyleHeaderControls(TGridColumn *AColumn);
    void AttachHeaderContainer(TGridColumn *AColumn, int ACol);

    std::unique_ptr<TGridColumns> FColumns;
    bool FIsPagesEnabled = true;
    int FItemsPerPage = DefaultItemsPerPage;
    int FSelectedPage = 1;
    QPointer<TViewBase> FSelectedView;
};
