#include "views/structure/View.Departments.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.StatusWatch.h"
#include "forms/clientsystems/Form.ClientSystems.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/clientsystems/Model.ClientSystem.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "platform/Platform.Spreadsheet.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CORVANTA_VIEW_CLASS_IMPL(TViewDepartments, TViewBaseGridBound)

using namespace ViewBuild;

namespace {

constexpr TViewTextDefault DepartmentsTexts[] = {
    {"departments_title", "ОТДЕЛЫ"},
    {"departments_video", ""},
    {"departments_error_export_retrieve", "Не удается загрузить список отделов для экспорта в Excel"},
    {"departments_error_add", "Не удается добавить отдел"},
    {"departments_error_delete", "Не удается удалить отдел"},
    {"departments_error_update", "Не удается обновить отдел"},
    {"departments_error_all_retrieve", "Не удается загрузить список отделов"},
    {"departments_grid_column_select", "Выбор строк"},
    {"departments_grid_column_title", "Отдел"},
    {"departments_grid_column_visible", "Видимость"},
    {"departments_grid_column_delete", "Удаление"},
    {"departments_delete", "Вы действительно желаете удалить отдел?"},
    {"departments_success_deleted", "Отдел успешно удален"},
};

QString DepartmentsText(const char *AKey)
{
    return TranslateViewText(DepartmentsTexts, QString::fromLatin1(AKey));
}

// Texts of the shared groups, with their defaults where no table is loaded.
QString DepartmentsSharedText(const char *AKey, const char *ADefault)
{
    return TranslateText(QString::fromLatin1(AKey), QString::fromUtf8(ADefault));
}

const QString DepartmentsSelectColumn = QStringLiteral("select");
const QString DepartmentsTitleColumn = QStringLiteral("title");
const QString DepartmentsVisibleColumn = QStringLiteral("visible");
const QString DepartmentsDeleteColumn = QStringLiteral("delete");
const QString DepartmentsSection = QStringLiteral("departments");

// Operation tags of the screen's errors and their messages, in the order they are looked for.
constexpr std::pair<const char *, const char *> DepartmentErrorTags[] = {
    {"#export_departments_retrieve", "departments_error_export_retrieve"},
    {"#department_add", "departments_error_add"},
    {"#department_delete", "departments_error_delete"},
    {"#department_update", "departments_error_update"},
};

// An Arial label of the header row, docked left, as wide as its text.
QLabel *MakeDepartmentsLabel(QWidget *AParent, const char *AName, int APointSize, const QString &AText,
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

TViewDepartments::TViewDepartments(TBroker *ABroker)
    : TViewGridOf(ABroker,
                  {
                      {u"select", u"Выбор строк", 100, TGridValueKind::Check, [](const TDepartment &) { return QVariant(false); }},
                      {u"title", u"Отдел", 200, TGridValueKind::Text, Value(&TDepartment::Title), u"name",
                       &TFilterDepartments::SetTitle, TGridColumnVisibility::AlwaysVisible},
                      {u"visible", u"Видимость", 100, TGridValueKind::Check, Value(&TDepartment::Visible)},
                      {u"delete", u"Удаление", 80, TGridValueKind::Text, {}, {}, {},
                       TGridColumnVisibility::AlwaysInvisible},
                  })
{
    LayoutHeader->resize(LayoutHeader->width(), 80);
    LayoutHeaderTitle = MakeChild<QWidget>(LayoutHeader, "LayoutHeaderTitle");
    Place(LayoutHeaderTitle, TAlignLayout::Top, QMargins(), 0, 44);
    SetPadding(LayoutHeaderTitle, QMargins(0, 5, 0, 0));
    LabelHeaderTitle = ViewBuild::MakeScreenTitle(LayoutHeaderTitle, QStringLiteral("ОТДЕЛЫ"));
    Place(LabelHeaderTitle, TAlignLayout::Left, QMargins(), LabelHeaderTitle->sizeHint().width(), 0);
    ButtonAdd = MakeChild<QPushButton>(LayoutHeaderTitle, "ButtonAdd");
    SetStyleName(ButtonAdd, QStringLiteral("addbuttonstyle"));
    ButtonAdd->setText(QStringLiteral("+"));
    Place(ButtonAdd, TAlignLayout::Left, QMargins(40, 4, 0, 5), 30, 30);

    LayoutClientSystem = MakeChild<QWidget>(LayoutHeaderTitle, "LayoutClientSystem");
    Place(LayoutClientSystem, TAlignLayout::Right, QMargins(0, 4, 0, 5), 250, 0);
    LabelClientSystemTitle = MakeDepartmentsLabel(LayoutClientSystem, "LabelClientSystemTitle", 14,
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

    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
    connect(ButtonClientSystem, &QToolButton::clicked, this, [this] { ButtonClientSystemClick(); });
    connect(ButtonClearFilters, &QPushButton::clicked, this, [this] { ButtonClearFiltersClick(); });
    GridEntities->SetOnGetCellReadOnly([this](int ACol, int ARow) { return GridEntitiesGetCellReadOnly(ACol, ARow); });
    connect(GridEntities, &TGrid::CellEditDone, this,
            [this](int ACol, int ARow, const QString &AText) { GridEntitiesCellEditDone(ACol, ARow, AText); });
    connect(GridEntities, &TGrid::CellCheckedChanged, this,
            [this](int ACol, int ARow, bool AIsChecked) { GridEntitiesCellCheckBoxClick(ACol, ARow, AIsChecked); });
    connect(GridEntities, &TGrid::CellControlClicked, this,
            [this](int ACol, int ARow) { GridEntitiesCellButtonClick(ACol, ARow); });
}

void TViewDepartments::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), DepartmentsTexts);
}

// ---- gates ----

bool TViewDepartments::IsGranted() const
{
    if (Broker() && Broker()->Auth().User().IsAdmin())
        return true;
    const TRoleRight *right = AuthRole()->Rights().GetItemById(DepartmentsSection);
    return right && right->IsGranted();
}

bool TViewDepartments::IsAdminGranted() const
{
    if (Broker() && Broker()->Auth().User().IsAdmin())
        return true;
    // Only an admin level the role editor offers counts: one it does not offer
    // follows the view level when the role is read, and a view-level role
    // must not delete or export.
    const TRoleRight *right = AuthRole()->Rights().GetItemById(DepartmentsSection);
    return right && right->IsAdminVisible() && right->IsAdmin();
}

std::int64_t TViewDepartments::WorkingClientSystemId() const
{
    if (LayoutClientSystem->isVisibleTo(this))
        return ClientSystemId();
    return Broker() ? Broker()->Auth().User().ClientSystemId() : -1;
}

const TDepartment *TViewDepartments::SelectedDepartment() const
{
    const int index = List().IndexOfById(FSelectedDepartmentId, false);
    return index >= 0 ? &List().GetItem(index) : nullptr;
}

TDepartment *TViewDepartments::DepartmentAt(int ARow)
{
    const int index = ARow - TGrid::FixedRows;
    return index >= 0 && index < List().Count() ? &MutableList().GetItem(index) : nullptr;
}

// ---- life cycle ----

void TViewDepartments::InitializeView()
{
    TViewGridOf::InitializeView();
    InitializeEdit(EditClientSystem, ButtonClientSystem, false, false);
    SetIsFooterVisible(false);
    ApplyDefaultValues();
}

void TViewDepartments::ApplyDefaultValues()
{
    TViewGridOf::ApplyDefaultValues();
    FSelectedDepartmentId = -1;
    ClearGrid(true);
    MutableList().Clear();
}

void TViewDepartments::ApplyScreenOptions()
{
    TViewGridOf::ApplyScreenOptions();
    try {
        LabelHeaderTitle->setText(DepartmentsText("departments_title"));
        LabelHeaderTitle->setFixedWidth(LabelHeaderTitle->sizeHint().width());
        LabelClientSystemTitle->setText(DepartmentsSharedText("client_system", "Клиент ERP"));
        ButtonClearFilters->setText(DepartmentsSharedText("button_clear_filters", "ОЧИСТИТЬ ФИЛЬТРЫ"));
        ButtonClearFilters->setFixedWidth(
            std::max(ButtonClearFilters->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")),
                     ButtonClearFilters->fontMetrics().horizontalAdvance(ButtonClearFilters->text()))
            + ButtonClearFilters->fontMetrics().horizontalAdvance(QStringLiteral("WW")));
        SetColumnHeaderTitle(DepartmentsSelectColumn, DepartmentsText("departments_grid_column_select"));
        SetColumnHeaderTitle(DepartmentsTitleColumn, DepartmentsText("departments_grid_column_title"));
        SetColumnHeaderTitle(DepartmentsVisibleColumn, DepartmentsText("departments_grid_column_visible"));
        SetColumnHeaderTitle(DepartmentsDeleteColumn, DepartmentsText("departments_grid_column_delete"));
        SetColumnHeaderButton1Text(DepartmentsSelectColumn, DepartmentsSharedText("button_select_all", "Выбрать все"));
        SetColumnHeaderButton2Text(DepartmentsSelectColumn, DepartmentsSharedText("button_unselect_all", "Снять все"));
        RealignChildren(LayoutHeaderTitle);
        RealignChildren(LayoutClearFilters);
        FillGrid(true);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

void TViewDepartments::RegisterGridColumns()
{
    TViewGridOf::RegisterGridColumns();
    // The row marks start hidden and head two buttons; the delete column is
    // the admin gate's (UpdateColumnDelete). Neither is exported; the
    // visibility is, as a text.
    if (TGridColumn *select = RegisterGridColumn(DepartmentsSelectColumn, TGridColumnVisibility::Changeable, false, nullptr, 100)) {
        select->AddButton1(QStringLiteral("Выбрать все"), [this](QObject *) { GridColumnHeaderSelectAllClick(true); });
        select->AddButton2(QStringLiteral("Снять все"), [this](QObject *) { GridColumnHeaderSelectAllClick(false); });
    }
    if (TGridColumn *visible = GetColumn(DepartmentsVisibleColumn))
        visible->AddExportToExcel();
    if (TGridColumn *column = RegisterGridColumn(DepartmentsDeleteColumn, TGridColumnVisibility::AlwaysInvisible, false, nullptr, 80))
        column->SetIsExportToExcel(false);
}

void TViewDepartments::BeforeSwitchToView()
{
    TViewGridOf::BeforeSwitchToView();
    ResetErrors();
    if (IsViewHelp(PrevView()))
        return;
    LayoutClientSystem->hide();
    SetClientSystemId(Broker() ? Broker()->Auth().User().ClientSystemId() : -1);
    ClearGrid(true);
    MutableList().Clear();
    ButtonAdd->hide();
    if (TGridColumn *column = GetColumn(DepartmentsDeleteColumn)) {
        column->SetVisibility(TGridColumnVisibility::AlwaysInvisible);
        HideGridColumn(DepartmentsDeleteColumn, true);
    }
    SetSelectedPage(1);
    UpdatePages();
    FIsReady = false;
    SetIsPeriodicallyDataRetrieveEnabled(false);
    StartAuthRoleRetrieve(WaitRole);
}

void TViewDepartments::DisableClicks()
{
    TViewGridOf::DisableClicks();
    for (QWidget *button : {static_cast<QWidget *>(ButtonAdd), static_cast<QWidget *>(ButtonClientSystem),
                            static_cast<QWidget *>(ButtonClearFilters)})
        button->setEnabled(false);
}

void TViewDepartments::EnableClicks()
{
    TViewGridOf::EnableClicks();
    for (QWidget *button : {static_cast<QWidget *>(ButtonAdd), static_cast<QWidget *>(ButtonClientSystem),
                            static_cast<QWidget *>(ButtonClearFilters)})
        button->setEnabled(true);
}

void TViewDepartments::ScreenTasks(RViewBase &ANewView)
{
    TViewGridOf::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case WaitNone:
            WaitDepartmentUpdate();
            break;
        case WaitRole:
            WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) { RoleArrived(); });
            break;
        case WaitClientSystems:
            WaitClientSystemsRetrieve();
            break;
        case WaitAdd:
            WaitDepartmentAdd();
            break;
        case WaitDelete:
            WaitDepartmentDelete();
            break;
        case WaitExport:
            WaitExportDepartmentsRetrieve();
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ScreenTasks"), e);
    }
}

// ---- the role and the tenants ----

void TViewDepartments::RoleArrived()
{
    ButtonAdd->setVisible(IsGranted());
    RealignChildren(LayoutHeaderTitle);
    UpdateButtonExportToExcel();
    UpdateColumnDelete();
    if (Broker() && Broker()->Auth().User().IsAdmin()) {
        StartClientSystemsRetrieve(WaitClientSystems);
        UpdateWait();
        return;
    }
    FIsReady = true;
    SetIsPeriodicallyDataRetrieveEnabled(true);
    StartDataRetrieve();
}

void TViewDepartments::UpdateColumnDelete()
{
    TGridColumn *column = GetColumn(DepartmentsDeleteColumn);
    if (!column)
        return;
    const bool isOn = IsAdminGranted();
    column->SetVisibility(isOn ? TGridColumnVisibility::Changeable : TGridColumnVisibility::AlwaysInvisible);
    if (isOn) {
        column->SetVisible(true);
        ShowGridColumn(DepartmentsDeleteColumn, true);
    } else {
        HideGridColumn(DepartmentsDeleteColumn, true);
    }
    FillGrid(true);
}

void TViewDepartments::WaitClientSystemsRetrieve()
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
    RealignChildren(LayoutHeaderTitle);
    UpdateWait();
    FIsReady = true;
    SetIsPeriodicallyDataRetrieveEnabled(true);
    StartDataRetrieve();
}

// ---- the page ----

void TViewDepartments::StartDataRetrieve()
{
    // Nothing before the role (and the tenant) is known: the list would be another tenant's.
    if (!FIsReady || !Broker())
        return;
    TViewGridOf::StartDataRetrieve();
}

void TViewDepartments::ApplySort(TFilterDepartments &AFilter, const QString &AKey, bool AIsAsc) const
{
    Q_UNUSED(AKey)
    AFilter.SetIsSortByTitle(true);
    AFilter.SetIsSortAsc(AIsAsc);
}

TFilterDepartments TViewDepartments::BuildFilter() const
{
    TFilterDepartments filter = TViewGridOf::BuildFilter();
    filter.SetClientSystemId(WorkingClientSystemId());
    if (SortKey().isEmpty()) {
        filter.SetIsSortByTitle(false);
        filter.SetIsSortAsc(true);
    }
    return filter;
}

TStatusOutcome TViewDepartments::WaitListRetrieve()
{
    const TStatusOutcome outcome = TViewGridOf::WaitListRetrieve();
    if (!outcome.IsDone())
        return outcome;
    if (outcome.IsFailed()) {
        // A page that cannot be had shows nothing, rather than rows of another filter.
        MutableList().Clear();
        ClearGrid(true);
        SetSelectedPage(1);
        UpdatePages();
    }
    if (GetWaitState() == WaitReload) {
        SetWaitState(WaitNone);
        UpdateWait();
    }
    return outcome;
}

QString TViewDepartments::ListErrorText() const { return DepartmentsText("departments_error_all_retrieve"); }

void TViewDepartments::FillGrid(bool AIsBeginUpdate)
{
    if (AIsBeginUpdate)
        GridEntities->BeginUpdate();
    TViewGridOf::FillGrid(false);
    try {
        if (const int col = GetColumnOrder(DepartmentsDeleteColumn); col >= 0)
            for (int row = TGrid::FixedRows; row < GridEntities->RowCount(); ++row) {
                GridEntities->AddButton(col, row, QStringLiteral("✕"));
                GridEntities->SetCellControlEnabled(col, row, IsGridCellEnabled(col, row));
            }
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("FillGrid"), e);
    }
    if (AIsBeginUpdate)
        GridEntities->EndUpdate();
}

bool TViewDepartments::IsGridCellEnabled(int ACol, int ARow) const
{
    Q_UNUSED(ARow)
    if (ACol == GetColumnOrder(DepartmentsVisibleColumn))
        return IsGranted();
    return true;
}

// ---- user actions ----

bool TViewDepartments::GridEntitiesGetCellReadOnly(int ACol, int ARow) const
{
    return !(ARow >= TGrid::FixedRows && ACol == GetColumnOrder(DepartmentsTitleColumn) && ButtonAdd->isVisibleTo(this));
}

void TViewDepartments::ButtonAddClick()
{
    try {
        if (!Broker() || GetWaitState() != WaitNone)
            return;
        ResetErrors();
        ResetEditFocuses();
        FSelectedDepartmentId = -1;
        TDepartment department;
        department.SetClientSystemId(WorkingClientSystemId());
        FStatusDepartmentAdd = std::make_shared<TBrokerTaskStatus<TDepartment>>();
        StartEntityAdd<TDepartmentEntity>(Broker(), FStatusDepartmentAdd, &department,
                                          QString::fromLatin1(DepartmentAddMask));
        SetWaitState(WaitAdd);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ButtonAddClick"), e);
    }
}

void TViewDepartments::WaitDepartmentAdd()
{
    TDepartment added;
    const TStatusOutcome outcome = WatchStatus(FStatusDepartmentAdd.get(), QStringLiteral("#department_add"),
                                               [&] { added.Assign(&FStatusDepartmentAdd->Entity()); });
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitNone);
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        UpdateWait();
        return;
    }
    MutableList().Add(&added);
    UpdateWait();
    FillGrid(true);
    const int row = TGrid::FixedRows + List().Count() - 1;
    FSelectedDepartmentId = added.Id();
    GridEntities->SelectRow(row);
    // The name is typed at once into the new row.
    GridEntities->EditCell(GetColumnOrder(DepartmentsTitleColumn), row);
}

void TViewDepartments::StartDepartmentUpdate(const TDepartment &ADepartment, const char *AMask)
{
    auto status = std::make_shared<TBrokerTaskStatus<TDepartment>>();
    StartEntityUpdate<TDepartmentEntity>(Broker(), status, &ADepartment, QString::fromLatin1(AMask));
    FStatusDepartmentUpdates.push_back(std::move(status));
}

void TViewDepartments::WaitDepartmentUpdate()
{
    // The grid keeps what the user typed or ticked.
    WatchEach(FStatusDepartmentUpdates, QStringLiteral("#department_update"), [this](const TStatusOutcome &AOutcome) {
        if (AOutcome.IsFailed())
            MakeError(AOutcome.Errors);
    });
}

void TViewDepartments::GridEntitiesCellEditDone(int ACol, int ARow, const QString &AText)
{
    try {
        TDepartment *department = DepartmentAt(ARow);
        if (!department || ACol != GetColumnOrder(DepartmentsTitleColumn) || !Broker())
            return;
        FSelectedDepartmentId = department->Id();
        department->SetTitle(AText);
        StartDepartmentUpdate(*department, DepartmentTitleMask);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".GridEntitiesCellEditDone"), e);
    }
}

void TViewDepartments::GridEntitiesCellCheckBoxClick(int ACol, int ARow, bool AIsChecked)
{
    try {
        TDepartment *department = DepartmentAt(ARow);
        if (!department)
            return;
        GridEntities->SelectRow(ARow);
        FSelectedDepartmentId = department->Id();
        if (ACol != GetColumnOrder(DepartmentsVisibleColumn) || !IsGranted() || !Broker())
            return;
        department->SetVisible(AIsChecked);
        StartDepartmentUpdate(*department, DepartmentVisibleMask);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".GridEntitiesCellCheckBoxClick"), e);
    }
}

void TViewDepartments::GridEntitiesCellButtonClick(int ACol, int ARow)
{
    try {
        const TDepartment *department = DepartmentAt(ARow);
        if (!department || ACol != GetColumnOrder(DepartmentsDeleteColumn) || GridEntities->CellKind(ACol, ARow) != TGridCellKind::Button)
            return;
        GridEntities->SelectRow(ARow);
        FSelectedDepartmentId = department->Id();
        if (!Broker() || GetWaitState() != WaitNone)
            return;
        ShowShadow();
        const bool isYes = ShowMessageDialog(TMsgDlgType::Confirmation, DepartmentsSharedText("warning", "Внимание"),
                                             DepartmentsText("departments_delete"), TMsgDlgBtn::Yes | TMsgDlgBtn::No)
                           == TModalResult(TMsgDlgBtn::Yes);
        HideShadow();
        if (!isYes)
            return;
        // The list may have been replaced while the question was open.
        const TDepartment *chosen = SelectedDepartment();
        if (!chosen)
            return;
        FStatusDepartmentDelete = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
        StartEntityDelete<TDepartmentEntity>(Broker(), FStatusDepartmentDelete, chosen);
        SetWaitState(WaitDelete);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".GridEntitiesCellButtonClick"), e);
    }
}

void TViewDepartments::WaitDepartmentDelete()
{
    const TStatusOutcome outcome = WatchStatus(FStatusDepartmentDelete.get(), QStringLiteral("#department_delete"));
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitNone);
    if (outcome.IsFailed())
        MakeError(outcome.Errors);
    else
        StartPopupMessage(DepartmentsText("departments_success_deleted"), ClassName(), TPopupMessageType::Info);
    // Success or not, the page shows what the service now holds.
    SetWaitState(WaitReload);
    TViewGridOf::StartDataRetrieve();
    UpdateWait();
}

void TViewDepartments::GridColumnHeaderSelectAllClick(bool AIsChecked)
{
    ResetErrors();
    ResetEditFocuses();
    const int col = GetColumnOrder(DepartmentsSelectColumn);
    if (col < 0)
        return;
    GridEntities->BeginUpdate();
    for (int row = TGrid::FixedRows; row < GridEntities->RowCount(); ++row)
        if (GridEntities->CellKind(col, row) == TGridCellKind::CheckBox)
            GridEntities->SetCellChecked(col, row, AIsChecked);
    GridEntities->EndUpdate();
}

void TViewDepartments::ButtonClearFiltersClick()
{
    ResetErrors();
    ResetEditFocuses();
    ClearFilters();
}

void TViewDepartments::ButtonClientSystemClick()
{
    try {
        if (!Broker())
            return;
        ResetErrors();
        ResetEditFocuses();
        std::int64_t id = ClientSystemId();
        QString title = EditClientSystem->text();
        if (ChooseClientSystem(ButtonClientSystem, DepartmentsSharedText("select_client_system", "Выберите клиента ERP:"),
                               id, title))
            ClientSystemChosen(id, title);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ButtonClientSystemClick"), e);
    }
}

void TViewDepartments::ClientSystemChosen(std::int64_t AId, const QString &ATitle)
{
    SetClientSystemId(AId);
    EditClientSystem->setText(ATitle);
    if (LayoutClientSystem->isVisibleTo(this) && AId >= 0 && Broker())
        Broker()->Auth().User().SetClientSystemId(AId);
    ClearFilters();
}

// ---- errors and export ----

void TViewDepartments::MakeError(const QString &AErrorCodes)
{
    if (!CheckError(AErrorCodes, QStringLiteral("#server")) && !CheckError(AErrorCodes, QStringLiteral("#connection")))
        for (const auto &[tag, key] : DepartmentErrorTags) {
            QString code;
            if (CheckError(AErrorCodes, QString::fromLatin1(tag), code)) {
                FinishMakeError(AErrorCodes, BuildErrorText(DepartmentsText(key), code));
                return;
            }
        }
    TViewGridOf::MakeError(AErrorCodes);
}

void TViewDepartments::UpdateButtonExportToExcel() { SetIsButtonExportToExcel(IsAdminGranted()); }

void TViewDepartments::RetrieveExportToExcelModes(bool &AIsAll, bool &AIsSelectedOnly)
{
    AIsAll = true;
    AIsSelectedOnly = IsColumnVisible(DepartmentsSelectColumn);
}

void TViewDepartments::StartExportAllToExcel()
{
    try {
        if (!FIsReady || !Broker() || GetWaitState() != WaitNone)
            return;
        TFilterDepartments filter = BuildFilter();
        filter.SetIsPages(false);
        FStatusExportDepartmentsRetrieve = std::make_shared<TBrokerTaskStatus<TDepartments>>();
        StartEntitiesRetrieve<TDepartmentEntity>(Broker(), FStatusExportDepartmentsRetrieve, &filter);
        SetWaitState(WaitExport);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".StartDepartmentsRetrieve"), e);
    }
}

void TViewDepartments::WaitExportDepartmentsRetrieve()
{
    const TStatusOutcome outcome =
        WatchStatus(FStatusExportDepartmentsRetrieve.get(), QStringLiteral("#export_departments_retrieve"),
                    [this] { FExportDepartments.Assign(&FStatusExportDepartmentsRetrieve->Entity()); });
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitNone);
    UpdateWait();
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        return;
    }
    setCursor(Qt::WaitCursor);
    ExportToExcel(false);
    unsetCursor();
    FExportDepartments.Clear();
}

void TViewDepartments::ExportDataToExcel(TSpreadsheet &AXls, int AStartRow, bool AIsSelectedOnly)
{
    try {
        std::vector<const TDepartment *> departments;
        if (AIsSelectedOnly) {
            const int select = GetColumnOrder(DepartmentsSelectColumn);
            for (int row = TGrid::FixedRows; row < GridEntities->RowCount(); ++row)
                if (select < 0 || GridEntities->CellKind(select, row) != TGridCellKind::CheckBox
                    || GridEntities->IsCellChecked(select, row))
                    if (const TDepartment *department = ItemAt(row - TGrid::FixedRows))
                        departments.push_back(department);
        } else {
            for (const TDepartment *department : FExportDepartments.ToArray())
                departments.push_back(department);
        }
        const QString on = DepartmentsSharedText("checkbox_on", "Да");
        const QString off = DepartmentsSharedText("checkbox_off", "Нет");
        int sheetRow = AStartRow;
        for (const TDepartment *department : departments) {
            int c = 0;
            for (const TGridColumn *column : Columns()->ToArray()) {
                if (!IsColumnVisible(column) || !column->IsExportToExcel())
                    continue;
                QString text;
                if (column->Code() == DepartmentsTitleColumn)
                    text = department->Title();
                else if (column->Code() == DepartmentsVisibleColumn)
                    text = department->Visible() ? on : off;
                ExportCellToExcel(AXls, TValueType::vaString, text, Qt::AlignLeft, false, false, c++, sheetRow, 1, 1,
                                  true, true, true, true, true);
            }
            ++sheetRow;
        }
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ExportDataToExcel"), e);
    }
}
