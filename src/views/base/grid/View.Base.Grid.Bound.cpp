#include "views/base/grid/View.Base.Grid.Bound.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "helpers/Helper.Properties.h"
#include "platform/Platform.Grid.h"

#include <QLineEdit>

#include <algorithm>

CORVANTA_VIEW_CLASS_IMPL(TViewBaseGridBound, TViewBaseGrid)

namespace {
TValueType ValueTypeOf(TGridValueKind AKind)
{
    switch (AKind) {
    case TGridValueKind::Number:
    case TGridValueKind::Money:
        return TValueType::vaDouble;
    case TGridValueKind::Date:
        return TValueType::vaDate;
    case TGridValueKind::Check:
    case TGridValueKind::Button:
        return TValueType::vaNull;
    case TGridValueKind::Text:
        break;
    }
    return TValueType::vaString;
}
} // namespace

TViewBaseGridBound::TViewBaseGridBound(TBroker *ABroker) : TViewBaseGrid(ABroker)
{
    connect(GridEntities, &TGrid::CellControlClicked, this,
            [this](int ACol, int ARow) { CellControlClicked(ACol, ARow); });
}

const std::vector<TGridColumnDef> &TViewBaseGridBound::ColumnDefs() const
{
    static const std::vector<TGridColumnDef> none;
    return none;
}

TStatusOutcome TViewBaseGridBound::WaitListRetrieve() { return {}; }

void TViewBaseGridBound::InitializeView()
{
    TViewBaseGrid::InitializeView();
    // Header typing, sort clicks and cleared filters ask for the list through
    // the periodic retrieve.
    SetIsPeriodicallyDataRetrieveEnabled(true);
    // The footer is a screen's own band: hidden until a screen fills it.
    SetIsFooterVisible(false);
}

bool TViewBaseGridBound::IsGridCellEnabled(int ACol, int ARow) const
{
    for (const TGridColumnDef &def : ColumnDefs())
        if (def.Kind == TGridValueKind::Check && GetColumnOrder(def.Code) == ACol)
            return bool(def.OnClick);
    return TViewBaseGrid::IsGridCellEnabled(ACol, ARow);
}

int TViewBaseGridBound::GridRowOf(int ARow) { return TGrid::FixedRows + ARow; }

void TViewBaseGridBound::CellControlClicked(int ACol, int ARow)
{
    try {
        for (const TGridColumnDef &def : ColumnDefs())
            if (def.OnClick && GetColumnOrder(def.Code) == ACol && ARow >= TGrid::FixedRows) {
                const int row = def.Key ? RowOfKey(GridEntities->CellControlTagString(ACol, ARow))
                                        : ARow - TGrid::FixedRows;
                if (row >= 0)
                    def.OnClick(row, GridEntities->IsCellChecked(ACol, ARow));
                return;
            }
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("CellControlClicked"), e);
    }
}

void TViewBaseGridBound::RegisterGridColumns()
{
    TViewBaseGrid::RegisterGridColumns();
    for (const TGridColumnDef &def : ColumnDefs()) {
        TGridColumn *column = RegisterGridColumn(def.Code, ValueTypeOf(def.Kind), def.Visibility, true, nullptr,
                                                 def.Width);
        if (!column)
            continue;
        const bool isRight = def.Kind == TGridValueKind::Number || def.Kind == TGridValueKind::Money;
        column->AddTitle(def.Title, isRight ? Qt::AlignRight : Qt::AlignLeft);
        if (def.IsFilter)
            column->AddEdit(
                      isRight ? Qt::AlignRight : Qt::AlignLeft,
                      [this](QObject *ASender) { GridColumnHeaderEditChange(ASender); },
                      [this](QObject *ASender) { GridColumnHeaderEditTyping(ASender); })
                ->AddFilter();
        if (!def.SortKey.isEmpty())
            column->AddSort(TGridColumnSort::None);
        if (def.Kind != TGridValueKind::Check && def.Kind != TGridValueKind::Button)
            column->AddExportToExcel();
    }
}

QString TViewBaseGridBound::CellText(TGridValueKind AKind, const QVariant &AValue)
{
    switch (AKind) {
    case TGridValueKind::Number:
        return AValue.isNull() ? QString() : FloatToText(AValue.toDouble());
    case TGridValueKind::Money:
        return AValue.isNull() ? QString() : AmountToText(AValue.toDouble(), true);
    case TGridValueKind::Date:
        return FormatDateOrEmpty(QStringLiteral("dd.mm.yyyy"), AValue.toDouble());
    case TGridValueKind::Check:
        return {};
    case TGridValueKind::Button:
    case TGridValueKind::Text:
        break;
    }
    return AValue.toString();
}

void TViewBaseGridBound::FillGrid(bool AIsBeginUpdate)
{
    if (AIsBeginUpdate)
        GridEntities->BeginUpdate();
    try {
        ClearGrid(false);
        const int count = std::max(0, ListCount());
        GridEntities->SetRowCount(TGrid::FixedRows + count);
        for (const TGridColumnDef &def : ColumnDefs()) {
            const int col = GetColumnOrder(def.Code);
            if (col < 0 || !def.Value)
                continue;
            for (int i = 0; i < count; ++i) {
                const int row = TGrid::FixedRows + i;
                const QVariant value = def.Value(i);
                if (def.Kind == TGridValueKind::Check || def.Kind == TGridValueKind::Button) {
                    if (def.Kind == TGridValueKind::Check)
                        GridEntities->AddCheckBox(col, row, value.toBool());
                    else
                        GridEntities->AddButton(col, row, CellText(def.Kind, value));
                    GridEntities->SetCellControlEnabled(col, row, IsGridCellEnabled(col, row));
                    if (def.Key)
                        GridEntities->SetCellControlTagString(col, row, def.Key(i));
                    continue;
                }
                GridEntities->SetCells(col, row, CellText(def.Kind, value));
                if (def.Kind != TGridValueKind::Text)
                    GridEntities->SetCellValues(col, row, value);
            }
        }
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("FillGrid"), e);
    }
    if (AIsBeginUpdate)
        GridEntities->EndUpdate();
}

TJsonValue TViewBaseGridBound::JsonConfig() const
{
    TJsonValue config = TViewBaseGrid::JsonConfig();
    const auto keys = ConfigKeys();
    if (keys.empty())
        return config;
    TJsonValue values = TJsonValue::Object();
    values.Add(QStringLiteral("ItemsPerPage"), TJsonValue::String(QString::number(ItemsPerPage())));
    for (const auto &[code, key] : keys)
        if (const TGridColumn *column = GetColumn(code))
            values.Add(key, TJsonValue::String(QString::number(static_cast<qint64>(column->Width()))));
    config.Set(QStringLiteral("Config"), std::move(values));
    return config;
}

void TViewBaseGridBound::SetJsonConfig(const TJsonValue *AValue)
{
    TViewBaseGrid::SetJsonConfig(AValue);
    const auto keys = ConfigKeys();
    const TJsonValue *values = AValue && AValue->IsObject() ? AValue->Find(u"Config") : nullptr;
    if (keys.empty() || !values || !values->IsObject())
        return;
    try {
        SetItemsPerPage(SafeJsonInteger(*values, u"ItemsPerPage", ItemsPerPage()));
        for (const auto &[code, key] : keys)
            if (TGridColumn *column = GetColumn(code))
                column->SetWidth(SafeJsonInteger(*values, key, static_cast<std::int32_t>(column->Width())));
        ApplyColumnsToGrid(0);
        UpdateButtonItemsPerPageCaption();
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("SetJsonConfig"), e);
    }
}

QMap<QString, QString> TViewBaseGridBound::HeaderFilters() const
{
    QMap<QString, QString> filters;
    for (const TGridColumnDef &def : ColumnDefs())
        if (const QLineEdit *edit = def.IsFilter ? GetColumnHeaderEdit(def.Code) : nullptr)
            if (const QString text = Trim(edit->text());
                !text.isEmpty() && (IsHiddenColumnFiltered() || IsColumnVisible(def.Code)))
                filters.insert(def.Code, text);
    return filters;
}

const TGridColumnDef *TViewBaseGridBound::SortedColumn() const
{
    for (const TGridColumnDef &def : ColumnDefs())
        if (!def.SortKey.isEmpty() && IsColumnVisible(def.Code) && GetColumnHeaderSorts(def.Code) != TGridColumnSort::None)
            return &def;
    return nullptr;
}

QString TViewBaseGridBound::SortKey() const
{
    const TGridColumnDef *column = SortedColumn();
    return column ? column->SortKey : QString();
}

bool TViewBaseGridBound::IsSortAsc() const
{
    const TGridColumnDef *column = SortedColumn();
    return !column || GetColumnHeaderSorts(column->Code) == TGridColumnSort::Asc;
}

void TViewBaseGridBound::StartDataRetrieve()
{
    TViewBaseGrid::StartDataRetrieve();
    try {
        // The filters this retrieve asks for count as committed: leaving an
        // edit after its typed filter ran does not ask again.
        for (const TGridColumnDef &def : ColumnDefs())
            if (QLineEdit *edit = def.IsFilter ? GetColumnHeaderEdit(def.Code) : nullptr)
                edit->setProperty(CommittedTextProperty, edit->text());
        if (Broker())
            StartListRetrieve();
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("StartDataRetrieve"), e);
    }
}

void TViewBaseGridBound::ScreenTasks(RViewBase &ANewView)
{
    TViewBaseGrid::ScreenTasks(ANewView);
    try {
        const TStatusOutcome outcome = WaitListRetrieve();
        if (outcome.IsSuccess()) {
            FillGrid(true);
            UpdatePages();
        } else if (outcome.IsFailed()) {
            // The rows of the last good answer stay: only the message tells.
            MakeError(outcome.Errors);
        }
        if (outcome.IsDone())
            ListRetrieveEnded(outcome);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ScreenTasks"), e);
    }
}

QString TViewBaseGridBound::ListErrorText() const
{
    return TranslateDefault(QStringLiteral("base_grid_error_list"));
}

void TViewBaseGridBound::MakeError(const QString &AErrorCodes)
{
    QString code;
    if (!CheckError(AErrorCodes, QStringLiteral("#list"), code)) {
        TViewBaseGrid::MakeError(AErrorCodes);
        return;
    }
    FinishMakeError(AErrorCodes, BuildErrorText(ListErrorText(), code));
}
