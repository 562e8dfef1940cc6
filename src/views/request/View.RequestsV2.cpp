#include "views/request/View.RequestsV2.h"

#include "core/Core.Strings.h"
#include "views/base/View.Translate.h"
#include "views/request/View.Request.Statuses.h"

#include <QLineEdit>

CORVANTA_VIEW_CLASS_IMPL(TViewRequestsV2, TViewBaseGrid)

const QString TViewRequestsV2::StatusColumn = QStringLiteral("status");

namespace {

// The column titles; the requests list's captions where no translation has one.
constexpr TViewTextDefault RequestsV2Titles[] = {
    {"requests_grid_column_number", "№"},
    {"requests_grid_column_detail", "Подробно"},
    {"requests_grid_column_request", "Задача"},
    {"requests_grid_column_status", "Статус"},
    {"requests_grid_column_activated", "Активация"},
    {"requests_grid_column_executed", "Завершение"},
    {"requests_grid_column_partner_structure", "Название контрагента"},
    {"requests_grid_column_partner_company", "Юр.лицо контрагента"},
    {"requests_grid_column_project_title", "Название проекта"},
    {"requests_grid_column_amount", "Сумма без НДС"},
    {"requests_grid_column_author", "Автор"},
    {"requests_grid_column_signer", "Подписант"},
    {"requests_grid_column_delete", "Удаление"},
};

enum class TV2Header : std::uint8_t { None, Edit, Status };

struct TRequestsV2Column
{
    const char *Code;
    TValueType ValueType;
    int Width;
    bool IsCentred;
    TV2Header Header;
    // None: not sortable.
    TGridColumnSort Sort;
    bool IsSortable;
};

constexpr auto S = TValueType::vaString;
constexpr auto N = TValueType::vaNull;
constexpr auto None = TGridColumnSort::None;

constexpr TRequestsV2Column RequestsV2Columns[] = {
    {"number", S, 70, true, TV2Header::Edit, TGridColumnSort::Desc, true},
    {"detail", N, 80, true, TV2Header::None, None, false},
    {"request", S, 270, false, TV2Header::Edit, None, true},
    {"status", N, 150, false, TV2Header::Status, None, false},
    {"activated", TValueType::vaDate, 100, true, TV2Header::None, None, true},
    {"executed", TValueType::vaDate, 100, true, TV2Header::None, None, true},
    {"partner_structure", S, 150, false, TV2Header::Edit, None, true},
    {"partner_company", S, 150, false, TV2Header::Edit, None, true},
    {"project_title", S, 200, false, TV2Header::Edit, None, true},
    {"amount", TValueType::vaCurrency, 90, true, TV2Header::None, None, true},
    {"author", S, 200, false, TV2Header::Edit, None, true},
    {"signer", S, 200, false, TV2Header::Edit, None, true},
    {"delete", N, 80, true, TV2Header::None, None, false},
};

QString TitleOf(const char *ACode)
{
    return TranslateViewText(RequestsV2Titles, QStringLiteral("requests_grid_column_") + QLatin1StringView(ACode));
}

} // namespace

TViewRequestsV2::TViewRequestsV2(TBroker *ABroker) : TViewBaseGrid(ABroker) {}

void TViewRequestsV2::SetFilterStatus(const QString &AValue)
{
    FFilterStatus = AValue;
    UpdateStatusHeader();
}

void TViewRequestsV2::UpdateStatusHeader()
{
    if (QLineEdit *edit = GetColumnHeaderEdit(StatusColumn))
        edit->setText(RequestStatusFilterText(FFilterStatus));
}

void TViewRequestsV2::RegisterGridColumns()
{
    TViewBaseGrid::RegisterGridColumns();
    for (const TRequestsV2Column &def : RequestsV2Columns) {
        const QString code = QString::fromLatin1(def.Code);
        // The request's own name is what a row is; it cannot be hidden.
        const auto visibility =
            code == u"request" ? TGridColumnVisibility::AlwaysVisible : TGridColumnVisibility::Changeable;
        TGridColumn *column = def.ValueType == TValueType::vaNull
                                  ? RegisterGridColumn(code, visibility, true, nullptr, def.Width)
                                  : RegisterGridColumn(code, def.ValueType, visibility, true, nullptr, def.Width);
        if (!column)
            continue;
        const Qt::Alignment align = def.IsCentred ? Qt::AlignHCenter : Qt::AlignLeft;
        // The longer default titles wrap rather than being cut at the column's width.
        column->AddTitle(TitleOf(def.Code), align, TAlignLayout::Top, true);
        if (def.Header == TV2Header::Edit)
            column->AddEdit(
                align, [this](QObject *ASender) { GridColumnHeaderEditChange(ASender); },
                [this](QObject *ASender) { GridColumnHeaderEditTyping(ASender); });
        else if (def.Header == TV2Header::Status)
            column->AddEditReadOnly(align)->AddEditButton(
                [this](QObject *ASender) { GridColumnHeaderStatusClick(ASender); });
        if (def.IsSortable)
            column->AddSort(def.Sort);
        if (def.ValueType != TValueType::vaNull)
            column->AddExportToExcel();
    }
}

void TViewRequestsV2::InitializeView()
{
    TViewBaseGrid::InitializeView();
    SetIsFooterVisible(false);
}

void TViewRequestsV2::ApplyScreenOptions()
{
    TViewBaseGrid::ApplyScreenOptions();
    try {
        for (const TRequestsV2Column &def : RequestsV2Columns)
            SetColumnHeaderTitle(QString::fromLatin1(def.Code), TitleOf(def.Code));
        UpdateStatusHeader();
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ApplyScreenOptions"), e);
    }
}

void TViewRequestsV2::ClearGridColumnHeader(const QString &ACode)
{
    try {
        if (SameText(ACode, StatusColumn))
            SetFilterStatus(QString());
        else
            TViewBaseGrid::ClearGridColumnHeader(ACode);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ClearGridColumnHeader"), QStringLiteral("code: ") + ACode, e);
    }
}

void TViewRequestsV2::GridColumnHeaderStatusClick(QObject *ASender)
{
    try {
        auto *button = qobject_cast<QWidget *>(ASender);
        QLineEdit *edit = button ? GetColumnHeaderEdit(StatusColumn) : nullptr;
        if (!edit)
            return;
        ResetErrors();
        ResetEditFocuses();
        QString filter = FFilterStatus;
        if (!PickRequestStatuses(*this, edit, button, filter))
            return;
        SetFilterStatus(filter);
        // The next screen tick asks for the list again.
        SetLastStartDataRetrieve(0);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("GridColumnHeaderStatusClick"), e);
    }
}
