#include "views/motivation/View.TypeMotivation.Grids.h"

#include "core/Core.Common.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Json.h"
#include "views/base/View.Base.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int CheckBoxSide = 18;
// Room around a caption: the header rectangle's margins, then the label's.
constexpr int CaptionSideRoom = 1 + 2 + 4 + 4;
constexpr int CaptionTopBottomRoom = 6 + 6;
// Room above and below a wrapped row caption.
constexpr int RowCaptionRoom = 6;
// The header never takes more than this many rows' height.
constexpr int MaxHeaderRows = 6;

QLabel *MakeHeaderCaption(QWidget *AGrid, int ACol, const TTypeMotivationGrid::TColumn &AColumn)
{
    auto *rect = new QFrame(AGrid);
    rect->setObjectName(QStringLiteral("RectangleHeader%1").arg(ACol));
    rect->setAutoFillBackground(true);
    QPalette palette = rect->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(0xFFF1F3F6));
    rect->setPalette(palette);
    auto *layout = new QVBoxLayout(rect);
    layout->setContentsMargins(4, 6, 4, 6);
    auto *label = new QLabel(AColumn.Caption, rect);
    label->setObjectName(QStringLiteral("LabelHeader%1").arg(ACol));
    SetStyleName(label, QStringLiteral("labelgridheaderstyle"));
    label->setWordWrap(AColumn.IsWrapped);
    label->setAlignment((ACol == 0 ? Qt::AlignLeading : Qt::AlignHCenter) | Qt::AlignTop);
    layout->addWidget(label);
    layout->addStretch(1);
    return label;
}

} // namespace

// ---- the shared part ----

TTypeMotivationGrid::TTypeMotivationGrid(QWidget *AParent, const char *AName, std::vector<TColumn> AColumns,
                                         int ADefaultRowHeight, int AMeasuredColumns)
    : TGrid(AParent), FColumns(std::move(AColumns)), FMeasuredColumns(AMeasuredColumns)
{
    setObjectName(QString::fromLatin1(AName));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SetDefaultRowHeight(ADefaultRowHeight);
    SetHeaderControlMargins(QMargins(1, 0, 2, 1));
    BeginUpdate();
    SetColumnCount(int(FColumns.size()));
    SetRowCount(FixedRows);
    for (std::size_t col = 0; col < FColumns.size(); ++col) {
        FCaptions.push_back(MakeHeaderCaption(this, int(col), FColumns[col]));
        SetHeaderControl(int(col), FCaptions.back()->parentWidget());
        FChosenWidths.push_back(FColumns[col].Width);
        SetColumnWidths(int(col), FColumns[col].Width);
    }
    EndUpdate();
    SetOnGetCellReadOnly([this](int ACol, int ARow) { return !(FIsEditAllowed && IsCellEditable(ACol, ARow)); });
    SetOnGetCellLayout([](int ACol, int, TGridCellLayout &ALayout, TGridCellState) {
        ALayout.Alignment = ACol == 0 ? (Qt::AlignLeading | Qt::AlignVCenter) : Qt::AlignCenter;
    });
    connect(this, &TGrid::ColumnResized, this, [this](int ACol, double AWidth) {
        if (FIsFitting)
            return;
        FChosenWidths.at(std::size_t(ACol)) = int(AWidth);
        FFittedWidth = -1;
        Fit();
    });
}

void TTypeMotivationGrid::SetIsEditAllowed(bool AValue)
{
    if (!AValue)
        CommitEditor();
    FIsEditAllowed = AValue;
}

void TTypeMotivationGrid::CommitEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

double TTypeMotivationGrid::CellNumber(int ACol, int ARow) const { return SafeNumber(Cells(ACol, ARow), -1); }

void TTypeMotivationGrid::SetCellNumber(int ACol, int ARow, double AValue)
{
    SetCells(ACol, ARow, AValue < 0 ? QString() : FloatToText(AValue));
}

void TTypeMotivationGrid::WriteWidths(TJsonValue &AValues) const
{
    for (std::size_t col = 0; col < FColumns.size(); ++col)
        AValues.Add(FColumns[col].ConfigKey, TJsonValue::String(QString::number(FChosenWidths[col])));
}

void TTypeMotivationGrid::ReadWidths(const TJsonValue &AValues)
{
    for (std::size_t col = 0; col < FColumns.size(); ++col)
        FChosenWidths[col] = std::max(1, SafeJsonInteger(AValues.Find(FColumns[col].ConfigKey), FChosenWidths[col]));
    FFittedWidth = -1;
    Fit();
}

// The widest word of AText in AMetrics: narrower, a caption would be cut.
int WidestWord(const QFontMetrics &AMetrics, const QString &AText)
{
    int widest = 0;
    for (const QString &word : AText.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, AMetrics.horizontalAdvance(word));
    return widest;
}

void TTypeMotivationGrid::Fit()
{
    if (FIsFitting)
        return;
    // No column narrower than its longest word; the grid never narrower than that.
    std::vector<int> mins;
    int minTotal = 0;
    for (std::size_t col = 0; col < FCaptions.size(); ++col) {
        int min = WidestWord(FCaptions[col]->fontMetrics(), FCaptions[col]->text()) + CaptionSideRoom + 2;
        if (col == 0)
            for (int row = FixedRows; row < RowCount(); ++row)
                min = std::max(min, WidestWord(fontMetrics(), Cells(0, row)) + 2 * RowCaptionRoom);
        mins.push_back(min);
        minTotal += min;
    }
    setMinimumWidth(minTotal + 2 * frameWidth());
    const int room = width() - 2 * frameWidth();
    if (room <= 0)
        return;
    FIsFitting = true;
    FFittedWidth = width();
    // From the minimums, the room to spare goes to each column in proportion
    // to how much wider it was chosen; past the chosen widths, to the captions.
    std::vector<int> widths = mins;
    int slack = 0;
    for (std::size_t col = 0; col < widths.size(); ++col)
        slack += std::max(0, FChosenWidths[col] - mins[col]);
    const int extra = std::max(0, room - minTotal);
    for (std::size_t col = 0; col < widths.size(); ++col) {
        const int wanted = std::max(0, FChosenWidths[col] - mins[col]);
        widths[col] += extra >= slack ? wanted : int(std::floor(double(wanted) * extra / std::max(1, slack)));
    }
    int used = 0;
    for (int w : widths)
        used += w;
    widths[0] += std::max(0, room - used);
    for (std::size_t col = 0; col < widths.size(); ++col)
        SetColumnWidths(int(col), widths[col]);

    int captionHeight = 0;
    for (int col = 0; col < std::min(FMeasuredColumns, int(FCaptions.size())); ++col) {
        const QLabel *label = FCaptions[std::size_t(col)];
        const int inner = std::max(1, widths[std::size_t(col)] - CaptionSideRoom);
        captionHeight = std::max(captionHeight, label->wordWrap() ? label->heightForWidth(inner)
                                                                   : label->fontMetrics().height());
    }
    const int rowHeight = DefaultRowHeight();
    SetRowHeights(0, std::min(MaxHeaderRows * rowHeight, std::max(captionHeight, rowHeight) + CaptionTopBottomRoom));
    int height = int(RowHeights(0));
    const int captionWidth = std::max(1, widths[0] - 2 * RowCaptionRoom);
    for (int row = FixedRows; row < RowCount(); ++row) {
        const QRect text = fontMetrics().boundingRect(QRect(0, 0, captionWidth, 10000), Qt::TextWordWrap, Cells(0, row));
        SetRowHeights(row, std::max(rowHeight, text.height() + RowCaptionRoom));
        height += int(RowHeights(row));
    }
    setFixedHeight(height + 2 * frameWidth());
    FIsFitting = false;
}

void TTypeMotivationGrid::resizeEvent(QResizeEvent *AEvent)
{
    TGrid::resizeEvent(AEvent);
    if (width() != FFittedWidth)
        Fit();
}

void TTypeMotivationGrid::changeEvent(QEvent *AEvent)
{
    TGrid::changeEvent(AEvent);
    if (AEvent->type() == QEvent::FontChange || AEvent->type() == QEvent::StyleChange) {
        FFittedWidth = -1;
        Fit();
    }
}

// ---- the components ----

namespace {

// Row kinds: which boxes a row has.
enum : int { RowModes = 0, RowShort = 1, RowSwitch = 2 };

using P = TTypeMotivationPart;
using G = TTypeMotivationComponentsGrid;

// Rows 1-11: the implemented-project shares first, then the attracted-client
// ones, then the director's. The attracted-client shares show no leader or
// floating mode, though the record keeps them.
struct TComponentRow
{
    P Part;
    int Kind;
};
constexpr TComponentRow ComponentRows[G::LastComponentRow] = {
    {P::TM1, RowModes},   {P::TM2, RowModes},   {P::TM3, RowShort},  {P::TM4, RowShort},
    {P::TM5, RowShort},   {P::TM13, RowShort},  {P::TM14, RowModes}, {P::TM6, RowShort},
    {P::TM11, RowShort},  {P::TM7, RowShort},   {P::TM12, RowShort},
};

// Rows 12-15.
struct TSwitchRow
{
    const char16_t *Caption;
    bool (TTypeMotivation::*Get)() const;
    void (TTypeMotivation::*Set)(const bool &);
};
const TSwitchRow SwitchRows[G::LastRow - G::LastComponentRow] = {
    {u"Ежемесячный KPI", &TTypeMotivation::IsMonthlyKPI, &TTypeMotivation::SetIsMonthlyKPI},
    {u"Квартальный KPI", &TTypeMotivation::IsQuarterlyKPI, &TTypeMotivation::SetIsQuarterlyKPI},
    {u"Годовой KPI", &TTypeMotivation::IsAnnualKPI, &TTypeMotivation::SetIsAnnualKPI},
    {u"Мотивация сроками выполнения задач", &TTypeMotivation::IsDeadline, &TTypeMotivation::SetIsDeadline},
};

int RowKind(int ARow) { return ARow <= G::LastComponentRow ? ComponentRows[ARow - 1].Kind : RowSwitch; }

// The rows whose three percent modes exclude each other.
bool HasModes(int ARow) { return ARow >= 1 && ARow <= G::LastRow && RowKind(ARow) == RowModes; }

std::vector<TTypeMotivationGrid::TColumn> ComponentColumns()
{
    return {
        {QStringLiteral("Вид мотивации"), 200, QStringLiteral("G1_TypeWidth")},
        {QStringLiteral("Фиксированный %"), 110, QStringLiteral("G1_FixedPercentWidth")},
        {QStringLiteral("%"), 50, QStringLiteral("G1_PercentWidth")},
        {QStringLiteral("Настраиваемый руководителем в проекте %"), 130, QStringLiteral("G1_LeaderPercentWidth")},
        {QStringLiteral("Плавающий в соответствии с типом проекта и размером прибыли %"), 130,
         QStringLiteral("G1_FloatPercentWidth")},
        {QStringLiteral("Учитывать удовлетворённость клиента"), 120, QStringLiteral("G1_SatisfactionWidth")},
        {QStringLiteral("Учитывать сроки завершения проекта"), 120, QStringLiteral("G1_DeadlineWidth")},
    };
}

} // namespace

TTypeMotivationComponentsGrid::TTypeMotivationComponentsGrid(QWidget *AParent)
    : TTypeMotivationGrid(AParent, "GridData1", ComponentColumns(), 26, Columns)
{
    SetOnGetCellProperties([this](int, int, TGridCellControl &ACell) {
        ACell.Size = QSize(CheckBoxSide, CheckBoxSide);
        ACell.StyleName = QStringLiteral("checkboxstyle");
        ACell.Enabled = IsEditAllowed();
    });
    BeginUpdate();
    for (const TComponentRow &row : ComponentRows)
        AddRow(QString::fromUtf8(TypeMotivationComponentDef(row.Part).Caption), row.Kind);
    for (const TSwitchRow &row : SwitchRows)
        AddRow(QString::fromUtf16(row.Caption), RowSwitch);
    EndUpdate();
    for (int row = FixedRows; row <= LastRow; ++row) {
        if (RowKind(row) == RowShort)
            MergeCells(ColumnLeader, row, 2, 1);
        else if (RowKind(row) == RowSwitch)
            MergeCells(ColumnPercent, row, 5, 1);
    }
    connect(this, &TGrid::CellCheckedChanged, this,
            [this](int ACol, int ARow, bool AChecked) { BoxClicked(ACol, ARow, AChecked); });
    connect(this, &TGrid::HoveredCellChanged, this, [this](int ACol, int ARow) { UpdateCursor(ACol, ARow); });
}

void TTypeMotivationComponentsGrid::AddRow(const QString &ACaption, int AKind)
{
    const int row = RowCount();
    SetRowCount(row + 1);
    SetCells(ColumnType, row, ACaption);
    AddCheckBox(ColumnFixed, row, false);
    if (AKind == RowModes) {
        AddCheckBox(ColumnLeader, row, false);
        AddCheckBox(ColumnFloat, row, false);
    }
    if (AKind != RowSwitch) {
        AddCheckBox(ColumnSatisfaction, row, false);
        AddCheckBox(ColumnDeadline, row, false);
    }
}

void TTypeMotivationComponentsGrid::SetIsEditAllowed(bool AValue)
{
    TTypeMotivationGrid::SetIsEditAllowed(AValue);
    for (int row = FixedRows; row < RowCount(); ++row)
        for (int col = ColumnFixed; col < Columns; ++col)
            SetCellControlEnabled(col, row, AValue);
    UpdateCursor(-1, -1);
}

bool TTypeMotivationComponentsGrid::IsCellEditable(int ACol, int ARow) const
{
    return ACol == ColumnPercent && ARow >= FixedRows && ARow <= LastComponentRow;
}

TTypeMotivationPart TTypeMotivationComponentsGrid::RowPart(int ARow)
{
    return ComponentRows[std::clamp(ARow, 1, LastComponentRow) - 1].Part;
}

void TTypeMotivationComponentsGrid::ShowType(const TTypeMotivation &AType)
{
    for (int row = FixedRows; row <= std::min(LastComponentRow, RowCount() - 1); ++row) {
        const TTypeMotivationComponent value = AType.Component(RowPart(row));
        SetBoxChecked(ColumnFixed, row, value.IsFixedPercent);
        SetCellNumber(ColumnPercent, row, value.Percent);
        SetBoxChecked(ColumnLeader, row, value.IsLeaderPercent);
        SetBoxChecked(ColumnFloat, row, value.IsFloatPercent);
        SetBoxChecked(ColumnSatisfaction, row, value.IsSatisfaction);
        SetBoxChecked(ColumnDeadline, row, value.IsDeadline);
    }
    for (int row = LastComponentRow + 1; row <= std::min(LastRow, RowCount() - 1); ++row)
        SetBoxChecked(ColumnFixed, row, (AType.*SwitchRows[row - LastComponentRow - 1].Get)());
}

void TTypeMotivationComponentsGrid::ReadType(TTypeMotivation &AType) const
{
    for (int row = FixedRows; row <= std::min(LastComponentRow, RowCount() - 1); ++row) {
        TTypeMotivationComponent value;
        value.IsFixedPercent = IsBoxChecked(ColumnFixed, row);
        value.Percent = CellNumber(ColumnPercent, row);
        value.IsLeaderPercent = IsBoxChecked(ColumnLeader, row);
        value.IsFloatPercent = IsBoxChecked(ColumnFloat, row);
        value.IsSatisfaction = IsBoxChecked(ColumnSatisfaction, row);
        value.IsDeadline = IsBoxChecked(ColumnDeadline, row);
        AType.SetComponent(RowPart(row), value);
    }
    for (int row = LastComponentRow + 1; row <= std::min(LastRow, RowCount() - 1); ++row)
        (AType.*SwitchRows[row - LastComponentRow - 1].Set)(IsBoxChecked(ColumnFixed, row));
}

bool TTypeMotivationComponentsGrid::IsBoxChecked(int ACol, int ARow) const
{
    return CellKind(ACol, ARow) == TGridCellKind::CheckBox && IsCellChecked(ACol, ARow);
}

void TTypeMotivationComponentsGrid::SetBoxChecked(int ACol, int ARow, bool AValue)
{
    if (CellKind(ACol, ARow) == TGridCellKind::CheckBox)
        SetCellChecked(ACol, ARow, AValue);
}

void TTypeMotivationComponentsGrid::BoxClicked(int ACol, int ARow, bool AChecked)
{
    if (ACol <= ColumnType || ARow < FixedRows)
        return;
    const bool isMode = ACol == ColumnFixed || ACol == ColumnLeader || ACol == ColumnFloat;
    if (AChecked && isMode && HasModes(ARow))
        for (int mode : {ColumnFixed, ColumnLeader, ColumnFloat})
            if (mode != ACol)
                SetBoxChecked(mode, ARow, false);
    if (FOnBoxClicked)
        FOnBoxClicked(ACol, ARow);
}

void TTypeMotivationComponentsGrid::UpdateCursor(int ACol, int ARow)
{
    const bool isBox = ACol >= 0 && CellKind(ACol, ARow) == TGridCellKind::CheckBox && IsCellControlEnabled(ACol, ARow);
    viewport()->setCursor(isBox ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool TTypeMotivationComponentsGrid::IsAnyChecked(std::initializer_list<int> AColumns, int AFirst, int ALast) const
{
    for (int row = AFirst; row <= std::min(ALast, RowCount() - 1); ++row)
        for (int col : AColumns)
            if (IsBoxChecked(col, row))
                return true;
    return false;
}

// The satisfaction and delay scales serve rows 1-8: the director's
// actual-profit and net-profit shares (rows 9-11) do not open them.
bool TTypeMotivationComponentsGrid::IsSatisfactionScaleUsed() const { return IsAnyChecked({ColumnSatisfaction}, 1, 8); }

bool TTypeMotivationComponentsGrid::IsDelayScaleUsed() const { return IsAnyChecked({ColumnDeadline}, 1, 8); }

// The attracted-client components.
bool TTypeMotivationComponentsGrid::IsTenureScaleUsed() const
{
    return IsAnyChecked({ColumnFixed, ColumnPercent, ColumnLeader, ColumnFloat, ColumnSatisfaction, ColumnDeadline}, 3,
                        6);
}

// The director's bonus components.
bool TTypeMotivationComponentsGrid::IsLeaderBonusUsed() const
{
    return IsAnyChecked({ColumnFixed, ColumnSatisfaction, ColumnDeadline}, 8, 11);
}

// ---- the scales ----

namespace {

std::vector<TTypeMotivationGrid::TColumn> ScaleColumns(TTypeMotivationScale AScale, const QStringList &AConfigKeys)
{
    const TTypeMotivationScaleDef &def = TypeMotivationScaleDef(AScale);
    std::vector<TTypeMotivationGrid::TColumn> columns{
        {QString::fromUtf8(def.PointCaption), 200, AConfigKeys.value(0)}};
    // Satisfaction points read as percents, the others as months.
    const QString unit = AScale == TTypeMotivationScale::Satisfaction ? QStringLiteral("%") : QString();
    for (std::size_t i = 0; i < TypeMotivationScaleSteps; ++i)
        columns.push_back({QString::number(def.Step(i)) + unit, 50, AConfigKeys.value(qsizetype(i) + 1), false});
    return columns;
}

} // namespace

TTypeMotivationScaleGrid::TTypeMotivationScaleGrid(QWidget *AParent, const char *AName, TTypeMotivationScale AScale,
                                                   const QStringList &AConfigKeys)
    : TTypeMotivationGrid(AParent, AName, ScaleColumns(AScale, AConfigKeys), 28, 2), FScale(AScale)
{
    SetRowCount(ValueRow + 1);
    SetCells(0, ValueRow, QStringLiteral("% от расчётного бонуса"));
}

bool TTypeMotivationScaleGrid::IsCellEditable(int ACol, int ARow) const
{
    return ARow == ValueRow && ACol >= 1 && ACol <= ValueCount;
}

void TTypeMotivationScaleGrid::ShowType(const TTypeMotivation &AType)
{
    for (int i = 0; i < ValueCount; ++i)
        SetValue(i, AType.ScaleValue(FScale, std::size_t(i)));
}

void TTypeMotivationScaleGrid::ReadType(TTypeMotivation &AType) const
{
    for (int i = 0; i < ValueCount; ++i)
        AType.SetScaleValue(FScale, std::size_t(i), Value(i));
}
