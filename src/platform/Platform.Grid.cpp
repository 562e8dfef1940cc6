#include "platform/Platform.Grid.h"

#include <QCursor>
#include <QEvent>
#include "helpers/Helper.Grid.MouseWheel.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr int DefaultCheckBoxSize = 18;

TGridCellControl MakeControl(TGridCellKind AKind, bool AChecked = false)
{
    TGridCellControl control;
    control.Kind = AKind;
    control.Checked = AChecked;
    return control;
}

struct TGridCellData
{
    QString Text;
    QVariant Value;
    std::unique_ptr<TGridCellStyle> Style;
    std::unique_ptr<TGridCellControl> Control;
};

using TGridRow = std::vector<TGridCellData>;
} // namespace

// The cells of the data rows (grid row 1 is model row 0) and the texts of the
// header row. It tells the view about changes only when the grid is not
// inside an update bracket; the bracket resets the view once at its end.
class TGridModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &AParent = {}) const override
    {
        return AParent.isValid() ? 0 : int(FRows.size());
    }
    int columnCount(const QModelIndex &AParent = {}) const override { return AParent.isValid() ? 0 : FColumns; }

    QVariant data(const QModelIndex &AIndex, int ARole) const override
    {
        const TGridCellData *cell = Cell(AIndex.column(), AIndex.row());
        if (!cell)
            return {};
        switch (ARole) {
        case Qt::DisplayRole:
            if (cell->Control && cell->Control->Kind != TGridCellKind::Text)
                return {};
            return cell->Text;
        case Qt::EditRole:
            return cell->Value.isValid() ? cell->Value : QVariant(cell->Text);
        case Qt::FontRole:
            if (cell->Style) {
                QFont font;
                font.setBold(cell->Style->Bold);
                font.setItalic(cell->Style->Italic);
                font.setUnderline(cell->Style->Underline);
                font.setStrikeOut(cell->Style->StrikeOut);
                return font;
            }
            return {};
        case Qt::ForegroundRole:
            if (cell->Style && cell->Style->FontColor.isValid())
                return cell->Style->FontColor;
            return {};
        case Qt::BackgroundRole:
            if (cell->Style && cell->Style->Fill.isValid())
                return cell->Style->Fill;
            return {};
        case Qt::TextAlignmentRole:
            if (cell->Style && cell->Style->Alignment)
                return cell->Style->Alignment.toInt();
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override
    {
        if (AOrientation == Qt::Horizontal && ARole == Qt::DisplayRole && ASection >= 0
            && ASection < int(FHeader.size()))
            return FHeader[size_t(ASection)];
        if (ARole == Qt::DisplayRole)
            return QVariant();
        return QAbstractTableModel::headerData(ASection, AOrientation, ARole);
    }

    Qt::ItemFlags flags(const QModelIndex &AIndex) const override
    {
        if (!AIndex.isValid())
            return Qt::NoItemFlags;
        const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        const TGridCellData *cell = Cell(AIndex.column(), AIndex.row());
        const bool isText = cell && (!cell->Control || cell->Control->Kind == TGridCellKind::Text);
        return isText && FIsEditable && FIsEditable(AIndex.column(), AIndex.row()) ? flags | Qt::ItemIsEditable
                                                                                  : flags;
    }

    // An edit of the user: the text replaces the cell's text and value.
    bool setData(const QModelIndex &AIndex, const QVariant &AValue, int ARole) override
    {
        TGridCellData *cell = Cell(AIndex.column(), AIndex.row());
        if (!cell || ARole != Qt::EditRole || !(flags(AIndex) & Qt::ItemIsEditable))
            return false;
        cell->Text = AValue.toString();
        cell->Value = QVariant();
        Q_EMIT dataChanged(AIndex, AIndex);
        if (FOnEdited)
            FOnEdited(AIndex.column(), AIndex.row(), cell->Text);
        return true;
    }

    // Model coordinates, like Cell.
    std::function<bool(int ACol, int ARow)> FIsEditable;
    std::function<void(int ACol, int ARow, const QString &AText)> FOnEdited;

    // Model coordinates: ARow is the data row (grid row - 1).
    TGridCellData *Cell(int ACol, int ARow)
    {
        if (ACol < 0 || ACol >= FColumns || ARow < 0 || ARow >= int(FRows.size()))
            return nullptr;
        return &FRows[size_t(ARow)][size_t(ACol)];
    }
    const TGridCellData *Cell(int ACol, int ARow) const { return const_cast<TGridModel *>(this)->Cell(ACol, ARow); }

    void SetColumns(int ACount)
    {
        FColumns = std::max(0, ACount);
        for (TGridRow &row : FRows)
            row.resize(size_t(FColumns));
        FHeader.resize(size_t(FColumns));
    }
    void SetRows(int ACount)
    {
        const size_t count = size_t(std::max(0, ACount));
        if (count < FRows.size()) {
            FRows.resize(count);
            return;
        }
        FRows.reserve(count);
        while (FRows.size() < count)
            FRows.emplace_back(size_t(FColumns));
    }
    void InsertColumn(int ACol)
    {
        for (TGridRow &row : FRows)
            row.insert(row.begin() + ACol, TGridCellData{});
        FHeader.insert(FHeader.begin() + ACol, QString());
        ++FColumns;
    }
    void DeleteColumn(int ACol)
    {
        for (TGridRow &row : FRows)
            row.erase(row.begin() + ACol);
        FHeader.erase(FHeader.begin() + ACol);
        --FColumns;
    }

    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    void Changed(int ACol, int ARow)
    {
        const QModelIndex at = index(ARow, ACol);
        Q_EMIT dataChanged(at, at);
    }
    void HeaderChanged(int ACol) { Q_EMIT headerDataChanged(Qt::Horizontal, ACol, ACol); }

    std::vector<QString> FHeader;
    // Spans by (data row, column) of their first cell: (columns, rows).
    std::map<std::pair<int, int>, QSize> FSpans;

private:
    int FColumns = 0;
    std::vector<TGridRow> FRows;
};

// The header row: draws the header texts and hosts the header controls over
// their sections.
class TGridHeader : public QHeaderView
{
public:
    explicit TGridHeader(TGrid *AGrid) : QHeaderView(Qt::Horizontal, AGrid), FGrid(AGrid)
    {
        setSectionsClickable(false);
        setSectionsMovable(false);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Interactive);
        setMinimumSectionSize(1);
        connect(this, &QHeaderView::sectionResized, this, [this] { PositionControls(); });
        connect(this, &QHeaderView::geometriesChanged, this, [this] { PositionControls(); });
    }

    QSize sizeHint() const override
    {
        QSize size = QHeaderView::sizeHint();
        size.setHeight(FHeight);
        return size;
    }

    void SetHeight(int AValue)
    {
        FHeight = std::max(0, AValue);
        updateGeometry();
    }
    int Height() const { return FHeight; }

    void SetControl(int ACol, QWidget *AControl)
    {
        if (ACol < 0 || (!AControl && size_t(ACol) >= FControls.size()))
            return;
        if (size_t(ACol) >= FControls.size())
            FControls.resize(size_t(ACol) + 1);
        TSlot &slot = FControls[size_t(ACol)];
        if (slot.Control == AControl)
            return;
        Release(slot);
        if (!AControl)
            return;
        // The same control in another cell moves here.
        for (TSlot &other : FControls)
            if (other.Control == AControl)
                Release(other);
        slot.Control = AControl;
        slot.Parent = AControl->parentWidget();
        AControl->setParent(viewport());
        PositionControl(ACol);
    }
    QWidget *Control(int ACol) const
    {
        return ACol >= 0 && size_t(ACol) < FControls.size() ? FControls[size_t(ACol)].Control.data() : nullptr;
    }
    void InsertSlot(int ACol)
    {
        if (size_t(ACol) <= FControls.size())
            FControls.insert(FControls.begin() + ACol, TSlot{});
    }
    void DeleteSlot(int ACol)
    {
        if (ACol < 0 || size_t(ACol) >= FControls.size())
            return;
        Release(FControls[size_t(ACol)]);
        FControls.erase(FControls.begin() + ACol);
    }
    void Truncate(int ACount)
    {
        while (FControls.size() > size_t(std::max(0, ACount))) {
            Release(FControls.back());
            FControls.pop_back();
        }
    }
    void ReleaseAll()
    {
        for (TSlot &slot : FControls)
            Release(slot);
        FControls.clear();
    }

    void SetControlMargins(const QMargins &AValue)
    {
        FMargins = AValue;
        PositionControls();
    }

    void PositionControls()
    {
        for (size_t col = 0; col < FControls.size(); ++col)
            PositionControl(int(col));
    }

protected:
    void scrollContentsBy(int ADx, int ADy) override
    {
        QHeaderView::scrollContentsBy(ADx, ADy);
        PositionControls();
    }
    void resizeEvent(QResizeEvent *AEvent) override
    {
        QHeaderView::resizeEvent(AEvent);
        PositionControls();
    }
    void showEvent(QShowEvent *AEvent) override
    {
        QHeaderView::showEvent(AEvent);
        PositionControls();
    }

private:
    struct TSlot
    {
        QPointer<QWidget> Control;
        QPointer<QWidget> Parent;
    };

    void Release(TSlot &ASlot)
    {
        if (ASlot.Control && ASlot.Control->parentWidget() == viewport()) {
            const bool visible = !ASlot.Control->isHidden();
            ASlot.Control->setParent(ASlot.Parent.data());
            if (!visible)
                ASlot.Control->hide();
        }
        ASlot = TSlot{};
    }

    void PositionControl(int ACol)
    {
        QWidget *control = Control(ACol);
        if (!control)
            return;
        if (ACol >= count() || isSectionHidden(ACol)) {
            control->setGeometry(0, 0, 0, 0);
            return;
        }
        int x = sectionViewportPosition(ACol);
        // Frozen columns stay where they are while the rest scrolls.
        if (ACol < FGrid->FrozenColumns())
            x = sectionPosition(ACol);
        const QRect cell(x, 0, sectionSize(ACol), FHeight);
        control->setGeometry(cell.marginsRemoved(FMargins));
        if (ACol < FGrid->FrozenColumns())
            control->raise();
    }

    TGrid *FGrid;
    int FHeight = 26;
    QMargins FMargins;
    std::vector<TSlot> FControls;
};

namespace {
// Paints cells with the layout the grid's hook gives and draws the cell
// controls; no editor is ever opened.
class TGridDelegate : public QStyledItemDelegate
{
public:
    explicit TGridDelegate(TGrid *AGrid) : QStyledItemDelegate(AGrid), FGrid(AGrid) {}

    void paint(QPainter *APainter, const QStyleOptionViewItem &AOption, const QModelIndex &AIndex) const override
    {
        QStyleOptionViewItem option = AOption;
        initStyleOption(&option, AIndex);
        const int col = AIndex.column();
        const int row = TGrid::RowOfIndex(AIndex);
        TGridCellLayout layout;
        TGridCellState state = TGridCellState::Normal;
        if (option.state & QStyle::State_HasFocus)
            state = TGridCellState::Focused;
        else if (option.state & QStyle::State_Selected)
            state = TGridCellState::Selected;
        FGrid->RetrieveCellLayout(col, row, layout, state);
        const TGridCellStyle style = FGrid->CellStyle(col, row);
        if (!layout.FontFamily.isEmpty())
            option.font.setFamily(layout.FontFamily);
        if (layout.FontSize > 0)
            option.font.setPointSizeF(layout.FontSize);
        if (!style.FontColor.isValid() && layout.FontColor.isValid()) {
            option.palette.setColor(QPalette::Text, layout.FontColor);
            option.palette.setColor(QPalette::HighlightedText, layout.FontColor);
        }
        if (!style.Fill.isValid() && layout.Fill.isValid())
            option.backgroundBrush = layout.Fill;
        if (!style.Alignment && layout.Alignment)
            option.displayAlignment = layout.Alignment;
        option.state &= ~QStyle::State_HasFocus;

        const TGridCellControl *control = FGrid->CellControl(col, row);
        if (control && IsLeadingPicture(*control))
            PaintAfterPicture(APainter, option, *control);
        else
            QStyledItemDelegate::paint(APainter, option, AIndex);
        if (layout.BorderColor.isValid()) {
            APainter->save();
            APainter->setPen(layout.BorderColor);
            APainter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            APainter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            APainter->restore();
        }
        if (control)
            PaintControl(APainter, option, *control);
    }

    // The cell editor reports every change the user makes while it is open.
    QWidget *createEditor(QWidget *AParent, const QStyleOptionViewItem &AOption,
                          const QModelIndex &AIndex) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(AParent, AOption, AIndex);
        if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            const int col = AIndex.column();
            const int row = TGrid::RowOfIndex(AIndex);
            QObject::connect(edit, &QLineEdit::textEdited, FGrid,
                             [grid = FGrid, col, row](const QString &AText) { Q_EMIT grid->CellEditTyping(col, row, AText); });
        }
        return editor;
    }

    static QRect ControlRect(const QRect &ACell, const TGridCellControl &AControl)
    {
        if (AControl.Kind == TGridCellKind::Button)
            return ACell.adjusted(3, 2, -3, -2);
        QSize size = AControl.Size;
        if (size.isEmpty())
            size = AControl.Kind == TGridCellKind::Bitmap ? AControl.Bitmap.deviceIndependentSize().toSize()
                                                           : QSize(DefaultCheckBoxSize, DefaultCheckBoxSize);
        QRect rect(QPoint(0, 0), size);
        rect.moveCenter(ACell.center());
        if (IsLeadingPicture(AControl))
            rect.moveLeft(ACell.left() + PictureTextGap);
        return rect;
    }

    static bool IsLeadingPicture(const TGridCellControl &AControl)
    {
        return AControl.Kind == TGridCellKind::Bitmap && (AControl.Alignment & Qt::AlignLeft);
    }
    static constexpr int PictureTextGap = 6;

private:
    // The cell's background and selection over the whole cell, its text
    // only to the right of the picture.
    void PaintAfterPicture(QPainter *APainter, const QStyleOptionViewItem &ACell,
                           const TGridCellControl &AControl) const
    {
        QStyleOptionViewItem background = ACell;
        background.text.clear();
        FGrid->style()->drawControl(QStyle::CE_ItemViewItem, &background, APainter, FGrid);
        QRect textRect = ACell.rect.adjusted(0, 0, -PictureTextGap, 0);
        textRect.setLeft(ControlRect(ACell.rect, AControl).right() + PictureTextGap);
        const bool isSelected = ACell.state & QStyle::State_Selected;
        APainter->save();
        APainter->setFont(ACell.font);
        APainter->setPen(ACell.palette.color(isSelected ? QPalette::HighlightedText : QPalette::Text));
        const int wrap = ACell.features & QStyleOptionViewItem::WrapText ? int(Qt::TextWordWrap) : 0;
        APainter->drawText(textRect, int(ACell.displayAlignment) | wrap, ACell.text);
        APainter->restore();
    }

    void PaintControl(QPainter *APainter, const QStyleOptionViewItem &ACell, const TGridCellControl &AControl) const
    {
        QStyle *style = FGrid->style();
        const QRect rect = ControlRect(ACell.rect, AControl);
        switch (AControl.Kind) {
        case TGridCellKind::CheckBox:
        case TGridCellKind::RadioButton: {
            QStyleOptionButton button;
            button.rect = rect;
            button.state = (AControl.Checked ? QStyle::State_On : QStyle::State_Off)
                           | (AControl.Enabled ? QStyle::State_Enabled : QStyle::State_None);
            style->drawPrimitive(AControl.Kind == TGridCellKind::CheckBox ? QStyle::PE_IndicatorCheckBox
                                                                          : QStyle::PE_IndicatorRadioButton,
                                 &button, APainter, FGrid);
            break;
        }
        case TGridCellKind::Button: {
            QStyleOptionButton button;
            button.rect = rect;
            button.text = AControl.Caption;
            button.state = QStyle::State_Raised | (AControl.Enabled ? QStyle::State_Enabled : QStyle::State_None);
            style->drawControl(QStyle::CE_PushButton, &button, APainter, FGrid);
            break;
        }
        case TGridCellKind::Bitmap:
            APainter->drawPixmap(rect, AControl.Bitmap);
            break;
        case TGridCellKind::Text:
            break;
        }
    }

    TGrid *FGrid;
};
} // namespace

TGrid::TGrid(QWidget *AParent) : QTableView(AParent), FModel(std::make_unique<TGridModel>())
{
    FHeader = new TGridHeader(this);
    setHorizontalHeader(FHeader);
    setModel(FModel.get());
    setItemDelegate(new TGridDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(FDefaultRowHeight);
    FHeader->setDefaultSectionSize(FDefaultColumnWidth);
    FHeader->SetHeight(FHeaderHeight);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Only cells the read-only hook opens are editable (see SetOnGetCellReadOnly).
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    FModel->FOnEdited = [this](int ACol, int ARow, const QString &AText) {
        Q_EMIT CellEditDone(ACol, ARow + FixedRows, AText);
    };
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setMouseTracking(true);
    setAlternatingRowColors(true);
    // Widths are the screens' and the user's: a double click on a handle does not fit the contents.
    disconnect(FHeader, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
    connect(FHeader, &QHeaderView::sectionResized, this, [this](int ACol, int, int ANewSize) {
        if (FUpdateCount > 0 || ACol < 0 || size_t(ACol) >= FColumnWidths.size() || ANewSize <= 0)
            return;
        if (std::lround(FColumnWidths[size_t(ACol)]) == ANewSize)
            return;
        FColumnWidths[size_t(ACol)] = ANewSize;
        if (ACol < FFrozenColumns)
            UpdateFrozen();
        Q_EMIT ColumnResized(ACol, ANewSize);
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &ACurrent) { Q_EMIT SelectedRowChanged(ACurrent.isValid() ? RowOfIndex(ACurrent) : -1); });
    connect(this, &QAbstractItemView::entered, this,
            [this](const QModelIndex &AIndex) { SetHovered(AIndex.column(), RowOfIndex(AIndex)); });
}

void TGrid::SetHovered(int ACol, int ARow)
{
    if (ACol == FHoveredCol && ARow == FHoveredRow)
        return;
    FHoveredCol = ACol;
    FHoveredRow = ARow;
    Q_EMIT HoveredCellChanged(ACol, ARow);
}

bool TGrid::viewportEvent(QEvent *AEvent)
{
    // Moving onto a cell's own control also leaves the viewport: the pointer
    // has left the grid only when it is outside the viewport.
    if (AEvent->type() == QEvent::Leave && !viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos())))
        SetHovered(-1, -1);
    return QTableView::viewportEvent(AEvent);
}

TGrid::~TGrid()
{
    // Header controls belong to their columns or screens, never to the grid.
    FHeader->ReleaseAll();
    // Both views let go of the model before it goes.
    delete FFrozenView;
    FFrozenView = nullptr;
    setModel(nullptr);
}

// ---- size ----

int TGrid::ColumnCount() const { return FModel->columnCount(); }

void TGrid::SetColumnCount(int AValue)
{
    AValue = std::max(0, AValue);
    if (AValue == ColumnCount())
        return;
    BeginUpdate();
    FModel->SetColumns(AValue);
    FColumnWidths.resize(size_t(AValue), FDefaultColumnWidth);
    FSuppressed.resize(size_t(AValue), false);
    FHeader->Truncate(AValue);
    std::erase_if(FModel->FSpans, [AValue](const auto &ASpan) { return ASpan.first.second >= AValue; });
    EndUpdate();
}

int TGrid::RowCount() const { return FModel->rowCount() + FixedRows; }

void TGrid::SetRowCount(int AValue)
{
    AValue = std::max(int(FixedRows), AValue);
    if (AValue == RowCount())
        return;
    BeginUpdate();
    FModel->SetRows(AValue - FixedRows);
    const int rows = AValue - FixedRows;
    std::erase_if(FModel->FSpans, [rows](const auto &ASpan) { return ASpan.first.first >= rows; });
    std::erase_if(FRowHeights, [AValue](const auto &AHeight) { return AHeight.first >= AValue; });
    EndUpdate();
}

void TGrid::InsertColumn(int ACol)
{
    if (ACol < 0 || ACol > ColumnCount())
        return;
    BeginUpdate();
    FModel->InsertColumn(ACol);
    FColumnWidths.insert(FColumnWidths.begin() + ACol, FDefaultColumnWidth);
    FSuppressed.insert(FSuppressed.begin() + ACol, false);
    FHeader->InsertSlot(ACol);
    std::map<std::pair<int, int>, QSize> spans;
    for (const auto &[at, span] : FModel->FSpans)
        spans[{at.first, at.second >= ACol ? at.second + 1 : at.second}] = span;
    FModel->FSpans = std::move(spans);
    EndUpdate();
}

void TGrid::DeleteColumn(int ACol)
{
    if (ACol < 0 || ACol >= ColumnCount())
        return;
    BeginUpdate();
    FHeader->DeleteSlot(ACol);
    FModel->DeleteColumn(ACol);
    FColumnWidths.erase(FColumnWidths.begin() + ACol);
    FSuppressed.erase(FSuppressed.begin() + ACol);
    std::map<std::pair<int, int>, QSize> spans;
    for (const auto &[at, span] : FModel->FSpans)
        if (at.second != ACol)
            spans[{at.first, at.second > ACol ? at.second - 1 : at.second}] = span;
    FModel->FSpans = std::move(spans);
    EndUpdate();
}

void TGrid::SetFrozenColumns(int AValue)
{
    FFrozenColumns = std::max(0, AValue);
    UpdateFrozen();
}

// ---- cells ----

bool TGrid::IsDataCell(int ACol, int ARow) const
{
    return ACol >= 0 && ACol < ColumnCount() && ARow >= FixedRows && ARow < RowCount();
}

void TGrid::NotifyChanged(int ACol, int ARow)
{
    if (FUpdateCount > 0)
        return;
    if (ARow < FixedRows)
        FModel->HeaderChanged(ACol);
    else
        FModel->Changed(ACol, ARow - FixedRows);
}

QString TGrid::Cells(int ACol, int ARow) const
{
    if (ARow == 0)
        return ACol >= 0 && ACol < ColumnCount() ? FModel->FHeader[size_t(ACol)] : QString();
    const TGridCellData *cell = FModel->Cell(ACol, ARow - FixedRows);
    return cell ? cell->Text : QString();
}

void TGrid::SetCells(int ACol, int ARow, const QString &AText)
{
    if (ARow == 0) {
        if (ACol >= 0 && ACol < ColumnCount()) {
            FModel->FHeader[size_t(ACol)] = AText;
            NotifyChanged(ACol, ARow);
        }
        return;
    }
    if (TGridCellData *cell = FModel->Cell(ACol, ARow - FixedRows)) {
        cell->Text = AText;
        NotifyChanged(ACol, ARow);
    }
}

QVariant TGrid::CellValues(int ACol, int ARow) const
{
    const TGridCellData *cell = FModel->Cell(ACol, ARow - FixedRows);
    return cell ? cell->Value : QVariant();
}

void TGrid::SetCellValues(int ACol, int ARow, const QVariant &AValue)
{
    if (TGridCellData *cell = FModel->Cell(ACol, ARow - FixedRows))
        cell->Value = AValue;
}

TGridCellStyle TGrid::CellStyle(int ACol, int ARow) const
{
    const TGridCellData *cell = FModel->Cell(ACol, ARow - FixedRows);
    return cell && cell->Style ? *cell->Style : TGridCellStyle{};
}

void TGrid::SetCellStyle(int ACol, int ARow, const TGridCellStyle &AStyle)
{
    TGridCellData *cell = FModel->Cell(ACol, ARow - FixedRows);
    if (!cell)
        return;
    if (AStyle == TGridCellStyle{})
        cell->Style.reset();
    else
        cell->Style = std::make_unique<TGridCellStyle>(AStyle);
    NotifyChanged(ACol, ARow);
}

void TGrid::MergeCells(int ACol, int ARow, int AColSpan, int ARowSpan)
{
    if (!IsDataCell(ACol, ARow))
        return;
    AColSpan = std::clamp(AColSpan, 1, ColumnCount() - ACol);
    ARowSpan = std::clamp(ARowSpan, 1, RowCount() - ARow);
    const std::pair<int, int> at{ARow - FixedRows, ACol};
    if (AColSpan == 1 && ARowSpan == 1)
        FModel->FSpans.erase(at);
    else
        FModel->FSpans[at] = QSize(AColSpan, ARowSpan);
    if (FUpdateCount == 0)
        ApplySpans();
}

void TGrid::SplitCell(int ACol, int ARow) { MergeCells(ACol, ARow, 1, 1); }

QSize TGrid::CellSpan(int ACol, int ARow) const
{
    const auto it = FModel->FSpans.find({ARow - FixedRows, ACol});
    return it == FModel->FSpans.end() ? QSize(1, 1) : it->second;
}

bool TGrid::IsMergedCovered(int ACol, int ARow) const
{
    const int row = ARow - FixedRows;
    for (const auto &[at, span] : FModel->FSpans) {
        if (at.first == row && at.second == ACol)
            continue;
        if (row >= at.first && row < at.first + span.height() && ACol >= at.second && ACol < at.second + span.width())
            return true;
    }
    return false;
}

// ---- cell controls ----

void TGrid::MakeCellControl(int ACol, int ARow, TGridCellControl AControl)
{
    TGridCellData *cell = FModel->Cell(ACol, ARow - FixedRows);
    if (!cell)
        return;
    if (FOnGetCellProperties)
        FOnGetCellProperties(ACol, ARow, AControl);
    cell->Control = std::make_unique<TGridCellControl>(std::move(AControl));
    NotifyChanged(ACol, ARow);
}

void TGrid::AddCheckBox(int ACol, int ARow, bool AChecked)
{
    MakeCellControl(ACol, ARow, MakeControl(TGridCellKind::CheckBox, AChecked));
}

void TGrid::AddRadioButton(int ACol, int ARow, bool AChecked)
{
    MakeCellControl(ACol, ARow, MakeControl(TGridCellKind::RadioButton, AChecked));
}

void TGrid::AddButton(int ACol, int ARow, const QString &ACaption)
{
    TGridCellControl control = MakeControl(TGridCellKind::Button);
    control.Caption = ACaption;
    MakeCellControl(ACol, ARow, std::move(control));
}

void TGrid::AddBitmap(int ACol, int ARow, const QPixmap &ABitmap)
{
    TGridCellControl control = MakeControl(TGridCellKind::Bitmap);
    control.Bitmap = ABitmap;
    MakeCellControl(ACol, ARow, std::move(control));
}

void TGrid::RemoveCellControl(int ACol, int ARow)
{
    TGridCellData *cell = FModel->Cell(ACol, ARow - FixedRows);
    if (!cell || !cell->Control)
        return;
    cell->Control.reset();
    NotifyChanged(ACol, ARow);
}

const TGridCellControl *TGrid::CellControl(int ACol, int ARow) const
{
    const TGridCellData *cell = FModel->Cell(ACol, ARow - FixedRows);
    return cell ? cell->Control.get() : nullptr;
}

TGridCellKind TGrid::CellKind(int ACol, int ARow) const
{
    const TGridCellControl *control = CellControl(ACol, ARow);
    return control ? control->Kind : TGridCellKind::Text;
}

bool TGrid::IsCellChecked(int ACol, int ARow) const
{
    const TGridCellControl *control = CellControl(ACol, ARow);
    return control && control->Checked;
}

void TGrid::SetCellChecked(int ACol, int ARow, bool AValue)
{
    auto *control = const_cast<TGridCellControl *>(CellControl(ACol, ARow));
    if (!control || control->Checked == AValue)
        return;
    control->Checked = AValue;
    NotifyChanged(ACol, ARow);
}

bool TGrid::IsCellControlEnabled(int ACol, int ARow) const
{
    const TGridCellControl *control = CellControl(ACol, ARow);
    return control && control->Enabled;
}

void TGrid::SetCellControlEnabled(int ACol, int ARow, bool AValue)
{
    auto *control = const_cast<TGridCellControl *>(CellControl(ACol, ARow));
    if (!control || control->Enabled == AValue)
        return;
    control->Enabled = AValue;
    NotifyChanged(ACol, ARow);
}

void TGrid::SetCellControlTagString(int ACol, int ARow, const QString &AValue)
{
    if (auto *control = const_cast<TGridCellControl *>(CellControl(ACol, ARow)))
        control->TagString = AValue;
}

QString TGrid::CellControlTagString(int ACol, int ARow) const
{
    const TGridCellControl *control = CellControl(ACol, ARow);
    return control ? control->TagString : QString();
}

void TGrid::ClickCellControl(int ACol, int ARow)
{
    auto *control = const_cast<TGridCellControl *>(CellControl(ACol, ARow));
    if (!control || !control->Enabled || control->Kind == TGridCellKind::Text
        || (control->Kind == TGridCellKind::Bitmap && !control->IsClickable))
        return;
    if (control->Kind == TGridCellKind::CheckBox) {
        SetCellChecked(ACol, ARow, !control->Checked);
        Q_EMIT CellCheckedChanged(ACol, ARow, IsCellChecked(ACol, ARow));
    } else if (control->Kind == TGridCellKind::RadioButton && !control->Checked) {
        // The radio buttons of a column form one group.
        for (int row = FixedRows; row < RowCount(); ++row)
            if (row != ARow && CellKind(ACol, row) == TGridCellKind::RadioButton && IsCellChecked(ACol, row)) {
                SetCellChecked(ACol, row, false);
                Q_EMIT CellCheckedChanged(ACol, row, false);
            }
        SetCellChecked(ACol, ARow, true);
        Q_EMIT CellCheckedChanged(ACol, ARow, true);
    }
    Q_EMIT CellControlClicked(ACol, ARow);
}

void TGrid::SetOnGetCellReadOnly(TCellReadOnlyEvent AEvent)
{
    if (!AEvent) {
        FModel->FIsEditable = nullptr;
        return;
    }
    FModel->FIsEditable = [event = std::move(AEvent)](int ACol, int ARow) { return !event(ACol, ARow + FixedRows); };
}

bool TGrid::EditCell(int ACol, int ARow)
{
    const QModelIndex index = FModel->index(ARow - FixedRows, ACol);
    if (!index.isValid() || !(FModel->flags(index) & Qt::ItemIsEditable))
        return false;
    setFocus();
    setCurrentIndex(index);
    edit(index);
    return state() == QAbstractItemView::EditingState;
}

QWidget *TGrid::CellEditor() const
{
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    // The delegate's editors are line edits on the viewport; a closed one may linger until deleted.
    const auto editors = viewport()->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly);
    for (auto it = editors.rbegin(); it != editors.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

void TGrid::mouseReleaseEvent(QMouseEvent *AEvent)
{
    QTableView::mouseReleaseEvent(AEvent);
    if (AEvent->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(AEvent->position().toPoint());
    if (!index.isValid())
        return;
    const int col = index.column();
    const int row = RowOfIndex(index);
    const TGridCellControl *control = CellControl(col, row);
    if (!control)
        return;
    if (TGridDelegate::ControlRect(visualRect(index), *control).contains(AEvent->position().toPoint()))
        ClickCellControl(col, row);
}

// ---- geometry ----

void TGrid::SetDefaultRowHeight(int AValue)
{
    FDefaultRowHeight = std::max(1, AValue);
    verticalHeader()->setDefaultSectionSize(FDefaultRowHeight);
}

double TGrid::ColumnWidths(int ACol) const
{
    return ACol >= 0 && size_t(ACol) < FColumnWidths.size() ? FColumnWidths[size_t(ACol)] : 0.0;
}

void TGrid::SetColumnWidths(int ACol, double AValue)
{
    if (ACol < 0 || size_t(ACol) >= FColumnWidths.size())
        return;
    FColumnWidths[size_t(ACol)] = std::max(0.0, AValue);
    if (FUpdateCount == 0)
        FHeader->resizeSection(ACol, int(std::lround(FColumnWidths[size_t(ACol)])));
}

double TGrid::RowHeights(int ARow) const
{
    if (ARow == 0)
        return FHeaderHeight;
    if (ARow < 0 || ARow >= RowCount())
        return 0.0;
    const auto it = FRowHeights.find(ARow);
    return it == FRowHeights.end() ? double(FDefaultRowHeight) : it->second;
}

void TGrid::SetRowHeights(int ARow, double AValue)
{
    const int height = int(std::lround(std::max(0.0, AValue)));
    if (ARow == 0) {
        FHeaderHeight = height;
        FHeader->SetHeight(height);
        updateGeometries();
        FHeader->PositionControls();
        return;
    }
    if (ARow < 0 || ARow >= RowCount())
        return;
    if (height == FDefaultRowHeight)
        FRowHeights.erase(ARow);
    else
        FRowHeights[ARow] = height;
    if (FUpdateCount == 0)
        verticalHeader()->resizeSection(ARow - FixedRows, height);
}

bool TGrid::IsColumnSuppressed(int ACol) const
{
    return ACol >= 0 && size_t(ACol) < FSuppressed.size() && FSuppressed[size_t(ACol)];
}

void TGrid::SuppressColumn(int ACol)
{
    if (ACol < 0 || size_t(ACol) >= FSuppressed.size())
        return;
    FSuppressed[size_t(ACol)] = true;
    if (FUpdateCount == 0) {
        setColumnHidden(ACol, true);
        FHeader->PositionControls();
    }
}

void TGrid::UnSuppressColumn(int ACol)
{
    if (ACol < 0 || size_t(ACol) >= FSuppressed.size())
        return;
    FSuppressed[size_t(ACol)] = false;
    if (FUpdateCount == 0) {
        setColumnHidden(ACol, false);
        FHeader->resizeSection(ACol, int(std::lround(FColumnWidths[size_t(ACol)])));
        FHeader->PositionControls();
    }
}

// ---- header row ----

void TGrid::SetHeaderControl(int ACol, QWidget *AControl)
{
    if (ACol < 0 || ACol >= ColumnCount())
        return;
    FHeader->SetControl(ACol, AControl);
}

void TGrid::RemoveHeaderControl(int ACol) { FHeader->SetControl(ACol, nullptr); }

QWidget *TGrid::HeaderControl(int ACol) const { return FHeader->Control(ACol); }

void TGrid::SetHeaderControlMargins(const QMargins &AValue) { FHeader->SetControlMargins(AValue); }

QHeaderView *TGrid::HeaderRow() const { return FHeader; }

// ---- selection ----

int TGrid::SelectedRow() const
{
    const QModelIndex current = selectionModel()->currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), {}))
        return RowOfIndex(current);
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : RowOfIndex(rows.first());
}

void TGrid::SelectRow(int ARow)
{
    if (ARow < FixedRows || ARow >= RowCount() || ColumnCount() == 0)
        return;
    const QModelIndex index = FModel->index(ARow - FixedRows, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void TGrid::ClearSelection() { selectionModel()->clear(); }

QList<int> TGrid::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows.append(RowOfIndex(index));
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TGrid::SelectionStartRow() const
{
    const QList<int> rows = SelectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

int TGrid::SelectionEndRow() const
{
    const QList<int> rows = SelectedRows();
    return rows.isEmpty() ? -1 : rows.last();
}

// ---- updates ----

void TGrid::BeginUpdate()
{
    if (FUpdateCount++ == 0) {
        FSavedRow = SelectedRow();
        FModel->BeginReset();
    }
}

void TGrid::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0) {
        FModel->EndReset();
        ModelReset();
        // The selected row stays where it was, as long as the grid still has it.
        if (FSavedRow >= FixedRows && FSavedRow < RowCount())
            SelectRow(FSavedRow);
    }
}

void TGrid::ModelReset()
{
    ApplyGeometry();
    ApplySpans();
    UpdateFrozen();
}

void TGrid::ApplyGeometry()
{
    // A reset forgets section sizes and hidden sections: give them back.
    const int columns = ColumnCount();
    for (int col = 0; col < columns; ++col) {
        FHeader->resizeSection(col, int(std::lround(FColumnWidths[size_t(col)])));
        setColumnHidden(col, FSuppressed[size_t(col)]);
    }
    for (const auto &[row, height] : FRowHeights)
        verticalHeader()->resizeSection(row - FixedRows, int(std::lround(height)));
    FHeader->SetHeight(FHeaderHeight);
    updateGeometries();
    FHeader->PositionControls();
}

void TGrid::ApplySpans()
{
    clearSpans();
    for (const auto &[at, span] : FModel->FSpans)
        setSpan(at.first, at.second, span.height(), span.width());
}

void TGrid::UpdateFrozen()
{
    // Frozen columns: an overlay view over the left part shows them while the
    // main view scrolls under it.
    int width = 0;
    for (int col = 0; col < std::min(FFrozenColumns, ColumnCount()); ++col)
        if (!IsColumnSuppressed(col))
            width += int(std::lround(FColumnWidths[size_t(col)]));
    if (FFrozenColumns <= 0 || width <= 0) {
        if (FFrozenView)
            FFrozenView->hide();
        FHeader->PositionControls();
        return;
    }
    if (!FFrozenView) {
        FFrozenView = new QTableView(this);
        FFrozenView->setModel(FModel.get());
        FFrozenView->setSelectionModel(selectionModel());
        FFrozenView->setItemDelegate(itemDelegate());
        FFrozenView->setFocusPolicy(Qt::NoFocus);
        FFrozenView->verticalHeader()->hide();
        FFrozenView->horizontalHeader()->hide();
        FFrozenView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FFrozenView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FFrozenView->setSelectionBehavior(selectionBehavior());
        FFrozenView->setSelectionMode(selectionMode());
        FFrozenView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        FFrozenView->setVerticalScrollMode(verticalScrollMode());
        FFrozenView->setFrameShape(QFrame::NoFrame);
        FFrozenView->setWordWrap(false);
        FFrozenView->verticalHeader()->setDefaultSectionSize(FDefaultRowHeight);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, FFrozenView->verticalScrollBar(),
                &QAbstractSlider::setValue);
    }
    const int columns = ColumnCount();
    for (int col = 0; col < columns; ++col) {
        FFrozenView->setColumnHidden(col, col >= FFrozenColumns || IsColumnSuppressed(col));
        if (col < FFrozenColumns)
            FFrozenView->setColumnWidth(col, int(std::lround(FColumnWidths[size_t(col)])));
    }
    for (const auto &[row, height] : FRowHeights)
        FFrozenView->verticalHeader()->resizeSection(row - FixedRows, int(std::lround(height)));
    FFrozenView->setGeometry(frameWidth(), frameWidth() + FHeader->height(), width, viewport()->height());
    FFrozenView->verticalScrollBar()->setValue(verticalScrollBar()->value());
    FFrozenView->show();
    FHeader->PositionControls();
}

void TGrid::resizeEvent(QResizeEvent *AEvent)
{
    QTableView::resizeEvent(AEvent);
    if (FFrozenView && FFrozenView->isVisible())
        UpdateFrozen();
}

void TGrid::RetrieveCellLayout(int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState AState) const
{
    if (FOnGetCellLayout)
        FOnGetCellLayout(ACol, ARow, ALayout, AState);
}

// ---- mouse wheel ----

void TGrid::EnableMouseWheel() { FTagString = SetMouseWheelMode(FTagString, TMouseWheelMode::On); }

void TGrid::DisableMouseWheel() { FTagString = SetMouseWheelMode(FTagString, TMouseWheelMode::Off); }

void TGrid::SmartMouseWheel() { FTagString = SetMouseWheelMode(FTagString, TMouseWheelMode::Smart); }

void TGrid::wheelEvent(QWheelEvent *AEvent)
{
    const int delta = AEvent->angleDelta().y();
    if (!IsMouseWheelForGrid(FTagString, delta, SelectionStartRow(), SelectionEndRow(), FixedRows, RowCount())) {
        // Left for the enclosing control.
        AEvent->ignore();
        return;
    }
    // The grid's own handling moves the selected row, as the list screens expect.
    const int current = SelectedRow();
    if (current < FixedRows || delta == 0) {
        QTableView::wheelEvent(AEvent);
        return;
    }
    const int notches = std::max(1, std::abs(delta) / 120);
    const int step = (delta > 0 ? -1 : 1) * notches * FMouseWheelScrollSize;
    SelectRow(std::clamp(current + step, int(FixedRows), RowCount() - 1));
    AEvent->accept();
}
