#include "views/base/grid/View.Base.Grid.Tenant.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.StatusWatch.h"
#include "models/auth/Model.Auth.h"
#include "models/clientsystems/Model.ClientSystem.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ViewBuild;

const QString TViewBaseGridTenant::SelectColumn = QStringLiteral("select");
const QString TViewBaseGridTenant::TitleColumn = QStringLiteral("title");
const QString TViewBaseGridTenant::VisibleColumn = QStringLiteral("visible");
const QString TViewBaseGridTenant::DeleteColumn = QStringLiteral("delete");

namespace {

// An Arial label of the header row, docked left, as wide as its text.
QLabel *MakeTenantGridLabel(QWidget *AParent, const char *AName, int APointSize, const QString &AText,
                            const QMargins &AMargins)
{
    auto *label = MakeChild<QLabel>(AParent, AName);
    SetStyleName(label, QStringLiteral("labelstyle"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(APointSize);
    label->setFont(font);
    label->setText(AText);
    Place(label, TAlignLayout::Left, AMargins, label->sizeHint().width(), 0);
    return label;
}

} // namespace

TViewBaseGridTenant::TViewBaseGridTenant(TBroker *ABroker) : TViewBaseGridBound(ABroker)
{
    LayoutHeader->resize(LayoutHeader->width(), 80);
    LayoutHeaderTitle = MakeChild<QWidget>(LayoutHeader, "LayoutHeaderTitle");
    Place(LayoutHeaderTitle, TAlignLayout::Top, QMargins(), 0, 44);
    SetPadding(LayoutHeaderTitle, QMargins(0, 5, 0, 0));
    // The screen names itself (ApplyScreenOptions).
    LabelHeaderTitle = ViewBuild::MakeScreenTitle(LayoutHeaderTitle, QString());
    Place(LabelHeaderTitle, TAlignLayout::Left, QMargins(), LabelHeaderTitle->sizeHint().width(), 0);
    ButtonAdd = MakeChild<QPushButton>(LayoutHeaderTitle, "ButtonAdd");
    SetStyleName(ButtonAdd, QStringLiteral("addbuttonstyle"));
    ButtonAdd->setText(QStringLiteral("+"));
    Place(ButtonAdd, TAlignLayout::Left, QMargins(40, 4, 0, 5), 30, 30);

    LayoutClientSystem = MakeChild<QWidget>(LayoutHeaderTitle, "LayoutClientSystem");
    Place(LayoutClientSystem, TAlignLayout::Right, QMargins(0, 4, 0, 5), 250, 0);
    LabelClientSystemTitle = MakeTenantGridLabel(LayoutClientSystem, "LabelClientSystemTitle", 14,
                                                 QStringLiteral("Клиент ERP"), QMargins(0, 0, 10, 0));
    EditClientSystem = MakeChild<QLineEdit>(LayoutClientSystem, "EditClientSystem");
    EditClientSystem->setReadOnly(true);
    EditClientSystem->setFocusPolicy(Qt::NoFocus);
    Place(EditClientSystem, TAlignLayout::Client, QMargins(), 0, 0);
    ButtonClientSystem = new TDropDownEditButton(EditClientSystem);
    ButtonClientSystem->setObjectName(QStringLiteral("ButtonClientSystem"));
    ButtonClientSystem->resize(28, 26);
    LayoutClientSystem->hide();

    LayoutClearFilters = MakeChild<QWidget>(LayoutHeader, "LayoutClearFilters");
    Place(LayoutClearFilters, TAlignLayout::Top, QMargins(0, 6, 0, 0), 0, 30);
    ButtonClearFilters = MakeChild<QPushButton>(LayoutClearFilters, "ButtonClearFilters");
    SetStyleName(ButtonClearFilters, QStringLiteral("buttonstyle"));
    ButtonClearFilters->setText(QStringLiteral("ОЧИСТИТЬ ФИЛЬТРЫ"));
    Place(ButtonClearFilters, TAlignLayout::Left, QMargins(), 145, 30);
    Place(LayoutHeader, TAlignLayout::Top, QMargins(), 0, 80);
    RealignChildren(LayoutHeader);

    connect(ButtonClientSystem, &QToolButton::clicked, this, [this] { ButtonClientSystemClick(); });
    connect(ButtonClearFilters, &QPushButton::clicked, this, [this] { ButtonClearFiltersClick(); });
}

QString TViewBaseGridTenant::SharedText(const char *AKey, const char *ADefault)
{
    return TranslateText(QString::fromLatin1(AKey), QString::fromUtf8(ADefault));
}

// ---- gates ----

bool TViewBaseGridTenant::IsUserAdmin() const { return Broker() && Broker()->Auth().User().IsAdmin(); }

const TRoleRight *TViewBaseGridTenant::SectionRight() const
{
    return AuthRole()->Rights().GetItemById(RightSection());
}

bool TViewBaseGridTenant::IsEditGranted() const
{
    if (IsUserAdmin())
        return true;
    const TRoleRight *right = SectionRight();
    return right && right->IsGranted();
}

bool TViewBaseGridTenant::IsDeleteGranted() const
{
    if (IsUserAdmin())
        return true;
    // Only an admin level the role editor offers counts: one it does not offer
    // follows the view level when the role is read, and a view-level role
    // must not delete or export.
    const TRoleRight *right = SectionRight();
    return right && right->IsAdminVisible() && right->IsAdmin();
}

std::int64_t TViewBaseGridTenant::WorkingClientSystemId() const
{
    return ClientSystemInForce(LayoutClientSystem, ClientSystemId());
}

// ---- life cycle ----

void TViewBaseGridTenant::InitializeView()
{
    TViewBaseGridBound::InitializeView();
    InitializeEdit(EditClientSystem, ButtonClientSystem, false, false);
    SetIsFooterVisible(false);
    ApplyDefaultValues();
}

void TViewBaseGridTenant::ApplyScreenOptions()
{
    TViewBaseGridBound::ApplyScreenOptions();
    try {
        LabelHeaderTitle->setText(ScreenTitleText());
        LabelHeaderTitle->setFixedWidth(LabelHeaderTitle->sizeHint().width());
        LabelClientSystemTitle->setText(SharedText("client_system", "Клиент ERP"));
        ButtonClearFilters->setText(SharedText("button_clear_filters", "ОЧИСТИТЬ ФИЛЬТРЫ"));
        ButtonClearFilters->setFixedWidth(
            std::max(ButtonClearFilters->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")),
                     ButtonClearFilters->fontMetrics().horizontalAdvance(ButtonClearFilters->text()))
            + ButtonClearFilters->fontMetrics().horizontalAdvance(QStringLiteral("WW")));
        RealignChildren(LayoutHeaderTitle);
        RealignChildren(LayoutClearFilters);
        ResizeHeader();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

void TViewBaseGridTenant::ResizeHeader()
{
    TViewBaseGridBound::ResizeHeader();
    const int needed = NextX(ButtonAdd) + 20 + LayoutClientSystem->width();
    QWidget *row = LayoutHeaderTitle->width() >= needed ? LayoutHeaderTitle : LayoutClearFilters;
    if (LayoutClientSystem->parentWidget() == row)
        return;
    // A new parent hides the box: it keeps whether it was shown.
    const bool isShown = !LayoutClientSystem->isHidden();
    QWidget *from = LayoutClientSystem->parentWidget();
    LayoutClientSystem->setParent(row);
    Place(LayoutClientSystem, TAlignLayout::Right,
          row == LayoutHeaderTitle ? QMargins(0, 4, 0, 5) : QMargins(24, 0, 0, 0), 0, 0);
    LayoutClientSystem->setVisible(isShown);
    RealignChildren(from);
    RealignChildren(row);
}

void TViewBaseGridTenant::RegisterGridColumns()
{
    TViewBaseGridBound::RegisterGridColumns();
    // The row marks start hidden and head two buttons; the delete column is
    // the delete gate's (UpdateColumnDelete). Neither is exported; the
    // visibility is, as a text.
    if (TGridColumn *select = RegisterGridColumn(SelectColumn, TGridColumnVisibility::Changeable, false, nullptr, 120)) {
        select->AddButton1(QStringLiteral("Выбрать все"), [this](QObject *) { GridColumnHeaderSelectAllClick(true); });
        select->AddButton2(QStringLiteral("Снять все"), [this](QObject *) { GridColumnHeaderSelectAllClick(false); });
    }
    if (TGridColumn *visible = GetColumn(VisibleColumn))
        visible->AddExportToExcel();
    if (TGridColumn *column = RegisterGridColumn(DeleteColumn, TGridColumnVisibility::AlwaysInvisible, false, nullptr, 80))
        column->SetIsExportToExcel(false);
}

void TViewBaseGridTenant::BeforeSwitchToView()
{
    TViewBaseGridBound::BeforeSwitchToView();
    ResetErrors();
    if (IsViewHelp(PrevView()))
        return;
    LayoutClientSystem->hide();
    SetClientSystemId(Broker() ? Broker()->Auth().User().ClientSystemId() : -1);
    ClearPage();
    ButtonAdd->hide();
    if (TGridColumn *column = GetColumn(DeleteColumn)) {
        column->SetVisibility(TGridColumnVisibility::AlwaysInvisible);
        HideGridColumn(DeleteColumn, true);
    }
    SetSelectedPage(1);
    UpdatePages();
    FIsReady = false;
    SetIsPeriodicallyDataRetrieveEnabled(false);
    StartAuthRoleRetrieve(WaitRole);
}

void TViewBaseGridTenant::DisableClicks()
{
    TViewBaseGridBound::DisableClicks();
    for (QWidget *button : {static_cast<QWidget *>(ButtonAdd), static_cast<QWidget *>(ButtonClientSystem),
                            static_cast<QWidget *>(ButtonClearFilters)})
        button->setEnabled(false);
}

void TViewBaseGridTenant::EnableClicks()
{
    TViewBaseGridBound::EnableClicks();
    for (QWidget *button : {static_cast<QWidget *>(ButtonAdd), static_cast<QWidget *>(ButtonClientSystem),
                            static_cast<QWidget *>(ButtonClearFilters)})
        button->setEnabled(true);
}

void TViewBaseGridTenant::ScreenTasks(RViewBase &ANewView)
{
    TViewBaseGridBound::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case WaitNone:
            WaitIdleTasks();
            if (FRequestedView) {
                ANewView = FRequestedView;
                FRequestedView = nullptr;
            }
            break;
        case WaitRole:
            WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) { RoleArrived(); });
            break;
        case WaitClientSystems:
            WaitClientSystemsRetrieve();
            break;
        case WaitAdd:
            WaitAddTask();
            break;
        case WaitDelete:
            WaitDeleteTask();
            break;
        case WaitExport:
            WaitExportTask();
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ScreenTasks"), e);
    }
}

// ---- the role and the tenants ----

void TViewBaseGridTenant::RoleArrived()
{
    ButtonAdd->setVisible(IsEditGranted());
    RealignChildren(LayoutHeaderTitle);
    ResizeHeader();
    UpdateButtonExportToExcel();
    UpdateColumnDelete();
    RoleApplied();
    if (IsTenantChoiceGranted()) {
        StartClientSystemsRetrieve(WaitClientSystems);
        UpdateWait();
        return;
    }
    FIsReady = true;
    if (AddAfterSwitch())
        return;
    SetIsPeriodicallyDataRetrieveEnabled(true);
    StartDataRetrieve();
}

void TViewBaseGridTenant::UpdateColumnDelete()
{
    TGridColumn *column = GetColumn(DeleteColumn);
    if (!column)
        return;
    const bool isOn = IsDeleteGranted();
    column->SetVisibility(isOn ? TGridColumnVisibility::Changeable : TGridColumnVisibility::AlwaysInvisible);
    if (isOn) {
        column->SetVisible(true);
        ShowGridColumn(DeleteColumn, true);
    } else {
        HideGridColumn(DeleteColumn, true);
    }
    FillGrid(true);
}

void TViewBaseGridTenant::WaitClientSystemsRetrieve()
{
    std::int64_t id = -1;
    QString title;
    TClientSystems tenants;
    const TStatusOutcome outcome = WaitClientSystemsInForce(id, title, &tenants);
    if (!outcome.IsDone())
        return;
    if (outcome.IsFailed()) {
        UpdateWait();
        return;
    }
    SetClientSystemId(id);
    EditClientSystem->setText(title);
    int widest = 0;
    for (int i = 0; i < tenants.Count(); ++i)
        widest = std::max(widest, EditClientSystem->fontMetrics().horizontalAdvance(tenants.GetItem(i).Title()
                                                                                  + QStringLiteral("WWW")));
    if (widest > 0) {
        const int edit = widest + ButtonClientSystem->width();
        const int width = LabelClientSystemTitle->width() + MarginsOf(LabelClientSystemTitle).right() + edit;
        LayoutClientSystem->setFixedWidth(width / 2 * 2);
    }
    LayoutClientSystem->show();
    RealignChildren(LayoutClientSystem->parentWidget());
    ResizeHeader();
    UpdateWait();
    FIsReady = true;
    if (AddAfterSwitch())
        return;
    SetIsPeriodicallyDataRetrieveEnabled(true);
    StartDataRetrieve();
}

// ---- the page ----

void TViewBaseGridTenant::StartDataRetrieve()
{
    // Nothing before the role (and the tenant) is known: the list would be another tenant's.
    if (!FIsReady || !Broker())
        return;
    TViewBaseGridBound::StartDataRetrieve();
}

void TViewBaseGridTenant::ListRetrieveEnded(const TStatusOutcome &AOutcome)
{
    if (AOutcome.IsFailed()) {
        ClearPage();
        SetSelectedPage(1);
        UpdatePages();
        LayoutPages->hide();
    }
    if (GetWaitState() == WaitReload) {
        SetWaitState(WaitNone);
        UpdateWait();
    }
}

// ---- user actions ----

void TViewBaseGridTenant::DeleteSelectedRecord()
{
    if (!Broker() || GetWaitState() != WaitNone || !ConfirmDelete())
        return;
    // The page may have been replaced while the question was open.
    if (!StartDeleteTask())
        return;
    SetWaitState(WaitDelete);
    UpdateWait();
}

void TViewBaseGridTenant::DeleteEnded(const TStatusOutcome &AOutcome)
{
    if (!AOutcome.IsDone())
        return;
    SetWaitState(WaitNone);
    if (AOutcome.IsFailed())
        MakeError(AOutcome.Errors);
    else if (const QString text = DeletedText(); !text.isEmpty())
        StartPopupMessage(text, ClassName(), TPopupMessageType::Info);
    if (!IsReloadedAfterDelete()) {
        if (AOutcome.IsSuccess())
            RemoveDeletedRecord();
        UpdateWait();
        return;
    }
    // Success or not, the page shows what the service now holds.
    SetWaitState(WaitReload);
    TViewBaseGridTenant::StartDataRetrieve();
    UpdateWait();
}

bool TViewBaseGridTenant::ConfirmDelete()
{
    ShowShadow();
    const bool isYes = ShowMessageDialog(TMsgDlgType::Confirmation, SharedText("warning", "Внимание"),
                                         DeleteQuestion(), TMsgDlgBtn::Yes | TMsgDlgBtn::No)
                       == TModalResult(TMsgDlgBtn::Yes);
    HideShadow();
    return isYes;
}

void TViewBaseGridTenant::GridColumnHeaderSelectAllClick(bool AIsChecked)
{
    ResetErrors();
    ResetEditFocuses();
    const int col = SelectColumnOrder();
    if (col < 0)
        return;
    GridEntities->BeginUpdate();
    for (int row = TGrid::FixedRows; row < GridEntities->RowCount(); ++row)
        if (GridEntities->CellKind(col, row) == TGridCellKind::CheckBox)
            GridEntities->SetCellChecked(col, row, AIsChecked);
    GridEntities->EndUpdate();
}

void TViewBaseGridTenant::ButtonClearFiltersClick()
{
    ResetErrors();
    ResetEditFocuses();
    ClearFilters();
}

void TViewBaseGridTenant::ButtonClientSystemClick()
{
    try {
        std::int64_t id = ClientSystemId();
        if (PickClientSystem(ButtonClientSystem, EditClientSystem, SharedText("select_client_system", "Выберите клиента ERP:"),
                             id, false))
            ClientSystemChosen(id, EditClientSystem->text());
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ButtonClientSystemClick"), e);
    }
}

void TViewBaseGridTenant::ClientSystemChosen(std::int64_t AId, const QString &ATitle)
{
    SetClientSystemId(AId);
    EditClientSystem->setText(ATitle);
    if (LayoutClientSystem->isVisibleTo(this) && AId >= 0 && Broker())
        Broker()->Auth().User().SetClientSystemId(AId);
    ClearFilters();
}

// ---- errors and export ----

void TViewBaseGridTenant::MakeError(const QString &AErrorCodes)
{
    if (!CheckError(AErrorCodes, QStringLiteral("#server")) && !CheckError(AErrorCodes, QStringLiteral("#connection"))
        && FinishTaggedError(AErrorCodes, ErrorTexts()))
        return;
    TViewBaseGridBound::MakeError(AErrorCodes);
}

void TViewBaseGridTenant::UpdateButtonExportToExcel() { SetIsButtonExportToExcel(IsExportGranted()); }

void TViewBaseGridTenant::RetrieveExportToExcelModes(bool &AIsAll, bool &AIsSelectedOnly)
{
    AIsAll = true;
    AIsSelectedOnly = IsColumnVisible(SelectColumn);
}
