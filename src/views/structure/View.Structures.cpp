#include "views/structure/View.Structures.h"

#include "components/Component.Controls.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "forms/clientsystems/Form.ClientSystems.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/clientsystems/Model.ClientSystem.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CORVANTA_VIEW_CLASS_IMPL(TViewStructures, TViewBaseGridBound)

namespace {

constexpr TViewTextDefault StructuresTexts[] = {
    {"structures_title", "КОМПАНИИ"},
    {"structures_client_system", "Клиент ERP"},
    {"structures_select_client_system", "Выберите клиента ERP:"},
    {"structures_delete_question", "Вы действительно желаете удалить компанию?"},
    {"structures_error_add", "Не удается добавить новый бренд"},
    {"structures_error_delete", "Не удается удалить бренд"},
    {"structures_error_update", "Не удается обновить бренд"},
    {"structures_error_list", "Не удается загрузить список брендов"},
};

QString StructuresText(const char *AKey) { return TranslateViewText(StructuresTexts, QString::fromLatin1(AKey)); }

const QString StructuresTitleColumn = QStringLiteral("title");
const QString StructuresVisibleColumn = QStringLiteral("visible");
const QString StructuresDeleteColumn = QStringLiteral("delete");

} // namespace

using namespace ViewBuild;

TViewStructures::TViewStructures(TBroker *ABroker)
    : TViewGridOf(ABroker,
                  {
                      {u"title", u"Название", 350, TGridValueKind::Text, Value(&TStructure::Title), u"name",
                       &TFilterStructures::SetTitle, TGridColumnVisibility::AlwaysVisible},
                      {u"visible", u"Видимость", 100, TGridValueKind::Check, Value(&TStructure::Visible), {}, {},
                       TGridColumnVisibility::AlwaysVisible},
                      {u"delete", u"Удаление", 100, TGridValueKind::Text, {}, {}, {},
                       TGridColumnVisibility::Changeable},
                  }),
      FStatusStructureAdd(std::make_shared<TStatusStructureOldV2>()),
      FStatusStructureDelete(std::make_shared<TBrokerTaskStatus<TRemoteData>>())
{
    LabelHeaderTitle = ViewBuild::MakeScreenTitle(LayoutHeader, QString());
    Place(LabelHeaderTitle, TAlignLayout::Left, QMargins(0, 7, 10, 7), 150, 36);
    ButtonAdd = MakeChild<QPushButton>(LayoutHeader, "ButtonAdd");
    Place(ButtonAdd, TAlignLayout::Left, QMargins(0, 7, 0, 7), 36, 36);
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });

    LayoutClientSystem = MakeChild<QWidget>(LayoutHeader, "LayoutClientSystem");
    Place(LayoutClientSystem, TAlignLayout::Right, QMargins(10, 10, 0, 10), 360, 30);
    LabelClientSystem = MakeChild<QLabel>(LayoutClientSystem, "LabelClientSystem");
    SetStyleName(LabelClientSystem, QStringLiteral("labelstyle"));
    Place(LabelClientSystem, TAlignLayout::Left, QMargins(0, 0, 10, 0), 90, 30);
    EditClientSystem = MakeChild<QLineEdit>(LayoutClientSystem, "EditClientSystem");
    EditClientSystem->setReadOnly(true);
    EditClientSystem->setFocusPolicy(Qt::NoFocus);
    Place(EditClientSystem, TAlignLayout::Client, QMargins(), 0, 0);
    ButtonClientSystem = new TDropDownEditButton(EditClientSystem);
    ButtonClientSystem->setObjectName(QStringLiteral("ButtonClientSystem"));
    ButtonClientSystem->resize(28, 26);
    connect(ButtonClientSystem, &QToolButton::clicked, this, [this] { ButtonClientSystemClick(); });
    LayoutClientSystem->hide();

    // Only the names of data rows are typed into, and only with the right.
    GridEntities->SetOnGetCellReadOnly([this](int ACol, int ARow) {
        return !FIsEditable || ARow < TGrid::FixedRows || ACol != GetColumnOrder(StructuresTitleColumn);
    });
    connect(GridEntities, &TGrid::CellEditDone, this,
            [this](int ACol, int ARow, const QString &AText) { GridCellEdited(ACol, ARow, AText); });
    connect(GridEntities, &TGrid::CellCheckedChanged, this,
            [this](int ACol, int ARow, bool AChecked) { GridCheckBoxChange(ACol, ARow, AChecked); });
    connect(GridEntities, &TGrid::CellControlClicked, this,
            [this](int ACol, int ARow) { GridButtonDeleteClick(ACol, ARow); });
}

void TViewStructures::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), StructuresTexts);
}

QString TViewStructures::BookmarkTitle() const { return StructuresText("structures_title"); }

QString TViewStructures::ListErrorText() const { return StructuresText("structures_error_list"); }

void TViewStructures::ApplyScreenOptions()
{
    TViewGridOf::ApplyScreenOptions();
    LabelHeaderTitle->setText(StructuresText("structures_title"));
    LabelClientSystem->setText(StructuresText("structures_client_system"));
}

void TViewStructures::InitializeView()
{
    TViewGridOf::InitializeView();
    InitializeButtonAdd(ButtonAdd, false);
    ButtonAdd->setText(QStringLiteral("+"));
    // A click on the edit opens the tenant picker as the button does.
    InitializeEdit(EditClientSystem, ButtonClientSystem, false, false);
    // The delete column comes with the right.
    HideGridColumn(StructuresDeleteColumn, true);
}

// ---- rights and tenant ----

bool TViewStructures::IsStructuresEditable() const
{
    const TRoleRight *right = AuthRole()->Rights().GetItemById(QStringLiteral("structures"));
    return right && right->IsDataAccess() && right->IsView();
}

std::int64_t TViewStructures::GetClientSystemId() const
{
    if (FIsClientSystemChooser)
        return FSelectedClientSystemId;
    if (TBroker *broker = Broker())
        return broker->Auth().User().ClientSystemId();
    return -1;
}

const TStructure *TViewStructures::SelectedStructure() const
{
    for (int i = 0; i < List().Count(); ++i)
        if (FSelectedStructureId >= 0 && List().GetItem(i).Id() == FSelectedStructureId)
            return &List().GetItem(i);
    return nullptr;
}

void TViewStructures::ApplyAuthRoleToComponents()
{
    FIsEditable = IsStructuresEditable();
    ButtonAdd->setVisible(FIsEditable);
    ButtonAdd->setEnabled(FIsEditable);
    if (FIsEditable)
        ShowGridColumn(StructuresDeleteColumn, true);
    else
        HideGridColumn(StructuresDeleteColumn, true);
    FillGrid(true);
}

void TViewStructures::SetClientSystemChooser(bool AIsVisible)
{
    FIsClientSystemChooser = AIsVisible;
    LayoutClientSystem->setVisible(AIsVisible);
}

// ---- opening: the role, the tenants of an administrator, then the list ----

void TViewStructures::BeforeSwitchToView()
{
    TViewGridOf::BeforeSwitchToView();
    if (IsViewHelp(PrevView()))
        return;
    FIsRoleTaken = false;
    FSelectedClientSystemId = -1;
    FSelectedStructureId = -1;
    SetClientSystemChooser(false);
    StartAuthRoleRetrieve(WaitRole);
}

void TViewStructures::AfterAuthRole()
{
    FIsRoleTaken = true;
    TBroker *broker = Broker();
    if (FIsEditable && broker && broker->Auth().User().IsAdmin()) {
        StartClientSystemsRetrieve(WaitClientSystems);
        return;
    }
    SetSelectedPage(1);
    StartDataRetrieve();
}

void TViewStructures::WaitClientSystemsRetrieve()
{
    std::int64_t id = -1;
    QString title;
    const TStatusOutcome outcome = WaitClientSystemsInForce(id, title);
    if (!outcome.IsDone() || outcome.IsFailed())
        return;
    FSelectedClientSystemId = id;
    EditClientSystem->setText(title);
    SetClientSystemChooser(true);
    SetSelectedPage(1);
    StartDataRetrieve();
    UpdateWait();
}

void TViewStructures::StartDataRetrieve()
{
    if (!FIsRoleTaken)
        return;
    TViewGridOf::StartDataRetrieve();
}

TFilterStructures TViewStructures::BuildFilter() const
{
    TFilterStructures filter = TViewGridOf::BuildFilter();
    filter.SetClientSystemId(GetClientSystemId());
    // Hidden structures are listed too: the screen is where they are shown again.
    filter.SetVisible(false);
    return filter;
}

void TViewStructures::ApplySort(TFilterStructures &AFilter, const QString &AKey, bool AIsAsc) const
{
    AFilter.SetIsSortByTitle(AKey == u"name");
    AFilter.SetIsSortAsc(AIsAsc);
}

// ---- the rows ----

TStructure *TViewStructures::RowStructure(int ARow)
{
    const int index = ARow - TGrid::FixedRows;
    return index >= 0 && index < EditableList().Count() ? &EditableList().GetItem(index) : nullptr;
}

void TViewStructures::FillGrid(bool AIsBeginUpdate)
{
    if (AIsBeginUpdate)
        GridEntities->BeginUpdate();
    try {
        TViewGridOf::FillGrid(false);
        const int visibleCol = GetColumnOrder(StructuresVisibleColumn);
        const int deleteCol = GetColumnOrder(StructuresDeleteColumn);
        for (int row = TGrid::FixedRows; row < GridEntities->RowCount(); ++row) {
            if (visibleCol >= 0)
                GridEntities->SetCellControlEnabled(visibleCol, row, FIsEditable);
            if (FIsEditable && deleteCol >= 0)
                GridEntities->AddButton(deleteCol, row, QStringLiteral("✕"));
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewStructures.FillGrid"), e);
    }
    if (AIsBeginUpdate)
        GridEntities->EndUpdate();
}

bool TViewStructures::IsGridCellEnabled(int ACol, int ARow) const
{
    if (ACol == GetColumnOrder(StructuresVisibleColumn))
        return FIsEditable;
    return TViewGridOf::IsGridCellEnabled(ACol, ARow);
}

void TViewStructures::GridCellEdited(int ACol, int ARow, const QString &AText)
{
    try {
        if (!FIsEditable || ACol != GetColumnOrder(StructuresTitleColumn))
            return;
        TStructure *structure = RowStructure(ARow);
        if (!structure)
            return;
        structure->SetTitle(Trim(AText));
        SendStructureUpdate(*structure);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewStructures.GridDataCellEditDone"), e);
    }
}

void TViewStructures::GridCheckBoxChange(int ACol, int ARow, bool AChecked)
{
    try {
        if (!FIsEditable || ACol != GetColumnOrder(StructuresVisibleColumn))
            return;
        TStructure *structure = RowStructure(ARow);
        FSelectedStructureId = structure ? structure->Id() : -1;
        if (!structure)
            return;
        structure->SetVisible(AChecked);
        SendStructureUpdate(*structure);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewStructures.GridCheckBoxChange"), e);
    }
}

void TViewStructures::SendStructureUpdate(const TStructure &AStructure)
{
    if (!Broker())
        return;
    auto status = std::make_shared<TStatusStructureOldV2>();
    StartStructureUpdateOldV2(Broker(), status, &AStructure);
    FStatusStructureUpdates.push_back(std::move(status));
}

void TViewStructures::WaitStructureUpdates()
{
    WatchEach(FStatusStructureUpdates, QStringLiteral("#structure_update"), [this](const TStatusOutcome &AOutcome) {
        if (AOutcome.IsFailed())
            MakeError(AOutcome.Errors);
    });
}

// ---- add and delete ----

bool TViewStructures::EndWait(const TStatusOutcome &AOutcome)
{
    SetWaitState(0);
    if (!AOutcome.IsFailed())
        return true;
    MakeError(AOutcome.Errors);
    return false;
}

void TViewStructures::ButtonAddClick()
{
    try {
        if (!Broker() || !FIsEditable || GetWaitState() != 0)
            return;
        ResetErrors();
        FSelectedStructureId = -1;
        TStructure structure;
        structure.SetClientSystemId(GetClientSystemId());
        StartStructureAddOldV2(Broker(), FStatusStructureAdd, &structure);
        SetWaitState(WaitAdd);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewStructures.ButtonAddClick"), e);
    }
}

void TViewStructures::WaitStructureAdd()
{
    TStructure added;
    const TStatusOutcome outcome = WatchStatus(FStatusStructureAdd.get(), QStringLiteral("#structure_add"),
                                               [&] { added.Assign(&FStatusStructureAdd->Structure()); });
    if (!outcome.IsDone() || !EndWait(outcome))
        return;
    EditableList().Add(&added);
    FillGrid(true);
    UpdateWait();
    // The new structure has no name yet: the user types it at once.
    const int row = TGrid::FixedRows + EditableList().Count() - 1;
    GridEntities->SelectRow(row);
    GridEntities->EditCell(GetColumnOrder(StructuresTitleColumn), row);
}

void TViewStructures::GridButtonDeleteClick(int ACol, int ARow)
{
    try {
        if (!FIsEditable || !Broker() || GetWaitState() != 0 || ACol != GetColumnOrder(StructuresDeleteColumn))
            return;
        const TStructure *structure = RowStructure(ARow);
        FSelectedStructureId = structure ? structure->Id() : -1;
        if (!structure)
            return;
        ResetErrors();
        if (ShowMessageDialog(TMsgDlgType::Confirmation, TranslateText(QStringLiteral("warning"), QStringLiteral("Внимание")),
                              StructuresText("structures_delete_question"), TMsgDlgBtn::Yes | TMsgDlgBtn::No)
            != TModalResult(TMsgDlgBtn::Yes))
            return;
        StartStructureDeleteOldV2(Broker(), FStatusStructureDelete, FSelectedStructureId);
        SetWaitState(WaitDelete);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewStructures.GridButtonDeleteClick"), e);
    }
}

void TViewStructures::WaitStructureDelete()
{
    const TStatusOutcome outcome = WatchStatus(FStatusStructureDelete.get(), QStringLiteral("#structure_delete"));
    if (!outcome.IsDone() || !EndWait(outcome))
        return;
    const int index = EditableList().IndexOfById(FSelectedStructureId, false);
    if (index >= 0)
        EditableList().Delete(index);
    FSelectedStructureId = -1;
    FillGrid(true);
    UpdateWait();
}

// ---- the tenant ----

void TViewStructures::ButtonClientSystemClick()
{
    try {
        if (!Broker() || GetWaitState() != 0)
            return;
        std::int64_t id = GetClientSystemId();
        if (!PickClientSystem(ButtonClientSystem, EditClientSystem, StructuresText("structures_select_client_system"), id,
                              FIsClientSystemChooser))
            return;
        FSelectedClientSystemId = id;
        ClearFilters();
        SetSelectedPage(1);
        StartDataRetrieve();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewStructures.ButtonClientSystemClick"), e);
    }
}

// ---- the tick ----

void TViewStructures::ScreenTasks(RViewBase &ANewView)
{
    TViewGridOf::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case 0:
            WaitStructureUpdates();
            break;
        case WaitRole:
            WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) { AfterAuthRole(); });
            break;
        case WaitClientSystems:
            WaitClientSystemsRetrieve();
            break;
        case WaitAdd:
            WaitStructureAdd();
            break;
        case WaitDelete:
            WaitStructureDelete();
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewStructures.ScreenTasks.1"), e);
    }
}

void TViewStructures::MakeError(const QString &AErrorCodes)
{
    if (!FinishTaggedError(AErrorCodes, {{QStringLiteral("#structure_add"), StructuresText("structures_error_add")},
                                         {QStringLiteral("#structure_delete"), StructuresText("structures_error_delete")},
                                         {QStringLiteral("#structure_update"), StructuresText("structures_error_update")}}))
        TViewGridOf::MakeError(AErrorCodes);
}

void TViewStructures::DisableClicks()
{
    TViewGridOf::DisableClicks();
    DisableButton(ButtonAdd);
    DisableButton(ButtonClientSystem);
}

void TViewStructures::EnableClicks()
{
    TViewGridOf::EnableClicks();
    if (FIsEditable)
        EnableButton(ButtonAdd);
    else
        DisableButton(ButtonAdd);
    EnableButton(ButtonClientSystem);
}
