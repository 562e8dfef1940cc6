#include "views/base/View.Base.FindV2.h"
#include "core/Core.StatusWatch.h"

#include "components/Component.Controls.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "views/base/Core.ViewFactory.h"
#include "helpers/Helper.Align.h"
#include "helpers/Helper.UpdateBracket.h"
#include "core/Model.RemoteData.h"
#include "models/common/Model.Translate.h"
#include "platform/Platform.Grid.h"
#include "platform/Platform.TextMeasure.h"
#include "views/base/View.Base.Build.h"
#include "views/base/grid/View.Base.Grid.Pages.h"
#include "views/base/View.Translate.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

CORVANTA_VIEW_CLASS_IMPL(TViewBaseFindV2, TViewBase)

namespace {
constexpr int FindPageSizes[] = {10, 25, 50, 100};
constexpr int FindRowHeight = 30;
constexpr int FindMarkColumnWidth = 30;
constexpr int CardHeight = 30;
constexpr int CardCloseSize = 16;
constexpr int CardLabelMargin = 5;
constexpr int CardsHorzGap = 4;
constexpr int CardsVertGap = 6;
constexpr int FindScrollBarAllowance = 20;
constexpr double TypingDelay = 1.0 / (24 * 60 * 60);

constexpr TViewTextDefault BaseFindTexts[] = {
    {"base_find_title", "ПОИСК"},
    {"base_find_error_list_retrieve", "Не удается загрузить список"},
    {"base_find_items_per_page", "На стр. #count"},
};

QString FindV2Text(const char *AKey) { return TranslateViewText(BaseFindTexts, QString::fromLatin1(AKey)); }

// Texts shared with other screens, by locale number.
QString UnselectText() { return TranslateText(QStringLiteral("17"), QStringLiteral("СНЯТЬ ВЫБОР")); }
QString OkText() { return TranslateText(QStringLiteral("12"), QStringLiteral("OK")); }
QString CancelText() { return TranslateText(QStringLiteral("13"), QStringLiteral("ОТМЕНА")); }

int EvenPlusTwo(double AValue) { return int(std::trunc(AValue)) / 2 * 2 + 2; }

// The grid's rebuild bracket, only when asked for.
class TFindGridUpdate
{
public:
    TFindGridUpdate(TGrid *AGrid, bool AIsActive) : FGrid(AIsActive ? AGrid : nullptr)
    {
        if (FGrid)
            FGrid->BeginUpdate();
    }
    ~TFindGridUpdate()
    {
        if (FGrid)
            FGrid->EndUpdate();
    }
    TFindGridUpdate(const TFindGridUpdate &) = delete;
    TFindGridUpdate &operator=(const TFindGridUpdate &) = delete;

private:
    TGrid *FGrid;
};
} // namespace

using namespace ViewBuild;

TPagesBarState ComputeFindPagesBar(int ATotalPages, int ACurrentPage)
{
    const int T = ATotalPages;
    const int P = ACurrentPage;
    return FramePagesBar(T, P, [T, P](TPagesBarState &AState) {
        constexpr int Gap = TPagesBarState::Gap;
        if (T <= TViewBaseFindV2::PageButtonCount) {
            AppendPageRange(AState, 1, T);
        } else if (P <= 5) {
            AppendPageRange(AState, 1, 5);
            AState.Pages << Gap << T;
        } else if (P > T - 5) {
            AState.Pages << 1 << Gap;
            AppendPageRange(AState, T - 4, T);
        } else {
            AState.Pages << 1 << Gap << P - 1 << P << P + 1 << Gap << T;
        }
    });
}

// ---- construction ----

TViewBaseFindV2::TViewBaseFindV2(TBroker *ABroker) : TViewBase(ABroker)
{
    resize(491, 570);
    CreateComponents();
}

TViewBaseFindV2::~TViewBaseFindV2()
{
    try {
        // The grid goes without its update bracket; the cards are children of LayoutSelected.
        ClearGrid(false);
        FSelectedItemCards.clear();
    } catch (const std::exception &e) {
        LogFindFailure("FreeInternalMemory", e);
    }
}

void TViewBaseFindV2::CreateComponents()
{
    QFrame *container = Container();
    SetPadding(container, QMargins(0, 10, 0, 0));

    LabelSearchTitle = MakeChild<QLabel>(container, "LabelSearchTitle");
    SetStyleName(LabelSearchTitle, QStringLiteral("labelstyle"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(14);
    LabelSearchTitle->setFont(titleFont);
    LabelSearchTitle->setWordWrap(false);
    LabelSearchTitle->setFixedHeight(LabelSearchTitle->fontMetrics().height() + 2);
    SetAlignOrder(LabelSearchTitle, 0);
    Place(LabelSearchTitle, TAlignLayout::Top, QMargins(10, 5, 10, 0), 0, 0);

    RectangleFilterContainer = MakeChild<QFrame>(container, "RectangleFilterContainer");
    SetTag(RectangleFilterContainer, 1);
    SetAlignOrder(RectangleFilterContainer, 1);
    Place(RectangleFilterContainer, TAlignLayout::Top, QMargins(10, 0, 10, 0), 0, 41);
    RectangleFilter = MakeChild<QFrame>(RectangleFilterContainer, "RectangleFilter");
    Place(RectangleFilter, TAlignLayout::Client, QMargins(0, 6, 0, 5), 0, 0);
    ImageFilter = MakeChild<QLabel>(RectangleFilter, "ImageFilter");
    Place(ImageFilter, TAlignLayout::Left, QMargins(), 26, 30);
    LayoutFilterRight = MakeChild<QWidget>(RectangleFilter, "LayoutFilterRight");
    Place(LayoutFilterRight, TAlignLayout::Right, QMargins(0, 6, 0, 5), 1, 0);
    LayoutFilterRight->setFixedWidth(0);
    EditFilter = MakeChild<QLineEdit>(RectangleFilter, "EditFilter");
    SetStyleName(EditFilter, QStringLiteral("transparentedit"));
    QFont editFont = EditFilter->font();
    editFont.setPixelSize(14);
    EditFilter->setFont(editFont);
    EditFilter->setFrame(false);
    Place(EditFilter, TAlignLayout::Client, QMargins(5, 0, 0, 0), 0, 0);
    ButtonFilterClear = new TClearEditButton(EditFilter);
    ButtonFilterClear->setObjectName(QStringLiteral("ButtonFilterClear"));
    ButtonFilterClear->setFocusPolicy(Qt::NoFocus);
    ButtonFilterClear->hide();

    LayoutButtons = MakeChild<QWidget>(container, "LayoutButtons");
    LayoutButtons->move(0, 10000);
    Place(LayoutButtons, TAlignLayout::Bottom, QMargins(10, 10, 10, 10), 0, 30);
    ButtonUnselect = MakeChild<QPushButton>(LayoutButtons, "ButtonUnselect");
    Place(ButtonUnselect, TAlignLayout::Left, QMargins(), 113, 30);
    ButtonOk = MakeChild<QPushButton>(LayoutButtons, "ButtonOk");
    ButtonCancel = MakeChild<QPushButton>(LayoutButtons, "ButtonCancel");
    // OK at the right edge, Cancel directly left of it.
    ButtonOk->move(1000, 0);
    ButtonCancel->move(900, 0);
    Place(ButtonOk, TAlignLayout::Right, QMargins(5, 0, 0, 0), 100, 30);
    Place(ButtonCancel, TAlignLayout::Right, QMargins(5, 0, 0, 0), 100, 30);

    LayoutPages = MakeChild<QWidget>(container, "LayoutPages");
    LayoutPages->move(0, 9000);
    Place(LayoutPages, TAlignLayout::Bottom, QMargins(10, 10, 10, 10), 0, 30);
    ButtonItemsPerPage = MakeChild<QPushButton>(LayoutPages, "ButtonItemsPerPage");
    ButtonItemsPerPage->setGeometry(0, 0, 110, 30);
    ButtonPrevPage = MakeChild<QPushButton>(LayoutPages, "ButtonPrevPage");
    ButtonPrevPage->setText(QStringLiteral("<"));
    SetStyleName(ButtonPrevPage, QStringLiteral("prevbuttonstyle"));
    ButtonPrevPage->resize(30, 30);
    SetMargins(ButtonPrevPage, QMargins(10, 0, 0, 0));
    const char *const pageNames[] = {"Button0Page", "Button1Page", "Button2Page", "Button3Page",
                                     "Button4Page", "Button5Page", "Button6Page"};
    QPushButton **pageButtons[] = {&Button0Page, &Button1Page, &Button2Page, &Button3Page,
                                   &Button4Page, &Button5Page, &Button6Page};
    for (int i = 0; i < PageButtonCount; ++i) {
        QPushButton *button = MakeChild<QPushButton>(LayoutPages, pageNames[i]);
        button->resize(30, 30);
        SetMargins(button, QMargins(2, 0, 0, 0));
        *pageButtons[i] = button;
    }
    ButtonNextPage = MakeChild<QPushButton>(LayoutPages, "ButtonNextPage");
    ButtonNextPage->setText(QStringLiteral(">"));
    SetStyleName(ButtonNextPage, QStringLiteral("nextbuttonstyle"));
    ButtonNextPage->resize(30, 30);
    SetMargins(ButtonNextPage, QMargins(2, 0, 0, 0));

    PanelDescription = MakeChild<QFrame>(container, "PanelDescription");
    PanelDescription->move(0, 8000);
    Place(PanelDescription, TAlignLayout::Bottom, QMargins(10, 10, 10, 10), 0, 120);
    LabelDescription = MakeChild<QLabel>(PanelDescription, "LabelDescription");
    LabelDescription->setWordWrap(true);
    LabelDescription->setTextFormat(Qt::RichText);
    LabelDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(LabelDescription, TAlignLayout::Client, QMargins(5, 5, 5, 5), 0, 0);

    VertScrollBoxSelected = MakeChild<QScrollArea>(container, "VertScrollBoxSelected");
    VertScrollBoxSelected->setFrameShape(QFrame::NoFrame);
    VertScrollBoxSelected->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VertScrollBoxSelected->setWidgetResizable(false);
    VertScrollBoxSelected->move(0, 8000);
    Place(VertScrollBoxSelected, TAlignLayout::Bottom, QMargins(10, 10, 10, 10), 0, 64);
    LayoutSelected = new QWidget;
    LayoutSelected->setObjectName(QStringLiteral("LayoutSelected"));
    LayoutSelected->resize(VertScrollBoxSelected->width(), 2);
    VertScrollBoxSelected->setWidget(LayoutSelected);

    GridItems = MakeChild<TGrid>(container, "GridItems");
    SetStyleName(GridItems, QStringLiteral("TMSFMXGridstyle"));
    GridItems->HeaderRow()->hide();
    GridItems->SetDefaultRowHeight(FindRowHeight);
    GridItems->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridItems->setAlternatingRowColors(false);
    GridItems->setShowGrid(false);
    Place(GridItems, TAlignLayout::Client, QMargins(10, 0, 10, 10), 0, 0);
    GridItems->SetOnGetCellLayout([this](int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState AState) {
        GridItemsGetCellLayout(ACol, ARow, ALayout, AState);
    });
    GridItems->SetOnGetCellProperties(
        [this](int ACol, int ARow, TGridCellControl &ACell) { GridItemsGetCellProperties(ACol, ARow, ACell); });

    PopupMenuItemsPerPage = MakeChild<QMenu>(this, "PopupMenuItemsPerPage");
    MenuItemItemsPerPage10 = MakeAction(PopupMenuItemsPerPage, "MenuItemItemsPerPage10");
    MenuItemItemsPerPage25 = MakeAction(PopupMenuItemsPerPage, "MenuItemItemsPerPage25");
    MenuItemItemsPerPage50 = MakeAction(PopupMenuItemsPerPage, "MenuItemItemsPerPage50");
    MenuItemItemsPerPage100 = MakeAction(PopupMenuItemsPerPage, "MenuItemItemsPerPage100");

    TimerAutoFocus = new QTimer(this);
    TimerAutoFocus->setObjectName(QStringLiteral("TimerAutoFocus"));
    TimerAutoFocus->setInterval(750);
    TimerAutoFocus->setSingleShot(true);

    connect(EditFilter, &QLineEdit::textChanged, this, [this] { EditFilterTyping(); });
    connect(ButtonFilterClear, &QToolButton::clicked, this, [this] { EditFilter->clear(); });
    connect(TimerAutoFocus, &QTimer::timeout, this, [this] { TimerAutoFocusTimer(); });
    connect(GridItems, &TGrid::clicked, this,
            [this](const QModelIndex &AIndex) { GridItemsCellClick(AIndex.column(), TGrid::RowOfIndex(AIndex)); });
    connect(GridItems, &TGrid::CellControlClicked, this, [this](int ACol, int ARow) {
        if (GridItems->CellKind(ACol, ARow) == TGridCellKind::CheckBox)
            GridItemsCellCheckBoxClick(ACol, ARow);
        else if (GridItems->CellKind(ACol, ARow) == TGridCellKind::RadioButton)
            GridItemsCellRadioButtonClick(ACol, ARow);
    });
    for (QPushButton *button : PageButtons())
        connect(button, &QPushButton::clicked, this, [this, button] { ButtonPageClick(button); });
    connect(ButtonPrevPage, &QPushButton::clicked, this, [this] { ButtonPageClick(ButtonPrevPage); });
    connect(ButtonNextPage, &QPushButton::clicked, this, [this] { ButtonPageClick(ButtonNextPage); });
    connect(ButtonItemsPerPage, &QPushButton::clicked, this, [this] { ButtonItemsPerPageClick(); });
    for (QAction *item : {MenuItemItemsPerPage10, MenuItemItemsPerPage25, MenuItemItemsPerPage50,
                          MenuItemItemsPerPage100}) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { MenuItemItemsPerPageClick(item); });
    }
    connect(ButtonUnselect, &QPushButton::clicked, this, [this] { ButtonUnselectClick(); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
}

std::vector<QPushButton *> TViewBaseFindV2::PageButtons() const
{
    return {Button0Page, Button1Page, Button2Page, Button3Page, Button4Page, Button5Page, Button6Page};
}

void TViewBaseFindV2::LazyRegisterView(RViewBase ASelf)
{
    // Descendants register their own groups; the shared one only once.
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), BaseFindTexts);
}

void RegisterViewBaseFindV2()
{
    try {
        if (TViewFactory::GetClass(TViewBaseFindV2::StaticClassName()) != TViewBaseFindV2::StaticViewClass())
            TViewFactory::ViewRegister(TViewBaseFindV2::StaticViewClass());
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[View.Base.FindV2.DoInitialize] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

void TViewBaseFindV2::LogFindFailure(const char *ARoutine, const std::exception &e) const
{
    LogFailure(RetrieveClassName(StaticClassName(), ClassName()) + u'.' + QLatin1String(ARoutine), e);
}

QString TViewBaseFindV2::ItemKey(std::int64_t AId, const QString &ACode)
{
    return AId < 0 ? ACode : QString::number(AId);
}

void TViewBaseFindV2::SetItemsPerPage(int AValue) { FItemsPerPage = AValue <= 0 ? 1 : AValue; }

QString TViewBaseFindV2::TrimmedSearchText() const { return Trim(EditFilter->text()); }

// ---- settings ----

TJsonValue TViewBaseFindV2::JsonConfig() const
{
    TJsonValue config = TViewBase::JsonConfig();
    if (!config.IsObject())
        config = TJsonValue::Object();
    config.Set(QStringLiteral("config_is_default"), TJsonValue::Boolean(false));
    config.Set(QStringLiteral("items_per_page"), TJsonValue::Integer(FItemsPerPage));
    return config;
}

void TViewBaseFindV2::SetJsonConfig(const TJsonValue *AValue)
{
    int itemsPerPage = FItemsPerPage;
    try {
        TViewBase::SetJsonConfig(AValue);
        // Only a layout the user changed ("config_is_default": false) carries a size.
        if (AValue && AValue->IsObject() && !SafeJsonBoolean(*AValue, u"config_is_default", true))
            itemsPerPage = SafeJsonInteger(*AValue, u"items_per_page", std::int32_t(FItemsPerPage));
    } catch (const std::exception &e) {
        itemsPerPage = FItemsPerPage;
        TLogger::Send(QStringLiteral("[") + RetrieveClassName(StaticClassName(), ClassName())
                          + QStringLiteral(".SetJsonConfig] exception: ") + ExceptionDetail(e),
                      TLogLevel::Info);
    }
    SetItemsPerPage(itemsPerPage);
    UpdateButtonItemsPerPage();
}

// ---- life cycle ----

void TViewBaseFindV2::InitializeView()
{
    TViewBase::InitializeView();
    FSelectedPage = 1;
    SetItemsPerPage(DefaultItemsPerPage);
    FIsOk = false;
    FIsCancel = false;
    InitializeGridItems();
    // The filter band is an underline.
    RectangleFilter->setStyleSheet(
        QStringLiteral("QFrame#RectangleFilter{border:none;border-bottom:1px solid %1;border-radius:0px;}")
            .arg(QColor::fromRgba(GetThemeColor(QStringLiteral("grid_cell_font"))).name()));
    InitializeImage(ImageFilter, QStringLiteral("search"));
    ButtonFilterClear->hide();
    const QList<QAction *> items = PopupMenuItemsPerPage->actions();
    for (int i = 0; i < items.size() && i < int(std::size(FindPageSizes)); ++i) {
        SetTag(items[i], FindPageSizes[i]);
        items[i]->setText(QString::number(FindPageSizes[i]));
    }
    UpdateButtonItemsPerPage();
    InitializeButton(ButtonItemsPerPage, ButtonItemsPerPage->text(), false);
    InitializeButton(ButtonUnselect, UnselectText(), false);
    InitializeButton(ButtonOk, OkText(), false);
    InitializeButton(ButtonCancel, CancelText(), false);
    LayoutPages->hide();
    RealignChildren(Container());
    ApplyDefaultValues();
}

void TViewBaseFindV2::InitializeGridItems()
{
    GridItems->BeginUpdate();
    GridItems->SetColumnCount(2);
    GridItems->SetFrozenColumns(0);
    GridItems->SetRowCount(TGrid::FixedRows);
    GridItems->SetColumnWidths(0, FindMarkColumnWidth);
    GridItems->SetColumnWidths(1, std::max(0, GridItems->width() - FindMarkColumnWidth - 5));
    GridItems->EndUpdate();
}

void TViewBaseFindV2::ApplyScreenOptions()
{
    TViewBase::ApplyScreenOptions();
    try {
        QPalette palette = Container()->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(GetThemeColor(QStringLiteral("area"))));
        Container()->setPalette(palette);
        Container()->setAutoFillBackground(true);
        const QColor fill = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_background")));
        const QColor border = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_cell_border")));
        GridItems->BeginUpdate();
        QPalette grid = GridItems->palette();
        grid.setColor(QPalette::Base, fill);
        GridItems->setPalette(grid);
        GridItems->setStyleSheet(QStringLiteral("TGrid#GridItems{border:1px solid %1;}").arg(border.name()));
        QFont font = GridItems->font();
        font.setFamily(BaseFontName());
        font.setPixelSize(std::max(1, BaseFontSize()));
        GridItems->setFont(font);
        GridItems->EndUpdate();
        UpdateButtonItemsPerPage();
        ButtonUnselect->setText(UnselectText());
        ButtonOk->setText(OkText());
        ButtonCancel->setText(CancelText());
    } catch (const std::exception &e) {
        LogFindFailure("ApplyScreenOptions", e);
    }
}

void TViewBaseFindV2::ApplyDefaultValues()
{
    ClearEdit(EditFilter);
    ButtonFilterClear->hide();
    ClearList();
    ClearGrid(true);
    DoApplyDefaultValues();
    // The selected list stays: a selection handed in by the caller survives.
    TUpdateBracket bracket(LayoutSelected);
    ClearSelectedItemCards();
    ResizeSelectedItemCards();
}

void TViewBaseFindV2::BeforeSwitchToView()
{
    ResetErrors();
    FIsOk = false;
    FIsCancel = false;
    LabelSearchTitle->setText(GetSearchTitle());
    LayoutPages->hide();
    PanelDescription->hide();
    VertScrollBoxSelected->hide();
    ClearList();
    ClearGrid(true);
    if (GetIsMultiSelect()) {
        PlaceAbove(VertScrollBoxSelected, LayoutButtons);
        FillSelectedItemCards();
    } else if (GetIsDescriptionEnable()) {
        PlaceAbove(PanelDescription, LayoutButtons);
    }
    UpdateButtons(true);
    StartListRetrieve(-1, -1);
}

void TViewBaseFindV2::AfterSwitchToView()
{
    TViewBase::AfterSwitchToView();
    const TRemoteData *status = GetStatusListRetrieve();
    if (status && status->State() == TDataState::Waiting) {
        ShowWait();
        DisableClicks();
    } else {
        WaitListRetrieve();
        HideWait();
        EnableClicks();
    }
    TimerAutoFocus->start();
}

void TViewBaseFindV2::TimerAutoFocusTimer()
{
    TimerAutoFocus->stop();
    EditFilter->setText(QString());
    EditFilter->setFocus();
}

void TViewBaseFindV2::ResizeView()
{
    TViewBase::ResizeView();
    if (GridItems->ColumnCount() == 2) {
        double width = GridItems->width() - GridItems->ColumnWidths(0) - 5;
        const int rows = GridItems->RowCount() - TGrid::FixedRows;
        if (double(rows) * GridItems->DefaultRowHeight() > GridItems->height())
            width -= FindScrollBarAllowance;
        GridItems->SetColumnWidths(1, std::max(0.0, width));
    }
    if (GetIsMultiSelect())
        ResizeSelectedItemCards();
    for (QPushButton *button : {ButtonUnselect, ButtonOk, ButtonCancel})
        UpdateButtonWidth(button, 6, QStringLiteral("WW"));
    // Right-docked buttons keep the order of their positions, which a narrow
    // band before the first sizing can swap: OK goes back to the right edge.
    ButtonOk->move(LayoutButtons->width(), ButtonOk->y());
    ButtonCancel->move(LayoutButtons->width() - 1, ButtonCancel->y());
    RealignChildren(LayoutButtons);
}

void TViewBaseFindV2::PlaceAbove(QWidget *ABand, QWidget *AAnchor)
{
    // Bottom-aligned bands are laid out by their position: just above the
    // anchor keeps the order grid, cards, pages bar, buttons.
    ABand->move(ABand->x(), AAnchor->y() - ABand->height() - MarginsOf(ABand).bottom());
    ABand->show();
    RealignChildren(Container());
}

// ---- the retrieve cycle ----

void TViewBaseFindV2::ScreenTasks(bool &AIsOk, bool &AIsCancel)
{
    AIsOk = FIsOk;
    AIsCancel = FIsCancel;
    try {
        if (!Broker() || GetWaitState() != 0)
            return;
        const TDateTime stamp = LastStartDataRetrieve();
        if (std::trunc(stamp) > 0) {
            // Every keystroke moves the stamp: the retrieve waits for a second of quiet.
            if (CurrentTime() - stamp > TypingDelay)
                StartListRetrieve(-1, -1);
        } else {
            WaitListRetrieve();
        }
    } catch (const std::exception &e) {
        LogFindFailure("ScreenTasks", e);
    }
}

void TViewBaseFindV2::StartListRetrieve(int APage, int APerPage)
{
    Q_UNUSED(APage) Q_UNUSED(APerPage)
    SetLastStartDataRetrieve(0);
}

void TViewBaseFindV2::WaitListRetrieve()
{
    const TStatusOutcome outcome =
        WatchStatus(GetStatusListRetrieve(), QStringLiteral("#list_retrieve"), [this] { AssignListRetrieve(); });
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        ClearGrid(true);
        FSelectedPage = 1;
        LayoutPages->hide();
        UpdatePages();
    } else if (outcome.IsSuccess()) {
        FillGrid(true);
        VertScrollBoxSelected->hide();
        PlaceAbove(LayoutPages, LayoutButtons);
        UpdatePages();
        if (GetIsMultiSelect())
            PlaceAbove(VertScrollBoxSelected, LayoutPages);
    }
    if (outcome.IsDone())
        UpdateWait();
}

void TViewBaseFindV2::EditFilterTyping()
{
    FSelectedPage = 1;
    SetLastStartDataRetrieve(CurrentTime());
    ButtonFilterClear->setVisible(!EditFilter->text().isEmpty());
}

// ---- errors ----

void TViewBaseFindV2::MakeError(const QString &AErrorCodes)
{
    TViewBase::MakeError(AErrorCodes);
    QString message;
    QString code;
    if (CheckError(AErrorCodes, QStringLiteral("#list_retrieve"), code))
        message = BuildErrorText(FindV2Text("base_find_error_list_retrieve"), code);
    FinishMakeError(AErrorCodes, message);
}

// ---- clicks ----

void TViewBaseFindV2::SetClicksEnabled(bool AValue)
{
    if (AValue)
        EnableEdit(EditFilter, ButtonFilterClear);
    else
        DisableEdit(EditFilter, ButtonFilterClear);
    for (int row = TGrid::FixedRows; row < GridItems->RowCount(); ++row)
        GridItems->SetCellControlEnabled(0, row, AValue);
    for (const TSelectedItemCard &card : FSelectedItemCards)
        AValue ? EnableButton(card.ButtonClose) : DisableButton(card.ButtonClose);
    AValue ? EnableButton(ButtonItemsPerPage) : DisableButton(ButtonItemsPerPage);
}

void TViewBaseFindV2::DisableClicks()
{
    TViewBase::DisableClicks();
    SetClicksEnabled(false);
    for (QPushButton *button : PageButtons())
        DisableButton(button);
    DisableButton(ButtonPrevPage);
    DisableButton(ButtonNextPage);
    UpdateButtons(false);
}

void TViewBaseFindV2::EnableClicks()
{
    TViewBase::EnableClicks();
    SetClicksEnabled(true);
    // The pages bar gives its buttons their states; gaps stay disabled.
    UpdatePages();
    UpdateButtons(true);
}

void TViewBaseFindV2::UpdateButtons(bool AEnabled)
{
    if (!AEnabled) {
        for (QPushButton *button : {ButtonUnselect, ButtonOk, ButtonCancel})
            DisableButton(button);
        return;
    }
    const bool isAny = GetSelectedCount() > 0;
    isAny ? EnableButton(ButtonUnselect) : DisableButton(ButtonUnselect);
    GetIsUnselect() || isAny ? EnableButton(ButtonOk) : DisableButton(ButtonOk);
    EnableButton(ButtonCancel);
}

void TViewBaseFindV2::ButtonOkClick() { FIsOk = GetIsUnselect() || GetSelectedCount() > 0; }

void TViewBaseFindV2::ButtonCancelClick() { FIsCancel = true; }

// ---- pages ----

void TViewBaseFindV2::UpdatePages()
{
    TUpdateBracket bracket(LayoutPages);
    ButtonPrevPage->hide();
    for (QPushButton *button : PageButtons())
        button->hide();
    ButtonNextPage->hide();
    int x = NextX(ButtonItemsPerPage);
    const TPagesBarState state = ComputeFindPagesBar(GetTotalPages(), GetCurrentPage());
    const std::vector<QPushButton *> buttons = PageButtons();
    ShowPagesBar(*this, state, GetCurrentPage(), ButtonPrevPage, QList<QPushButton *>(buttons.begin(), buttons.end()),
                 ButtonNextPage, x);
}

void TViewBaseFindV2::ButtonPageClick(QObject *ASender)
{
    try {
        const int page = TagOf(ASender);
        // A disabled arrow or a gap carries no page; the current page does not react.
        if (page < 1 || page == GetCurrentPage())
            return;
        FSelectedPage = page;
        StartListRetrieve(-1, -1);
    } catch (const std::exception &e) {
        LogFindFailure("ButtonPageClick", e);
    }
}

void TViewBaseFindV2::UpdateButtonItemsPerPage()
{
    ButtonItemsPerPage->setText(
        FindV2Text("base_find_items_per_page").replace(QStringLiteral("#count"), QString::number(FItemsPerPage)));
    UpdateButtonWidth(ButtonItemsPerPage, 8, QStringLiteral("WW"));
}

void TViewBaseFindV2::ButtonItemsPerPageClick()
{
    for (QAction *item : PopupMenuItemsPerPage->actions())
        item->setChecked(TagOf(item) == FItemsPerPage);
    const QPoint at = QCursor::pos();
    PopupMenuItemsPerPage->popup(QPoint(at.x(), at.y()));
}

void TViewBaseFindV2::MenuItemItemsPerPageClick(QObject *ASender)
{
    try {
        SetItemsPerPage(TagOf(ASender));
        for (QAction *item : PopupMenuItemsPerPage->actions())
            item->setChecked(TagOf(item) == FItemsPerPage);
        FSelectedPage = 1;
        UpdateButtonItemsPerPage();
        StartListRetrieve(-1, -1);
    } catch (const std::exception &e) {
        LogFindFailure("MenuItemItemsPerPageClick", e);
    }
}

// ---- the grid ----

void TViewBaseFindV2::ClearGrid(bool AUpdate)
{
    TFindGridUpdate update(GridItems, AUpdate);
    for (int row = TGrid::FixedRows; row < GridItems->RowCount(); ++row)
        for (int col = 0; col < GridItems->ColumnCount(); ++col)
            GridItems->RemoveCellControl(col, row);
    GridItems->SetRowCount(TGrid::FixedRows);
}

void TViewBaseFindV2::FillGrid(bool AUpdate)
{
    {
        TFindGridUpdate update(GridItems, AUpdate);
        ClearGrid(false);
        const int count = std::max(0, GetItemsCount());
        GridItems->SetRowCount(TGrid::FixedRows + count);
        const bool isMulti = GetIsMultiSelect();
        for (int i = 0; i < count; ++i) {
            const int row = TGrid::FixedRows + i;
            const bool isSelected = IsRowItemSelected(i);
            if (isMulti)
                GridItems->AddCheckBox(0, row, isSelected);
            else
                GridItems->AddRadioButton(0, row, isSelected);
            GridItems->SetCells(1, row, GetItemTitle(i));
        }
        if (count > 0)
            GridItems->SelectRow(TGrid::FixedRows);
    }
    ResizeView();
}

bool TViewBaseFindV2::IsRowItemSelected(int AIndex) const
{
    const std::int64_t id = GetItemId(AIndex);
    return id < 0 ? IsSelected(GetItemCode(AIndex)) : IsSelected(id);
}

bool TViewBaseFindV2::RowItem(int ARow, int &AIndex, std::int64_t &AId, QString &ACode) const
{
    AIndex = ARow - TGrid::FixedRows;
    if (AIndex < 0 || AIndex >= GetItemsCount())
        return false;
    AId = GetItemId(AIndex);
    ACode = AId < 0 ? GetItemCode(AIndex) : QString();
    return true;
}

void TViewBaseFindV2::GridItemsGetCellLayout(int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState AState)
{
    Q_UNUSED(ARow) Q_UNUSED(AState)
    ALayout.BorderColor = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_cell_border")));
    ALayout.Fill = GridItems->palette().color(QPalette::Base);
    ALayout.FontColor = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_cell_font")));
    ALayout.FontFamily = BaseFontName();
    ALayout.FontSize = BaseFontSize();
    ALayout.Alignment = (ACol == 0 ? Qt::AlignHCenter : Qt::AlignLeading) | Qt::AlignVCenter;
}

void TViewBaseFindV2::GridItemsGetCellProperties(int ACol, int ARow, TGridCellControl &ACell)
{
    try {
        if (ACol != 0)
            return;
        ACell.Size = QSize(18, 18);
        ACell.Enabled = true;
        ACell.StyleName = ACell.Kind == TGridCellKind::CheckBox ? QStringLiteral("checkboxstyle")
                                                                 : QStringLiteral("radiobuttonstyle");
        const int index = ARow - TGrid::FixedRows;
        if (index >= 0 && index < GetItemsCount())
            ACell.Checked = IsRowItemSelected(index);
    } catch (const std::exception &e) {
        LogFindFailure("GridItemsGetCellProperties", e);
    }
}

void TViewBaseFindV2::GridItemsCellClick(int ACol, int ARow)
{
    try {
        int index = -1;
        std::int64_t id = -1;
        QString code;
        // A click on the title works the row's mark.
        if (ACol != 1 || !RowItem(ARow, index, id, code))
            return;
        GridItems->ClickCellControl(0, ARow);
    } catch (const std::exception &e) {
        LogFindFailure("GridItemsCellClick", e);
    }
}

void TViewBaseFindV2::GridItemsCellCheckBoxClick(int ACol, int ARow)
{
    try {
        int index = -1;
        std::int64_t id = -1;
        QString code;
        if (ACol != 0 || !RowItem(ARow, index, id, code)
            || GridItems->CellKind(ACol, ARow) != TGridCellKind::CheckBox)
            return;
        const bool isChecked = GridItems->IsCellChecked(ACol, ARow);
        const bool isSelected = id < 0 ? IsSelected(code) : IsSelected(id);
        const QString key = ItemKey(id, code);
        bool isChanged = false;
        if (isChecked && !isSelected) {
            id < 0 ? AddItemToSelected(code) : AddItemToSelected(id);
            AddSelectedItemCard(key, GetItemTitle(index), true);
            isChanged = true;
        } else if (!isChecked && isSelected) {
            id < 0 ? DeleteItemFromSelected(code) : DeleteItemFromSelected(id);
            DeleteSelectedItemCard(key, true);
            isChanged = true;
        }
        if (isChanged) {
            UpdateButtons(true);
            VertScrollBoxSelected->update();
        }
    } catch (const std::exception &e) {
        LogFindFailure("GridItemsCellCheckBoxClick", e);
    }
}

void TViewBaseFindV2::GridItemsCellRadioButtonClick(int ACol, int ARow)
{
    try {
        int index = -1;
        std::int64_t id = -1;
        QString code;
        if (ACol != 0 || !RowItem(ARow, index, id, code)
            || GridItems->CellKind(ACol, ARow) != TGridCellKind::RadioButton)
            return;
        if (!GridItems->IsCellChecked(ACol, ARow))
            return;
        ClearSelected();
        id < 0 ? AddItemToSelected(code) : AddItemToSelected(id);
        UpdateButtons(true);
    } catch (const std::exception &e) {
        LogFindFailure("GridItemsCellRadioButtonClick", e);
    }
}

void TViewBaseFindV2::ButtonSelectedItemCardCloseClick(QObject *ASender)
{
    try {
        if (!qobject_cast<QToolButton *>(ASender))
            return;
        const QString key = TagStringOf(ASender);
        bool isNumber = false;
        std::int64_t id = key.toLongLong(&isNumber);
        // A code may read as a number ("840"): it is an id only when an item
        // with that id is selected.
        if (!isNumber || id < 0 || !IsSelected(id))
            id = -1;
        if (key.isEmpty() || (id < 0 && !IsSelected(key)))
            return;
        for (int index = 0; index < GetItemsCount(); ++index) {
            const bool isRow = id < 0 ? GetItemId(index) < 0 && GetItemCode(index) == key : GetItemId(index) == id;
            if (!isRow)
                continue;
            const int row = TGrid::FixedRows + index;
            if (GridItems->CellKind(0, row) == TGridCellKind::CheckBox)
                GridItems->SetCellChecked(0, row, false);
            break;
        }
        // The card's widgets go later (DeleteSelectedItemCard): the button is
        // still inside its own click here. The selection changes at once, so
        // an OK right after the click cannot lose it.
        id < 0 ? DeleteItemFromSelected(key) : DeleteItemFromSelected(id);
        DeleteSelectedItemCard(key, true);
        UpdateButtons(true);
    } catch (const std::exception &e) {
        LogFindFailure("ButtonSelectedItemCardCloseClick", e);
    }
}

void TViewBaseFindV2::ButtonUnselectClick()
{
    ClearSelected();
    for (int row = TGrid::FixedRows; row < GridItems->RowCount(); ++row) {
        const TGridCellKind kind = GridItems->CellKind(0, row);
        if (kind == TGridCellKind::CheckBox || kind == TGridCellKind::RadioButton)
            GridItems->SetCellChecked(0, row, false);
    }
    if (GetIsMultiSelect()) {
        TUpdateBracket bracket(LayoutSelected);
        ClearSelectedItemCards();
        ResizeSelectedItemCards();
    }
    UpdateButtons(true);
}

// ---- cards ----

const TViewBaseFindV2::TSelectedItemCard *TViewBaseFindV2::FindSelectedItemCard(const QString &AKey) const
{
    for (const TSelectedItemCard &card : FSelectedItemCards)
        if (TagStringOf(card.ButtonClose) == AKey)
            return &card;
    return nullptr;
}

void TViewBaseFindV2::AddSelectedItemCard(const QString &AKey, const QString &ATitle, bool AResize)
{
    TSelectedItemCard card;
    try {
        const int number = FSelectedItemCards.empty() ? 1 : TagOf(FSelectedItemCards.back().PanelCard) + 1;
        card.PanelCard = new QFrame(LayoutSelected);
        card.PanelCard->setObjectName(QStringLiteral("PanelCard%1").arg(number));
        SetTag(card.PanelCard, number);
        SetStyleName(card.PanelCard, QStringLiteral("panelstyle"));
        card.PanelCard->resize(card.PanelCard->width(), CardHeight);
        card.LayoutButtonClose = new QWidget(card.PanelCard);
        card.LayoutButtonClose->resize(CardHeight, CardHeight);
        card.ButtonClose = new QToolButton(card.LayoutButtonClose);
        card.ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
        SetTagString(card.ButtonClose, AKey);
        InitializeButtonClose(card.ButtonClose, false);
        card.ButtonClose->setFixedSize(CardCloseSize, CardCloseSize);
        card.LabelTitle = new QLabel(card.PanelCard);
        card.LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
        card.LabelTitle->setWordWrap(false);
        card.LabelTitle->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        card.LabelTitle->setText(ATitle);
        TTextSettings settings;
        settings.Font = card.LabelTitle->font();
        const double width = RetrieveTextWidth(ATitle + u'W', &settings, 0) + CardLabelMargin + CardHeight;
        card.PanelCard->resize(int(std::trunc(width)) / 2 * 2 + 2, CardHeight);
        SetMargins(card.LayoutButtonClose, QMargins());
        SetAlign(card.LayoutButtonClose, TAlignLayout::Right);
        SetAlign(card.ButtonClose, TAlignLayout::Center);
        SetMargins(card.LabelTitle, QMargins(CardLabelMargin, 0, 0, 0));
        SetAlign(card.LabelTitle, TAlignLayout::Client);
        QToolButton *button = card.ButtonClose;
        connect(button, &QToolButton::clicked, this, [this, button] { ButtonSelectedItemCardCloseClick(button); });
        card.PanelCard->show();
        FSelectedItemCards.push_back(card);
    } catch (const std::exception &e) {
        delete card.PanelCard;
        LogFindFailure("AddSelectedItemCard", e);
        return;
    }
    if (AResize)
        ResizeSelectedItemCards();
}

void TViewBaseFindV2::RemoveCard(std::size_t APosition)
{
    QFrame *panel = FSelectedItemCards[APosition].PanelCard;
    FSelectedItemCards.erase(FSelectedItemCards.begin() + std::ptrdiff_t(APosition));
    if (!panel)
        return;
    // Out of the flow at once; freed once the running click is over.
    panel->hide();
    panel->setParent(nullptr);
    panel->deleteLater();
}

void TViewBaseFindV2::DeleteSelectedItemCard(const QString &AKey, bool AResize)
{
    for (std::size_t i = 0; i < FSelectedItemCards.size(); ++i) {
        if (TagStringOf(FSelectedItemCards[i].ButtonClose) != AKey)
            continue;
        RemoveCard(i);
        break;
    }
    if (GetIsMultiSelect() && AResize) {
        ResizeSelectedItemCards();
        VertScrollBoxSelected->update();
    }
}

void TViewBaseFindV2::ClearSelectedItemCards()
{
    while (!FSelectedItemCards.empty())
        RemoveCard(FSelectedItemCards.size() - 1);
}

void TViewBaseFindV2::ResizeSelectedItemCards()
{
    const QMargins padding = VertScrollBoxSelected->contentsMargins();
    int width = VertScrollBoxSelected->width() - padding.left() - padding.right();
    LayoutSelected->resize(std::max(0, width), LayoutSelected->height());
    double used = RealignChildControls(LayoutSelected, CardsHorzGap, CardsVertGap);
    int height = EvenPlusTwo(used);
    // Past the limit the box scrolls and its bar takes room from the cards.
    if (height > MaxCardsHeight) {
        width -= VertScrollBoxSelected->verticalScrollBar()->sizeHint().width();
        LayoutSelected->resize(std::max(0, width), LayoutSelected->height());
        used = RealignChildControls(LayoutSelected, CardsHorzGap, CardsVertGap);
        height = EvenPlusTwo(used);
    }
    LayoutSelected->resize(LayoutSelected->width(), height);
    VertScrollBoxSelected->setFixedHeight(std::clamp(height, 2, MaxCardsHeight) + padding.top() + padding.bottom());
    RealignChildren(Container());
}

void TViewBaseFindV2::FillSelectedItemCards()
{
    TUpdateBracket bracket(LayoutSelected);
    ClearSelectedItemCards();
    for (int i = 0; i < GetSelectedCount(); ++i) {
        const std::int64_t id = GetSelectedItemId(i);
        AddSelectedItemCard(ItemKey(id, id < 0 ? GetSelectedItemCode(i) : QString()), GetSelectedItemTitle(i), false);
    }
    ResizeSelectedItemCards();
}

void TViewBaseFindV2::ClearList() { LabelDescription->clear(); }
