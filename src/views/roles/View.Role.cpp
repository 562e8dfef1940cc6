#include "views/roles/View.Role.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Strings.h"
#include "forms/Form.Base.Select.h"
#include "forms/roles/Form.Roles.Find.h"
#include "helpers/Helper.Align.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"
#include "views/base/View.Base.Pick.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CORVANTA_VIEW_CLASS_IMPL(TViewRole, TViewBaseAuthRole)

using namespace ViewBuild;

namespace {

constexpr int RoleCardHeaderHeight = 99;
constexpr double RoleCardFilterQuiet = 1.0 / 86400.0; // a second, in days

// A level of a right: its header, its getter, setter and whether the registry offers it.
struct TRoleCardLevel
{
    const char *Code;
    const char *Header;
    bool (TRoleRight::*Get)() const;
    void (TRoleRight::*Set)(bool);
    bool (TRoleRight::*IsOffered)() const;
};

const TRoleCardLevel RoleCardLevels[TViewRole::LevelCount] = {
    {"DataAccess", "Доступ к данным", &TRoleRight::IsDataAccess, &TRoleRight::SetIsDataAccess,
     &TRoleRight::IsDataAccessVisible},
    {"View", "Видимость экрана", &TRoleRight::IsView, &TRoleRight::SetIsView, &TRoleRight::IsViewVisible},
    {"FullView", "Полный просмотр", &TRoleRight::IsFullView, &TRoleRight::SetIsFullView,
     &TRoleRight::IsFullViewVisible},
    {"Extended", "Расширенное редактирование", &TRoleRight::IsExtended, &TRoleRight::SetIsExtended,
     &TRoleRight::IsExtendedVisible},
    {"Admin", "Администраторское редактирование", &TRoleRight::IsAdmin, &TRoleRight::SetIsAdmin,
     &TRoleRight::IsAdminVisible},
};

// The whole grid fits a 1280-wide window; the long level names ("Администраторское") fit their columns.
const int RoleCardDefaultWidths[TViewRole::ColumnCount] = {140, 155, 110, 110, 110, 140, 140};
const char *const RoleCardWidthKeys[TViewRole::ColumnCount] = {"GroupWidth",      "TitleWidth",    "DataAccessWidth",
                                                               "ViewWidth",       "FullViewWidth", "ExtendedWidth",
                                                               "AdminWidth"};

QString RoleGroupTitle(TRoleGroup AGroup)
{
    const QString text = TRoleGroupHelper::ToString(AGroup);
    return Trim(TranslateText(QStringLiteral("role_group_") + text, text));
}

QLabel *MakeRoleHeaderLabel(QWidget *AParent, const QString &AText)
{
    auto *label = new QLabel(AText, AParent);
    SetStyleName(label, QStringLiteral("labelstyle"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

TViewRole::TViewRole(TBroker *ABroker)
    : TViewBaseAuthRole(ABroker), FRole(std::make_unique<TRole>()), FRights(std::make_unique<TRoleRights>())
{
    CreateComponents();
}

TViewRole::~TViewRole() = default;

void TViewRole::CreateComponents()
{
    QFrame *panel = MakePanelArea(Container());
    auto *bar = MakeChild<QWidget>(panel, "LayoutHeader");
    Place(bar, TAlignLayout::Top, QMargins(10, 10, 10, 0), 0, 44);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    LabelHeaderTitle = MakeScreenTitle(bar, QStringLiteral("НАСТРОЙКА РОЛИ"));
    barLayout->addWidget(LabelHeaderTitle, 1);
    ButtonClone = MakeChild<QPushButton>(bar, "ButtonClone");
    InitializeButton(ButtonClone, QStringLiteral("ДУБЛИРОВАТЬ НАСТРОЙКИ"), false);
    ButtonClone->setMinimumWidth(ButtonClone->fontMetrics().horizontalAdvance(QStringLiteral("ДУБЛИРОВАТЬ НАСТРОЙКИWW")));
    ButtonClone->setFixedHeight(30);
    ButtonClone->hide();
    barLayout->addWidget(ButtonClone);
    connect(ButtonClone, &QPushButton::clicked, this, [this] { ButtonCloneClick(); });

    GridData = MakeChild<TGrid>(panel, "GridData");
    Place(GridData, TAlignLayout::Client, QMargins(30, 10, 30, 10), 0, 0);
    GridData->SetColumnCount(ColumnCount);
    GridData->SetRowCount(TGrid::FixedRows);
    GridData->SetDefaultRowHeight(26);
    GridData->SetRowHeights(0, RoleCardHeaderHeight);
    GridData->SetHeaderControlMargins(QMargins(2, 2, 2, 2));
    for (int column = 0; column < ColumnCount; ++column)
        GridData->SetColumnWidths(column, RoleCardDefaultWidths[column]);
    GridData->SetOnGetCellReadOnly([](int, int) { return true; });
    GridData->SetOnGetCellLayout([](int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState) {
        if (ARow >= TGrid::FixedRows)
            ALayout.Alignment = ACol >= ColumnDataAccess ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    });

    // The group filter: a box that opens the group choice.
    auto *group = MakeChild<QWidget>(GridData, "RectangleGridHeaderGroup");
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 2, 4, 2);
    groupLayout->addWidget(MakeRoleHeaderLabel(group, QStringLiteral("Блок")));
    auto *groupRow = new QHBoxLayout;
    EditGroupFilter = MakeChild<QLineEdit>(group, "EditGridHeaderGroupFilter");
    EditGroupFilter->setReadOnly(true);
    EditGroupFilter->setFocusPolicy(Qt::NoFocus);
    ChangeEditHeaderStyle(EditGroupFilter, false, false, false);
    ButtonGroupFilter = MakeChild<QPushButton>(group, "ButtonGridHeaderGroupFilter");
    InitializeButtonNavy(ButtonGroupFilter, QStringLiteral("▾"), 2);
    ButtonGroupFilter->setFixedSize(24, 24);
    groupRow->addWidget(EditGroupFilter, 1);
    groupRow->addWidget(ButtonGroupFilter);
    groupLayout->addLayout(groupRow);
    groupLayout->addStretch(1);
    GridData->SetHeaderControl(ColumnGroup, group);
    ShowGroupTag(QString());
    connect(ButtonGroupFilter, &QPushButton::clicked, this, [this] { ButtonGroupFilterClick(); });

    auto *title = MakeChild<QWidget>(GridData, "RectangleGridHeaderTitle");
    auto *titleLayout = new QVBoxLayout(title);
    titleLayout->setContentsMargins(4, 2, 4, 2);
    titleLayout->addWidget(MakeRoleHeaderLabel(title, QStringLiteral("Название экрана")));
    EditTitleFilter = MakeChild<QLineEdit>(title, "EditGridHeaderTitleFilter");
    ChangeEditHeaderStyle(EditTitleFilter, false, false, false);
    titleLayout->addWidget(EditTitleFilter);
    titleLayout->addStretch(1);
    GridData->SetHeaderControl(ColumnTitle, title);
    connect(EditTitleFilter, &QLineEdit::textEdited, this, [this] { FLastFilterChanged = CurrentTime(); });

    for (int level = 0; level < LevelCount; ++level)
        GridData->SetHeaderControl(ColumnDataAccess + level,
                                   CreateLevelHeader(level, QString::fromUtf8(RoleCardLevels[level].Header)));
    connect(GridData, &TGrid::CellCheckedChanged, this,
            [this](int ACol, int ARow, bool AChecked) { LevelClick(ACol, ARow, AChecked); });
}

QWidget *TViewRole::CreateLevelHeader(int ALevel, const QString &ACaption)
{
    const QString code = QString::fromLatin1(RoleCardLevels[ALevel].Code);
    auto *cell = new QWidget(GridData);
    cell->setObjectName(QStringLiteral("RectangleGridHeader") + code);
    auto *layout = new QVBoxLayout(cell);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(MakeRoleHeaderLabel(cell, ACaption), 1);
    auto *select = new QPushButton(cell);
    select->setObjectName(QStringLiteral("Button%1SelectAll").arg(code));
    InitializeButton(select, QStringLiteral("Выбрать всё"), false);
    auto *unselect = new QPushButton(cell);
    unselect->setObjectName(QStringLiteral("Button%1UnSelectAll").arg(code));
    InitializeButton(unselect, QStringLiteral("Снять всё"), false);
    for (QPushButton *button : {select, unselect}) {
        button->setFixedHeight(22);
        layout->addWidget(button);
    }
    connect(select, &QPushButton::clicked, this, [this, ALevel] { SelectAll(ALevel, true); });
    connect(unselect, &QPushButton::clicked, this, [this, ALevel] { SelectAll(ALevel, false); });
    ButtonsSelectAll[ALevel] = select;
    ButtonsUnSelectAll[ALevel] = unselect;
    return cell;
}

// ---- the role ----

void TViewRole::SetRole(const TRole *ARole)
{
    FRole->Assign(ARole);
    LabelHeaderTitle->setText(QStringLiteral("Настройка роли"));
    FRights->Clear();
    UpdateGridRows();
    UpdateBookmark();
}

QString TViewRole::BookmarkTitle() const
{
    QString title = QStringLiteral("НАСТРОЙКА РОЛИ");
    if (FRole->Id() >= 0)
        title += QStringLiteral(" \n") + FRole->Title();
    return Trim(title);
}

void TViewRole::SetGroupTag(const QString &AValue)
{
    ShowGroupTag(AValue);
    FLastFilterChanged = CurrentTime();
}

void TViewRole::ShowGroupTag(const QString &AValue)
{
    FGroupTag = AValue;
    EditGroupFilter->setText(FGroupTag.isEmpty() ? TranslateText(QStringLiteral("30"), QStringLiteral("Все"))
                                                  : TranslateText(QStringLiteral("31"), QStringLiteral("Фильтр")));
}

// {"Config":{"GroupWidth":"200",...,"AdminWidth":"120"}}: numbers as strings, read back as either.
TJsonValue TViewRole::JsonConfig() const
{
    TJsonValue values = TJsonValue::Object();
    for (int column = 0; column < ColumnCount; ++column)
        values.Add(QString::fromLatin1(RoleCardWidthKeys[column]),
                   TJsonValue::String(QString::number(int(GridData->ColumnWidths(column)))));
    TJsonValue config = TJsonValue::Object();
    config.Add(QStringLiteral("Config"), std::move(values));
    return config;
}

void TViewRole::SetJsonConfig(const TJsonValue *AValue)
{
    const TJsonValue *values = AValue && AValue->IsObject() ? AValue->Find(u"Config") : nullptr;
    if (!values || !values->IsObject())
        return;
    for (int column = 0; column < ColumnCount; ++column) {
        const std::int32_t width = SafeJsonInteger(values->Find(QString::fromLatin1(RoleCardWidthKeys[column])),
                                                   std::int32_t(GridData->ColumnWidths(column)));
        GridData->SetColumnWidths(column, std::max(0, width));
    }
}

void TViewRole::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    ShowGroupTag(QString());
    {
        const QSignalBlocker blocker(EditTitleFilter);
        EditTitleFilter->clear();
    }
    FLastFilterChanged = 0;
    SetRole(nullptr);
}

void TViewRole::BeforeSwitchToView()
{
    TViewBaseAuthRole::BeforeSwitchToView();
    MakeError(QString());
    if (IsViewHelp(PrevView()))
        return;
    FIsEditable = false;
    ApplyEditable();
    StartAuthRoleRetrieve(WaitStateUserRole);
}

void TViewRole::ApplyEditable()
{
    ButtonClone->setVisible(FIsEditable);
    EnableEditing(FIsEditable && GetWaitState() == 0);
}

void TViewRole::EnableEditing(bool AIsEnabled)
{
    ButtonClone->setEnabled(AIsEnabled);
    for (int level = 0; level < LevelCount; ++level) {
        ButtonsSelectAll[level]->setEnabled(AIsEnabled);
        ButtonsUnSelectAll[level]->setEnabled(AIsEnabled);
    }
    for (int row = TGrid::FixedRows; row < GridData->RowCount(); ++row)
        for (int column = ColumnDataAccess; column <= ColumnAdmin; ++column)
            GridData->SetCellControlEnabled(column, row, AIsEnabled);
}

void TViewRole::DisableClicks()
{
    TViewBaseAuthRole::DisableClicks();
    ButtonGroupFilter->setEnabled(false);
    EditTitleFilter->setEnabled(false);
    EnableEditing(false);
}

void TViewRole::EnableClicks()
{
    TViewBaseAuthRole::EnableClicks();
    ButtonGroupFilter->setEnabled(true);
    EditTitleFilter->setEnabled(true);
    ApplyEditable();
}

// ---- rows ----

void TViewRole::FilterRights()
{
    FRights->Clear();
    const QString tag = Trim(FGroupTag);
    const QString search = Trim(EditTitleFilter->text()).toUpper();
    TRoleRights &rights = FRole->Rights();
    for (int i = 0; i < rights.Count(); ++i) {
        TRoleRight &right = rights.GetItem(i);
        // Special sections are open to every role: nothing to edit.
        if (right.IsSpecial())
            continue;
        if (!tag.isEmpty() && !tag.contains(u'#' + TRoleGroupHelper::ToString(right.Group())))
            continue;
        const QString title = TranslateText(right.Id(), right.Id());
        if (!search.isEmpty() && !Trim(title).toUpper().contains(search))
            continue;
        right.SetTitle(title);
        FRights->Add(&right);
    }
    FRights->SortByTitle(true);
}

void TViewRole::UpdateGridRows()
{
    GridData->BeginUpdate();
    GridData->SetRowCount(TGrid::FixedRows + FRights->Count());
    for (int i = 0; i < FRights->Count(); ++i) {
        const TRoleRight &right = FRights->GetItem(i);
        const int row = TGrid::FixedRows + i;
        GridData->SetCells(ColumnGroup, row, RoleGroupTitle(right.Group()));
        GridData->SetCells(ColumnTitle, row, right.Title());
        for (int level = 0; level < LevelCount; ++level) {
            const TRoleCardLevel &declared = RoleCardLevels[level];
            const int column = ColumnDataAccess + level;
            // A level the registry does not offer for the section shows no box.
            if (!(right.*declared.IsOffered)()) {
                GridData->RemoveCellControl(column, row);
                continue;
            }
            if (GridData->CellKind(column, row) != TGridCellKind::CheckBox)
                GridData->AddCheckBox(column, row, false);
            GridData->SetCellChecked(column, row, (right.*declared.Get)());
            GridData->SetCellControlEnabled(column, row, FIsEditable && GetWaitState() == 0);
        }
    }
    GridData->EndUpdate();
}

void TViewRole::LevelClick(int ACol, int ARow, bool AChecked)
{
    const int index = ARow - TGrid::FixedRows;
    const int level = ACol - ColumnDataAccess;
    if (!Broker() || index < 0 || index >= FRights->Count() || level < 0 || level >= LevelCount)
        return;
    ResetErrors();
    ResetEditFocuses();
    if (!FIsEditable || GetWaitState() != 0) {
        // Nothing changes: the box goes back.
        GridData->SetCellChecked(ACol, ARow, !AChecked);
        return;
    }
    TRoleRight *right = FRole->Rights().GetItemById(FRights->GetItem(index).Id());
    if (!right)
        return;
    // Only the clicked level: the levels are independent here.
    (right->*RoleCardLevels[level].Set)(AChecked);
    (FRights->GetItem(index).*RoleCardLevels[level].Set)(AChecked);
    StartSave(*FRole);
}

void TViewRole::SelectAll(int ALevel, bool AValue)
{
    if (!Broker() || !FIsEditable || GetWaitState() != 0)
        return;
    ResetErrors();
    ResetEditFocuses();
    const int column = ColumnDataAccess + ALevel;
    // Rows hidden by the filters keep their levels.
    for (int i = 0; i < FRights->Count(); ++i) {
        const int row = TGrid::FixedRows + i;
        if (GridData->CellKind(column, row) != TGridCellKind::CheckBox)
            continue;
        GridData->SetCellChecked(column, row, AValue);
        (FRights->GetItem(i).*RoleCardLevels[ALevel].Set)(AValue);
        if (TRoleRight *right = FRole->Rights().GetItemById(FRights->GetItem(i).Id()))
            (right->*RoleCardLevels[ALevel].Set)(AValue);
    }
    StartSave(*FRole);
}

// ---- the group filter ----

void TViewRole::ButtonGroupFilterClick()
{
    if (GetWaitState() != 0)
        return;
    ResetErrors();
    ResetEditFocuses();
    // The registry's groups, by their translated titles.
    std::vector<std::pair<QString, TRoleGroup>> groups;
    if (const TRoleRights *registry = TRoleRightsManager::GetRights())
        for (int i = 0; i < registry->Count(); ++i) {
            const TRoleGroup group = registry->GetItem(i).Group();
            if (std::none_of(groups.begin(), groups.end(), [group](const auto &AItem) { return AItem.second == group; }))
                groups.emplace_back(RoleGroupTitle(group), group);
        }
    std::stable_sort(groups.begin(), groups.end(), [](const auto &A, const auto &B) {
        return QString::compare(A.first, B.first, Qt::CaseInsensitive) < 0;
    });
    TSelectItems items;
    for (const auto &[title, group] : groups)
        items.Add(TRoleGroupHelper::ToInteger(group), title,
                  FGroupTag.isEmpty() || FGroupTag.contains(u'#' + TRoleGroupHelper::ToString(group)), false);
    TFormBaseSelect form(nullptr);
    form.resize(std::max(form.MinClientWidth(), EditGroupFilter->width()), form.height());
    const bool isOk = RunPickerForm(*this, form, ButtonGroupFilter, [&] {
        return form.StartModal(QStringLiteral("Выберите блоки:"), &items, true, true, false, true, nullptr);
    });
    if (!isOk || !form.SelectedItems())
        return;
    QStringList chosen;
    for (const TSelectItem &item : *form.SelectedItems())
        if (item.IsSelected)
            chosen << u'#' + TRoleGroupHelper::ToString(TRoleGroup(item.Id));
    SetGroupTag(chosen.size() == int(groups.size()) ? QString()
                : chosen.isEmpty()                  ? QStringLiteral("none")
                                                    : chosen.join(u','));
}

// ---- saving ----

void TViewRole::StartSave(const TRole &ARole)
{
    auto status = std::make_shared<TBrokerTaskStatus<TRole>>();
    StartRoleUpdate(Broker(), status, &ARole);
    FStatusSaves.push_back(std::move(status));
}

void TViewRole::WaitSaves()
{
    // A failed save leaves the boxes as clicked; the service keeps the old rights.
    WatchEach<TBrokerTaskStatus<TRole>>(FStatusSaves, QStringLiteral("#update"), [this](const TStatusOutcome &AOutcome) {
        if (AOutcome.IsFailed())
            MakeError(AOutcome.Errors);
    });
}

void TViewRole::ButtonCloneClick()
{
    if (!Broker() || !FIsEditable || GetWaitState() != 0)
        return;
    ResetErrors();
    ResetEditFocuses();
    TFormRolesFind form(nullptr, Broker());
    const bool isOk = RunPickerForm(*this, form, ButtonClone, [&] {
        return form.StartModal(QStringLiteral("Выберите роль, в которую будут дублированы настройки текущей роли:"),
                               FRole->ClientSystemId(), static_cast<const TRole *>(nullptr));
    });
    const TRole *chosen = isOk ? form.SelectedItem() : nullptr;
    if (!chosen)
        return;
    TRole target;
    target.Assign(chosen);
    // The title is the service's data: shown as text, whatever it holds.
    ShowShadow();
    const TModalResult answer = ShowMessageDialog(
        TMsgDlgType::Confirmation, TranslateText(QStringLiteral("warning"), QStringLiteral("Внимание")),
        QStringLiteral("Вы действительно желаете дублировать текущие настройки в роль \"") + target.Title()
            + QStringLiteral("\"?"),
        TMsgDlgBtn::Yes | TMsgDlgBtn::No);
    HideShadow();
    if (answer != TModalResult(TMsgDlgBtn::Yes))
        return;
    target.SetRights(&FRole->Rights());
    FStatusClone = std::make_shared<TBrokerTaskStatus<TRole>>();
    StartRoleUpdate(Broker(), FStatusClone, &target);
    SetWaitState(WaitStateClone);
    ShowWait();
}

// ---- the tick ----

void TViewRole::ScreenTasks(RViewBase &ANewView)
{
    Q_UNUSED(ANewView)
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case WaitStateUserRole:
            WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) {
                const TRoleRight *right = AuthRole()->Rights().GetItemById(QStringLiteral("roles"));
                FIsEditable = right && right->IsDataAccess() && right->IsView();
                LabelHeaderTitle->setText(FRole->Title().isEmpty()
                                              ? QStringLiteral("Настройка роли")
                                              : QStringLiteral("Настройка роли \"") + FRole->Title() + u'"');
                FilterRights();
                UpdateGridRows();
                ApplyEditable();
            });
            break;
        case WaitStateClone:
            if (EndSaveWait(FStatusClone.get(), QStringLiteral("#update"),
                            QStringLiteral("Настройки текущей роли успешно дублированы.")))
                UpdateWait();
            break;
        default: break;
        }
        if (GetWaitState() == 0 && FLastFilterChanged > 0) {
            if (CurrentTime() - FLastFilterChanged > RoleCardFilterQuiet) {
                FLastFilterChanged = 0;
                FilterRights();
                UpdateGridRows();
            }
        }
        WaitSaves();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewRole.ScreenTasks"), e);
    }
}

void TViewRole::MakeError(const QString &AErrorCodes)
{
    if (FinishTaggedError(AErrorCodes, {{QStringLiteral("#role_retrieve"), QStringLiteral("Не удается загрузить роль")},
                                        {QStringLiteral("#update"), QStringLiteral("Не удается обновить роль")}}))
        return;
    FinishMakeError(AErrorCodes, QString());
}
