#include "views/users/View.Users.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.StatusWatch.h"
#include "helpers/Helper.Align.h"
#include "models/auth/Model.Auth.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"
#include "views/users/View.Users.Add.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

CORVANTA_VIEW_CLASS_IMPL(TViewUsers, TViewBaseGridBound)

const QString TViewUsers::ProfileColumn = QStringLiteral("profile");
const QString TViewUsers::StatusColumn = QStringLiteral("status");

namespace {

constexpr TViewTextDefault UsersTexts[] = {
    {"users_title", "ПОЛЬЗОВАТЕЛИ"},
    {"users_video", ""},
    {"users_error_export_retrieve", "Не удается загрузить список пользователей для экспорта в Excel"},
    {"users_error_delete", "Не удается удалить пользователя"},
    {"users_error_retrieve", "Не удается загрузить пользователя"},
    {"users_error_all_retrieve", "Не удается загрузить список пользователей"},
    {"users_filter_show_dismissed", "Вывести уволенных"},
    {"users_grid_column_select", "Выбор строк"},
    {"users_grid_column_id", "№"},
    {"users_grid_column_title", "ФИО"},
    {"users_grid_column_profile", "Профиль"},
    {"users_grid_column_email", "E-mail"},
    {"users_grid_column_phone", "Телефон"},
    {"users_grid_column_role", "Роль"},
    {"users_grid_column_status", "Статус"},
    {"users_grid_column_actived", "Дата последнего входа"},
    {"users_grid_column_signed", "Дата приёма"},
    {"users_grid_column_dissmised", "Дата увольнения"},
    {"users_grid_column_job", "Должность"},
    {"users_grid_column_structure", "Название компании"},
    {"users_grid_column_company", "Юридическое лицо"},
    {"users_grid_column_delete", "Удаление"},
    {"users_status_online", "онлайн"},
    {"users_status_offline", "оффлайн"},
    {"users_delete", "Вы действительно желаете удалить пользователя?"},
    {"users_success_deleted", "Пользователь успешно удален"},
};

QString UsersText(const char *AKey) { return TranslateViewText(UsersTexts, QString::fromLatin1(AKey)); }

// Columns whose header title is centred and wraps (no filter edit under it).
const char *const UsersCentredColumns[] = {"id", "profile", "status", "actived", "signed", "dissmised", "delete"};

const QString UsersDeleteTag = QStringLiteral("#user_delete");
const QString UsersRetrieveTag = QStringLiteral("#user_retrieve");

} // namespace

using namespace ViewBuild;

TViewUsers::TViewUsers(TBroker *ABroker)
    : TViewGridOf(
          ABroker,
          {
              {u"select", u"Выбор строк", 100, TGridValueKind::Check, [](const TUser &) { return QVariant(false); }},
              {u"id", u"№", 80, TGridValueKind::Text, [](const TUser &AUser) { return QVariant(IdToStr(AUser.Id())); },
               u"id", {}, TGridColumnVisibility::AlwaysVisible},
              {u"title", u"ФИО", 200, TGridValueKind::Text, [](const TUser &AUser) { return QVariant(AUser.Title()); },
               u"title", &TFilterUsers::SetTitle, TGridColumnVisibility::AlwaysVisible},
              {u"profile", u"Профиль", 80, TGridValueKind::Button, [](const TUser &) { return QVariant(QStringLiteral("…")); },
               {}, {}, TGridColumnVisibility::Changeable, [this](int ARow, bool) { ButtonProfileClick(ARow); }},
              {u"email", u"E-mail", 130, TGridValueKind::Text, Value(&TUser::Email), u"email", &TFilterUsers::SetEmail,
               TGridColumnVisibility::AlwaysVisible},
              {u"phone", u"Телефон", 130, TGridValueKind::Text, Value(&TUser::Phone), u"phone", &TFilterUsers::SetPhone,
               TGridColumnVisibility::AlwaysVisible},
              {u"role", u"Роль", 200, TGridValueKind::Text, Value(&TUser::Role), u"role", &TFilterUsers::SetRole,
               TGridColumnVisibility::AlwaysVisible},
              // Sorted by a click like the others, but the service knows no such order.
              {u"status", u"Статус", 100, TGridValueKind::Text,
               [](const TUser &AUser) {
                   return QVariant(AUser.IsOnline() ? UsersText("users_status_online")
                                                    : UsersText("users_status_offline"));
               },
               u"status"},
              {u"actived", u"Дата последнего входа", 130, TGridValueKind::Date, Value(&TUser::Actived), u"actived"},
              {u"signed", u"Дата приёма", 130, TGridValueKind::Date, Value(&TUser::Signed), u"signed"},
              {u"dissmised", u"Дата увольнения", 130, TGridValueKind::Date, Value(&TUser::Dissmised), u"dissmised"},
              {u"job", u"Должность", 200, TGridValueKind::Text, Value(&TUser::Job), u"job", &TFilterUsers::SetJob,
               TGridColumnVisibility::AlwaysVisible},
              {u"structure", u"Название компании", 200, TGridValueKind::Text, Value(&TUser::Structure), u"structure",
               &TFilterUsers::SetStructure, TGridColumnVisibility::AlwaysVisible},
              {u"company", u"Юридическое лицо", 200, TGridValueKind::Text, Value(&TUser::Company), u"company",
               &TFilterUsers::SetCompany, TGridColumnVisibility::AlwaysVisible},
              {u"delete", u"Удаление", 80, TGridValueKind::Button, [](const TUser &) { return QVariant(QStringLiteral("✕")); },
               {}, {}, TGridColumnVisibility::AlwaysInvisible, [this](int ARow, bool) { ButtonDeleteClick(ARow); }},
          })
{
    LabelHeaderTitle->setText(UsersText("users_title"));
    LabelHeaderTitle->setFixedWidth(LabelHeaderTitle->sizeHint().width());
    // Every retrieve sorts by the one sorted column, or not at all.
    BaseFilter().SetIsSortByTitle(false);

    LayoutShowDismissed = MakeChild<QWidget>(LayoutClearFilters, "LayoutShowDismissed");
    Place(LayoutShowDismissed, TAlignLayout::Left, QMargins(20, 0, 0, 0), 200, 30);
    CheckBoxShowDismissed = MakeChild<QCheckBox>(LayoutShowDismissed, "CheckBoxShowDismissed");
    CheckBoxShowDismissed->setText(UsersText("users_filter_show_dismissed"));
    Place(CheckBoxShowDismissed, TAlignLayout::Client, QMargins(), 0, 0);
    connect(CheckBoxShowDismissed, &QCheckBox::toggled, this, [this] { CheckBoxShowDismissedChange(); });
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
    // Nothing on this list is typed into.
    GridEntities->SetOnGetCellReadOnly([](int, int) { return true; });
}

void TViewUsers::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), UsersTexts);
}

QString TViewUsers::ScreenTitleText() const { return UsersText("users_title"); }

bool TViewUsers::IsAddAfterSwitchToView() const { return property("IsAddAfterSwitchToView").toBool(); }

void TViewUsers::SetIsAddAfterSwitchToView(bool AValue) { setProperty("IsAddAfterSwitchToView", AValue); }

const TUser *TViewUsers::SelectedUser() const
{
    if (FSelectedUserId < 0) {
        // Never without a tenant: the signed-in user's when the list has none.
        std::int64_t tenant = WorkingClientSystemId();
        if (tenant < 0 && Broker())
            tenant = Broker()->Auth().User().ClientSystemId();
        FNewUser.Clear();
        FNewUser.SetClientSystemId(tenant);
        return &FNewUser;
    }
    const int index = List().IndexOfById(FSelectedUserId, false);
    return index >= 0 ? &List().GetItem(index) : nullptr;
}

// ---- life cycle ----

void TViewUsers::ApplyDefaultValues()
{
    TViewGridOf::ApplyDefaultValues();
    SetIsAddAfterSwitchToView(false);
    FSelectedUserId = -1;
    ClearPage();
}

void TViewUsers::ApplyScreenOptions()
{
    TViewGridOf::ApplyScreenOptions();
    try {
        for (const char *code : {"select", "id", "title", "profile", "email", "phone", "role", "status", "actived",
                                 "signed", "dissmised", "job", "structure", "company", "delete"})
        {
            QByteArray key("users_grid_column_");
            key.append(code);
            SetColumnHeaderTitle(QString::fromLatin1(code), UsersText(key.constData()));
        }
        SetColumnHeaderButton1Text(SelectColumn, SharedText("button_select_all", "ВЫБРАТЬ ВСЁ"));
        SetColumnHeaderButton2Text(SelectColumn, SharedText("button_unselect_all", "СНЯТЬ ВСЁ"));
        CheckBoxShowDismissed->setText(UsersText("users_filter_show_dismissed"));
        LayoutShowDismissed->setFixedWidth(CheckBoxShowDismissed->sizeHint().width()
                                           + CheckBoxShowDismissed->fontMetrics().horizontalAdvance(u'W'));
        RealignChildren(LayoutClearFilters);
        FillGrid(true);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

void TViewUsers::RegisterGridColumns()
{
    TViewGridOf::RegisterGridColumns();
    for (const char *code : UsersCentredColumns)
        if (TGridColumn *column = GetColumn(QString::fromLatin1(code)))
            if (QLabel *title = column->HeaderTitle()) {
                title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                title->setWordWrap(true);
            }
    // The names start sorted ascending.
    if (TGridColumn *title = GetColumn(TitleColumn))
        title->SetSort(TGridColumnSort::Asc);
}

void TViewUsers::DisableClicks()
{
    TViewGridOf::DisableClicks();
    CheckBoxShowDismissed->setEnabled(false);
}

void TViewUsers::EnableClicks()
{
    TViewGridOf::EnableClicks();
    CheckBoxShowDismissed->setEnabled(true);
}

void TViewUsers::ClearPage()
{
    ClearGrid(true);
    MutableList().Clear();
}

// ---- the page ----

TFilterUsers TViewUsers::BuildFilter() const
{
    TFilterUsers filter = TViewGridOf::BuildFilter();
    filter.SetClientSystemId(WorkingClientSystemId());
    filter.SetIsDismissed(CheckBoxShowDismissed->isChecked());
    return filter;
}

void TViewUsers::ApplySort(TFilterUsers &AFilter, const QString &AKey, bool AIsAsc) const
{
    AFilter.SetIsSortAsc(AIsAsc);
    AFilter.SetIsSortById(AKey == u"id");
    AFilter.SetIsSortByTitle(AKey == u"title");
    AFilter.SetIsSortByEmail(AKey == u"email");
    AFilter.SetIsSortByPhone(AKey == u"phone");
    AFilter.SetIsSortByRole(AKey == u"role");
    AFilter.SetIsSortByActived(AKey == u"actived");
    AFilter.SetIsSortBySigned(AKey == u"signed");
    AFilter.SetIsSortByDismissed(AKey == u"dissmised");
    AFilter.SetIsSortByJob(AKey == u"job");
    AFilter.SetIsSortByStructure(AKey == u"structure");
    AFilter.SetIsSortByCompany(AKey == u"company");
}

QString TViewUsers::ListErrorText() const { return UsersText("users_error_all_retrieve"); }

// ---- user actions ----

bool TViewUsers::SelectRowUser(int ARow)
{
    const TUser *user = ItemAt(ARow);
    if (!user)
        return false;
    GridEntities->SelectRow(GridRowOf(ARow));
    FSelectedUserId = user->Id();
    return true;
}

void TViewUsers::ButtonAddClick()
{
    if (GetWaitState() != WaitNone)
        return;
    ResetErrors();
    ResetEditFocuses();
    FSelectedUserId = -1;
    SetWaitState(WaitOpenCard);
}

void TViewUsers::ButtonProfileClick(int ARow)
{
    try {
        if (!Broker() || GetWaitState() != WaitNone || !SelectRowUser(ARow))
            return;
        FStatusUserRetrieve = std::make_shared<TUserStatus>();
        StartUserRetrieve(Broker(), FStatusUserRetrieve, SelectedUser());
        SetWaitState(WaitUserRetrieve);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ButtonProfileClick"), e);
    }
}

void TViewUsers::ButtonDeleteClick(int ARow)
{
    if (SelectRowUser(ARow))
        DeleteSelectedRecord();
}

void TViewUsers::CheckBoxShowDismissedChange()
{
    ResetErrors();
    ResetEditFocuses();
    // The same page again, with or without the dismissed.
    RequestDataRetrieve();
}

bool TViewUsers::StartDeleteTask()
{
    const TUser *user = FSelectedUserId >= 0 ? SelectedUser() : nullptr;
    if (!user)
        return false;
    FStatusUserDelete = std::make_shared<TUserStatus>();
    StartUserDelete(Broker(), FStatusUserDelete, user);
    return true;
}

void TViewUsers::WaitDeleteTask() { DeleteEnded(WatchStatus(FStatusUserDelete.get(), UsersDeleteTag)); }

bool TViewUsers::AddAfterSwitch()
{
    if (!IsAddAfterSwitchToView())
        return false;
    SetIsAddAfterSwitchToView(false);
    // Without the right the screen stays empty until it is entered again.
    if (ButtonAdd->isVisibleTo(this))
        SetWaitState(IsUserAdmin() ? WaitOpenInvite : WaitOpenCard);
    return true;
}

void TViewUsers::ScreenTasks(RViewBase &ANewView)
{
    TViewGridOf::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case WaitUserRetrieve:
            WaitUserRetrieveTask();
            break;
        case WaitOpenCard:
            SetWaitState(WaitNone);
            if (RViewBase card = FindViewClass(QStringLiteral("TViewUser")))
                ANewView = card;
            UpdateWait();
            break;
        case WaitOpenInvite:
            SetWaitState(WaitNone);
            ANewView = TViewUsersAdd::StaticViewClass();
            UpdateWait();
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ScreenTasks.2"), e);
    }
}

void TViewUsers::WaitUserRetrieveTask()
{
    TUser fetched;
    const TStatusOutcome outcome =
        WatchStatus(FStatusUserRetrieve.get(), UsersRetrieveTag, [&] { fetched.Assign(&FStatusUserRetrieve->Entity()); });
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitNone);
    UpdateWait();
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        return;
    }
    // The page may have been reloaded meanwhile without the user.
    const int index = FSelectedUserId >= 0 ? List().IndexOfById(FSelectedUserId, false) : -1;
    if (index < 0) {
        MakeError(UsersRetrieveTag);
        return;
    }
    MutableList().GetItem(index).Assign(&fetched);
    SetWaitState(WaitOpenCard);
}

// ---- errors and export ----

std::vector<std::pair<QString, QString>> TViewUsers::ErrorTexts() const
{
    return {{UsersDeleteTag, UsersText("users_error_delete")},
            {UsersRetrieveTag, UsersText("users_error_retrieve")},
            {QStringLiteral("#users_retrieve"), UsersText("users_error_all_retrieve")}};
}

QString TViewUsers::DeleteQuestion() const { return UsersText("users_delete"); }

QString TViewUsers::DeletedText() const { return UsersText("users_success_deleted"); }

void TViewUsers::RetrieveExportToExcelModes(bool &AIsAll, bool &AIsSelectedOnly)
{
    AIsAll = false;
    AIsSelectedOnly = true;
}

void TViewUsers::ExportDataToExcel(TSpreadsheet &AXls, int AStartRow, bool AIsSelectedOnly)
{
    Q_UNUSED(AIsSelectedOnly)
    try {
        // With the row marks shown only the marked rows, else every row on screen.
        ExportGridRowsToExcel(AXls, AStartRow, IsColumnVisible(SelectColumn), SelectColumn);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ExportDataToExcel"), e);
    }
}
