#include "views/base/View.Base.Select.h"

#include "views/base/View.Base.Build.h"
#include "core/Core.Common.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "views/base/Core.ViewFactory.h"
#include "helpers/Helper.Align.h"
#include "models/common/Model.Translate.h"
#include "platform/Platform.TextMeasure.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <cmath>

namespace {
constexpr int RowHeight = 30;
constexpr int VisibleRows = 10;
constexpr int MarkColumnWidth = 30;
constexpr int ArrowColumnWidth = 26;
constexpr int ControlSize = 18;
constexpr int ScrollBarAllowance = 20;
// Room of both arrow columns in the content width.
constexpr int ArrowsWidth = 52;
constexpr int RowButtonsHeight = 30;
constexpr int ButtonGap = 5;
constexpr char ColumnProperty[] = "SelectColumn";
constexpr char RowProperty[] = "SelectRow";

// A cell holding one control centred, 18 by 18.
template <class TControl>
TControl *CenteredCellControl(QTableWidget *AGrid, int ARow, int ACol)
{
    auto *cell = new QWidget;
    cell->setObjectName(QStringLiteral("GridCell_%1_%2").arg(ACol).arg(ARow));
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *control = new TControl(cell);
    control->setFixedSize(ControlSize, ControlSize);
    control->setProperty(ColumnProperty, ACol);
    control->setProperty(RowProperty, ARow);
    layout->addWidget(control, 0, Qt::AlignCenter);
    AGrid->setCellWidget(ARow, ACol, cell);
    return control;
}

template <class TControl>
TControl *CellControl(const QTableWidget *AGrid, int ARow, int ACol)
{
    if (!AGrid || ARow < 0 || ARow >= AGrid->rowCount() || ACol < 0 || ACol >= AGrid->columnCount())
        return nullptr;
    QWidget *cell = AGrid->cellWidget(ARow, ACol);
    return cell ? cell->findChild<TControl *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void SetChecked(QAbstractButton *AMark, bool AValue)
{
    if (AMark && AMark->isChecked() != AValue)
        AMark->setChecked(AValue);
}
} // namespace

CORVANTA_VIEW_CLASS_IMPL(TViewBaseSelect, TViewBase)

TViewBaseSelect::TViewBaseSelect(TBroker *ABroker) : TViewBase(ABroker)
{
    QFrame *container = Container();

    LabelTitle = ViewBuild::MakeDialogTitle(container);

    GridItems = new QTableWidget(0, 2, container);
    GridItems->setObjectName(QStringLiteral("GridItems"));
    GridItems->horizontalHeader()->hide();
    GridItems->verticalHeader()->hide();
    GridItems->verticalHeader()->setDefaultSectionSize(RowHeight);
    GridItems->verticalHeader()->setMinimumSectionSize(1);
    GridItems->setFrameShape(QFrame::NoFrame);
    GridItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridItems->setSelectionMode(QAbstractItemView::SingleSelection);
    GridItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItems->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridItems->setFixedHeight(0);
    // The title column takes the rest; it narrows by itself when the vertical scroll bar shows.
    GridItems->horizontalHeader()->setStretchLastSection(false);
    GridItems->horizontalHeader()->setMinimumSectionSize(1);
    FMarkGroup = new QButtonGroup(GridItems);
    FMarkGroup->setObjectName(QStringLiteral("column_0"));
    FMarkGroup->setExclusive(true);
    SetMargins(GridItems, QMargins(10, 4, 10, 10));
    SetAlignOrder(GridItems, 1);
    SetAlign(GridItems, TAlignLayout::Top);
    connect(GridItems, &QTableWidget::cellClicked, this,
            [this](int ARow, int ACol) { GridItemsCellClick(ACol, ARow); });

    LayoutButtons1 = new QWidget(container);
    LayoutButtons1->setObjectName(QStringLiteral("LayoutButtons1"));
    LayoutButtons1->setFixedHeight(RowButtonsHeight);
    auto *bulk = new QHBoxLayout(LayoutButtons1);
    bulk->setContentsMargins(0, 0, 0, 0);
    bulk->setSpacing(ButtonGap);
    ButtonSelectAll = new QPushButton(LayoutButtons1);
    ButtonSelectAll->setObjectName(QStringLiteral("ButtonSelectAll"));
    ButtonUnselectAll = new QPushButton(LayoutButtons1);
    ButtonUnselectAll->setObjectName(QStringLiteral("ButtonUnselectAll"));
    SetMargins(ButtonUnselectAll, QMargins(ButtonGap, 0, 0, 0));
    bulk->addWidget(ButtonSelectAll);
    bulk->addWidget(ButtonUnselectAll);
    bulk->addStretch(1);
    SetMargins(LayoutButtons1, QMargins(10, 0, 10, 10));
    SetAlignOrder(LayoutButtons1, 2);
    SetAlign(LayoutButtons1, TAlignLayout::Top);

    LayoutButtons2 = new QWidget(container);
    LayoutButtons2->setObjectName(QStringLiteral("LayoutButtons2"));
    LayoutButtons2->setFixedHeight(RowButtonsHeight);
    auto *bottom = new QHBoxLayout(LayoutButtons2);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(ButtonGap);
    ButtonCancel = new QPushButton(LayoutButtons2);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonOk = new QPushButton(LayoutButtons2);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    SetMargins(ButtonOk, QMargins(ButtonGap, 0, 0, 0));
    // OK at the right end, Cancel directly left of it.
    bottom->addStretch(1);
    bottom->addWidget(ButtonCancel);
    bottom->addWidget(ButtonOk);
    SetMargins(LayoutButtons2, QMargins(10, 10, 10, 10));
    SetAlign(LayoutButtons2, TAlignLayout::Bottom);

    connect(ButtonSelectAll, &QPushButton::clicked, this, [this] { ButtonSelectAllClick(); });
    connect(ButtonUnselectAll, &QPushButton::clicked, this, [this] { ButtonUnselectAllClick(); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
}

TViewBaseSelect::~TViewBaseSelect() = default;

QString TViewBaseSelect::Tag(const char *ARoutine) const
{
    return RetrieveClassName(StaticClassName(), ClassName()) + u'.' + QLatin1String(ARoutine);
}

void TViewBaseSelect::LazyRegisterView(RViewBase ASelf)
{
    Q_UNUSED(ASelf)
    const QString group = RetrieveTranslateGroup();
    TTranslatesManager::Register(group);
    TTranslatesManager::Register(group, TranslateTitleItem(), QStringLiteral("Выбор"));
}

void RegisterViewBaseSelect()
{
    try {
        if (TViewFactory::GetClass(TViewBaseSelect::StaticClassName()) != TViewBaseSelect::StaticViewClass())
            TViewFactory::ViewRegister(TViewBaseSelect::StaticViewClass());
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[View.Base.Select.DoInitialize] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

// ---- properties ----

void TViewBaseSelect::SetItems(const TSelectItems *AValue)
{
    FItems.clear();
    if (AValue)
        for (const TSelectItem &item : *AValue)
            FItems.append(item);
    FillGrid();
}

QString TViewBaseSelect::Title() const { return LabelTitle->text(); }

void TViewBaseSelect::SetTitle(const QString &AValue)
{
    LabelTitle->setText(AValue);
    // Hidden controls take no room, so the grid moves up to the top.
    LabelTitle->setVisible(!Trim(AValue).isEmpty());
    RealignChildren(Container());
}

void TViewBaseSelect::SetIsMultiSelect(bool AValue)
{
    FIsMultiSelect = AValue;
    LayoutButtons1->setVisible(AValue);
    FillGrid();
}

void TViewBaseSelect::SetIsSelectOrder(bool AValue)
{
    FIsSelectOrder = AValue;
    FillGrid();
}

void TViewBaseSelect::SetIsUnselect(bool AValue)
{
    FIsUnselect = AValue;
    FillGrid();
}

void TViewBaseSelect::SetIsUpDownButtons(bool AValue)
{
    FIsUpDownButtons = AValue;
    FillGrid();
}

void TViewBaseSelect::ScreenTasks(bool &AIsOk, bool &AIsCancel) const
{
    AIsOk = FIsOk;
    AIsCancel = FIsCancel;
}

// ---- life cycle ----

void TViewBaseSelect::InitializeView()
{
    TViewBase::InitializeView();
    FOnChange = nullptr;
    FIsMultiSelect = false;
    FIsSelectOrder = false;
    FIsUnselect = false;
    FIsUpDownButtons = true;
    FIsOk = false;
    FIsCancel = false;
    LayoutButtons1->setVisible(false);
    InitializeButton(ButtonSelectAll, Translate(QStringLiteral("button_select_all")), false);
    InitializeButton(ButtonUnselectAll, Translate(QStringLiteral("button_unselect_all")), false);
    InitializeButton(ButtonOk, Translate(QStringLiteral("button_ok")), false);
    InitializeButton(ButtonCancel, Translate(QStringLiteral("button_cancel")), false);
    ApplyDefaultValues();
}

void TViewBaseSelect::ApplyDefaultValues()
{
    SetTitle(QString());
    FItems.clear();
    FOrderedItems.clear();
    FSelectedItems.clear();
    ClearGrid();
    UpdateOrderedItems();
    UpdateSelectedItems();
}

void TViewBaseSelect::ApplyScreenOptions()
{
    TViewBase::ApplyScreenOptions();
    try {
        QPalette palette = Container()->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(GetThemeColor(QStringLiteral("dialog_backgound"))));
        Container()->setPalette(palette);
        const QColor fill = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_background")));
        const QColor border = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_cell_border")));
        QPalette grid = GridItems->palette();
        grid.setColor(QPalette::Base, fill);
        // A selected cell keeps the grid's fill; only its font colour changes.
        grid.setColor(QPalette::Highlight, fill);
        grid.setColor(QPalette::Text, QColor::fromRgba(GetThemeColor(QStringLiteral("grid_cell_font"))));
        grid.setColor(QPalette::HighlightedText,
                      QColor::fromRgba(GetThemeColor(QStringLiteral("grid_selected_cell_font"))));
        GridItems->setPalette(grid);
        GridItems->setStyleSheet(QStringLiteral("QTableWidget#GridItems{gridline-color:%1;}").arg(border.name()));
        ButtonSelectAll->setText(Translate(QStringLiteral("button_select_all")));
        ButtonUnselectAll->setText(Translate(QStringLiteral("button_unselect_all")));
        ButtonOk->setText(Translate(QStringLiteral("button_ok")));
        ButtonCancel->setText(Translate(QStringLiteral("button_cancel")));
    } catch (const std::exception &e) {
        LogFailure(Tag("ApplyScreenOptions"), e);
    }
}

void TViewBaseSelect::ResizeView()
{
    TViewBase::ResizeView();
    for (QPushButton *button : {ButtonSelectAll, ButtonUnselectAll, ButtonOk, ButtonCancel})
        UpdateButtonWidth(button, 6, QStringLiteral("WW"));
}

void TViewBaseSelect::BeforeSwitchToView()
{
    // Back from help the marks stay as the user left them.
    if (IsViewHelp(PrevView()))
        return;
    FillGrid();
    UpdateOrderedItems();
    UpdateSelectedItems();
}

void TViewBaseSelect::AfterSwitchToView()
{
    TViewBase::AfterSwitchToView();
    if (GridItems->rowCount() > 0)
        GridItems->selectRow(0);
}

void TViewBaseSelect::DisableClicks()
{
    TViewBase::DisableClicks();
    for (int row = 0; row < GridItems->rowCount(); ++row) {
        QAbstractButton *mark = MarkAt(row);
        if (auto *box = qobject_cast<QCheckBox *>(mark))
            DisableCheckBox(box);
        else if (auto *radio = qobject_cast<QRadioButton *>(mark))
            DisableRadioButton(radio);
        for (int col = 2; col <= 3; ++col)
            if (QPushButton *arrow = ArrowAt(col, row))
                DisableButton(arrow);
    }
    for (QPushButton *button : {ButtonSelectAll, ButtonUnselectAll, ButtonOk, ButtonCancel})
        DisableButton(button);
}

void TViewBaseSelect::EnableClicks()
{
    TViewBase::EnableClicks();
    for (int row = 0; row < GridItems->rowCount(); ++row) {
        // A permanent entry's mark stays disabled.
        const bool isPermanent = row < FItems.size() && FItems[row].IsPermanent;
        QAbstractButton *mark = MarkAt(row);
        if (auto *box = qobject_cast<QCheckBox *>(mark))
            isPermanent ? DisableCheckBox(box) : EnableCheckBox(box);
        else if (auto *radio = qobject_cast<QRadioButton *>(mark))
            isPermanent ? DisableRadioButton(radio) : EnableRadioButton(radio);
        for (int col = 2; col <= 3; ++col)
            if (QPushButton *arrow = ArrowAt(col, row))
                EnableButton(arrow);
    }
    for (QPushButton *button : {ButtonSelectAll, ButtonUnselectAll, ButtonOk, ButtonCancel})
        EnableButton(button);
}

// ---- sizes ----

double TViewBaseSelect::RetrieveContentWidth() const
{
    double result = 0;
    for (const TSelectItem &item : FItems) {
        TTextSettings settings;
        settings.Font = LabelTitle->font();
        const double width = MarkColumnWidth + (FIsSelectOrder ? ArrowsWidth : 0)
                             + RetrieveTextWidth(item.Title + QStringLiteral("WWW"), &settings, 0);
        UpdateMax(result, width);
    }
    if (FItems.size() > VisibleRows)
        result += ScrollBarAllowance;
    return result;
}

void TViewBaseSelect::UpdateHeight()
{
    // The title counts even when hidden.
    const auto rowHeight = [](const QWidget *AControl) {
        const QMargins m = MarginsOf(AControl);
        return double(m.top() + AControl->height() + m.bottom());
    };
    double sum = rowHeight(LabelTitle) + rowHeight(GridItems) + rowHeight(LayoutButtons2);
    if (!LayoutButtons1->isHidden())
        sum += rowHeight(LayoutButtons1);
    const int height = int(std::lround(sum)) / 2 * 2 + 2;
    setFixedHeight(height);
}

// ---- the grid ----

QAbstractButton *TViewBaseSelect::MarkAt(int ARow) const
{
    return CellControl<QAbstractButton>(GridItems, ARow, 0);
}

QPushButton *TViewBaseSelect::ArrowAt(int ACol, int ARow) const
{
    return ACol >= 2 ? CellControl<QPushButton>(GridItems, ARow, ACol) : nullptr;
}

bool TViewBaseSelect::IsMarked(int ARow) const
{
    const QAbstractButton *mark = MarkAt(ARow);
    return mark && mark->isChecked();
}

void TViewBaseSelect::ClearGrid()
{
    RemoveGridCellControls(GridItems);
    GridItems->setRowCount(0);
}

void TViewBaseSelect::FillGrid()
{
    ClearGrid();
    const int count = int(FItems.size());
    GridItems->setColumnCount(FIsSelectOrder ? 4 : 2);
    GridItems->setRowCount(count);

    QHeaderView *header = GridItems->horizontalHeader();
    for (int col = 0; col < GridItems->columnCount(); ++col) {
        header->setSectionResizeMode(col, col == 1 ? QHeaderView::Stretch : QHeaderView::Fixed);
        if (col != 1)
            GridItems->setColumnWidth(col, col == 0 ? MarkColumnWidth : ArrowColumnWidth);
    }
    GridItems->setFixedHeight(std::min(count, VisibleRows) * RowHeight);
    RealignChildren(Container());

    bool isRadioMarked = false;
    for (int row = 0; row < count; ++row) {
        const TSelectItem &item = FItems[row];
        QAbstractButton *mark = nullptr;
        if (FIsMultiSelect) {
            auto *box = CenteredCellControl<QCheckBox>(GridItems, row, 0);
            connect(box, &QCheckBox::clicked, this, [this, row] { GridItemsCellCheckBoxClick(0, row); });
            mark = box;
        } else {
            auto *radio = CenteredCellControl<QRadioButton>(GridItems, row, 0);
            radio->setAutoExclusive(false);
            FMarkGroup->addButton(radio);
            connect(radio, &QRadioButton::clicked, this, [this, row] { GridItemsCellRadioButtonClick(0, row); });
            mark = radio;
        }
        // One radio button at most: the first marked entry.
        const bool isChecked = item.IsSelected && (FIsMultiSelect || !isRadioMarked);
        isRadioMarked = isRadioMarked || isChecked;
        mark->setChecked(isChecked);
        auto *title = new QTableWidgetItem(item.Title);
        title->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        title->setTextAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        GridItems->setItem(row, 1, title);
        if (FIsSelectOrder && count >= 2) {
            for (int col = 2; col <= 3; ++col) {
                if (col == 3 && (row == 0 || row == count - 1))
                    continue;
                auto *arrow = CenteredCellControl<QPushButton>(GridItems, row, col);
                connect(arrow, &QPushButton::clicked, this, [this, col, row] { GridItemsCellButtonClick(col, row); });
            }
        }
        for (int col = 0; col < GridItems->columnCount(); ++col)
            GridItemsGetCellProperties(col, row);
    }
    UpdateOrderedItems();
    UpdateSelectedItems();
}

void TViewBaseSelect::GridItemsGetCellProperties(int ACol, int ARow)
{
    try {
        const int count = GridItems->rowCount();
        if (ARow < 0 || ARow >= FItems.size())
            return;
        if (ACol == 0) {
            QAbstractButton *mark = MarkAt(ARow);
            if (auto *box = qobject_cast<QCheckBox *>(mark))
                InitializeCheckBox(box, FItems[ARow].IsPermanent);
            else if (auto *radio = qobject_cast<QRadioButton *>(mark))
                InitializeRadioButton(radio, FItems[ARow].IsPermanent);
            return;
        }
        QPushButton *arrow = ArrowAt(ACol, ARow);
        if (!arrow)
            return;
        const bool isLast = ARow == count - 1;
        if (ACol == 2) {
            if (FIsUpDownButtons)
                isLast ? InitializeButtonUp(arrow, false) : InitializeButtonDown(arrow, false);
            else
                ARow == 0 ? InitializeButtonRight(arrow, false) : InitializeButtonLeft(arrow, false);
            arrow->setVisible(count > 1);
        } else if (ACol == 3) {
            FIsUpDownButtons ? InitializeButtonUp(arrow, false) : InitializeButtonRight(arrow, false);
            arrow->setVisible(count > 2 && ARow > 0 && !isLast);
        }
    } catch (const std::exception &e) {
        LogFailure(Tag("GridItemsGetCellProperties"), e);
    }
}

void TViewBaseSelect::GridItemsCellButtonClick(int ACol, int ARow)
{
    try {
        const int count = GridItems->rowCount();
        if (count < 2 || ARow < 0 || ARow >= count)
            return;
        bool isMove = false;
        bool isMoveDown = false;
        if (ACol == 2) {
            isMove = true;
            // Up/down: the last row's arrow points up. Left/right: the first row's points right.
            isMoveDown = FIsUpDownButtons ? ARow != count - 1 : ARow == 0;
        } else if (ACol == 3) {
            if (FIsUpDownButtons && ARow > 0) {
                isMove = true;
                isMoveDown = false;
            } else if (!FIsUpDownButtons && ARow < count - 1) {
                isMove = true;
                isMoveDown = true;
            }
        }
        if (!isMove)
            return;
        // The move runs a moment later, so the click's own look finishes first;
        // the timer belongs to the view and dies with it.
        QTimer::singleShot(FMoveDelay, this, [this, ARow, isMoveDown] { MoveItem(ARow, isMoveDown); });
    } catch (const std::exception &e) {
        LogFailure(Tag("GridItemsCellButtonClick.1"), e);
    }
}

void TViewBaseSelect::MoveItem(int ARow, bool AIsMoveDown)
{
    try {
        GridItems->setUpdatesEnabled(false);
        try {
            AIsMoveDown ? MoveItemDown(ARow) : MoveItemUp(ARow);
        } catch (...) {
            GridItems->setUpdatesEnabled(true);
            throw;
        }
        GridItems->setUpdatesEnabled(true);
        UpdateOrderedItems();
        UpdateSelectedItems();
        NotifyChange();
    } catch (const std::exception &e) {
        LogFailure(Tag("GridItemsCellButtonClick.2"), e);
    }
}

void TViewBaseSelect::SwapRows(int ARow, int AOther)
{
    FItems.swapItemsAt(ARow, AOther);
    GridItems->item(ARow, 1)->setText(FItems[ARow].Title);
    GridItems->item(AOther, 1)->setText(FItems[AOther].Title);
    // Each mark stays with its entry. Setting a radio button checks it out of
    // its group, so the one to check goes last.
    QAbstractButton *first = MarkAt(ARow);
    QAbstractButton *second = MarkAt(AOther);
    if (first && second) {
        const bool firstState = first->isChecked();
        const bool secondState = second->isChecked();
        auto *group = first->group();
        const bool exclusive = group && group->exclusive();
        if (group)
            group->setExclusive(false);
        first->setChecked(secondState);
        second->setChecked(firstState);
        if (group)
            group->setExclusive(exclusive);
    }
    GridItemsGetCellProperties(0, ARow);
    GridItemsGetCellProperties(0, AOther);
    GridItems->selectRow(AOther);
}

void TViewBaseSelect::MoveItemDown(int ARow)
{
    if (ARow < 0 || ARow >= GridItems->rowCount() - 1)
        return;
    SwapRows(ARow, ARow + 1);
}

void TViewBaseSelect::MoveItemUp(int ARow)
{
    if (ARow <= 0 || ARow >= GridItems->rowCount())
        return;
    SwapRows(ARow, ARow - 1);
}

void TViewBaseSelect::MarksChanged()
{
    UpdateOrderedItems();
    UpdateSelectedItems();
    NotifyChange();
}

void TViewBaseSelect::GridItemsCellCheckBoxClick(int ACol, int ARow)
{
    Q_UNUSED(ACol) Q_UNUSED(ARow)
    MarksChanged();
}

void TViewBaseSelect::GridItemsCellRadioButtonClick(int ACol, int ARow)
{
    Q_UNUSED(ACol) Q_UNUSED(ARow)
    MarksChanged();
}

void TViewBaseSelect::GridItemsCellClick(int ACol, int ARow)
{
    try {
        if (ACol != 1 || ARow < 0 || ARow >= FItems.size() || FItems[ARow].IsPermanent)
            return;
        QAbstractButton *mark = MarkAt(ARow);
        if (!mark || !mark->isEnabled())
            return;
        if (qobject_cast<QCheckBox *>(mark)) {
            mark->setChecked(!mark->isChecked());
            GridItemsCellCheckBoxClick(0, ARow);
        } else {
            mark->setChecked(true);
            GridItemsCellRadioButtonClick(0, ARow);
        }
    } catch (const std::exception &e) {
        LogFailure(Tag("GridItemsCellClick"), e);
    }
}

void TViewBaseSelect::SetAllMarks(bool AIsSelectAll)
{
    for (int row = 0; row < GridItems->rowCount(); ++row)
        if (auto *box = qobject_cast<QCheckBox *>(MarkAt(row)))
            SetChecked(box, AIsSelectAll || (row < FItems.size() && FItems[row].IsPermanent));
    MarksChanged();
}

void TViewBaseSelect::ButtonSelectAllClick() { SetAllMarks(true); }

void TViewBaseSelect::ButtonUnselectAllClick() { SetAllMarks(false); }

void TViewBaseSelect::ButtonOkClick() { FIsOk = FIsUnselect || !FSelectedItems.isEmpty(); }

void TViewBaseSelect::ButtonCancelClick() { FIsCancel = true; }

void TViewBaseSelect::UpdateOrderedItems()
{
    try {
        FOrderedItems.clear();
        for (int row = 0; row < GridItems->rowCount() && row < FItems.size(); ++row) {
            const TSelectItem &item = FItems[row];
            FOrderedItems.Add(item.Id, item.Title, IsMarked(row), item.IsPermanent);
        }
    } catch (const std::exception &e) {
        LogFailure(Tag("UpdateOrderedItems"), e);
    }
}

void TViewBaseSelect::UpdateSelectedItems()
{
    try {
        FSelectedItems.clear();
        for (int row = 0; row < GridItems->rowCount() && row < FItems.size(); ++row) {
            if (!IsMarked(row))
                continue;
            const TSelectItem &item = FItems[row];
            FSelectedItems.Add(item.Id, item.Title, true, item.IsPermanent);
            if (!FIsMultiSelect)
                break;
        }
    } catch (const std::exception &e) {
        LogFailure(Tag("UpdateSelectedItems.1"), e);
    }
    try {
        if (FIsUnselect || !FSelectedItems.isEmpty())
            EnableButton(ButtonOk);
        else
            DisableButton(ButtonOk);
    } catch (const std::exception &e) {
        LogFailure(Tag("UpdateSelectedItems.2"), e);
    }
}

void TViewBaseSelect::NotifyChange()
{
    try {
        if (FOnChange)
            FOnChange(this);
    } catch (const std::exception &e) {
        LogFailure(Tag("NotifyChange"), e);
    }
}
