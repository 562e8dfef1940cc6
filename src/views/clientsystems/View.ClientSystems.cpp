#include "views/clientsystems/View.ClientSystems.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"
#include "forms/geography/Form.Countries.Find.h"
#include "views/base/View.Base.Pick.h"

#include <QLabel>
#include <QPushButton>

CORVANTA_VIEW_CLASS_IMPL(TViewClientSystems, TViewBaseGridBound)
CORVANTA_VIEW_CLASS_IMPL(TViewClientSystemTemplates, TViewBaseGridBound)
CORVANTA_VIEW_CLASS_IMPL(TViewClientSystem, TViewBase)

namespace {

const QString ClientSystemsTitleColumn = QStringLiteral("title");
const QString ClientSystemsVisibleColumn = QStringLiteral("visible");
const QString ClientSystemsDeleteColumn = QStringLiteral("delete");
const QString ClientSystemsCountryColumn = QStringLiteral("country");

QVariant ClientSystemsDeleteCaption(const TClientSystem &) { return QStringLiteral("✕"); }
QVariant ClientSystemsProfileCaption(const TClientSystem &) { return QStringLiteral("…"); }
// The country's name on its picker button; "…" while there is none.
QVariant ClientSystemsCountryCaption(const TClientSystem &AItem)
{
    return AItem.Country().isEmpty() ? QStringLiteral("…") : AItem.Country();
}

} // namespace

using namespace ViewBuild;

TViewClientSystemsAdmin::TViewClientSystemsAdmin(TBroker *ABroker, std::initializer_list<TColumn> AColumns,
                                                 TClientSystemsAdminTexts ATexts, bool AIsTemplate)
    : TViewGridOf(ABroker, AColumns), FTexts(std::move(ATexts)), FIsTemplate(AIsTemplate)
{
    LabelHeaderTitle = ViewBuild::MakeScreenTitle(LayoutHeader, FTexts.Title);
    Place(LabelHeaderTitle, TAlignLayout::Left, QMargins(0, 7, 10, 7), 200, 36);
    ButtonAdd = MakeChild<QPushButton>(LayoutHeader, "ButtonAdd");
    Place(ButtonAdd, TAlignLayout::Left, QMargins(30, 7, 0, 7), 36, 36);
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
    // Only the names of data rows are typed into, and only by an editor.
    GridEntities->SetOnGetCellReadOnly([this](int ACol, int ARow) {
        return !FIsEditable || ARow < TGrid::FixedRows || ACol != GetColumnOrder(ClientSystemsTitleColumn);
    });
    connect(GridEntities, &TGrid::CellEditDone, this,
            [this](int ACol, int ARow, const QString &AText) { GridCellEdited(ACol, ARow, AText); });
}

void TViewClientSystemsAdmin::InitializeView()
{
    TViewGridOf::InitializeView();
    InitializeButtonAdd(ButtonAdd, false);
    ButtonAdd->setText(QStringLiteral("+"));
    ButtonAdd->hide();
    HideGridColumn(ClientSystemsDeleteColumn, true);
}

// ---- rights ----

void TViewClientSystemsAdmin::BeforeSwitchToView()
{
    TViewGridOf::BeforeSwitchToView();
    if (IsViewHelp(PrevView()))
        return;
    FIsRoleTaken = false;
    FIsEditable = false;
    FSelectedClientSystemId = -1;
    StartAuthRoleRetrieve(WaitRole);
}

void TViewClientSystemsAdmin::ApplyAuthRoleToComponents()
{
    // The menu is not the only way here: the screen asks for the flag itself.
    const TRoleRight *right = AuthRole()->Rights().GetItemById(QStringLiteral("client_systems"));
    TBroker *broker = Broker();
    FIsEditable = right && right->IsDataAccess() && broker && broker->Auth().User().IsAdmin();
    ButtonAdd->setVisible(FIsEditable);
    ButtonAdd->setEnabled(FIsEditable);
    if (FIsEditable)
        ShowGridColumn(ClientSystemsDeleteColumn, true);
    else
        HideGridColumn(ClientSystemsDeleteColumn, true);
    FillGrid(true);
}

void TViewClientSystemsAdmin::StartDataRetrieve()
{
    if (FIsRoleTaken)
        TViewGridOf::StartDataRetrieve();
}

TFilterClientSystems TViewClientSystemsAdmin::BuildFilter() const
{
    TFilterClientSystems filter = TViewGridOf::BuildFilter();
    filter.SetResponse(FIsTemplate ? TFilterResponseClientSystems::TemplateList : TFilterResponseClientSystems::List);
    // Hidden ones too: this is where they are shown again.
    filter.SetVisible(false);
    filter.SetIsTemplate(FIsTemplate);
    return filter;
}

void TViewClientSystemsAdmin::ApplySort(TFilterClientSystems &AFilter, const QString &AKey, bool AIsAsc) const
{
    AFilter.SetIsSortByNumber(AKey == u"id");
    AFilter.SetIsSortByTitle(AKey == u"name");
    AFilter.SetIsSortAsc(AIsAsc);
}

// ---- the rows ----

TClientSystem *TViewClientSystemsAdmin::RowClientSystem(int ARow)
{
    return ARow >= 0 && ARow < EditableList().Count() ? &EditableList().GetItem(ARow) : nullptr;
}

void TViewClientSystemsAdmin::FillGrid(bool AIsBeginUpdate)
{
    // The boxes are set as the records say; setting them sends nothing.
    TViewGridOf::FillGrid(AIsBeginUpdate);
}

bool TViewClientSystemsAdmin::IsGridCellEnabled(int ACol, int ARow) const
{
    if (ACol == GetColumnOrder(ClientSystemsVisibleColumn) || ACol == GetColumnOrder(ClientSystemsDeleteColumn))
        return FIsEditable;
    if (FIsTemplate && ACol == GetColumnOrder(ClientSystemsCountryColumn))
        return FIsEditable;
    return TViewGridOf::IsGridCellEnabled(ACol, ARow);
}

void TViewClientSystemsAdmin::GridCellEdited(int ACol, int ARow, const QString &AText)
{
    try {
        if (!FIsEditable || ACol != GetColumnOrder(ClientSystemsTitleColumn))
            return;
        TClientSystem *record = RowClientSystem(ARow - TGrid::FixedRows);
        if (!record)
            return;
        record->SetTitle(Trim(AText));
        SendUpdate(*record);
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".GridDataCellEditDone"), e);
    }
}

void TViewClientSystemsAdmin::GridCheckBoxChange(int ARow, bool AChecked)
{
    try {
        if (!FIsEditable)
            return;
        TClientSystem *record = RowClientSystem(ARow);
        if (!record)
            return;
        record->SetVisible(AChecked);
        SendUpdate(*record);
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".GridCheckBoxChange"), e);
    }
}

void TViewClientSystemsAdmin::SendUpdate(const TClientSystem &AClientSystem)
{
    if (!Broker())
        return;
    auto status = std::make_shared<TBrokerTaskStatus<TClientSystem>>();
    StartClientSystemUpdate(Broker(), status, &AClientSystem);
    FStatusUpdates.push_back(std::move(status));
}

const TClientSystem *TViewClientSystemsAdmin::SelectedClientSystem() const
{
    const int index = List().IndexOfById(FSelectedClientSystemId, false);
    return index >= 0 ? &List().GetItem(index) : nullptr;
}

// ---- profile and country ----

void TViewClientSystemsAdmin::GridButtonProfileClick(int ARow)
{
    try {
        // Viewing a profile needs no editing right.
        if (!Broker() || GetWaitState() != 0)
            return;
        ResetErrors();
        ResetEditFocuses();
        const TClientSystem *record = RowClientSystem(ARow);
        if (!record)
            return;
        FSelectedClientSystemId = record->Id();
        StartClientSystemRetrieve(Broker(), FStatusProfile, FSelectedClientSystemId);
        SetWaitState(WaitProfile);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".GridButtonProfileClick"), e);
    }
}

void TViewClientSystemsAdmin::WaitProfile_()
{
    // The answer only says the tenant is there: the profile shows the row's record.
    const TStatusOutcome outcome = WatchStatus(FStatusProfile.get(), QStringLiteral("#retrieve"));
    if (!outcome.IsDone())
        return;
    SetWaitState(outcome.IsFailed() ? 0 : WaitProfileShown);
    if (outcome.IsFailed())
        MakeError(outcome.Errors);
}

void TViewClientSystemsAdmin::GridButtonCountryClick(int ARow)
{
    try {
        if (!FIsTemplate || !FIsEditable || !Broker() || GetWaitState() != 0)
            return;
        ResetErrors();
        ResetEditFocuses();
        const TClientSystem *record = RowClientSystem(ARow);
        if (!record)
            return;
        const std::int64_t id = record->Id();
        TCountry current;
        current.SetId(record->CountryId());
        current.SetTitle(record->Country());
        TCountriesFindOptions options;
        options.FIsMultiSelect = false;
        options.FIsUnselect = false;
        options.FTitle = TranslateText(QStringLiteral("select_items"), QStringLiteral("Выбор"));
        options.FSearchTitle = QStringLiteral("Выберите страну:");
        TFormCountriesFind form(nullptr, Broker());
        const bool isOk = RunPickerForm(*this, form, GridEntities,
                                        [&] { return form.StartModal(&options, &current); });
        const TCountry *chosen = isOk ? form.SelectedItem() : nullptr;
        // The page may have been replaced while the picker was open.
        const int index = List().IndexOfById(id, false);
        if (!chosen || index < 0)
            return;
        TClientSystem &target = EditableList().GetItem(index);
        target.SetCountryId(chosen->Id());
        target.SetCountry(chosen->Title());
        FillGrid(true);
        SendUpdate(target);
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".GridButtonCountryClick"), e);
    }
}

// ---- add and delete ----

void TViewClientSystemsAdmin::ButtonAddClick()
{
    try {
        if (!Broker() || !FIsEditable || GetWaitState() != 0)
            return;
        ResetErrors();
        ResetEditFocuses();
        FSelectedClientSystemId = -1;
        TClientSystem record;
        record.SetIsTemplate(FIsTemplate);
        StartClientSystemAdd(Broker(), FStatusAdd, &record);
        SetWaitState(WaitAdd);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ButtonAddClick"), e);
    }
}

void TViewClientSystemsAdmin::WaitAdd_()
{
    TClientSystem added;
    const TStatusOutcome outcome =
        WatchStatus(FStatusAdd.get(), QStringLiteral("#add"), [&] { added.Assign(&FStatusAdd->Entity()); });
    if (!outcome.IsDone())
        return;
    SetWaitState(0);
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        return;
    }
    EditableList().Add(&added);
    FillGrid(true);
    UpdateWait();
    // The new record has no name yet: the user types it at once.
    const int row = TGrid::FixedRows + EditableList().Count() - 1;
    GridEntities->SelectRow(row);
    GridEntities->EditCell(GetColumnOrder(ClientSystemsTitleColumn), row);
}

void TViewClientSystemsAdmin::GridButtonDeleteClick(int ARow)
{
    try {
        if (!FIsEditable || !Broker() || GetWaitState() != 0)
            return;
        const TClientSystem *record = RowClientSystem(ARow);
        FSelectedClientSystemId = record ? record->Id() : -1;
        if (FSelectedClientSystemId < 0)
            return;
        ResetErrors();
        ResetEditFocuses();
        if (ShowMessageDialog(TMsgDlgType::Confirmation, TranslateText(QStringLiteral("warning"), QStringLiteral("Внимание")),
                              FTexts.DeleteQuestion, TMsgDlgBtn::Yes | TMsgDlgBtn::No)
            != TModalResult(TMsgDlgBtn::Yes))
            return;
        StartClientSystemDelete(Broker(), FStatusDelete, FSelectedClientSystemId);
        SetWaitState(WaitDelete);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".GridButtonDeleteClick"), e);
    }
}

void TViewClientSystemsAdmin::WaitDelete_()
{
    const TStatusOutcome outcome = WatchStatus(FStatusDelete.get(), QStringLiteral("#delete"));
    if (!outcome.IsDone())
        return;
    SetWaitState(0);
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        return;
    }
    // The page is not read again: the row goes.
    const int index = EditableList().IndexOfById(FSelectedClientSystemId, false);
    if (index >= 0)
        EditableList().Delete(index);
    FSelectedClientSystemId = -1;
    FillGrid(true);
    UpdateWait();
}

// ---- the tick ----

void TViewClientSystemsAdmin::ScreenTasks(RViewBase &ANewView)
{
    TViewGridOf::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case 0:
            WatchEach(FStatusUpdates, QStringLiteral("#update"), [this](const TStatusOutcome &AOutcome) {
                if (AOutcome.IsFailed())
                    MakeError(AOutcome.Errors);
            });
            break;
        case WaitRole:
            WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) {
                FIsRoleTaken = true;
                SetSelectedPage(1);
                StartDataRetrieve();
            });
            break;
        case WaitAdd:
            WaitAdd_();
            break;
        case WaitDelete:
            WaitDelete_();
            break;
        case WaitProfile:
            WaitProfile_();
            break;
        case WaitProfileShown:
            SetWaitState(0);
            UpdateWait();
            ANewView = TViewClientSystem::StaticViewClass();
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ScreenTasks.1"), e);
    }
}

void TViewClientSystemsAdmin::MakeError(const QString &AErrorCodes)
{
    if (!FinishTaggedError(AErrorCodes, {{QStringLiteral("#add"), FTexts.ErrorAdd},
                                         {QStringLiteral("#delete"), FTexts.ErrorDelete},
                                         {QStringLiteral("#update"), FTexts.ErrorUpdate},
                                         {QStringLiteral("#retrieve"), FTexts.ErrorRetrieve}}))
        TViewGridOf::MakeError(AErrorCodes);
}

void TViewClientSystemsAdmin::DisableClicks()
{
    TViewGridOf::DisableClicks();
    DisableButton(ButtonAdd);
}

void TViewClientSystemsAdmin::EnableClicks()
{
    TViewGridOf::EnableClicks();
    if (FIsEditable)
        EnableButton(ButtonAdd);
    else
        DisableButton(ButtonAdd);
}

// ---- the two lists ----

TViewClientSystems::TViewClientSystems(TBroker *ABroker)
    : TViewClientSystemsAdmin(
          ABroker,
          {
              {u"number", u"№", 80, TGridValueKind::Number, Value(&TClientSystem::Id), u"id",
               &TFilterClientSystems::SetNumber, TGridColumnVisibility::AlwaysVisible},
              {u"title", u"Клиент ERP", 220, TGridValueKind::Text, Value(&TClientSystem::Title), u"name",
               &TFilterClientSystems::SetTitle, TGridColumnVisibility::AlwaysVisible},
              {u"visible", u"Видимость", 80, TGridValueKind::Check, Value(&TClientSystem::Visible), {}, {},
               TGridColumnVisibility::AlwaysVisible, [this](int ARow, bool AChecked) { GridCheckBoxChange(ARow, AChecked); }},
              {u"profile", u"Профиль", 70, TGridValueKind::Button, &ClientSystemsProfileCaption, {}, {},
               TGridColumnVisibility::AlwaysVisible, [this](int ARow, bool) { GridButtonProfileClick(ARow); }},
              // These headers show an arrow, but the service has no such order:
              // the request then goes without one.
              {u"created", u"Дата регистрации", 110, TGridValueKind::Date, Value(&TClientSystem::Created), u"created"},
              {u"last_name", u"Фамилия", 180, TGridValueKind::Text, Value(&TClientSystem::UserLastName), u"last_name",
               &TFilterClientSystems::SetUserLastName},
              {u"first_name", u"Имя", 160, TGridValueKind::Text, Value(&TClientSystem::UserFirstName), u"first_name",
               &TFilterClientSystems::SetUserFirstName},
              {u"tariff", u"Тарифный план", 160, TGridValueKind::Text, Value(&TClientSystem::TariffTitle), u"tariff",
               &TFilterClientSystems::SetTariff},
              {u"users", u"Кол-во пользователей", 120, TGridValueKind::Number, Value(&TClientSystem::Users), u"users"},
              {u"balance", u"Баланс", 80, TGridValueKind::Money, Value(&TClientSystem::Balance)},
              {u"country", u"Страна", 160, TGridValueKind::Text, Value(&TClientSystem::Country), u"country",
               &TFilterClientSystems::SetCountry},
              {u"template", u"Шаблон ERP", 160, TGridValueKind::Text, Value(&TClientSystem::Template)},
              {u"delete", u"Удаление", 80, TGridValueKind::Button, &ClientSystemsDeleteCaption, {}, {},
               TGridColumnVisibility::Changeable, [this](int ARow, bool) { GridButtonDeleteClick(ARow); }},
          },
          {QStringLiteral("КЛИЕНТЫ ERP"), QStringLiteral("Вы действительно желаете удалить клиента ERP?"),
           QStringLiteral("Не удается добавить нового клиента ERP"), QStringLiteral("Не удается удалить клиента ERP"),
           QStringLiteral("Не удается обновить клиента ERP"), QStringLiteral("Не удается загрузить список клиентов ERP"),
           QStringLiteral("Не удается загрузить профиль клиента ERP")},
          false)
{
}

TViewClientSystemTemplates::TViewClientSystemTemplates(TBroker *ABroker)
    : TViewClientSystemsAdmin(
          ABroker,
          {
              {u"number", u"№", 80, TGridValueKind::Number, Value(&TClientSystem::Id), u"id",
               &TFilterClientSystems::SetNumber, TGridColumnVisibility::AlwaysVisible},
              {u"title", u"Шаблон ERP", 300, TGridValueKind::Text, Value(&TClientSystem::Title), u"name",
               &TFilterClientSystems::SetTitle, TGridColumnVisibility::AlwaysVisible},
              {u"visible", u"Видимость", 80, TGridValueKind::Check, Value(&TClientSystem::Visible), {}, {},
               TGridColumnVisibility::AlwaysVisible, [this](int ARow, bool AChecked) { GridCheckBoxChange(ARow, AChecked); }},
              {u"country", u"Страна", 200, TGridValueKind::Button, &ClientSystemsCountryCaption, u"country",
               &TFilterClientSystems::SetCountry, TGridColumnVisibility::Changeable,
               [this](int ARow, bool) { GridButtonCountryClick(ARow); }},
              {u"delete", u"Удаление", 80, TGridValueKind::Button, &ClientSystemsDeleteCaption, {}, {},
               TGridColumnVisibility::Changeable, [this](int ARow, bool) { GridButtonDeleteClick(ARow); }},
          },
          {QStringLiteral("ШАБЛОНЫ ERP"), QStringLiteral("Вы действительно желаете удалить шаблон ERP?"),
           QStringLiteral("Не удается добавить новый шаблон ERP"), QStringLiteral("Не удается удалить шаблон ERP"),
           QStringLiteral("Не удается обновить шаблон ERP"), QStringLiteral("Не удается загрузить список шаблонов ERP"),
           QString()},
          true)
{
}

// ---- the profile ----

TViewClientSystem::TViewClientSystem(TBroker *ABroker) : TViewBase(ABroker)
{
    QFrame *panel = MakePanelArea(Container());
    auto *header = MakeChild<QWidget>(panel, "LayoutHeaderTitle");
    Place(header, TAlignLayout::Top, QMargins(10, 10, 10, 0), 0, 44);
    LabelHeaderTitle = MakeScreenTitle(header, QStringLiteral("КЛИЕНТ ERP"));
    Place(LabelHeaderTitle, TAlignLayout::Left, QMargins(0, 4, 0, 4), 400, 36);
}

QString TViewClientSystem::BookmarkTitle() const { return LabelHeaderTitle->text(); }

void TViewClientSystem::SetClientSystem(const TClientSystem *AClientSystem)
{
    if (AClientSystem)
        FClientSystem.Assign(AClientSystem);
    else
        FClientSystem.Clear();
}

void TViewClientSystem::MakeError(const QString &AErrorCodes)
{
    TViewBase::MakeError(AErrorCodes);
    if (!AErrorCodes.isEmpty())
        FinishMakeError(AErrorCodes, QString());
}
