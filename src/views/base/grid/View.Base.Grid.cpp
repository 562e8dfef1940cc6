#include "views/base/grid/View.Base.Grid.h"

#include "components/Component.Controls.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "helpers/Helper.Align.h"
#include "models/common/Model.Translate.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <cmath>

CORVANTA_VIEW_CLASS_IMPL(TViewBaseGrid, TViewBaseAuthRole)

namespace {
constexpr int HeaderCellMargin = 5;
// Room around the header controls: 2 between stacked controls, 5 above and below.
constexpr int HeaderRowExtra = 12;
constexpr int HeaderRowGrowExtra = 10;
constexpr double MinColumnWidth = 10;
constexpr int ItemsPerPageChoices[] = {10, 25, 50, 100};

constexpr TViewTextDefault BaseGridTexts[] = {
    {"base_grid_title", "ТАБЛИЦА ДАННЫХ"},
    {"base_grid_error_export_to_excel", "Не удается выгрузить в Excel"},
    {"base_grid_error_list", "Не удается загрузить список"},
    {"base_grid_menu_sort_asc", "Сортировка от А до Я"},
    {"base_grid_menu_sort_date_asc", "Сортировка от старых к новым"},
    {"base_grid_menu_sort_number_asc", "Сортировка от минимального к максимальному"},
    {"base_grid_menu_sort_desc", "Сортировка от Я до А"},
    {"base_grid_menu_sort_date_desc", "Сортировка от новых к старым"},
    {"base_grid_menu_sort_number_desc", "Сортировка от максимального к минимальному"},
    {"base_grid_menu_clear_filter", "Очистить фильтр"},
    {"base_grid_menu_grid_columns", "Настройка колонок"},
    {"base_grid_items_per_page", "На стр. #count"},
    {"base_grid_select_columns", "Выберите колонки:"},
};

} // namespace

using namespace ViewBuild;

TViewBaseGrid::TViewBaseGrid(TBroker *ABroker) : TViewBaseAuthRole(ABroker), FColumns(std::make_unique<TGridColumns>())
{
    resize(900, 600);
    CreateComponents();
}

TViewBaseGrid::~TViewBaseGrid()
{
    try {
        if (GridEntities)
            GridEntities->BeginUpdate();
        ClearGrid(false);
        UnRegisterGridColumns();
        if (GridEntities)
            GridEntities->EndUpdate();
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("FreeInternalMemory"), e);
    }
    FColumns.reset();
}

void TViewBaseGrid::LazyRegisterView(RViewBase ASelf)
{
    // Descendants register their own groups; the shared one only once.
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), BaseGridTexts);
}

QString TViewBaseGrid::TranslateDefault(const QString &AKey) const
{
    if (const char *text = ViewTextDefault(BaseGridTexts, AKey))
        return TranslateText(AKey, QString::fromUtf8(text));
    return Translate(AKey);
}

void TViewBaseGrid::CreateComponents()
{
    PanelArea = MakePanelArea(Container());
    LayoutArea = MakeChild<QWidget>(PanelArea, "LayoutArea");
    Place(LayoutArea, TAlignLayout::Client, QMargins(10, 0, 10, 0), 0, 0);
    LayoutHeader = MakeChild<QWidget>(LayoutArea, "LayoutHeader");
    Place(LayoutHeader, TAlignLayout::Top, QMargins(), 0, 50);

    // The pages bar at the bottom, the footer just above it.
    LayoutPages = MakeChild<QWidget>(LayoutArea, "LayoutPages");
    LayoutPages->move(0, 560);
    Place(LayoutPages, TAlignLayout::Bottom, QMargins(0, 0, 0, 10), 0, 30);
    LayoutFooter = MakeChild<QWidget>(LayoutArea, "LayoutFooter");
    LayoutFooter->move(0, 500);
    Place(LayoutFooter, TAlignLayout::Bottom, QMargins(0, 0, 0, 10), 0, 50);

    GridEntities = MakeChild<TGrid>(LayoutArea, "GridEntities");
    SetStyleName(GridEntities, QStringLiteral("gridstyle"));
    Place(GridEntities, TAlignLayout::Client, QMargins(0, 10, 0, 10), 0, 0);
    GridEntities->SetDefaultRowHeight(26);
    GridEntities->SetDefaultColumnWidth(70);
    GridEntities->SetMouseWheelScrollSize(1);
    GridEntities->SetHeaderControlMargins(
        QMargins(HeaderCellMargin, HeaderCellMargin, HeaderCellMargin, HeaderCellMargin));
    GridEntities->SetOnGetCellLayout(
        [this](int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState AState) {
            InitializeGridCellLayout(ACol, ARow, ALayout, AState);
        });
    GridEntities->SetOnGetCellProperties(
        [this](int ACol, int ARow, TGridCellControl &ACell) { InitializeGridCellProperties(ACol, ARow, ACell); });

    PopupMenuGridHeader = MakeChild<QMenu>(this, "PopupMenuGridHeader");
    MenuItemGridSortColumnAscToDesc = MakeAction(PopupMenuGridHeader, "MenuItemGridSortColumnAscToDesc");
    MenuItemGridSortColumnDescToAsc = MakeAction(PopupMenuGridHeader, "MenuItemGridSortColumnDescToAsc");
    for (QAction *item : {MenuItemGridSortColumnAscToDesc, MenuItemGridSortColumnDescToAsc})
        item->setCheckable(true);
    MenuItemGridHeaderSep1 = MakeSeparator(PopupMenuGridHeader, "MenuItemGridHeaderSep1");
    MenuItemGridColumnClearFilter = MakeAction(PopupMenuGridHeader, "MenuItemGridColumnClearFilter");
    MenuItemGridHeaderSep2 = MakeSeparator(PopupMenuGridHeader, "MenuItemGridHeaderSep2");
    MenuItemGridColumns = MakeAction(PopupMenuGridHeader, "MenuItemGridColumns");
    connect(MenuItemGridSortColumnAscToDesc, &QAction::triggered, this,
            [this] { MenuItemGridSortColumnAscToDescClick(MenuItemGridSortColumnAscToDesc); });
    connect(MenuItemGridSortColumnDescToAsc, &QAction::triggered, this,
            [this] { MenuItemGridSortColumnDescToAscClick(MenuItemGridSortColumnDescToAsc); });
    connect(MenuItemGridColumnClearFilter, &QAction::triggered, this,
            [this] { MenuItemGridColumnClearFilterClick(MenuItemGridColumnClearFilter); });
    connect(MenuItemGridColumns, &QAction::triggered, this, [this] { MenuItemGridColumnsClick(MenuItemGridColumns); });

    // Pages bar, left to right.
    ButtonItemsPerPage = MakeChild<QPushButton>(LayoutPages, "ButtonItemsPerPage");
    ButtonItemsPerPage->move(0, 0);
    Place(ButtonItemsPerPage, TAlignLayout::Left, QMargins(), 110, 30);
    ButtonPrevPage = MakeChild<QPushButton>(LayoutPages, "ButtonPrevPage");
    ButtonPrevPage->setText(QStringLiteral("<"));
    ButtonPrevPage->move(120, 0);
    Place(ButtonPrevPage, TAlignLayout::Left, QMargins(10, 0, 0, 0), 30, 30);
    const char *const pageNames[] = {"Button0Page", "Button1Page", "Button2Page", "Button3Page", "Button4Page",
                                     "Button5Page", "Button6Page", "Button7Page", "Button8Page"};
    QPushButton **pageButtons[] = {&Button0Page, &Button1Page, &Button2Page, &Button3Page, &Button4Page,
                                   &Button5Page, &Button6Page, &Button7Page, &Button8Page};
    for (int i = 0; i < PageButtonCount; ++i) {
        QPushButton *button = MakeChild<QPushButton>(LayoutPages, pageNames[i]);
        button->move(160 + i * 32, 0);
        Place(button, TAlignLayout::Left, QMargins(2, 0, 0, 0), 30, 30);
        *pageButtons[i] = button;
    }
    ButtonNextPage = MakeChild<QPushButton>(LayoutPages, "ButtonNextPage");
    ButtonNextPage->setText(QStringLiteral(">"));
    ButtonNextPage->move(460, 0);
    Place(ButtonNextPage, TAlignLayout::Left, QMargins(2, 0, 0, 0), 30, 30);
    LayoutPagesAdditional = MakeChild<QWidget>(LayoutPages, "LayoutPagesAdditional");
    Place(LayoutPagesAdditional, TAlignLayout::Client, QMargins(), 0, 0);
    LabelTotalTitle = MakeChild<QLabel>(LayoutPagesAdditional, "LabelTotalTitle");
    Place(LabelTotalTitle, TAlignLayout::Left, QMargins(10, 0, 0, 0), 0, 0);
    LabelTotal = MakeChild<QLabel>(LayoutPagesAdditional, "LabelTotal");
    LabelTotal->move(100, 0);
    Place(LabelTotal, TAlignLayout::Left, QMargins(5, 0, 0, 0), 0, 0);
    ButtonImportFromExcel = MakeChild<QPushButton>(LayoutPagesAdditional, "ButtonImportFromExcel");
    Place(ButtonImportFromExcel, TAlignLayout::Right, QMargins(), 110, 30);
    ButtonExportToExcel = MakeChild<QPushButton>(LayoutPagesAdditional, "ButtonExportToExcel");
    Place(ButtonExportToExcel, TAlignLayout::Right, QMargins(), 110, 30);

    PopupMenuItemsPerPage = MakeChild<QMenu>(this, "PopupMenuItemsPerPage");
    MenuItemItemsPerPage10 = MakeAction(PopupMenuItemsPerPage, "MenuItemItemsPerPage10");
    MenuItemItemsPerPage25 = MakeAction(PopupMenuItemsPerPage, "MenuItemItemsPerPage25");
    MenuItemItemsPerPage50 = MakeAction(PopupMenuItemsPerPage, "MenuItemItemsPerPage50");
    MenuItemItemsPerPage100 = MakeAction(PopupMenuItemsPerPage, "MenuItemItemsPerPage100");

    PopupMenuExportToExcel = MakeChild<QMenu>(this, "PopupMenuExportToExcel");
    MenuItemExportToExcelAll = MakeAction(PopupMenuExportToExcel, "MenuItemExportToExcelAll");
    MenuItemExportToExcelSelectedOnly = MakeAction(PopupMenuExportToExcel, "MenuItemExportToExcelSelectedOnly");

    for (QPushButton *button : PageButtons())
        connect(button, &QPushButton::clicked, this, [this, button] { ButtonPageClick(button); });
    connect(ButtonPrevPage, &QPushButton::clicked, this, [this] { ButtonPageClick(ButtonPrevPage); });
    connect(ButtonNextPage, &QPushButton::clicked, this, [this] { ButtonPageClick(ButtonNextPage); });
    connect(ButtonItemsPerPage, &QPushButton::clicked, this, [this] { ButtonItemsPerPageClick(ButtonItemsPerPage); });
    for (QAction *item : {MenuItemItemsPerPage10, MenuItemItemsPerPage25, MenuItemItemsPerPage50, MenuItemItemsPerPage100}) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { MenuItemItemsPerPageClick(item); });
    }
    connect(ButtonExportToExcel, &QPushButton::clicked, this, [this] { ButtonExportToExcelClick(ButtonExportToExcel); });
    connect(MenuItemExportToExcelAll, &QAction::triggered, this,
            [this] { MenuItemExportToExcelAllClick(MenuItemExportToExcelAll); });
    connect(MenuItemExportToExcelSelectedOnly, &QAction::triggered, this,
            [this] { MenuItemExportToExcelSelectedOnlyClick(MenuItemExportToExcelSelectedOnly); });
    connect(ButtonImportFromExcel, &QPushButton::clicked, this,
            [this] { ButtonImportFromExcelClick(ButtonImportFromExcel); });
}

std::array<QPushButton *, TViewBaseGrid::PageButtonCount> TViewBaseGrid::PageButtons() const
{
    return {Button0Page, Button1Page, Button2Page, Button3Page, Button4Page,
            Button5Page, Button6Page, Button7Page, Button8Page};
}

void TViewBaseGrid::LogGridFailure(const QString &AMethod, const std::exception &e) const
{
    LogFailure(RetrieveClassName(StaticClassName(), ClassName()) + u'.' + AMethod, e);
}

void TViewBaseGrid::LogGridFailure(const QString &AMethod, const QString &AWhat, const std::exception &e) const
{
    TLogger::Send(QStringLiteral("[") + RetrieveClassName(StaticClassName(), ClassName()) + u'.' + AMethod
                      + QStringLiteral("] ") + AWhat + QStringLiteral(", exception: ") + ExceptionDetail(e),
                  TLogLevel::Error);
}

// ---- properties ----

bool TViewBaseGrid::IsHeaderVisible() const { return !LayoutHeader->isHidden(); }

void TViewBaseGrid::SetIsHeaderVisible(bool AValue)
{
    LayoutHeader->setVisible(AValue);
    RealignChildren(LayoutArea);
}

void TViewBaseGrid::SetItemsPerPage(int AValue) { FItemsPerPage = AValue <= 0 ? DefaultItemsPerPage : AValue; }

void TViewBaseGrid::UpdateButtonItemsPerPageCaption()
{
    QString caption = TranslateDefault(QStringLiteral("base_grid_items_per_page"));
    caption.replace(QStringLiteral("#count"), QString::number(FItemsPerPage));
    ButtonItemsPerPage->setText(caption);
    UpdateButtonWidth(ButtonItemsPerPage, 8, QStringLiteral("WW"));
}

// ---- life cycle ----

void TViewBaseGrid::InitializeView()
{
    TViewBaseAuthRole::InitializeView();
    FSelectedPage = 1;
    FItemsPerPage = DefaultItemsPerPage;
    FSelectedView = nullptr;
    InitializeHeader();
    InitializeFooter();
    const QList<QAction *> items{MenuItemItemsPerPage10, MenuItemItemsPerPage25, MenuItemItemsPerPage50,
                                 MenuItemItemsPerPage100};
    for (int i = 0; i < items.size(); ++i) {
        SetTag(items[i], ItemsPerPageChoices[i]);
        items[i]->setText(QString::number(ItemsPerPageChoices[i]));
    }
    EnableMouseWheel();
    RegisterGridColumns();
    // The registered columns show at once; stored settings only rearrange them.
    ApplyColumnsToGrid(0);
    ClearFilters();
}

void TViewBaseGrid::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    try {
        ClearGrid(true);
        UpdatePages();
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ApplyDefaultValues"), e);
    }
}

void TViewBaseGrid::AfterSwitchToView()
{
    TViewBaseAuthRole::AfterSwitchToView();
    if (GridEntities->RowCount() > TGrid::FixedRows && GridEntities->ColumnCount() > 0 && !IsViewHelp(PrevView()))
        GridEntities->SelectRow(TGrid::FixedRows);
    // The layout settles once the view is really on screen.
    QTimer::singleShot(200, this, [this] {
        ResizeView();
        update();
    });
    StartDataRetrieve();
}

void TViewBaseGrid::ResizeView()
{
    TViewBaseAuthRole::ResizeView();
    ResizeHeader();
    ResizeFooter();
}

void TViewBaseGrid::ApplyScreenOptions()
{
    TViewBaseAuthRole::ApplyScreenOptions();
    try {
        MenuItemGridColumnClearFilter->setText(TranslateDefault(QStringLiteral("base_grid_menu_clear_filter")));
        MenuItemGridColumns->setText(TranslateDefault(QStringLiteral("base_grid_menu_grid_columns")));

        GridEntities->BeginUpdate();
        try {
            QPalette palette = GridEntities->palette();
            palette.setColor(QPalette::Base, QColor::fromRgba(GetThemeColor(QStringLiteral("grid_background"))));
            GridEntities->setPalette(palette);
            QFont font = GridEntities->font();
            font.setFamily(BaseFontName());
            font.setPixelSize(BaseFontSize());
            GridEntities->setFont(font);
        } catch (...) {
            GridEntities->EndUpdate();
            throw;
        }
        GridEntities->EndUpdate();

        for (TGridColumn *column : FColumns->ToArray()) {
            QWidget *container = column->HeaderContainer();
            if (!container)
                continue;
            const bool isShown = IsColumnVisible(column);
            GridEntities->RemoveHeaderControl(column->Order());
            container->hide();
            if (column->HeaderType() == TGridColumnHeaderType::Auto)
                StyleHeaderControls(column);
            if (isShown) {
                GridEntities->SetHeaderControl(column->Order(), container);
                container->show();
            }
        }
        const double needed = FColumns->HeaderDefaultHeight() + HeaderRowGrowExtra;
        if (needed > GridEntities->RowHeights(0))
            GridEntities->SetRowHeights(0, needed);

        UpdateButtonItemsPerPageCaption();
        ButtonExportToExcel->setText(Translate(QStringLiteral("button_export_to_excel")));
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ApplyScreenOptions"), e);
    }
}

void TViewBaseGrid::SetHeaderControlsEnabled(bool AValue)
{
    for (int order = 0; order < GetColumnsCount(); ++order) {
        const TGridColumn *column = GetColumnByOrder(order);
        if (!column)
            continue;
        if (TDropDownEditButton *button = column->HeaderEditButton())
            AValue ? EnableButton(button) : DisableButton(button);
        else if (QLineEdit *edit = column->HeaderEdit())
            edit->setEnabled(AValue);
        for (QAbstractButton *button : {static_cast<QAbstractButton *>(column->HeaderButton1()), static_cast<QAbstractButton *>(column->HeaderButton2())})
            AValue ? EnableButton(button) : DisableButton(button);
    }
}

void TViewBaseGrid::DisableClicks()
{
    TViewBaseAuthRole::DisableClicks();
    try {
        SetHeaderControlsEnabled(false);
        for (int row = TGrid::FixedRows; row < GridEntities->RowCount(); ++row)
            for (int col = 0; col < GridEntities->ColumnCount(); ++col)
                GridEntities->SetCellControlEnabled(col, row, false);
        DisableButton(ButtonItemsPerPage);
        DisableButton(ButtonPrevPage);
        DisableButton(ButtonNextPage);
        for (QPushButton *button : PageButtons())
            DisableButton(button);
        DisableButton(ButtonExportToExcel);
        DisableButton(ButtonImportFromExcel);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("DisableClicks"), e);
    }
}

void TViewBaseGrid::EnableClicks()
{
    TViewBaseAuthRole::EnableClicks();
    try {
        SetHeaderControlsEnabled(true);
        for (int row = TGrid::FixedRows; row < GridEntities->RowCount(); ++row)
            for (int col = 0; col < GridEntities->ColumnCount(); ++col)
                GridEntities->SetCellControlEnabled(col, row, IsGridCellEnabled(col, row));
        EnableButton(ButtonItemsPerPage);
        // The page buttons first, so that the layout disables the gaps again.
        for (QPushButton *button : PageButtons())
            EnableButton(button);
        UpdatePages();
        EnableButton(ButtonExportToExcel);
        EnableButton(ButtonImportFromExcel);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("EnableClicks"), e);
    }
}

void TViewBaseGrid::MakeError(const QString &AErrorCodes)
{
    QString code;
    if (AErrorCodes.isEmpty() || !CheckError(AErrorCodes, QStringLiteral("#export_to_excel"), code)) {
        TViewBaseAuthRole::MakeError(AErrorCodes);
        return;
    }
    FinishMakeError(AErrorCodes,
                    BuildErrorText(TranslateDefault(QStringLiteral("base_grid_error_export_to_excel")), code));
}

// ---- columns ----

TGridColumn *TViewBaseGrid::RegisterGridColumn(const QString &ACode, TValueType AValueType,
                                               TGridColumnVisibility AVisibility, bool AVisible,
                                               QWidget *AHeaderContainer, double AWidth)
{
    if (!FColumns)
        return nullptr;
    TGridColumn *column = GetColumn(ACode);
    if (!column) {
        TGridColumn prototype(ACode);
        prototype.SetValueType(AValueType);
        prototype.SetDefaultOrder(FColumns->Count());
        prototype.SetOrder(FColumns->Count());
        QWidget *container = AHeaderContainer;
        if (container) {
            prototype.SetHeaderType(TGridColumnHeaderType::Custom);
        } else {
            prototype.SetHeaderType(TGridColumnHeaderType::Auto);
            container = new TGridColumnHeader();
        }
        SetTagString(container, prototype.Code());
        container->setCursor(Qt::ArrowCursor);
        prototype.SetHeaderContainer(container);
        if (FColumns->Add(&prototype) != 0) {
            if (!AHeaderContainer)
                delete container;
            return nullptr;
        }
        column = FColumns->Items(FColumns->Count() - 1);
    }
    column->SetVisibility(AVisibility);
    switch (AVisibility) {
    case TGridColumnVisibility::AlwaysVisible:
        column->SetVisible(true);
        break;
    case TGridColumnVisibility::AlwaysInvisible:
        column->SetVisible(false);
        break;
    case TGridColumnVisibility::Changeable:
        column->SetVisible(AVisible);
        break;
    }
    column->SetWidth(AWidth < 0 ? GridEntities->DefaultColumnWidth() : AWidth);
    return column;
}

TGridColumn *TViewBaseGrid::RegisterGridColumn(const QString &ACode, TGridColumnVisibility AVisibility,
                                               bool AVisible, QWidget *AHeaderContainer, double AWidth)
{
    return RegisterGridColumn(ACode, TValueType::vaNull, AVisibility, AVisible, AHeaderContainer, AWidth);
}

void TViewBaseGrid::UnRegisterGridColumns()
{
    try {
        if (!FColumns)
            return;
        for (int i = FColumns->Count() - 1; i >= 0; --i)
            DeleteGridColumn(FColumns->Items(i)->Code(), false);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("UnRegisterGridColumns"), e);
    }
}

void TViewBaseGrid::DeleteGridColumn(const QString &ACode, bool AIsBeginUpdate)
{
    if (AIsBeginUpdate)
        GridEntities->BeginUpdate();
    try {
        const int index = FColumns ? FColumns->IndexOfByCode(ACode) : -5;
        if (index >= 0) {
            TGridColumn *column = FColumns->Items(index);
            const int order = column->Order();
            if (IsColumnVisible(column) && order >= 0 && order < GridEntities->ColumnCount())
                GridEntities->RemoveHeaderControl(order);
            // A Custom container belongs to the screen.
            if (column->HeaderType() == TGridColumnHeaderType::Auto)
                delete column->HeaderContainer();
            FColumns->Delete(index);
            FColumns->ReArrangeByOrder();
            if (AIsBeginUpdate) {
                GridEntities->DeleteColumn(index);
                FillGrid(false);
            }
        }
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("DeleteGridColumn"), QStringLiteral("code: ") + ACode, e);
    }
    if (AIsBeginUpdate)
        GridEntities->EndUpdate();
}

void TViewBaseGrid::ShowGridColumn(const QString &ACode, bool AIsBeginUpdate)
{
    TGridColumn *column = GetColumn(ACode);
    if (!column || column->Visibility() == TGridColumnVisibility::AlwaysInvisible)
        return;
    if (AIsBeginUpdate)
        GridEntities->BeginUpdate();
    column->SetVisible(true);
    GridEntities->UnSuppressColumn(column->Order());
    if (QWidget *container = column->HeaderContainer()) {
        GridEntities->SetHeaderControl(column->Order(), container);
        container->show();
    }
    if (AIsBeginUpdate)
        GridEntities->EndUpdate();
}

void TViewBaseGrid::HideGridColumn(const QString &ACode, bool AIsBeginUpdate)
{
    TGridColumn *column = GetColumn(ACode);
    if (!column || column->Visibility() == TGridColumnVisibility::AlwaysVisible)
        return;
    if (AIsBeginUpdate)
        GridEntities->BeginUpdate();
    column->SetVisible(false);
    if (QWidget *container = column->HeaderContainer()) {
        container->hide();
        if (GridEntities->HeaderControl(column->Order()) == container)
            GridEntities->RemoveHeaderControl(column->Order());
    }
    GridEntities->SuppressColumn(column->Order());
    if (AIsBeginUpdate)
        GridEntities->EndUpdate();
}

void TViewBaseGrid::AttachHeaderContainer(TGridColumn *AColumn, int ACol)
{
    QWidget *container = AColumn->HeaderContainer();
    if (!container)
        return;
    GridEntities->SetHeaderControl(ACol, container);
    container->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    container->setCursor(AColumn->IsSort() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    container->removeEventFilter(this);
    container->installEventFilter(this);
    container->show();
}

void TViewBaseGrid::StyleHeaderControls(TGridColumn *AColumn)
{
    QLabel *title = AColumn->HeaderTitle();
    if (title) {
        SetStyleName(title, QStringLiteral("labelgridheaderstyle"));
        title->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        // The screen's font came after the title was measured: fit it again,
        // so no line is cut at the bottom.
        title->resize(title->width(), title->sizeHint().height());
    }
    for (QPushButton *button : {AColumn->HeaderButton1(), AColumn->HeaderButton2()}) {
        if (!button)
            continue;
        InitializeButton(button, button->text(), false);
        button->setFixedHeight(int(std::lround(GetColumnHeaderButtonHeight())));
    }
    if (QLineEdit *edit = AColumn->HeaderEdit()) {
        if (TDropDownEditButton *button = AColumn->HeaderEditButton())
            InitializeEdit(edit, button, false, false);
        else
            InitializeEdit(edit, false, false);
        edit->setFixedHeight(int(std::lround(GetColumnHeaderEditHeight())));
        edit->removeEventFilter(this);
        edit->installEventFilter(this);
    }
    if (QToolButton *filter = AColumn->HeaderButtonFilter())
        InitializeButtonFilter(filter);
    if (title)
        SetColumnHeaderTitle(AColumn->Code(), title->text());
    if (QWidget *container = AColumn->HeaderContainer())
        RealignChildren(container);
}

void TViewBaseGrid::ApplyColumnsToGrid(int AHeaderHeight)
{
    GridEntities->BeginUpdate();
    try {
        ClearGrid(false);
        for (int col = 0; col < GridEntities->ColumnCount(); ++col) {
            GridEntities->RemoveHeaderControl(col);
            GridEntities->UnSuppressColumn(col);
        }
        // The list order is the grid order.
        FColumns->ReArrangeByOrder();
        const std::vector<TGridColumn *> columns = FColumns->ToArray();
        GridEntities->SetColumnCount(int(columns.size()));
        GridEntities->SetRowCount(TGrid::FixedRows);
        GridEntities->SetFrozenColumns(0);
        const double headerHeight =
            std::max(double(std::lround(FColumns->HeaderDefaultHeight())) + HeaderRowExtra, double(AHeaderHeight));
        GridEntities->SetRowHeights(0, headerHeight);
        int fixed = 0;
        for (int col = 0; col < int(columns.size()); ++col) {
            TGridColumn *column = columns[size_t(col)];
            if (column->Width() < MinColumnWidth)
                column->SetWidth(MinColumnWidth);
            GridEntities->SetColumnWidths(col, column->Width());
            AttachHeaderContainer(column, col);
            if (column->HeaderType() == TGridColumnHeaderType::Auto)
                StyleHeaderControls(column);
            if (!IsColumnVisible(column))
                HideGridColumn(column->Code(), false);
            if (column->IsFixed())
                ++fixed;
        }
        // Fixed columns are expected first.
        GridEntities->SetFrozenColumns(fixed);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ApplyColumnsToGrid"), e);
    }
    FillGrid(false);
    GridEntities->EndUpdate();

    for (TGridColumn *column : FColumns->ToArray())
        if (IsColumnVisible(column) && column->IsSort() && column->Sort() != TGridColumnSort::None) {
            UpdateSort(column->Code(), column->Sort());
            return;
        }
    UpdateSort(QString(), TGridColumnSort::None);
}

TGridColumn *TViewBaseGrid::GetColumn(const QString &ACode) const
{
    if (!FColumns)
        return nullptr;
    const int index = FColumns->IndexOfByCode(Trim(ACode));
    return index >= 0 ? FColumns->Items(index) : nullptr;
}

TGridColumn *TViewBaseGrid::GetColumnByOrder(int AOrder) const
{
    if (!FColumns)
        return nullptr;
    const int index = FColumns->IndexOfByOrder(AOrder);
    return index >= 0 ? FColumns->Items(index) : nullptr;
}

int TViewBaseGrid::GetColumnsCount() const { return FColumns ? FColumns->Count() : 0; }

bool TViewBaseGrid::IsColumnVisible(const TGridColumn *AColumn) const { return AColumn && AColumn->IsVisible(); }

bool TViewBaseGrid::IsColumnVisible(const QString &ACode) const { return IsColumnVisible(GetColumn(ACode)); }

int TViewBaseGrid::GetColumnOrder(const QString &ACode) const
{
    try {
        const TGridColumn *column = GetColumn(ACode);
        return IsColumnVisible(column) ? column->Order() : -1;
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("GetColumnOrder"), QStringLiteral("code: ") + ACode, e);
        return -1;
    }
}

QLabel *TViewBaseGrid::GetColumnHeaderTitle(const QString &ACode) const
{
    const TGridColumn *column = GetColumn(ACode);
    return column ? column->HeaderTitle() : nullptr;
}

QLineEdit *TViewBaseGrid::GetColumnHeaderEdit(const QString &ACode) const
{
    const TGridColumn *column = GetColumn(ACode);
    return column ? column->HeaderEdit() : nullptr;
}

TDropDownEditButton *TViewBaseGrid::GetColumnHeaderEditButton(const QString &ACode) const
{
    const TGridColumn *column = GetColumn(ACode);
    return column ? column->HeaderEditButton() : nullptr;
}

QPushButton *TViewBaseGrid::GetColumnHeaderButton1(const QString &ACode) const
{
    const TGridColumn *column = GetColumn(ACode);
    return column ? column->HeaderButton1() : nullptr;
}

QPushButton *TViewBaseGrid::GetColumnHeaderButton2(const QString &ACode) const
{
    const TGridColumn *column = GetColumn(ACode);
    return column ? column->HeaderButton2() : nullptr;
}

TGridColumnSort TViewBaseGrid::GetColumnHeaderSorts(const QString &ACode) const
{
    const TGridColumn *column = GetColumn(ACode);
    return column && column->IsSort() ? column->Sort() : TGridColumnSort::None;
}

void TViewBaseGrid::SetColumnHeaderButton1Text(const QString &ACode, const QString &AText)
{
    if (QPushButton *button = GetColumnHeaderButton1(ACode))
        button->setText(AText);
}

void TViewBaseGrid::SetColumnHeaderButton2Text(const QString &ACode, const QString &AText)
{
    if (QPushButton *button = GetColumnHeaderButton2(ACode))
        button->setText(AText);
}

void TViewBaseGrid::SetColumnHeaderTitle(const QString &ACode, const QString &AText)
{
    QLabel *title = GetColumnHeaderTitle(ACode);
    if (!title)
        return;
    title->setText(AText);
    if (QLineEdit *edit = GetColumnHeaderEdit(ACode)) {
        const int y = title->y() + title->height() + MarginsOf(title).bottom() + MarginsOf(edit).top();
        edit->move(edit->x(), y);
        SetAlignOrder(edit, y);
    }
}

// ---- grid ----

void TViewBaseGrid::ClearGrid(bool AIsBeginUpdate)
{
    if (AIsBeginUpdate)
        GridEntities->BeginUpdate();
    ClearGridCellControls();
    GridEntities->SetRowCount(TGrid::FixedRows);
    if (AIsBeginUpdate)
        GridEntities->EndUpdate();
}

void TViewBaseGrid::ClearGridCellControls()
{
    for (int row = TGrid::FixedRows; row < GridEntities->RowCount(); ++row)
        for (int col = 0; col < GridEntities->ColumnCount(); ++col)
            GridEntities->RemoveCellControl(col, row);
}

void TViewBaseGrid::RegisterGridColumns() { UnRegisterGridColumns(); }

void TViewBaseGrid::InitializeGridCellLayout(int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState AState)
{
    try {
        ALayout.BorderColor = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_cell_border")));
        if (const TGridColumn *column = GetColumnByOrder(ACol))
            if (const QLabel *title = column->HeaderTitle())
                ALayout.Alignment = (title->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        ALayout.FontFamily = BaseFontName();
        ALayout.FontSize = BaseFontSize();
        const bool isSelected = AState == TGridCellState::Focused || AState == TGridCellState::Selected;
        ALayout.FontColor = QColor::fromRgba(
            GetThemeColor(isSelected ? QStringLiteral("grid_selected_cell_font") : QStringLiteral("grid_cell_font")));
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("InitializeGridCellLayout"),
                       QStringLiteral("column: ") + QString::number(ACol) + QStringLiteral(", row: ")
                           + QString::number(ARow),
                       e);
    }
}

void TViewBaseGrid::InitializeGridCellProperties(int ACol, int ARow, TGridCellControl &ACell)
{
    Q_UNUSED(ACol) Q_UNUSED(ARow)
    if (ACell.Kind != TGridCellKind::CheckBox)
        return;
    ACell.Size = QSize(18, 18);
    ACell.StyleName = QStringLiteral("checkboxstyle");
    ACell.Enabled = true;
}

// ---- mouse wheel ----

void TViewBaseGrid::EnableMouseWheel() { GridEntities->EnableMouseWheel(); }

void TViewBaseGrid::DisableMouseWheel() { GridEntities->DisableMouseWheel(); }

void TViewBaseGrid::SmartMouseWheel() { GridEntities->SmartMouseWheel(); }

// ---- stored layout ----

TJsonValue TViewBaseGrid::JsonConfig() const
{
    TJsonValue config = TViewBaseAuthRole::JsonConfig();
    try {
        config.Set(QStringLiteral("config_is_default"), TJsonValue::Boolean(false));
        if (FColumns) {
            TJsonValue columns = TJsonValue::Array();
            for (TGridColumn *column : FColumns->ToArray()) {
                if (!column->IsCustomizable())
                    continue;
                const int order = column->Order();
                // The user's resizing survives.
                if (order >= 0 && order < GridEntities->ColumnCount() && !GridEntities->IsColumnSuppressed(order))
                    column->SetWidth(GridEntities->ColumnWidths(order));
                TJsonValue item = TJsonValue::Object();
                item.Add(QStringLiteral("code"), TJsonValue::String(column->Code()));
                item.Add(QStringLiteral("order"), TJsonValue::Integer(order));
                item.Add(QStringLiteral("visible"), TJsonValue::Boolean(column->Visible()));
                item.Add(QStringLiteral("width"), TJsonValue::Integer(std::llround(column->Width())));
                columns.Append(std::move(item));
            }
            config.Set(QStringLiteral("columns"), std::move(columns));
        }
        config.Set(QStringLiteral("header_height"),
                   GridEntities->RowCount() > 0 ? TJsonValue::Integer(std::llround(GridEntities->RowHeights(0)))
                                                : TJsonValue::Null());
        config.Set(QStringLiteral("items_per_page"), TJsonValue::Integer(FItemsPerPage));
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("GetJsonConfig"), e);
    }
    return config;
}

void TViewBaseGrid::SetJsonConfig(const TJsonValue *AValue)
{
    int headerHeight = 0;
    int itemsPerPage = FItemsPerPage;
    try {
        TViewBaseAuthRole::SetJsonConfig(AValue);
        // A missing or null flag counts as a default layout: nothing is applied.
        const TJsonValue *isDefault = AValue && AValue->IsObject() ? AValue->Find(u"config_is_default") : nullptr;
        if (isDefault && isDefault->IsBoolean() && !isDefault->BooleanValue()) {
            const TJsonValue *stored = AValue->Find(u"columns");
            if (stored && stored->IsArray() && FColumns) {
                std::vector<TGridColumn *> pending = FColumns->ToArray();
                for (const TJsonValue &item : stored->Items()) {
                    if (!item.IsObject())
                        continue;
                    TGridColumn *column = GetColumn(SafeJsonString(item, u"code"));
                    if (!column)
                        continue;
                    std::erase(pending, column);
                    column->SetOrder(SafeJsonInteger(item, u"order", column->Order()));
                    column->SetVisible(SafeJsonBoolean(item, u"visible", column->Visible()));
                    double width = SafeJsonNumber(item, u"width", column->Width());
                    column->SetWidth(width <= MinColumnWidth ? MinColumnWidth : width);
                }
                // Columns the layout does not know go right after the column
                // registered before them.
                std::sort(pending.begin(), pending.end(), [](const TGridColumn *A, const TGridColumn *B) {
                    return A->DefaultOrder() < B->DefaultOrder();
                });
                for (TGridColumn *column : pending) {
                    const int previous = FColumns->IndexOfByDefaultOrder(column->DefaultOrder() - 1);
                    const int order = previous >= 0 ? FColumns->Items(previous)->Order() + 1 : 0;
                    for (TGridColumn *other : FColumns->ToArray())
                        if (other != column && other->Order() >= order)
                            other->SetOrder(other->Order() + 1);
                    column->SetOrder(order);
                }
                FColumns->ReArrangeByOrder();
            }
            headerHeight = int(std::lround(SafeJsonNumber(*AValue, u"header_height", double(headerHeight))));
            itemsPerPage = SafeJsonInteger(*AValue, u"items_per_page", itemsPerPage);
        }
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[") + RetrieveClassName(StaticClassName(), ClassName())
                          + QStringLiteral(".SetJsonConfig] exception: ") + ExceptionDetail(e),
                      TLogLevel::Info);
    }
    try {
        ApplyColumnsToGrid(headerHeight);
        SetItemsPerPage(itemsPerPage);
        UpdateButtonItemsPerPageCaption();
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("SetJsonConfig"), e);
    }
}

// ---- header containers ----

bool TViewBaseGrid::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    const QEvent::Type type = AEvent->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick) {
        // Clicks on a header container are the header's own, never the grid's.
        for (TGridColumn *column : FColumns ? FColumns->ToArray() : std::vector<TGridColumn *>{})
            if (column->HeaderContainer() == AWatched) {
                if (type == QEvent::MouseButtonRelease)
                    GridColumnHeaderMouseUp(AWatched, static_cast<QMouseEvent *>(AEvent));
                return true;
            }
    } else if (AEvent->type() == QEvent::FocusIn) {
        if (auto *edit = qobject_cast<QLineEdit *>(AWatched);
            edit && TagOf(edit) == int(TGridColumnHeaderControlType::Edit))
            EditEnter(edit);
    }
    return TViewBaseAuthRole::eventFilter(AWatched, AEvent);
}
