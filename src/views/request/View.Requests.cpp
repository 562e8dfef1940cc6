#include "views/request/View.Requests.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.SelectItems.h"
#include "core/Core.Common.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "filters/Filter.Estimates.h"
#include "filters/Filter.Request.Activities.h"
#include "forms/Form.Base.Select.h"
#include "forms/Form.Calendar.h"
#include "forms/companies/Form.Companies.Find.h"
#include "forms/structure/Form.Structures.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/clientrequests/Model.ClientRequest.h"
#include "models/estimates/Model.Estimate.h"
#include "models/officemonths/Model.OfficeMonth.h"
#include "models/projectblocks/Model.Project.Block.ClientRequest.h"
#include "models/projectblocks/Model.Project.Block.Teams.h"
#include "models/projects/Model.Project.h"
#include "models/requests/Model.Request.Kinds.h"
#include "models/requests/Model.Request.Project.TimePlan.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Base.Pick.h"
#include "views/base/View.Registrations.h"
#include "views/base/View.Translate.h"
#include "views/request/View.Request.Base.h"
#include "views/request/View.Request.Statuses.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>

CORVANTA_VIEW_CLASS_IMPL(TViewRequests, TViewBaseGridBound)

using namespace ViewBuild;

const QString TViewRequests::DefaultStatuses = QStringLiteral("on_approved,executed,verified,completed,rejected");

namespace {

constexpr TViewTextDefault RequestsTexts[] = {
    {"requests_title", "ЗАДАЧИ"},
    {"requests_video", ""},
    {"requests_type", "Тип задачи"},
    {"requests_type_project", "Проектные"},
    {"requests_type_system", "Непроектные"},
    {"requests_select_type", "Выберите тип задачи:"},
    {"requests_show_by_date", "Вывести задачи"},
    {"requests_show_by_start", "По дате старта"},
    {"requests_show_by_finish", "По дате завершения"},
    {"requests_select_show_by_date", "Выберите:"},
    {"requests_started", "с"},
    {"requests_finished", "по"},
    {"requests_select_date", "Выберите дату"},
    {"requests_structures", "Наше название"},
    {"requests_select_structure", "Выберите название:"},
    {"requests_companies", "Наше юр. лицо"},
    {"requests_select_company", "Выберите компанию:"},
    {"requests_settings_columns", "Колонки таблицы"},
    {"requests_by_user_my", "Мои "},
    {"requests_by_user_expired", "просроченные задачи"},
    {"requests_by_user_today", "сегодняшние задачи"},
    {"requests_by_user_other", "другие задачи"},
    {"requests_by_user_rejected", "отклоненные задачи"},
    {"requests_status_waiting_approval", "На согласовании"},
    {"requests_status_waiting_execute", "На исполнении"},
    {"requests_status_waiting_confirmation", "На проверке"},
    {"requests_status_finished", "Выполнена"},
    {"requests_status_rejected", "Отклонена"},
    {"requests_status_deleted", "Удаленная"},
    {"requests_request_delete", "Вы действительно желаете удалить заявку?"},
    {"requests_error_project_retrieve", "Не удается загрузить данные проекта, к которому относится задача"},
    {"requests_error_request_delete", "Не удается удалить задачу"},
    {"requests_error_request_retrieve", "Не удается загрузить данные задачи"},
    {"requests_error_requests_retrieve", "Не удается загрузить список задач"},
    {"requests_error_unknow_request", "Неизвестная задача"},
    {"requests_total_items", "НАЙДЕНО:"},
};

QString RequestsText(const char *AKey) { return TranslateViewText(RequestsTexts, QString::fromLatin1(AKey)); }

// The columns in their fixed order: the names of the saved configuration.
const char *const RequestColumns[] = {"Number",        "Detail",         "Title",        "Status", "Activated",
                                      "Executed",      "PartnerStructure", "PartnerCompany", "ProjectTitle",
                                      "Amount",        "Author",         "Signer",       "Delete"};

const QString DetailColumn = QStringLiteral("Detail");
const QString StatusColumn = QStringLiteral("Status");
const QString RequestKindPrefix = QStringLiteral("request:");
const QString RequestCardBase = QStringLiteral("TViewRequestBase");
const QString TimePlanBlock = QStringLiteral("TViewProjectBlockTimePlan");

// The status a row shows; New and Unknow show nothing.
constexpr std::pair<TRequestStatus, const char *> StatusTexts[] = {
    {TRequestStatus::WaitingApproval, "requests_status_waiting_approval"},
    {TRequestStatus::WaitingExecute, "requests_status_waiting_execute"},
    {TRequestStatus::WaitingConfirmation, "requests_status_waiting_confirmation"},
    {TRequestStatus::Finished, "requests_status_finished"},
    {TRequestStatus::Rejected, "requests_status_rejected"},
    {TRequestStatus::Deleted, "requests_status_deleted"},
};

const char *UserCategoryKey(TFilterRequestsByUser AValue)
{
    switch (AValue) {
    case TFilterRequestsByUser::Expired:
        return "requests_by_user_expired";
    case TFilterRequestsByUser::Today:
        return "requests_by_user_today";
    case TFilterRequestsByUser::Other:
        return "requests_by_user_other";
    case TFilterRequestsByUser::Rejected:
        return "requests_by_user_rejected";
    case TFilterRequestsByUser::None:
        break;
    }
    return nullptr;
}

// A label and its edit with a drop-down button, docked left in a filter row.
QLineEdit *MakeFilterEdit(QWidget *ARow, const char *ALayout, const char *ALabel, const char *AEdit,
                          QLabel *&ALabelOut, TDropDownEditButton *&AButtonOut)
{
    auto *pair = MakeChild<QWidget>(ARow, ALayout);
    Place(pair, TAlignLayout::Left, QMargins(0, 0, 24, 0), 300, 30);
    ALabelOut = MakeChild<QLabel>(pair, ALabel);
    SetStyleName(ALabelOut, QStringLiteral("labelstyle"));
    ALabelOut->setTextFormat(Qt::PlainText);
    Place(ALabelOut, TAlignLayout::Left, QMargins(0, 0, 8, 0), 90, 30);
    auto *edit = MakeChild<QLineEdit>(pair, AEdit);
    Place(edit, TAlignLayout::Client, QMargins(), 0, 0);
    AButtonOut = MakeDropDownChoice(edit);
    return edit;
}

// A chip: its caption and a close button, hidden until a screen sets it.
QFrame *MakeChip(QWidget *ARow, const char *AName, QLabel *&ALabel, QToolButton *&AClose)
{
    auto *chip = MakeChild<QFrame>(ARow, AName);
    chip->setStyleSheet(QStringLiteral("QFrame#%1{background-color:#F1F3F6;border:1px solid #D3D3D3;}")
                            .arg(QString::fromLatin1(AName)));
    Place(chip, TAlignLayout::Left, QMargins(0, 0, 10, 0), 100, 30);
    ALabel = MakeChild<QLabel>(chip, "Label");
    // A user's name or a kind title is shown as it is, never as markup.
    ALabel->setTextFormat(Qt::PlainText);
    Place(ALabel, TAlignLayout::Left, QMargins(10, 0, 4, 0), 50, 30);
    AClose = MakeChild<QToolButton>(chip, "ButtonClose");
    AClose->setText(QStringLiteral("✕"));
    Place(AClose, TAlignLayout::Left, QMargins(0, 6, 6, 6), 18, 18);
    chip->hide();
    return chip;
}

// The chip as wide as its label's margins, its label and its close button.
void FitChip(QFrame *AChip, QLabel *ALabel, QToolButton *AClose)
{
    const int text = ALabel->fontMetrics().horizontalAdvance(ALabel->text()) + 2;
    ALabel->setFixedWidth(text);
    const QMargins label = MarginsOf(ALabel);
    const QMargins close = MarginsOf(AClose);
    AChip->setFixedWidth(label.left() + text + label.right() + close.left() + AClose->width() + close.right());
    RealignChildren(AChip);
}

// One of our structures or companies chosen in its picker: its id goes to
// the edit's tag, its title to the edit (nothing chosen: the all-items text).
template <class TForm, class TItem>
bool PickOwnItem(TViewBase &AView, TBroker *ABroker, QWidget *AButton, QLineEdit *AEdit, const QString &AHeading,
                 std::int64_t AClientSystemId)
{
    TItem current;
    current.SetId(SafeInt64(TagStringOf(AEdit)));
    current.SetClientSystemId(AClientSystemId);
    TForm form(nullptr, ABroker);
    if (!RunPickerForm(AView, form, AButton,
                       [&] { return form.StartModal(AHeading, true, AClientSystemId, &current); }))
        return false;
    if (const TItem *chosen = form.SelectedItem()) {
        SetTagString(AEdit, IdToStr(chosen->Id()));
        AEdit->setText(chosen->Title());
    } else {
        SetTagString(AEdit, QString());
        AEdit->setText(TranslateText(QStringLiteral("30"), QStringLiteral("Все")));
    }
    return true;
}

QString AllItemsText() { return TranslateText(QStringLiteral("30"), QStringLiteral("Все")); }
QString DateFormat() { return TranslateText(QStringLiteral("52"), QStringLiteral("dd.mm.yyyy")); }

} // namespace

// ---- making ----

TViewRequests::TViewRequests(TBroker *ABroker)
    : TViewGridOf(
          ABroker,
          {
              {u"Number", u"№", 100, TGridValueKind::Text, Value(&TRequest::Number), u"number",
               &TFilterRequests::SetNumber},
              {u"Detail", u"Подробно", 80, TGridValueKind::Button,
               [](const TRequest &) { return QVariant(QStringLiteral("…")); }, {}, {},
               TGridColumnVisibility::Changeable, [this](int ARow, bool) { GridButtonDetailClick(ARow); }, true},
              // The text goes to the title search first; BuildFilter splits the kinds off.
              {u"Title", u"Задача", 270, TGridValueKind::Text,
               [](const TRequest &AItem) { return QVariant(TitleText(AItem)); }, u"name", &TFilterRequests::SetTitle},
              {u"Status", u"Статус", 150, TGridValueKind::Text,
               [](const TRequest &AItem) { return QVariant(StatusText(AItem)); }},
              {u"Activated", u"Активация", 110, TGridValueKind::Date, Value(&TRequest::Activated),
               u"activation_date"},
              {u"Executed", u"Завершение", 110, TGridValueKind::Date, Value(&TRequest::Executed), u"date_execution"},
              {u"PartnerStructure", u"Название контрагента", 150, TGridValueKind::Text,
               Value(&TRequest::PartnerStructure), u"law_company", &TFilterRequests::SetPartnerStructure},
              {u"PartnerCompany", u"Юр.лицо контрагента", 150, TGridValueKind::Text, Value(&TRequest::PartnerCompany),
               u"structures", &TFilterRequests::SetPartnerCompany},
              {u"ProjectTitle", u"Название проекта", 170, TGridValueKind::Text, Value(&TRequest::ProjectTitle),
               u"project_name", &TFilterRequests::SetProjectTitle},
              {u"Amount", u"Сумма без НДС", 90, TGridValueKind::Text,
               [](const TRequest &AItem) { return QVariant(AmountText(AItem)); }, u"project_amount"},
              {u"Author", u"Автор", 200, TGridValueKind::Text, Value(&TRequest::Author), u"author",
               &TFilterRequests::SetAuthor},
              {u"Signer", u"Подписант", 200, TGridValueKind::Text, Value(&TRequest::Signer), u"current_signer",
               &TFilterRequests::SetSigner},
              {u"Delete", u"Удаление", 80, TGridValueKind::Button,
               [](const TRequest &) { return QVariant(QStringLiteral("✕")); }, {}, {},
               TGridColumnVisibility::Changeable, [this](int ARow, bool) { GridButtonDeleteClick(ARow); }, true},
          }),
      FUser(std::make_unique<TUser>()), FStatusFilter(DefaultStatuses),
      FSelectedRequest(std::make_unique<TRequest>()), FProject(std::make_unique<TProject>()),
      FMonth(std::make_unique<TOfficeMonth>())
{
    // Title row, two rows of filters, the chips, then "clear filters".
    LayoutFilters1 = MakeChild<QWidget>(LayoutHeader, "LayoutFilters1");
    LayoutFilters2 = MakeChild<QWidget>(LayoutHeader, "LayoutFilters2");
    LayoutChips = MakeChild<QWidget>(LayoutHeader, "LayoutChips");
    double order = 1;
    for (QWidget *row : {LayoutHeaderTitle, LayoutFilters1, LayoutFilters2, LayoutChips, LayoutClearFilters}) {
        SetAlignOrder(row, order++);
        if (row != LayoutHeaderTitle)
            Place(row, TAlignLayout::Top, QMargins(0, 6, 0, 0), 0, 30);
    }
    EditType = MakeFilterEdit(LayoutFilters1, "LayoutType", "LabelType", "EditType", LabelType, ButtonType);
    EditStarted = MakeFilterEdit(LayoutFilters1, "LayoutStarted", "LabelStarted", "EditStarted",
                                 LabelStarted, ButtonStarted);
    EditStructures = MakeFilterEdit(LayoutFilters1, "LayoutStructures", "LabelStructures", "EditStructures",
                                    LabelStructures, ButtonStructures);
    EditShowByDate = MakeFilterEdit(LayoutFilters2, "LayoutShowByDate", "LabelShowByDate", "EditShowByDate",
                                    LabelShowByDate, ButtonShowByDate);
    EditFinished = MakeFilterEdit(LayoutFilters2, "LayoutFinished", "LabelFinished", "EditFinished", LabelFinished,
                                  ButtonFinished);
    EditCompanies = MakeFilterEdit(LayoutFilters2, "LayoutCompanies", "LabelCompanies", "EditCompanies",
                                   LabelCompanies, ButtonCompanies);
    ButtonSettings = MakeChild<QPushButton>(LayoutFilters2, "ButtonSettings");
    SetStyleName(ButtonSettings, QStringLiteral("buttonstyle"));
    ButtonSettings->setText(QStringLiteral("⚙"));
    Place(ButtonSettings, TAlignLayout::Right, QMargins(), 30, 30);
    PopupMenuSettings = new QMenu(this);
    PopupMenuSettings->setObjectName(QStringLiteral("PopupMenuSettings"));
    QAction *columns = MakeAction(PopupMenuSettings, "MenuItemGridColumns");
    columns->setText(QStringLiteral("Колонки таблицы"));
    RectangleFilterByRequestType = MakeChip(LayoutChips, "RectangleFilterByRequestType", LabelFilterByRequestType,
                                            ButtonFilterByRequestTypeClose);
    RectangleFilterByUser = MakeChip(LayoutChips, "RectangleFilterByUser", LabelFilterByUser, ButtonFilterByUserClose);
    LayoutChips->hide();

    connect(ButtonType, &QToolButton::clicked, this, [this] { ButtonTypeClick(); });
    connect(ButtonShowByDate, &QToolButton::clicked, this, [this] { ButtonShowByDateClick(); });
    connect(ButtonStarted, &QToolButton::clicked, this, [this] { ButtonStartedClick(); });
    connect(ButtonFinished, &QToolButton::clicked, this, [this] { ButtonFinishedClick(); });
    connect(ButtonStructures, &QToolButton::clicked, this, [this] { ButtonStructuresClick(); });
    connect(ButtonCompanies, &QToolButton::clicked, this, [this] { ButtonCompaniesClick(); });
    connect(ButtonSettings, &QPushButton::clicked, this, [this] { ButtonSettingsClick(); });
    connect(columns, &QAction::triggered, this, [this] { MenuItemGridColumnsClick(nullptr); });
    connect(ButtonFilterByUserClose, &QToolButton::clicked, this, [this] { ButtonFilterByUserCloseClick(); });
    connect(ButtonFilterByRequestTypeClose, &QToolButton::clicked, this,
            [this] { ButtonFilterByRequestTypeCloseClick(); });
}

TViewRequests::~TViewRequests() = default;

void TViewRequests::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), RequestsTexts);
}

QString TViewRequests::BookmarkTitle() const { return Trim(RequestsText("requests_title")); }

QString TViewRequests::ScreenTitleText() const { return RequestsText("requests_title"); }

QString TViewRequests::ListErrorText() const { return RequestsText("requests_error_requests_retrieve"); }

QString TViewRequests::DeleteQuestion() const { return RequestsText("requests_request_delete"); }

std::vector<std::pair<QString, QString>> TViewRequests::ErrorTexts() const
{
    return {{QStringLiteral("#project_retrieve"), RequestsText("requests_error_project_retrieve")},
            {QStringLiteral("#request_delete"), RequestsText("requests_error_request_delete")},
            {QStringLiteral("#request_retrieve"), RequestsText("requests_error_request_retrieve")},
            {QStringLiteral("#requests_retrieve"), RequestsText("requests_error_requests_retrieve")},
            {QStringLiteral("#error_unknow_request"), RequestsText("requests_error_unknow_request")}};
}

// ---- life cycle ----

void TViewRequests::InitializeView()
{
    TViewGridOf::InitializeView();
    for (auto [edit, button] : {std::pair{EditType, ButtonType}, std::pair{EditShowByDate, ButtonShowByDate},
                                std::pair{EditStarted, ButtonStarted}, std::pair{EditFinished, ButtonFinished},
                                std::pair{EditStructures, ButtonStructures},
                                std::pair{EditCompanies, ButtonCompanies}})
        InitializeEdit(edit, button, false, false);
    if (QLineEdit *status = GetColumnHeaderEdit(StatusColumn))
        if (TDropDownEditButton *button = GetColumnHeaderEditButton(StatusColumn))
            InitializeEdit(status, button, false, false);
    InitializeButtonClose(ButtonFilterByUserClose, false);
    InitializeButtonClose(ButtonFilterByRequestTypeClose, false);
    ClearFilters();
}

void TViewRequests::ApplyScreenOptions()
{
    TViewGridOf::ApplyScreenOptions();
    try {
        LabelType->setText(RequestsText("requests_type"));
        LabelShowByDate->setText(RequestsText("requests_show_by_date"));
        LabelStarted->setText(RequestsText("requests_started"));
        LabelFinished->setText(RequestsText("requests_finished"));
        LabelStructures->setText(RequestsText("requests_structures"));
        LabelCompanies->setText(RequestsText("requests_companies"));
        PopupMenuSettings->actions().value(0)->setText(RequestsText("requests_settings_columns"));
        SetTotalTitle(RequestsText("requests_total_items"));
        SetStatusFilter(FStatusFilter);
        ResizeHeader();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

void TViewRequests::ResizeHeader()
{
    TViewGridOf::ResizeHeader();
    // Both rows of a column share one width: the wider label with ":" and the
    // edit; the edits share what a narrow window leaves beside the labels.
    const std::pair<QLabel *, QLabel *> columns[] = {
        {LabelType, LabelShowByDate}, {LabelStarted, LabelFinished}, {LabelStructures, LabelCompanies}};
    int labels[std::size(columns)] = {};
    int room = LayoutFilters2->width() - ButtonSettings->width() - 10;
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        const auto &[top, bottom] = columns[i];
        labels[i] = std::max(top->fontMetrics().horizontalAdvance(top->text() + u':'),
                             bottom->fontMetrics().horizontalAdvance(bottom->text() + u':'))
                    / 2 * 2;
        room -= labels[i] + MarginsOf(top).right() + MarginsOf(top->parentWidget()).right();
    }
    const int edit = std::clamp(room / int(std::size(columns)) / 2 * 2, 100, 200);
    for (std::size_t i = 0; i < std::size(columns); ++i)
        for (QLabel *each : {columns[i].first, columns[i].second}) {
            each->setFixedWidth(labels[i]);
            each->parentWidget()->setFixedWidth(labels[i] + MarginsOf(each).right() + edit);
            RealignChildren(each->parentWidget());
        }
    RealignChildren(LayoutFilters1);
    RealignChildren(LayoutFilters2);
    UpdateChips();
}

void TViewRequests::RegisterGridColumns()
{
    TViewGridOf::RegisterGridColumns();
    // No row marks here; the list starts sorted by number, newest first.
    if (TGridColumn *select = GetColumn(SelectColumn))
        select->SetVisibility(TGridColumnVisibility::AlwaysInvisible);
    if (TGridColumn *number = GetColumn(QStringLiteral("Number")))
        number->SetSort(TGridColumnSort::Desc);
    if (TGridColumn *status = GetColumn(StatusColumn))
        status->AddEditReadOnly(Qt::AlignLeft)->AddEditButton([this](QObject *) { ButtonStatusFilterClick(); });
}

void TViewRequests::ApplyDefaultValues()
{
    TViewGridOf::ApplyDefaultValues();
    ClearPage();
}

void TViewRequests::ClearPage()
{
    ClearGrid(true);
    MutableList().Clear();
}

void TViewRequests::SetFilterButtonsEnabled(bool AValue)
{
    for (QWidget *button :
         {static_cast<QWidget *>(ButtonType), static_cast<QWidget *>(ButtonShowByDate),
          static_cast<QWidget *>(ButtonStarted), static_cast<QWidget *>(ButtonFinished),
          static_cast<QWidget *>(ButtonStructures), static_cast<QWidget *>(ButtonCompanies),
          static_cast<QWidget *>(ButtonSettings), static_cast<QWidget *>(ButtonFilterByUserClose),
          static_cast<QWidget *>(ButtonFilterByRequestTypeClose)})
        button->setEnabled(AValue);
}

void TViewRequests::DisableClicks()
{
    TViewGridOf::DisableClicks();
    SetFilterButtonsEnabled(false);
}

void TViewRequests::EnableClicks()
{
    TViewGridOf::EnableClicks();
    SetFilterButtonsEnabled(true);
}

void TViewRequests::ScreenTasks(RViewBase &ANewView)
{
    // The five-minute refresh, like every filter change, starts from page 1.
    if (Broker() && GetWaitState() == WaitNone && IsPeriodicallyDataRetrieveEnabled()
        && CurrentTime() - LastStartDataRetrieve() > PeriodicallyDataRetrieveInterval())
        SetSelectedPage(1);
    TViewGridOf::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case WaitRequest:
            WaitRequestRetrieve(ANewView);
            break;
        case WaitProject:
            WaitProjectRetrieve(ANewView);
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ScreenTasks.2"), e);
    }
}

// ---- rights ----

bool TViewRequests::IsRequestsAdmin() const
{
    const TRoleRight *right = SectionRight();
    return right && right->IsAdmin();
}

bool TViewRequests::IsTenantChoiceGranted() const { return IsRequestsAdmin() && IsUserAdmin(); }

bool TViewRequests::IsDeleteAllowed(const TRequest &ARequest) const
{
    if (ARequest.Id() < 0)
        return false;
    switch (ARequest.Status()) {
    case TRequestStatus::New: {
        const TRequestUserRights rights = ARequest.CurrentUserRights();
        return rights == TRequestUserRights::Author || rights == TRequestUserRights::Leader
               || rights == TRequestUserRights::HeaderLeader || IsRequestsAdmin();
    }
    case TRequestStatus::WaitingApproval:
    case TRequestStatus::WaitingExecute:
    case TRequestStatus::WaitingConfirmation:
    case TRequestStatus::Finished:
    case TRequestStatus::Rejected:
        return IsRequestsAdmin();
    default:
        return false;
    }
}

// ---- what a row shows ----

QString TViewRequests::TitleText(const TRequest &ARequest)
{
    const QString kind = ARequest.RequestType();
    const QString kindTitle = TranslateText(kind, kind);
    const QString title = ARequest.Title();
    if (title.contains(u"#title#"))
        return QString(title).replace(QStringLiteral("#title#"), kindTitle);
    if (title.contains(u"Заявка") || kind == u"time_plan_request" || kind == u"office_month_time_plan_request")
        return title;
    QString text = TranslateText(kind + QStringLiteral("_title_format"), QStringLiteral("#request# - #title#"));
    text.replace(QStringLiteral("#request#"), kindTitle);
    text.replace(QStringLiteral("#title#"), title);
    const bool isProject = ARequest.IsProject();
    text.replace(QStringLiteral("#project_number#"), isProject ? ARequest.ProjectNumber() : QString());
    text.replace(QStringLiteral("#project_title#"), isProject ? ARequest.ProjectTitle() : QString());
    return text;
}

QString TViewRequests::StatusText(const TRequest &ARequest)
{
    const TRequestStatus status = ARequest.Status();
    for (const auto &[each, key] : StatusTexts)
        if (each == status)
            return RequestsText(key);
    return {};
}

QString TViewRequests::AmountText(const TRequest &ARequest)
{
    const double amount = ARequest.Amount();
    return amount < 0 ? QString() : FloatToText(RoundAmount(amount), 15);
}

void TViewRequests::FillGrid(bool AIsBeginUpdate)
{
    if (AIsBeginUpdate)
        GridEntities->BeginUpdate();
    TViewGridOf::FillGrid(false);
    try {
        const int detail = GetColumnOrder(DetailColumn);
        const int del = GetColumnOrder(DeleteColumn);
        for (int i = 0; i < List().Count(); ++i) {
            const TRequest &request = List().GetItem(i);
            const int row = GridRowOf(i);
            // A request without an id offers no button; deletion by the rules.
            if (detail >= 0 && request.Id() < 0)
                GridEntities->RemoveCellControl(detail, row);
            if (del >= 0 && !IsDeleteAllowed(request))
                GridEntities->RemoveCellControl(del, row);
            for (int col = 0; col < GridEntities->ColumnCount(); ++col) {
                TGridCellStyle style = GridEntities->CellStyle(col, row);
                style.Bold = request.IsUnviewed();
                GridEntities->SetCellStyle(col, row, style);
            }
        }
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("FillGrid"), e);
    }
    if (AIsBeginUpdate)
        GridEntities->EndUpdate();
}

void TViewRequests::InitializeGridCellLayout(int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState AState)
{
    TViewGridOf::InitializeGridCellLayout(ACol, ARow, ALayout, AState);
    if (ARow < TGrid::FixedRows)
        return;
    for (const char *code : {"Number", "Detail", "Activated", "Executed", "Amount", "Delete"})
        if (GetColumnOrder(QLatin1String(code)) == ACol) {
            ALayout.Alignment = Qt::AlignHCenter | Qt::AlignVCenter;
            return;
        }
}

// ---- saved configuration ----

TJsonValue TViewRequests::JsonConfig() const
{
    TJsonValue config = TJsonValue::Object();
    try {
        TJsonValue values = TJsonValue::Object();
        values.Add(QStringLiteral("ItemsPerPage"), TJsonValue::Integer(ItemsPerPage()));
        for (const char *raw : RequestColumns) {
            const QString code = QLatin1String(raw);
            const TGridColumn *column = GetColumn(code);
            if (!column)
                continue;
            const int order = GetColumnOrder(code);
            const double width = order >= 0 ? GridEntities->ColumnWidths(order) : column->Width();
            values.Add(code + QStringLiteral("Width"), TJsonValue::Integer(std::int64_t(std::trunc(width))));
            values.Add(code + QStringLiteral("Visible"), TJsonValue::Boolean(column->Visible()));
        }
        config.Add(QStringLiteral("Config"), std::move(values));
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewRequests.GetConfig"), e);
    }
    return config;
}

void TViewRequests::SetJsonConfig(const TJsonValue *AValue)
{
    int itemsPerPage = ItemsPerPage();
    try {
        const TJsonValue *values = AValue && AValue->IsObject() ? AValue->Find(u"Config") : nullptr;
        if (values && values->IsObject()) {
            itemsPerPage = int(SafeJsonInteger(*values, u"ItemsPerPage", itemsPerPage));
            for (const char *raw : RequestColumns) {
                const QString code = QLatin1String(raw);
                TGridColumn *column = GetColumn(code);
                if (!column)
                    continue;
                column->SetVisible(SafeJsonBoolean(*values, code + QStringLiteral("Visible"), true));
                const double width = double(SafeJsonInteger(*values, code + QStringLiteral("Width"),
                                                            std::int64_t(column->Width())));
                if (width > 1)
                    column->SetWidth(width);
            }
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewRequests.SetConfig"), e);
    }
    SetItemsPerPage(std::max(1, itemsPerPage));
    UpdateButtonItemsPerPageCaption();
    ApplyColumnsToGrid(0);
}

// ---- what other screens hand over ----

void TViewRequests::SetUser(const TUser *AValue)
{
    if (!FUser)
        return;
    FUser->Assign(AValue);
    UpdateFilterByUser();
}

void TViewRequests::SetFilterByUser(TFilterRequestsByUser AValue)
{
    FFilterByUser = AValue;
    UpdateFilterByUser();
}

void TViewRequests::SetFilterByRequestType(const QString &AValue)
{
    FFilterByRequestType = AValue;
    UpdateFilterByRequestType();
}

void TViewRequests::SetSelectedRequest(const TRequest *AValue)
{
    FSelectedRequest = AValue ? CopyRequestOfKind(*AValue) : std::make_unique<TRequest>();
}

void TViewRequests::SetProject(const TProject *AValue) { FProject->Assign(AValue); }
void TViewRequests::SetMonth(const TOfficeMonth *AValue) { FMonth->Assign(AValue); }

void TViewRequests::UpdateFilterByUser()
{
    if (!LabelFilterByUser || !FUser)
        return;
    const char *category = UserCategoryKey(FFilterByUser);
    const bool isShown = FUser->Id() >= 0 && category;
    RectangleFilterByUser->setVisible(isShown);
    if (isShown) {
        const bool isOwn = Broker() && Broker()->Auth().User().Id() == FUser->Id();
        QLineEdit *signer = GetColumnHeaderEdit(QStringLiteral("Signer"));
        QString caption;
        if (isOwn) {
            caption = RequestsText("requests_by_user_my") + RequestsText(category);
            // One's own requests to act on are those one signs now.
            if (signer)
                signer->setText(FFilterByUser == TFilterRequestsByUser::Rejected ? QString() : FUser->Title());
        } else {
            caption = FUser->Title() + QStringLiteral(", ") + RequestsText(category);
            if (signer)
                signer->clear();
        }
        LabelFilterByUser->setText(caption + QStringLiteral("  "));
    }
    UpdateChips();
}

void TViewRequests::UpdateFilterByRequestType()
{
    if (!LabelFilterByRequestType)
        return;
    RectangleFilterByRequestType->setVisible(!FFilterByRequestType.isEmpty());
    const QString title = TranslateText(FFilterByRequestType, QString());
    LabelFilterByRequestType->setText((title.isEmpty() ? FFilterByRequestType : title) + QStringLiteral("  "));
    UpdateChips();
}

void TViewRequests::UpdateChips()
{
    FitChip(RectangleFilterByRequestType, LabelFilterByRequestType, ButtonFilterByRequestTypeClose);
    FitChip(RectangleFilterByUser, LabelFilterByUser, ButtonFilterByUserClose);
    const bool isChips = !RectangleFilterByRequestType->isHidden() || !RectangleFilterByUser->isHidden();
    LayoutChips->setVisible(isChips);
    RealignChildren(LayoutChips);
    FitHeightToRows(LayoutHeader, {LayoutHeaderTitle, LayoutFilters1, LayoutFilters2, LayoutChips, LayoutClearFilters});
}

// ---- filters ----

void TViewRequests::MarkFilterChanged() { GridColumnHeaderEditTyping(nullptr); }

void TViewRequests::SetStatusFilter(const QString &AValue)
{
    FStatusFilter = AValue;
    if (QLineEdit *edit = GetColumnHeaderEdit(StatusColumn))
        edit->setText(RequestStatusFilterText(AValue));
}

void TViewRequests::SetDateFilter(QLineEdit *AEdit, TDate ADate)
{
    const int day = ADate > 0 ? int(std::trunc(ADate)) : 0;
    SetTag(AEdit, day);
    AEdit->setText(day > 0 ? FormatDateOrEmpty(DateFormat(), day) : QString());
}

void TViewRequests::ClearFilters()
{
    SetUser(nullptr);
    SetFilterByRequestType(QString());
    SetFilterByUser(TFilterRequestsByUser::None);
    SetTag(EditType, 1);
    EditType->setText(AllItemsText());
    SetTag(EditShowByDate, 1);
    EditShowByDate->setText(RequestsText("requests_show_by_start"));
    SetDateFilter(EditFinished, std::trunc(CurrentTime()));
    SetDateFilter(EditStarted, 0);
    for (QLineEdit *edit : {EditStructures, EditCompanies}) {
        SetTagString(edit, QString());
        edit->setText(AllItemsText());
    }
    SetStatusFilter(DefaultStatuses);
    TViewGridOf::ClearFilters();
}

namespace {

// One choice of a short list whose entries are numbered from 1 in the
// edit's tag: the edit takes the chosen number and its text.
bool ChooseNumbered(TViewBase &AView, QWidget *AButton, QLineEdit *AEdit, const QString &ATitle,
                    const QStringList &ATexts)
{
    TSelectItems items;
    for (int i = 0; i < ATexts.size(); ++i)
        items.Add(i + 1, ATexts[i], TagOf(AEdit) == i + 1, false);
    TFormBaseSelect form(nullptr);
    const bool isOk = RunPickerForm(AView, form, AButton, [&] {
        form.resize(std::max(form.MinClientWidth(), AEdit->width()), form.height());
        return form.StartModal(ATitle, &items, false, false, false, true, nullptr);
    });
    if (!isOk || !form.SelectedItems())
        return false;
    for (const TSelectItem &item : *form.SelectedItems())
        if (item.IsSelected && item.Id >= 1 && item.Id <= ATexts.size()) {
            SetTag(AEdit, int(item.Id));
            AEdit->setText(ATexts[item.Id - 1]);
            return true;
        }
    return false;
}

} // namespace

void TViewRequests::FilterClick(const char *AHandler, const std::function<bool()> &AChoose)
{
    try {
        ResetErrors();
        ResetEditFocuses();
        if (AChoose())
            MarkFilterChanged();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewRequests.") + QLatin1String(AHandler), e);
    }
}

void TViewRequests::ButtonTypeClick()
{
    FilterClick("ButtonTypeClick", [this] {
        return ChooseNumbered(*this, ButtonType, EditType, RequestsText("requests_select_type"),
                              {AllItemsText(), RequestsText("requests_type_project"),
                               RequestsText("requests_type_system")});
    });
}

void TViewRequests::ButtonShowByDateClick()
{
    FilterClick("ButtonShowByDateClick", [this] {
        return ChooseNumbered(*this, ButtonShowByDate, EditShowByDate, RequestsText("requests_select_show_by_date"),
                              {RequestsText("requests_show_by_start"), RequestsText("requests_show_by_finish")});
    });
}

bool TViewRequests::ChooseDate(QWidget *AButton, QLineEdit *AEdit, QLineEdit *AOther, bool AIsFirst)
{
    // With no first date set the calendar opens where the list starts.
    TDate date = TagOf(AEdit) > 0 ? TDate(TagOf(AEdit)) : AIsFirst ? SafeEncodeDate(2020, 1, 1) : TDate(0);
    TFormCalendar form;
    if (!RunPickerForm(*this, form, AButton,
                       [&] { return form.StartModal(RequestsText("requests_select_date"), true, date); }))
        return false;
    SetDateFilter(AEdit, date);
    // The other end follows when the range would turn round.
    const int day = TagOf(AEdit);
    const int other = TagOf(AOther);
    if (day > 0 && other > 0 && (AIsFirst ? other < day : other > day))
        SetDateFilter(AOther, day);
    return true;
}

void TViewRequests::ButtonStartedClick()
{
    FilterClick("ButtonDateStartClick", [this] { return ChooseDate(ButtonStarted, EditStarted, EditFinished, true); });
}

void TViewRequests::ButtonFinishedClick()
{
    FilterClick("ButtonDateEndClick", [this] { return ChooseDate(ButtonFinished, EditFinished, EditStarted, false); });
}

void TViewRequests::ButtonStructuresClick()
{
    FilterClick("ButtonStructuresClick", [this] {
        return PickOwnItem<TFormStructuresFind, TStructure>(*this, Broker(), ButtonStructures, EditStructures,
                                                            RequestsText("requests_select_structure"),
                                                            SelectedClientSystemId());
    });
}

void TViewRequests::ButtonCompaniesClick()
{
    FilterClick("ButtonCompaniesClick", [this] {
        return PickOwnItem<TFormCompaniesFind, TCompany>(*this, Broker(), ButtonCompanies, EditCompanies,
                                                         RequestsText("requests_select_company"),
                                                         SelectedClientSystemId());
    });
}

void TViewRequests::ButtonStatusFilterClick()
{
    FilterClick("ButtonGridHeaderStatusFilterClick", [this] {
        QString filter = FStatusFilter;
        if (!PickRequestStatuses(*this, GetColumnHeaderEdit(StatusColumn), GetColumnHeaderEditButton(StatusColumn),
                                 filter))
            return false;
        SetStatusFilter(filter);
        return true;
    });
}

void TViewRequests::ButtonFilterByUserCloseClick()
{
    ResetErrors();
    ResetEditFocuses();
    SetUser(nullptr);
    SetFilterByUser(TFilterRequestsByUser::None);
    MarkFilterChanged();
}

void TViewRequests::ButtonFilterByRequestTypeCloseClick()
{
    ResetErrors();
    ResetEditFocuses();
    SetFilterByRequestType(QString());
    MarkFilterChanged();
}

void TViewRequests::ButtonSettingsClick()
{
    ResetErrors();
    ResetEditFocuses();
    PopupMenuSettings->popup(ButtonSettings->mapToGlobal(QPoint(0, ButtonSettings->height())));
}

// ---- the query ----

void TViewRequests::ParseTitleFilter(const QString &AText, QString &AKinds, QString &ATitle)
{
    AKinds.clear();
    ATitle.clear();
    const QStringList words = Trim(AText).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    QStringList kinds;
    for (const QString &name : TViewFactory::ServiceNamesToArray(RequestKindPrefix))
        kinds << name.mid(RequestKindPrefix.size());
    // The longest leading phrase found in some kind titles picks those kinds.
    for (qsizetype k = words.size(); k >= 1; --k) {
        const QString phrase = words.mid(0, k).join(u' ').toUpper();
        QStringList found;
        for (const QString &kind : kinds)
            if (TranslateText(kind, QString()).toUpper().contains(phrase))
                found << kind;
        if (!found.isEmpty() || k == 1) {
            AKinds = found.join(u',');
            ATitle = found.isEmpty() ? words.join(u' ') : words.mid(k).join(u' ');
            return;
        }
    }
}

void TViewRequests::ApplySort(TFilterRequests &AFilter, const QString &AKey, bool AIsAsc) const
{
    AFilter.SetIsSortByNumber(AKey == u"number");
    AFilter.SetIsSortByTitle(AKey == u"name");
    AFilter.SetIsSortByActivated(AKey == u"activation_date");
    AFilter.SetIsSortByExecuted(AKey == u"date_execution");
    AFilter.SetIsSortByPartnerStructure(AKey == u"law_company");
    AFilter.SetIsSortByPartnerCompany(AKey == u"structures");
    AFilter.SetIsSortByProjectTitle(AKey == u"project_name");
    AFilter.SetIsSortByAmount(AKey == u"project_amount");
    AFilter.SetIsSortByAuthor(AKey == u"author");
    AFilter.SetIsSortBySigner(AKey == u"current_signer");
    AFilter.SetIsSortAsc(AIsAsc);
}

TFilterRequests TViewRequests::BuildFilter() const
{
    TFilterRequests filter = TViewGridOf::BuildFilter();
    // Without a sorted column the service's own order.
    if (SortKey().isEmpty())
        ApplySort(filter, QString(), true);
    filter.SetClientSystemId(SelectedClientSystemId());
    const int type = TagOf(EditType);
    filter.SetIsShowProjectRequests(type == 1 || type == 2);
    filter.SetIsShowMonthRequests(type == 1 || type == 3);
    filter.SetIsShowByStart(TagOf(EditShowByDate) == 1);
    filter.SetStarted(TagOf(EditStarted) > 0 ? TDateTime(TagOf(EditStarted)) : SafeEncodeDate(2020, 1, 1));
    filter.SetFinished(TagOf(EditFinished));
    if (SafeInt64(TagStringOf(EditStructures)) >= 0)
        filter.SetStructures(Trim(EditStructures->text()));
    if (SafeInt64(TagStringOf(EditCompanies)) >= 0)
        filter.SetCompanies(Trim(EditCompanies->text()));
    if (FFilterByUser != TFilterRequestsByUser::None && FUser) {
        filter.SetUserId(FUser->Id());
        filter.SetFilterByUser(FFilterByUser);
    }
    QString kinds;
    QString title;
    ParseTitleFilter(filter.Title(), kinds, title);
    if (!FFilterByRequestType.isEmpty() && !kinds.contains(FFilterByRequestType))
        kinds += (kinds.isEmpty() ? QString() : QStringLiteral(",")) + FFilterByRequestType;
    filter.SetRequestType(kinds);
    filter.SetTitle(title);
    if (FStatusFilter != u"none")
        filter.SetStatuses(FStatusFilter);
    return filter;
}

// ---- opening a request ----

RViewBase TViewRequests::RequestCardClass(const QString &AKind)
{
    if (AKind.isEmpty())
        return nullptr;
    RViewBase card = TViewFactory::GetService(RequestKindPrefix + AKind);
    // The project card's time-plan block stands for its kind's card.
    return card && (ViewInheritsFrom(card, RequestCardBase) || IsViewClass(card, TimePlanBlock)) ? card : nullptr;
}

void TViewRequests::GridButtonDetailClick(int ARow)
{
    try {
        if (!Broker() || GetWaitState() != WaitNone)
            return;
        ResetErrors();
        ResetEditFocuses();
        const TRequest *request = ItemAt(ARow);
        if (!request)
            return;
        const std::int64_t id = request->Id();
        const QString kind = request->RequestType();
        SetProject(nullptr);
        SetMonth(nullptr);
        // A kind without a card, or whose card names no request class, opens nothing.
        std::unique_ptr<TRequest> opened = RequestCardClass(kind) ? CreateRequestOfKind(kind) : nullptr;
        if (!opened) {
            MakeError(QStringLiteral("#error_unknow_request"));
            UpdateWait();
            return;
        }
        opened->SetId(id);
        opened->SetClientSystemId(SelectedClientSystemId());
        TFilterRequestActivities activities;
        activities.SetIsAll(true);
        FStatusRequestRetrieve = std::make_shared<TBrokerTaskStatus<TRequest>>();
        StartRequestRetrieve(Broker(), FStatusRequestRetrieve, id, &activities);
        SetWaitState(WaitRequest);
        SetSelectedRequest(opened.get());
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewRequests.GridButtonDetailClick"), e);
    }
}

void TViewRequests::WaitRequestRetrieve(RViewBase &ANewView)
{
    const TStatusOutcome outcome =
        WatchStatus(FStatusRequestRetrieve.get(), QStringLiteral("#request_retrieve"), [this] {
            // The kind's class reads its own payload from the request fetched.
            FSelectedRequest->Assign(&FStatusRequestRetrieve->Entity());
            FSelectedRequest->SetState(TDataState::Idle);
        });
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitNone);
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
    } else if (FSelectedRequest->IsProject()) {
        Broker()->Project().Clear();
        Broker()->StartProjectRetrieve(FSelectedRequest->ProjectId());
        SetWaitState(WaitProject);
    } else {
        SwitchToRequestView(ANewView);
    }
    UpdateWait();
}

void TViewRequests::WaitProjectRetrieve(RViewBase &ANewView)
{
    TProject &shared = Broker()->Project();
    const TStatusOutcome outcome = WatchStatus(&shared, QStringLiteral("#project_retrieve"), [&] {
        FProject->Assign(&shared);
        FProject->SetState(TDataState::Idle);
    });
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitNone);
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        UpdateWait();
        return;
    }
    // What the cards of a project's request show; they watch these themselves.
    Broker()->ClientRequest().Clear();
    if (const std::int64_t clientRequestId = FProject->ClientRequest().Request().Id(); clientRequestId >= 0)
        Broker()->StartClientRequestRetrieve(clientRequestId);
    TFilterEstimates estimates;
    estimates.SetProjectId(FProject->Id());
    Broker()->Estimates().Clear();
    Broker()->StartEstimatesRetrieve(estimates);
    shared.Teams().Clear();
    Broker()->StartProjectTeamsRetrieve(FProject->Id());
    // A time-plan request opens in its project's card, which takes the project and the request.
    if (dynamic_cast<const TRequestProjectTimePlan *>(FSelectedRequest.get())) {
        if (RViewBase card = FindViewClass(QStringLiteral("TViewProject")))
            ANewView = card;
        else
            MakeError(QStringLiteral("#error_unknow_request"));
    } else {
        SwitchToRequestView(ANewView);
    }
    UpdateWait();
}

void TViewRequests::SwitchToRequestView(RViewBase &ANewView)
{
    if (RViewBase card = RequestCardClass(FSelectedRequest->RequestType()))
        ANewView = card;
    else
        MakeError(QStringLiteral("#error_unknow_request"));
    SetWaitState(WaitNone);
}

// ---- deleting a request ----

void TViewRequests::GridButtonDeleteClick(int ARow)
{
    try {
        ResetErrors();
        ResetEditFocuses();
        const TRequest *request = ItemAt(ARow);
        if (!request)
            return;
        FDeleteId = request->Id();
        DeleteSelectedRecord();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewRequests.ButtonDeleteClick"), e);
    }
}

bool TViewRequests::StartDeleteTask()
{
    // The page may have changed while the question was open.
    if (List().IndexOfById(FDeleteId, false) < 0)
        return false;
    FStatusRequestDelete = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    StartRequestDelete(Broker(), FStatusRequestDelete, SelectedClientSystemId(), FDeleteId);
    // Success or not, the list starts again from page 1.
    SetSelectedPage(1);
    return true;
}

void TViewRequests::WaitDeleteTask()
{
    DeleteEnded(WatchStatus(FStatusRequestDelete.get(), QStringLiteral("#request_delete")));
}

void HandOverSelectedRequest(TViewBase *AView, TViewBase *APrevView)
{
    auto *card = dynamic_cast<TViewRequestBase *>(AView);
    if (const auto *list = dynamic_cast<const TViewRequests *>(APrevView); card && list)
        card->OpenRequest(list->SelectedRequest());
}
