#include "views/project/View.Projects.h"

#include "components/Component.Controls.h"
#include "controllers/project/Controller.Project.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "models/auth/Model.Auth.h"
#include "models/clientrequests/Model.ClientRequest.h"
#include "models/projectblocks/Model.Project.Block.ClientRequest.h"
#include "models/projectblocks/Model.Project.Block.Finish.h"
#include "models/requests/Model.Request.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "platform/Platform.Spreadsheet.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"
#include "views/project/View.Projects.Filters.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

CORVANTA_VIEW_CLASS_IMPL(TViewProjects, TViewBaseGridBound)

using namespace ViewBuild;

void TProjectsListDecl::StartList(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TProjects>> &AStatus,
                                  const TFilterProjects *AFilter)
{
    StartProjectsRetrieve(ABroker, AStatus, AFilter);
}

namespace {

constexpr TViewTextDefault ProjectsTexts[] = {
    {"projects_title", "ПРОЕКТЫ"},
    {"projects_video", ""},
    {"projects_error_export_retrieve", "Не удается загрузить список проектов для экспорта в Excel"},
    {"projects_error_project_delete", "Не удается удалить проект"},
    {"projects_error_project_retrieve", "Не удается загрузить проект"},
    {"projects_error_projects_retrieve", "Не удается загрузить список проектов"},
    {"projects_grid_column_select", "Выбор строк"},
    {"projects_grid_column_number", "№"},
    {"projects_grid_column_detail", "Подробно"},
    {"projects_grid_column_status", "Статус"},
    {"projects_grid_column_readiness", "Готовность"},
    {"projects_grid_column_problems", "Проблемы"},
    {"projects_grid_column_dates", "Старт/завершение"},
    {"projects_grid_column_dates_start", "Старт"},
    {"projects_grid_column_started", "Дата начала"},
    {"projects_grid_column_finished", "Дата окончания"},
    {"projects_grid_column_client_structure", "Название клиента"},
    {"projects_grid_column_client_company", "Юр.лицо клиента"},
    {"projects_grid_column_client_people", "ФИО клиента"},
    {"projects_grid_column_client_phone", "Телефон клиента"},
    {"projects_grid_column_client_email", "Email клиента"},
    {"projects_grid_column_title", "Название проекта"},
    {"projects_grid_column_revenue", "ПЛАН/ФАКТ Выручка (без НДС)"},
    {"projects_grid_column_revenue_actual", "Выручка (без НДС)"},
    {"projects_grid_column_revenue_with_vat", "ПЛАН/ФАКТ Выручка (с НДС)"},
    {"projects_grid_column_revenue_with_vat_actual", "Выручка (с НДС)"},
    {"projects_grid_column_expenses", "ПЛАН/ФАКТ Расходы (без НДС)"},
    {"projects_grid_column_expenses_actual", "Расходы (без НДС)"},
    {"projects_grid_column_expenses_with_vat", "ПЛАН/ФАКТ Расходы (с НДС)"},
    {"projects_grid_column_expenses_with_vat_actual", "Расходы (с НДС)"},
    {"projects_grid_column_profit", "ПЛАН/ФАКТ Прибыль (без НДС)"},
    {"projects_grid_column_profit_actual", "Прибыль (без НДС)"},
    {"projects_grid_column_profit_with_vat", "ПЛАН/ФАКТ Прибыль (с НДС)"},
    {"projects_grid_column_profit_with_vat_actual", "Прибыль (с НДС)"},
    {"projects_grid_column_profit_percentage", "% прибыли"},
    {"projects_grid_column_executor", "Ответственный"},
    {"projects_grid_column_delete", "Удаление"},
    {"projects_delete", "Вы действительно желаете удалить проект?"},
    {"projects_success_deleted", "Проект успешно удален"},
};

// The screen's texts; the filter bar's (statuses included) are its own.
QString ProjectsText(const char *AKey)
{
    const QString key = QString::fromLatin1(AKey);
    return ViewTextDefault(ProjectsTexts, key) ? TranslateViewText(ProjectsTexts, key)
                                               : TranslateViewText(TViewProjectsFilters::Texts(), key);
}

const QString DetailColumn = QStringLiteral("detail");
const QString DatesColumn = QStringLiteral("dates");

// How a column's cells are written.
enum class TCellForm : std::uint8_t {
    // A check box or a button, merged over a project's rows; never exported.
    Control,
    // One text merged over a project's rows.
    Single,
    // The start above, the finish below.
    Dates,
    // The plan above, the actual figure below (the actual one alone in one-row mode).
    Amount
};

using TAmountOf = Nullable<double> (*)(const TProject &);

struct TProjectColumn
{
    const char *Code;
    TCellForm Form;
    QString (*Text)(const TProject &) = nullptr;
    TAmountOf Planned = nullptr;
    TAmountOf Actual = nullptr;
    // The title key while the hide box is ticked, and while it is not.
    const char *TitleKey = nullptr;
    const char *TitleKeyTwoRows = nullptr;
};

QString DateText(TDate AValue)
{
    return FormatDateOrEmpty(TranslateText(QStringLiteral("date"), QStringLiteral("dd.mm.yyyy")), AValue);
}

// The columns in their default order.
const TProjectColumn ProjectColumns[] = {
    {"select", TCellForm::Control},
    {"number", TCellForm::Single, [](const TProject &A) { return A.Number(); }},
    {"detail", TCellForm::Control},
    {"status", TCellForm::Single, [](const TProject &A) { return TViewProjects::StatusText(A); }},
    {"readiness", TCellForm::Single, [](const TProject &A) { return TViewProjects::PercentText(A.Readiness()); }},
    {"problems", TCellForm::Single, [](const TProject &A) { return TViewProjects::PercentText(A.Problems()); }},
    {"dates", TCellForm::Dates, nullptr, nullptr, nullptr, "projects_grid_column_dates_start",
     "projects_grid_column_dates"},
    {"started", TCellForm::Single,
     [](const TProject &A) { return DateText(A.ClientRequest().Request().ProjectStarted()); }},
    {"finished", TCellForm::Single,
     [](const TProject &A) { return DateText(A.ClientRequest().Request().ProjectFinished()); }},
    {"client_structure", TCellForm::Single, [](const TProject &A) { return A.ClientStructure(); }},
    {"client_company", TCellForm::Single, [](const TProject &A) { return A.ClientCompany(); }},
    {"client_people", TCellForm::Single,
     [](const TProject &A) { return A.ClientRequest().Request().ClientPeople().Title(); }},
    {"client_phone", TCellForm::Single,
     [](const TProject &A) { return A.ClientRequest().Request().ClientPeople().Phone(); }},
    {"client_email", TCellForm::Single,
     [](const TProject &A) { return A.ClientRequest().Request().ClientPeople().Email(); }},
    {"title", TCellForm::Single, [](const TProject &A) { return A.Title(); }},
    {"revenue", TCellForm::Amount, nullptr, [](const TProject &A) { return A.PlannedRevenue(); },
     [](const TProject &A) { return A.Revenue(); }, "projects_grid_column_revenue_actual",
     "projects_grid_column_revenue"},
    {"revenue_with_vat", TCellForm::Amount, nullptr, [](const TProject &A) { return A.PlannedRevenueWithVAT(); },
     [](const TProject &A) { return A.RevenueWithVAT(); }, "projects_grid_column_revenue_with_vat_actual",
     "projects_grid_column_revenue_with_vat"},
    {"expenses", TCellForm::Amount, nullptr, [](const TProject &A) { return A.PlannedExpenses(); },
     [](const TProject &A) { return A.Expenses(); }, "projects_grid_column_expenses_actual",
     "projects_grid_column_expenses"},
    {"expenses_with_vat", TCellForm::Amount, nullptr, [](const TProject &A) { return A.PlannedExpensesWithVAT(); },
     [](const TProject &A) { return A.ExpensesWithVAT(); }, "projects_grid_column_expenses_with_vat_actual",
     "projects_grid_column_expenses_with_vat"},
    {"profit", TCellForm::Amount, nullptr, [](const TProject &A) { return A.PlannedProfit(); },
     [](const TProject &A) { return A.Profit(); }, "projects_grid_column_profit_actual",
     "projects_grid_column_profit"},
    {"profit_with_vat", TCellForm::Amount, nullptr, [](const TProject &A) { return A.PlannedProfitWithVAT(); },
     [](const TProject &A) { return A.ProfitWithVAT(); }, "projects_grid_column_profit_with_vat_actual",
     "projects_grid_column_profit_with_vat"},
    {"profit_percentage", TCellForm::Single,
     [](const TProject &A) { return AmountToText(A.ProfitPercentage(), true); }},
    {"executor", TCellForm::Single, [](const TProject &A) { return A.Executor().Title(); }},
    {"delete", TCellForm::Control},
};

// The nine columns whose header sort the list query carries.
using TSortSetter = void (TFilterProjects::*)(const bool &);
const std::pair<const char *, TSortSetter> SortColumns[] = {
    {"number", &TFilterProjects::SetIsSortByNumber},
    {"dates", &TFilterProjects::SetIsSortByDates},
    {"started", &TFilterProjects::SetIsSortByClientRequestStarted},
    {"finished", &TFilterProjects::SetIsSortByClientRequestFinished},
    {"client_structure", &TFilterProjects::SetIsSortByClientStructure},
    {"client_company", &TFilterProjects::SetIsSortByClientCompany},
    {"title", &TFilterProjects::SetIsSortByTitle},
    {"profit_percentage", &TFilterProjects::SetIsSortByProfitPercentage},
    {"executor", &TFilterProjects::SetIsSortByExecutor},
};

// The upper (or only) and the lower text of a column for an item.
struct TCellTexts
{
    QString Upper;
    QString Lower;
};

TCellTexts CellTextsOf(const TProjectColumn &AColumn, const TProject &AProject, bool AIsTotals, bool AIsTwoRows)
{
    switch (AColumn.Form) {
    case TCellForm::Control:
        return {};
    case TCellForm::Single:
        return {AIsTotals ? QString() : AColumn.Text(AProject), {}};
    case TCellForm::Dates:
        if (AIsTotals)
            return {};
        return {DateText(AProject.Started()), AIsTwoRows ? DateText(AProject.Finished()) : QString()};
    case TCellForm::Amount: {
        const QString actual = AmountToText(AColumn.Actual(AProject), true);
        if (AIsTotals || !AIsTwoRows)
            return {actual, {}};
        return {AmountToText(AColumn.Planned(AProject), true), actual};
    }
    }
    return {};
}

bool IsMergedForm(TCellForm AForm) { return AForm == TCellForm::Control || AForm == TCellForm::Single; }

const TProjectColumn *ProjectColumnOf(const QString &ACode)
{
    for (const TProjectColumn &column : ProjectColumns)
        if (ACode == QLatin1String(column.Code))
            return &column;
    return nullptr;
}

// The list's three totals as a pseudo-project after the page; nothing for an empty page.
void AddTotalsRow(TProjects &AList)
{
    if (AList.Count() == 0)
        return;
    TProject totals;
    totals.SetRevenue(AList.TotalRevenue());
    totals.SetExpenses(AList.TotalExpenses());
    totals.SetProfit(AList.TotalProfit());
    AList.Add(&totals);
}

} // namespace

// ---- making ----

TViewProjects::TViewProjects(TBroker *ABroker)
    : TViewGridOf(
          ABroker,
          {
              {u"select", u"Выбор строк", 100, TGridValueKind::Check},
              {u"number", u"№", 80, TGridValueKind::Number, {}, u"number", &TFilterProjects::SetNumber,
               TGridColumnVisibility::AlwaysVisible},
              {u"detail", u"Подробно", 80, TGridValueKind::Button, {}, {}, {}, TGridColumnVisibility::Changeable,
               [this](int ARow, bool) { GridButtonDetailClick(ARow); }, true},
              {u"status", u"Статус", 150},
              {u"readiness", u"Готовность", 80},
              {u"problems", u"Проблемы", 80},
              {u"dates", u"Старт", 100, TGridValueKind::Date, {}, u"dates"},
              {u"started", u"Дата начала", 100, TGridValueKind::Date, {}, u"started"},
              {u"finished", u"Дата окончания", 100, TGridValueKind::Date, {}, u"finished"},
              {u"client_structure", u"Название клиента", 200, TGridValueKind::Text, {}, u"client_structure",
               &TFilterProjects::SetClientStructure},
              {u"client_company", u"Юр.лицо клиента", 200, TGridValueKind::Text, {}, u"client_company",
               &TFilterProjects::SetClientCompany},
              {u"client_people", u"ФИО клиента", 200, TGridValueKind::Text, {}, {}, &TFilterProjects::SetClientPeople},
              {u"client_phone", u"Телефон клиента", 150, TGridValueKind::Text, {}, {},
               &TFilterProjects::SetClientPhone},
              {u"client_email", u"Email клиента", 150, TGridValueKind::Text, {}, {}, &TFilterProjects::SetClientEmail},
              {u"title", u"Название проекта", 200, TGridValueKind::Text, {}, u"title", &TFilterProjects::SetTitle},
              {u"revenue", u"Выручка (без НДС)", 90, TGridValueKind::Money, {}, {}, &TFilterProjects::SetRevenue},
              {u"revenue_with_vat", u"Выручка (с НДС)", 90, TGridValueKind::Money, {}, {},
               &TFilterProjects::SetRevenueWithVAT},
              {u"expenses", u"Расходы (без НДС)", 90, TGridValueKind::Money, {}, {}, &TFilterProjects::SetExpenses},
              {u"expenses_with_vat", u"Расходы (с НДС)", 90, TGridValueKind::Money, {}, {},
               &TFilterProjects::SetExpensesWithVAT},
              {u"profit", u"Прибыль (без НДС)", 90, TGridValueKind::Money, {}, {}, &TFilterProjects::SetProfit},
              {u"profit_with_vat", u"Прибыль (с НДС)", 90, TGridValueKind::Money, {}, {},
               &TFilterProjects::SetProfitWithVAT},
              {u"profit_percentage", u"% прибыли", 90, TGridValueKind::Money, {}, u"profit_percentage"},
              {u"executor", u"Ответственный", 200, TGridValueKind::Text, {}, u"executor",
               &TFilterProjects::SetExecutor},
              {u"delete", u"Удаление", 80, TGridValueKind::Button, {}, {}, {},
               TGridColumnVisibility::AlwaysInvisible, [this](int ARow, bool) { GridButtonDeleteClick(ARow); }, true},
          })
{
    // Title row, "clear filters", then the filter bar.
    Filters = new TViewProjectsFilters(*this, LayoutHeader);
    Filters->setObjectName(QStringLiteral("LayoutFilters"));
    Filters->SetClientSystemSource([this] { return WorkingClientSystemId(); });
    LayoutFilters = Filters;
    Place(LayoutFilters, TAlignLayout::Top, QMargins(0, 6, 0, 0), 0, 216);
    double order = 1;
    for (QWidget *row : {LayoutHeaderTitle, LayoutClearFilters, LayoutFilters})
        SetAlignOrder(row, order++);
    connect(Filters, &TViewProjectsFilters::FilterChanged, this, [this](bool AIsFirstPage) {
        if (AIsFirstPage)
            SetSelectedPage(1);
        RequestDataRetrieve();
    });
    connect(Filters, &TViewProjectsFilters::ExtendedHideChanged, this, [this](bool) { ExtendedHideApplied(); });
    connect(Filters, &TViewProjectsFilters::LayoutChanged, this, [this] { FitHeader(); });
    connect(ButtonClearFilters, &QPushButton::clicked, this, [this] { Filters->UpdateFilterButtons(false); });
    FitHeader();
}

TViewProjects::~TViewProjects() = default;

void TViewProjects::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), ProjectsTexts);
    RegisterViewTexts(RetrieveTranslateGroup(), TViewProjectsFilters::Texts());
}

QString TViewProjects::BookmarkTitle() const { return Trim(ProjectsText("projects_title")); }
QString TViewProjects::ScreenTitleText() const { return ProjectsText("projects_title"); }
QString TViewProjects::ListErrorText() const { return ProjectsText("projects_error_projects_retrieve"); }
QString TViewProjects::DeleteQuestion() const { return ProjectsText("projects_delete"); }
QString TViewProjects::DeletedText() const { return ProjectsText("projects_success_deleted"); }

std::vector<std::pair<QString, QString>> TViewProjects::ErrorTexts() const
{
    return {{QStringLiteral("#export_projects_retrieve"), ProjectsText("projects_error_export_retrieve")},
            {QStringLiteral("#project_delete"), ProjectsText("projects_error_project_delete")},
            {QStringLiteral("#project_retrieve"), ProjectsText("projects_error_project_retrieve")},
            {QStringLiteral("#projects_retrieve"), ProjectsText("projects_error_projects_retrieve")}};
}

// ---- life cycle ----

void TViewProjects::InitializeView()
{
    TViewGridOf::InitializeView();
    ClearPage();
}

void TViewProjects::RegisterGridColumns()
{
    TViewGridOf::RegisterGridColumns();
    // Only the start-and-finish column starts sorted, newest first.
    if (TGridColumn *dates = GetColumn(DatesColumn))
        dates->SetSort(TGridColumnSort::Desc);
    for (const char *hidden : {"readiness", "problems", "client_people", "client_phone", "client_email",
                               "profit_percentage"})
        if (TGridColumn *column = GetColumn(QLatin1String(hidden)))
            column->SetVisible(false);
    // Short values sit centred under titles that wrap; their cells follow the title.
    for (const char *centred : {"number", "detail", "readiness", "problems", "dates", "started", "finished",
                                "revenue", "revenue_with_vat", "expenses", "expenses_with_vat", "profit",
                                "profit_with_vat", "profit_percentage", "delete"})
        if (QLabel *title = GetColumnHeaderTitle(QLatin1String(centred))) {
            title->setAlignment(Qt::AlignHCenter | (title->alignment() & Qt::AlignVertical_Mask));
            title->setWordWrap(true);
        }
    if (QLineEdit *number = GetColumnHeaderEdit(QStringLiteral("number")))
        number->setAlignment(Qt::AlignHCenter);
    // The status choice sits behind the status header.
    if (TGridColumn *status = GetColumn(QStringLiteral("status")))
        status->AddEditReadOnly(Qt::AlignLeft)->AddEditButton([this](QObject *) {
            Filters->GridColumnHeaderStatusesClick();
        });
}

void TViewProjects::ClearFilters()
{
    Filters->Clear();
    TViewGridOf::ClearFilters();
}

void TViewProjects::ClearGridColumnHeader(const QString &ACode)
{
    try {
        if (ACode == u"status")
            Filters->SetFilterStatuses(QString());
        else
            TViewGridOf::ClearGridColumnHeader(ACode);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ClearGridColumnHeader"), QStringLiteral("code: ") + ACode, e);
    }
}

void TViewProjects::ApplyScreenOptions()
{
    TViewGridOf::ApplyScreenOptions();
    try {
        Filters->ApplyTexts();
        UpdateColumnTitles();
        FillGrid(true);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

void TViewProjects::UpdateColumnTitles()
{
    static const std::pair<const char *, const char *> Fixed[] = {
        {"select", "projects_grid_column_select"},
        {"number", "projects_grid_column_number"},
        {"detail", "projects_grid_column_detail"},
        {"status", "projects_grid_column_status"},
        {"readiness", "projects_grid_column_readiness"},
        {"problems", "projects_grid_column_problems"},
        {"started", "projects_grid_column_started"},
        {"finished", "projects_grid_column_finished"},
        {"client_structure", "projects_grid_column_client_structure"},
        {"client_company", "projects_grid_column_client_company"},
        {"client_people", "projects_grid_column_client_people"},
        {"client_phone", "projects_grid_column_client_phone"},
        {"client_email", "projects_grid_column_client_email"},
        {"title", "projects_grid_column_title"},
        {"profit_percentage", "projects_grid_column_profit_percentage"},
        {"executor", "projects_grid_column_executor"},
        {"delete", "projects_grid_column_delete"},
    };
    for (const auto &[code, key] : Fixed)
        SetColumnHeaderTitle(QLatin1String(code), ProjectsText(key));
    const bool isHide = IsExtendedHide();
    for (const TProjectColumn &column : ProjectColumns)
        if (column.TitleKey)
            SetColumnHeaderTitle(QLatin1String(column.Code),
                                 ProjectsText(isHide ? column.TitleKey : column.TitleKeyTwoRows));
    SetColumnHeaderButton1Text(SelectColumn, SharedText("button_select_all", "ВЫБРАТЬ ВСЁ"));
    SetColumnHeaderButton2Text(SelectColumn, SharedText("button_unselect_all", "СНЯТЬ ВСЁ"));
}

void TViewProjects::ResizeHeader()
{
    TViewGridOf::ResizeHeader();
    Filters->UpdateFilterButtons(false);
    FitHeader();
}

void TViewProjects::FitHeader()
{
    // The bar is as high as its groups need at its width.
    if (const int height = Filters->HeightAt(Filters->width()); height > 0 && height != Filters->height())
        Filters->resize(Filters->width(), height);
    FitHeightToRows(LayoutHeader, {LayoutHeaderTitle, LayoutClearFilters, LayoutFilters});
}

void TViewProjects::BeforeSwitchToView()
{
    // Back from a project's card the list shows the page it was opened from.
    const int page = SelectedPage();
    TViewGridOf::BeforeSwitchToView();
    if (IsViewHelp(PrevView()))
        return;
    FSelectedProjectId = -1;
    if (PrevView() && PrevView()->ClassName() == u"TViewProject") {
        SetSelectedPage(page);
        UpdatePages();
    }
}

void TViewProjects::ClearPage()
{
    ClearGrid(true);
    MutableList().Clear();
}

void TViewProjects::DisableClicks()
{
    TViewGridOf::DisableClicks();
    Filters->SetClicksEnabled(false);
}

void TViewProjects::EnableClicks()
{
    TViewGridOf::EnableClicks();
    Filters->SetClicksEnabled(true);
}

void TViewProjects::ScreenTasks(RViewBase &ANewView)
{
    TViewGridOf::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        if (GetWaitState() == WaitProject)
            WaitProjectRetrieve(ANewView);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ScreenTasks.2"), e);
    }
}

// ---- configuration ----

TJsonValue TViewProjects::JsonConfig() const
{
    TJsonValue config = TViewGridOf::JsonConfig();
    try {
        config.Set(QStringLiteral("is_show_by_start"),
                   TJsonValue::Boolean(Filters->FilterMode() != TViewProjectsFilters::ModeFinished));
        config.Set(QStringLiteral("is_sort_by_finished"), TJsonValue::Boolean(Filters->IsSortByFinished()));
        config.Set(QStringLiteral("is_sort_by_plan"), TJsonValue::Boolean(Filters->IsSortByPlan()));
        config.Set(QStringLiteral("is_hide_extended"), TJsonValue::Boolean(IsExtendedHide()));
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".GetJsonConfig"), e);
    }
    return config;
}

void TViewProjects::SetJsonConfig(const TJsonValue *AValue)
{
    // A key the text lacks keeps the screen's current state; what was read
    // before a failure still applies.
    bool isShowByStart = Filters->FilterMode() != TViewProjectsFilters::ModeFinished;
    bool isSortByFinished = Filters->IsSortByFinished();
    bool isSortByPlan = Filters->IsSortByPlan();
    bool isHide = IsExtendedHide();
    TViewGridOf::SetJsonConfig(AValue);
    try {
        if (AValue && AValue->IsObject()) {
            isShowByStart = SafeJsonBoolean(*AValue, u"is_show_by_start", isShowByStart);
            isSortByFinished = SafeJsonBoolean(*AValue, u"is_sort_by_finished", isSortByFinished);
            isSortByPlan = SafeJsonBoolean(*AValue, u"is_sort_by_plan", isSortByPlan);
            isHide = SafeJsonBoolean(*AValue, u"is_hide_extended", isHide);
        }
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".SetJsonConfig"), e);
    }
    Filters->SetFilterMode(isShowByStart ? TViewProjectsFilters::ModeStarted : TViewProjectsFilters::ModeFinished);
    Filters->SetIsSortByFinished(isSortByFinished);
    Filters->SetIsSortByPlan(isSortByPlan);
    SetIsExtendedHide(isHide);
}

// ---- hand-in: the filter bar keeps it ----

const TClientCompany &TViewProjects::ClientCompany() const { return Filters->ClientCompany(); }
void TViewProjects::SetClientCompany(const TClientCompany *AValue) { Filters->SetClientCompany(AValue); }
const TClientPeople &TViewProjects::ClientPeople() const { return Filters->ClientPeople(); }
void TViewProjects::SetClientPeople(const TClientPeople *AValue) { Filters->SetClientPeople(AValue); }
const TContractor &TViewProjects::Contractor() const { return Filters->Contractor(); }
void TViewProjects::SetContractor(const TContractor *AValue) { Filters->SetContractor(AValue); }
bool TViewProjects::FilterByContractor() const { return Filters->FilterByContractor(); }
void TViewProjects::SetFilterByContractor(bool AValue) { Filters->SetFilterByContractor(AValue); }
const TReportFinanceIndicator &TViewProjects::FinanceIndicator() const { return Filters->FinanceIndicator(); }
void TViewProjects::SetFinanceIndicator(const TReportFinanceIndicator *AValue) { Filters->SetFinanceIndicator(AValue); }
bool TViewProjects::FilterByFinanceIndicator() const { return Filters->FilterByFinanceIndicator(); }
void TViewProjects::SetFilterByFinanceIndicator(bool AValue) { Filters->SetFilterByFinanceIndicator(AValue); }
QString TViewProjects::ReportHash() const { return Filters->ReportHash(); }
void TViewProjects::SetReportHash(const QString &AValue) { Filters->SetReportHash(AValue); }
QString TViewProjects::ReportTitle() const { return Filters->ReportTitle(); }
void TViewProjects::SetReportTitle(const QString &AValue) { Filters->SetReportTitle(AValue); }
bool TViewProjects::FilterByReportHash() const { return Filters->FilterByReportHash(); }
void TViewProjects::SetFilterByReportHash(bool AValue) { Filters->SetFilterByReportHash(AValue); }
const TUser &TViewProjects::User() const { return Filters->User(); }
void TViewProjects::SetUser(const TUser *AValue) { Filters->SetUser(AValue); }
TFilterProjectsByUser TViewProjects::FilterByUser() const { return Filters->FilterByUser(); }
void TViewProjects::SetFilterByUser(TFilterProjectsByUser AValue) { Filters->SetFilterByUser(AValue); }

// ---- rights ----

bool TViewProjects::IsExportGranted() const
{
    if (IsUserAdmin())
        return true;
    const TRoleRight *right = SectionRight();
    return right && right->IsGranted();
}

// ---- rows ----

bool TViewProjects::IsExtendedHide() const { return Filters->IsExtendedHide(); }

void TViewProjects::SetIsExtendedHide(bool AValue)
{
    if (AValue == IsExtendedHide())
        return;
    Filters->SetIsExtendedHide(AValue);
    ExtendedHideApplied();
}

void TViewProjects::ExtendedHideApplied()
{
    UpdateColumnTitles();
    FillGrid(true);
}

QString TViewProjects::StatusText(const TProject &AProject)
{
    static const std::pair<TProjectStatus, const char *> Texts[] = {
        {TProjectStatus::Request, "projects_status_request"},
        {TProjectStatus::Working, "projects_status_working"},
        {TProjectStatus::Implemented, "projects_status_implemented"},
        {TProjectStatus::Payed, "projects_status_payed"},
        {TProjectStatus::Restructuring, "projects_status_restructuring"},
        {TProjectStatus::Law, "projects_status_law"},
        {TProjectStatus::Finished, "projects_status_finished"},
        {TProjectStatus::Rejected, "projects_status_rejected"},
        {TProjectStatus::Completion, "projects_status_completion"},
    };
    // A finish request still under way shows the project as being completed.
    const TProjectBlockFinish &finish = AProject.Finish();
    if (finish.RequestId() >= 0) {
        switch (finish.RequestStatus()) {
        case TRequestStatus::Unknow:
        case TRequestStatus::New:
        case TRequestStatus::Finished:
        case TRequestStatus::Rejected:
            break;
        default:
            return ProjectsText("projects_status_completion");
        }
    }
    for (const auto &[status, key] : Texts)
        if (status == AProject.Status())
            return ProjectsText(key);
    return {};
}

QString TViewProjects::PercentText(double AValue)
{
    if (AValue < 0)
        return {};
    return FloatToText(RoundAmount(AValue)) + u'%';
}

const TProject *TViewProjects::SelectedProject() const
{
    if (FSelectedProjectId < 0)
        return nullptr;
    const int index = List().IndexOfById(FSelectedProjectId, false);
    return index >= 0 ? &List().GetItem(index) : nullptr;
}

const TProject *TViewProjects::ProjectAtIndex(int AIndex) const
{
    // The last item is the totals row.
    return AIndex >= 0 && AIndex < List().Count() - 1 ? &List().GetItem(AIndex) : nullptr;
}

void TViewProjects::FillGrid(bool AIsBeginUpdate)
{
    if (AIsBeginUpdate)
        GridEntities->BeginUpdate();
    try {
        QScrollBar *scroll = GridEntities->horizontalScrollBar();
        const int left = scroll->value();
        ClearGrid(false);
        const int count = List().Count();
        const int w = IsExtendedHide() ? 1 : 2;
        GridEntities->SetRowCount(count > 0 ? TGrid::FixedRows + w * (count - 1) + 1 : TGrid::FixedRows);
        for (int i = 0; i < count; ++i)
            FillGridRow(TGrid::FixedRows + w * i, List().GetItem(i), i == count - 1);
        if (count > 0)
            GridEntities->SelectRow(TGrid::FixedRows);
        scroll->setValue(left);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("FillGrid"), e);
    }
    if (AIsBeginUpdate)
        GridEntities->EndUpdate();
}

void TViewProjects::FillGridRow(int ARow, const TProject &AProject, bool AIsTotals)
{
    if (ARow < TGrid::FixedRows || ARow >= GridEntities->RowCount())
        return;
    const bool isTwoRows = !IsExtendedHide() && !AIsTotals;
    for (const TProjectColumn &column : ProjectColumns) {
        const QString code = QLatin1String(column.Code);
        const int col = GetColumnOrder(code);
        if (col < 0)
            continue;
        if (AIsTotals) {
            // The totals row: the three list totals (and empty amounts), bold.
            TGridCellStyle style = GridEntities->CellStyle(col, ARow);
            style.Bold = true;
            GridEntities->SetCellStyle(col, ARow, style);
            if (column.Form != TCellForm::Amount)
                continue;
        }
        if (isTwoRows && IsMergedForm(column.Form))
            GridEntities->MergeCells(col, ARow, 1, 2);
        if (column.Form == TCellForm::Control) {
            if (GridEntities->CellKind(col, ARow) != TGridCellKind::Text)
                continue;
            if (code == SelectColumn) {
                GridEntities->AddCheckBox(col, ARow, false);
            } else {
                GridEntities->AddButton(col, ARow, code == DetailColumn ? QStringLiteral("…") : QStringLiteral("✕"));
                GridEntities->SetCellControlTagString(col, ARow, IdToStr(AProject.Id()));
            }
            continue;
        }
        const TCellTexts texts = CellTextsOf(column, AProject, AIsTotals, isTwoRows);
        GridEntities->SetCells(col, ARow, texts.Upper);
        if (isTwoRows && !IsMergedForm(column.Form))
            GridEntities->SetCells(col, ARow + 1, texts.Lower);
    }
}

// Row marks and row buttons work for everyone; the rights decide the columns.
bool TViewProjects::IsGridCellEnabled(int ACol, int ARow) const
{
    Q_UNUSED(ACol) Q_UNUSED(ARow)
    return true;
}

// ---- the list ----

TFilterProjects TViewProjects::BuildFilter() const
{
    TFilterProjects filter = TViewGridOf::BuildFilter();
    filter.SetClientSystemId(WorkingClientSystemId());
    Filters->CopyTo(filter);
    // The sort of every visible sortable column; a hidden one keeps the query's default.
    bool isAsc = true;
    for (const auto &[code, setter] : SortColumns) {
        const QString name = QLatin1String(code);
        if (!IsColumnVisible(name))
            continue;
        const TGridColumnSort sort = GetColumnHeaderSorts(name);
        (filter.*setter)(sort != TGridColumnSort::None);
        if (sort != TGridColumnSort::None)
            isAsc = sort == TGridColumnSort::Asc;
    }
    filter.SetIsSortAsc(isAsc);
    return filter;
}

TStatusOutcome TViewProjects::WaitListRetrieve()
{
    const TStatusOutcome outcome = TViewGridOf::WaitListRetrieve();
    if (outcome.IsSuccess())
        AddTotalsRow(MutableList());
    return outcome;
}

// ---- row buttons ----

void TViewProjects::GridButtonDetailClick(int AIndex)
{
    try {
        if (!Broker() || GetWaitState() != WaitNone)
            return;
        ResetErrors();
        ResetEditFocuses();
        const TProject *project = ProjectAtIndex(AIndex);
        if (!project)
            return;
        GridEntities->SelectRow(TGrid::FixedRows + AIndex * (IsExtendedHide() ? 1 : 2));
        FSelectedProjectId = project->Id();
        FStatusProjectRetrieve = std::make_shared<TBrokerTaskStatus<TProject>>();
        StartProjectRetrieve(Broker(), FStatusProjectRetrieve, project);
        SetWaitState(WaitProject);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".GridButtonDetailClick"), e);
    }
}

void TViewProjects::WaitProjectRetrieve(RViewBase &ANewView)
{
    TProject read;
    const TStatusOutcome outcome = WatchStatus(FStatusProjectRetrieve.get(), QStringLiteral("#project_retrieve"),
                                               [&] { read.Assign(&FStatusProjectRetrieve->Entity()); });
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitNone);
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
    } else if (const int index = FSelectedProjectId < 0 ? -1 : List().IndexOfById(FSelectedProjectId, false);
               index < 0) {
        // The row went away while its project was read.
        MakeError(QStringLiteral("#project_retrieve"));
    } else {
        // The card takes the whole project from SelectedProject.
        read.SetState(TDataState::Idle);
        MutableList().GetItem(index).Assign(&read);
        ANewView = FindViewClass(QStringLiteral("TViewProject"));
    }
    UpdateWait();
}

void TViewProjects::GridButtonDeleteClick(int AIndex)
{
    try {
        ResetErrors();
        ResetEditFocuses();
        const TProject *project = ProjectAtIndex(AIndex);
        if (!project)
            return;
        GridEntities->SelectRow(TGrid::FixedRows + AIndex * (IsExtendedHide() ? 1 : 2));
        FSelectedProjectId = project->Id();
        DeleteSelectedRecord();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".GridButtonDeleteClick"), e);
    }
}

bool TViewProjects::StartDeleteTask()
{
    // The page may have changed while the question was open.
    const TProject *project = SelectedProject();
    if (!project)
        return false;
    FStatusProjectDelete = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    StartProjectDelete(Broker(), FStatusProjectDelete, project);
    return true;
}

void TViewProjects::WaitDeleteTask()
{
    DeleteEnded(WatchStatus(FStatusProjectDelete.get(), QStringLiteral("#project_delete")));
}

// ---- export ----

void TViewProjects::StartExportAllToExcel()
{
    try {
        if (!IsReady() || !Broker() || GetWaitState() != WaitNone)
            return;
        TFilterProjects filter = BuildFilter();
        filter.SetIsPages(false);
        FStatusExport = std::make_shared<TBrokerTaskStatus<TProjects>>();
        StartProjectsRetrieve(Broker(), FStatusExport, &filter);
        SetWaitState(WaitExport);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".StartExportAllToExcel"), e);
    }
}

void TViewProjects::WaitExportTask()
{
    const TStatusOutcome outcome = WatchStatus(FStatusExport.get(), QStringLiteral("#export_projects_retrieve"),
                                               [this] { FExportList.Assign(&FStatusExport->Entity()); });
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitNone);
    UpdateWait();
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        return;
    }
    AddTotalsRow(FExportList);
    setCursor(Qt::WaitCursor);
    ExportToExcel(false);
    unsetCursor();
    FExportList.Clear();
}

void TViewProjects::ExportDataToExcel(TSpreadsheet &AXls, int AStartRow, bool AIsSelectedOnly)
{
    try {
        if (AIsSelectedOnly) {
            // The rows on screen; a project's lower row goes with its ticked upper row.
            ExportGridRowsToExcel(AXls, AStartRow, true, SelectColumn, TExportRowRule::BoxlessFollowMerge);
            return;
        }
        // Every project of the filters, in the grid's row layout.
        const bool isTwoRows = !IsExtendedHide();
        const int count = FExportList.Count();
        int row = AStartRow;
        for (int i = 0; i < count; ++i) {
            const TProject &project = FExportList.GetItem(i);
            const bool isTotals = i == count - 1;
            const bool isPair = isTwoRows && !isTotals;
            int c = 0;
            for (const TGridColumn *column : Columns()->ToArray()) {
                if (!IsColumnVisible(column) || !column->IsExportToExcel())
                    continue;
                const TProjectColumn *form = ProjectColumnOf(column->Code());
                if (!form)
                    continue;
                const TCellTexts texts = CellTextsOf(*form, project, isTotals, isPair);
                const Qt::Alignment align =
                    column->HeaderTitle() ? column->HeaderTitle()->alignment() & Qt::AlignHorizontal_Mask
                                          : Qt::Alignment(Qt::AlignLeft);
                const bool isMerged = IsMergedForm(form->Form);
                ExportCellToExcel(AXls, column->ValueType(), texts.Upper, align, isTotals, false, c, row, 1,
                                  isPair && isMerged ? 2 : 1, true, true, true, true, true);
                if (isPair && !isMerged)
                    ExportCellToExcel(AXls, column->ValueType(), texts.Lower, align, false, false, c, row + 1, 1, 1,
                                      true, true, true, true, true);
                ++c;
            }
            row += isPair ? 2 : 1;
        }
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ExportDataToExcel"), e);
    }
}
