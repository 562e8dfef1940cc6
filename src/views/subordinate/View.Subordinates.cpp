#include "views/subordinate/View.Subordinates.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.StatusWatch.h"
#include "forms/clientsystems/Form.ClientSystems.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/clientsystems/Model.ClientSystem.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Build.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CORVANTA_VIEW_CLASS_IMPL(TViewSubordinates, TViewBaseGridBound)

using namespace ViewBuild;

namespace {

constexpr std::uint16_t SubordinatesWaitRole = 1;
constexpr std::uint16_t SubordinatesWaitClientSystems = 2;
constexpr std::uint16_t SubordinatesWaitProfile = 3;
constexpr std::uint16_t SubordinatesWaitDelegate = 4;
constexpr std::uint16_t SubordinatesWaitUnDelegate = 5;

QString SubordinatesNumber(const TSubordinate &AItem) { return QString::number(AItem.Id()); }
QString SubordinatesActive(const TSubordinate &AItem) { return QString::number(AItem.ActiveAssignments()); }
QString SubordinatesExpired(const TSubordinate &AItem) { return QString::number(AItem.ExpiredAssignments()); }

} // namespace

TViewSubordinates::TViewSubordinates(TBroker *ABroker)
    : TViewGridOf(
          ABroker,
          {
              {u"number", u"ID", 80, TGridValueKind::Text, Value(&SubordinatesNumber), u"id",
               &TFilterSubordinates::SetNumber},
              {u"title", u"Сотрудник", 220, TGridValueKind::Text, Value(&TSubordinate::Title), u"name",
               &TFilterSubordinates::SetTitle, TGridColumnVisibility::AlwaysVisible},
              {u"profile", u"Профиль", 70, TGridValueKind::Button, [](const TSubordinate &) { return QVariant(QStringLiteral("…")); },
               {}, {}, TGridColumnVisibility::Changeable, [this](int ARow, bool) { ProfileClick(ARow); }},
              {u"job", u"Должность", 160, TGridValueKind::Text, Value(&TSubordinate::Job), u"job",
               &TFilterSubordinates::SetJob},
              {u"grade", u"Грейд", 160, TGridValueKind::Text, Value(&TSubordinate::Grade), u"grade",
               &TFilterSubordinates::SetGrade},
              {u"structure", u"Бренд", 180, TGridValueKind::Text, Value(&TSubordinate::Structure), u"structure",
               &TFilterSubordinates::SetStructure},
              {u"company", u"Юридическое лицо", 160, TGridValueKind::Text, Value(&TSubordinate::Company), u"company",
               &TFilterSubordinates::SetCompany},
              {u"leader", u"Руководитель", 160, TGridValueKind::Text, Value(&TSubordinate::Leader), u"leader_fio",
               &TFilterSubordinates::SetLeader},
              {u"active", u"Активных задач", 110, TGridValueKind::Text, Value(&SubordinatesActive),
               u"count_requests_active"},
              {u"expired", u"Просроченных задач", 110, TGridValueKind::Text, Value(&SubordinatesExpired),
               u"count_requests_overdue"},
              {u"actived", u"Последняя дата входа", 110, TGridValueKind::Date, Value(&TSubordinate::Actived),
               u"last_seen"},
              {u"delegate", u"Передать полномочия", 90, TGridValueKind::Check, Value(&TSubordinate::IsDelegate), {},
               {}, TGridColumnVisibility::Changeable, [this](int ARow, bool AChecked) { DelegateClick(ARow, AChecked); }},
          }),
      FStatusSubordinateDelegate(std::make_shared<TStatusSubordinate>()),
      FStatusSubordinateUnDelegate(std::make_shared<TStatusSubordinate>())
{
    CreateHeader();
}

TViewSubordinates::~TViewSubordinates() = default;

void TViewSubordinates::CreateHeader()
{
    LabelHeaderTitle = ViewBuild::MakeScreenTitle(LayoutHeader, QStringLiteral("ПОДЧИНЕННЫЕ"));
    Place(LabelHeaderTitle, TAlignLayout::Left, QMargins(0, 5, 10, 0), LabelHeaderTitle->sizeHint().width(), 0);

    LayoutClientSystem = MakeChild<QWidget>(LayoutHeader, "LayoutClientSystem");
    Place(LayoutClientSystem, TAlignLayout::Right, QMargins(10, 10, 0, 10), 250, 0);
    LabelClientSystemTitle = MakeChild<QLabel>(LayoutClientSystem, "LabelClientSystemTitle");
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPointSize(14);
    LabelClientSystemTitle->setFont(labelFont);
    LabelClientSystemTitle->setText(QStringLiteral("Клиент ERP"));
    Place(LabelClientSystemTitle, TAlignLayout::Left, QMargins(0, 0, 10, 0),
          LabelClientSystemTitle->sizeHint().width(), 0);
    EditClientSystem = MakeChild<QLineEdit>(LayoutClientSystem, "EditClientSystem");
    EditClientSystem->setReadOnly(true);
    EditClientSystem->setFocusPolicy(Qt::NoFocus);
    Place(EditClientSystem, TAlignLayout::Client, QMargins(), 0, 0);
    ButtonClientSystem = new TDropDownEditButton(EditClientSystem);
    ButtonClientSystem->setObjectName(QStringLiteral("ButtonClientSystem"));
    ButtonClientSystem->resize(28, 26);
    connect(ButtonClientSystem, &QToolButton::clicked, this, [this] { ButtonClientSystemClick(); });
    LayoutClientSystem->hide();

    ButtonClearFilters = MakeChild<QPushButton>(LayoutHeader, "ButtonClearFilters");
    Place(ButtonClearFilters, TAlignLayout::Right, QMargins(10, 10, 0, 10), 160, 0);
    connect(ButtonClearFilters, &QPushButton::clicked, this, [this] {
        ResetErrors();
        ResetEditFocuses();
        ClearFilters();
    });
}

void TViewSubordinates::InitializeView()
{
    TViewGridOf::InitializeView();
    FSelectedClientSystemId = -1;
    FSelectedSubordinateId = -1;
    InitializeEdit(EditClientSystem, ButtonClientSystem, false, false);
    // Chosen through the picker only.
    EditClientSystem->setReadOnly(true);
    EditClientSystem->setFocusPolicy(Qt::NoFocus);
    InitializeButton(ButtonClearFilters, QStringLiteral("ОЧИСТИТЬ ФИЛЬТРЫ"), false);
    // The first page is sorted by name.
    UpdateSort(QStringLiteral("title"), TGridColumnSort::Asc);
}

void TViewSubordinates::BeforeSwitchToView()
{
    TViewGridOf::BeforeSwitchToView();
    if (IsViewHelp(PrevView()))
        return;
    LayoutClientSystem->hide();
    StartAuthRoleRetrieve(SubordinatesWaitRole);
    UpdateWait();
}

void TViewSubordinates::StartDataRetrieve()
{
    // The list waits for the role (and the tenants) to say whose it is.
    if (GetWaitState() == SubordinatesWaitRole || GetWaitState() == SubordinatesWaitClientSystems)
        return;
    TViewGridOf::StartDataRetrieve();
}

std::int64_t TViewSubordinates::ClientSystemInForce() const
{
    if (!LayoutClientSystem->isHidden())
        return FSelectedClientSystemId;
    return Broker() ? Broker()->Auth().User().ClientSystemId() : -1;
}

TFilterSubordinates TViewSubordinates::BuildFilter() const
{
    TFilterSubordinates filter = TViewGridOf::BuildFilter();
    filter.SetClientSystemId(ClientSystemInForce());
    return filter;
}

void TViewSubordinates::ApplySort(TFilterSubordinates &AFilter, const QString &AKey, bool AIsAsc) const
{
    using F = TFilterSubordinates;
    const std::pair<QStringView, void (F::*)(const bool &)> keys[] = {
        {u"id", &F::SetIsSortByNumber},
        {u"name", &F::SetIsSortByTitle},
        {u"last_seen", &F::SetIsSortByActived},
        {u"job", &F::SetIsSortByJob},
        {u"grade", &F::SetIsSortByGrade},
        {u"structure", &F::SetIsSortByStructure},
        {u"company", &F::SetIsSortByCompany},
        {u"leader_fio", &F::SetIsSortByLeader},
        {u"count_requests_active", &F::SetIsSortByActiveAssignments},
        {u"count_requests_overdue", &F::SetIsSortByExpiredAssignments},
    };
    for (const auto &[key, set] : keys)
        if (AKey == key)
            (AFilter.*set)(true);
    AFilter.SetIsSortAsc(AIsAsc);
}

QString TViewSubordinates::ListErrorText() const { return QStringLiteral("Не удается загрузить список подчиненных"); }

const TSubordinate *TViewSubordinates::SelectedSubordinate() const
{
    const int index = FSelectedSubordinateId < 0 ? -1 : List().IndexOfById(FSelectedSubordinateId, false);
    return index < 0 ? nullptr : &List().GetItem(index);
}

// ---- rows ----

void TViewSubordinates::DelegateClick(int ARow, bool AChecked)
{
    ResetErrors();
    ResetEditFocuses();
    const TSubordinate *item = ItemAt(ARow);
    if (!item || !Broker())
        return;
    FSelectedSubordinateId = item->Id();
    List().GetItem(ARow).SetIsDelegate(AChecked);
    if (AChecked) {
        StartSubordinateDelegate(Broker(), FStatusSubordinateDelegate, FSelectedSubordinateId);
        SetWaitState(SubordinatesWaitDelegate);
    } else {
        StartSubordinateUnDelegate(Broker(), FStatusSubordinateUnDelegate, FSelectedSubordinateId);
        SetWaitState(SubordinatesWaitUnDelegate);
    }
    UpdateWait();
}

void TViewSubordinates::ProfileClick(int ARow)
{
    ResetErrors();
    ResetEditFocuses();
    const TSubordinate *item = ItemAt(ARow);
    if (!item)
        return;
    FSelectedSubordinateId = item->Id();
    SetWaitState(SubordinatesWaitProfile);
}

void TViewSubordinates::RestoreDelegate(bool AIsDelegate)
{
    const int index = FSelectedSubordinateId < 0 ? -1 : List().IndexOfById(FSelectedSubordinateId, false);
    if (index < 0)
        return;
    List().GetItem(index).SetIsDelegate(AIsDelegate);
    // Setting the box sends nothing: only a click does.
    GridEntities->SetCellChecked(GridColumnOf(QStringLiteral("delegate")), GridRowOf(index), AIsDelegate);
}

// ---- waiting ----

void TViewSubordinates::ScreenTasks(RViewBase &ANewView)
{
    TViewGridOf::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case SubordinatesWaitRole:
            WaitRole();
            break;
        case SubordinatesWaitClientSystems:
            WaitClientSystems();
            break;
        case SubordinatesWaitProfile:
            SetWaitState(0);
            UpdateWait();
            if (RViewBase employee = FindViewClass(QStringLiteral("TViewEmployee")))
                ANewView = employee;
            break;
        case SubordinatesWaitDelegate:
        case SubordinatesWaitUnDelegate:
            WaitPower();
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ScreenTasks"), e);
    }
}

void TViewSubordinates::WaitRole()
{
    WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) {
        const TRoleRight *right = AuthRole()->Rights().GetItemById(QStringLiteral("subordinates"));
        if (right && right->IsAdmin() && Broker()->Auth().User().IsAdmin()) {
            StartClientSystemsRetrieve(SubordinatesWaitClientSystems);
            return;
        }
        StartDataRetrieve();
    });
}

void TViewSubordinates::WaitClientSystems()
{
    std::int64_t id = -1;
    QString title;
    const TStatusOutcome outcome = WaitClientSystemsInForce(id, title);
    if (!outcome.IsDone() || outcome.IsFailed())
        return;
    ShowClientSystem(id, title);
    LayoutClientSystem->show();
    UpdateWait();
    StartDataRetrieve();
}

void TViewSubordinates::ShowClientSystem(std::int64_t AId, const QString &ATitle)
{
    FSelectedClientSystemId = AId;
    EditClientSystem->setText(ATitle);
}

void TViewSubordinates::WaitPower()
{
    const bool isDelegate = GetWaitState() == SubordinatesWaitDelegate;
    const auto &status = isDelegate ? FStatusSubordinateDelegate : FStatusSubordinateUnDelegate;
    const TStatusOutcome outcome =
        WatchStatus(status.get(), isDelegate ? QStringLiteral("#delegate") : QStringLiteral("#undelegate"));
    if (!outcome.IsDone())
        return;
    SetWaitState(0);
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        RestoreDelegate(!isDelegate);
    }
    UpdateWait();
}

void TViewSubordinates::ButtonClientSystemClick()
{
    try {
        std::int64_t id = ClientSystemInForce();
        if (!PickClientSystem(ButtonClientSystem, EditClientSystem, QStringLiteral("Выберите клиента ERP"), id,
                              !LayoutClientSystem->isHidden()))
            return;
        ShowClientSystem(id, EditClientSystem->text());
        ClearFilters();
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ButtonClientSystemClick"), e);
    }
}

// ---- errors and clicks ----

void TViewSubordinates::MakeError(const QString &AErrorCodes)
{
    if (!FinishTaggedError(AErrorCodes,
                           {{QStringLiteral("#retrieve"), QStringLiteral("Не удается загрузить профиль подчиненного")},
                            {QStringLiteral("#delegate"), QStringLiteral("Не удается передать полномочия подчиненному")},
                            {QStringLiteral("#undelegate"), QStringLiteral("Не удается изъять полномочия у подчиненного")}}))
        TViewGridOf::MakeError(AErrorCodes);
}

void TViewSubordinates::DisableClicks()
{
    TViewGridOf::DisableClicks();
    ButtonClearFilters->setEnabled(false);
    ButtonClientSystem->setEnabled(false);
}

void TViewSubordinates::EnableClicks()
{
    TViewGridOf::EnableClicks();
    ButtonClearFilters->setEnabled(true);
    ButtonClientSystem->setEnabled(true);
}
