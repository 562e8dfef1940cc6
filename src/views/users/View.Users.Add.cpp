#include "views/users/View.Users.Add.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "models/auth/Model.Auth.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Build.h"
#include "views/users/View.Users.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <iterator>

CORVANTA_VIEW_CLASS_IMPL(TViewUsersAdd, TViewBase)

namespace {

const QString UsersAddTag = QStringLiteral("#users_add");

// Header cells of the entry grid: caption and column width.
struct TUsersAddColumn
{
    const char *Name;
    const char *Caption;
    int Width;
};
constexpr TUsersAddColumn UsersAddColumns[] = {{"RectangleGridHeaderLastName", "Фамилия", 200},
                                               {"RectangleGridHeaderFirstName", "Имя", 200},
                                               {"RectangleGridHeaderPhone", "Телефон", 160},
                                               {"RectangleGridHeaderEmail", "Электронная почта", 200}};
constexpr int UsersAddHeaderHeight = 34;

const char UsersAddDescription[] = "Пользователи получат приглашения присоединиться к системе.\n"
                                   "При этом их профили приобретут ряд настроек, по умолчанию:\n"
                                   "  1. их руководитель - Вы;\n"
                                   "  2. они работают в том же юр.лице, структуре/отделе, что и Вы;\n"
                                   "  3. их роль - менеджер (стандартные настройки доступа к экранам);\n"
                                   "  4. их должность - менеджер;\n"
                                   "  5. их зарплата - 1 рубль;\n"
                                   "  6. их город - совпадает с вашим;\n"
                                   "  7. время начала работы в организации - сегодня;\n"
                                   "  8. тип договорных отношений - трудовой договор.\n"
                                   "\n"
                                   "Изменить параметры по умолчанию можно в разделе Администрирование/Пользователи.";

QFrame *MakeUsersAddHeaderCell(QWidget *AParent, const TUsersAddColumn &AColumn)
{
    auto *cell = ViewBuild::MakeChild<QFrame>(AParent, AColumn.Name);
    cell->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: #F1F3F6; border: none;"
                                       " border-top: 1px solid #DCDCDC; border-bottom: 1px solid #DCDCDC; }")
                            .arg(QLatin1String(AColumn.Name)));
    cell->resize(AColumn.Width, UsersAddHeaderHeight);
    auto *label = new QLabel(QString::fromUtf8(AColumn.Caption), cell);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    ViewBuild::Place(label, TAlignLayout::Client, QMargins(8, 0, 4, 0), 0, 0);
    return cell;
}

} // namespace

using namespace ViewBuild;

TViewUsersAdd::TViewUsersAdd(TBroker *ABroker) : TViewBase(ABroker), FStatusUsersAdd(std::make_shared<TUsersStatus>())
{
    resize(924, 668);
    PanelArea = MakeChild<QFrame>(Container(), "PanelArea");
    SetStyleName(PanelArea, QStringLiteral("panelareastyle"));
    Place(PanelArea, TAlignLayout::Center, QMargins(20, 10, 20, 10), 800, 600);
    SetPadding(PanelArea, QMargins(16, 10, 16, 10));

    auto *layoutHeader = MakeChild<QWidget>(PanelArea, "LayoutHeader");
    SetAlignOrder(layoutHeader, 0);
    Place(layoutHeader, TAlignLayout::Top, QMargins(), 0, 44);
    LabelHeaderTitle = MakeScreenTitle(layoutHeader, QStringLiteral("ДОБАВЛЕНИЕ НОВЫХ ПОЛЬЗОВАТЕЛЕЙ"));
    Place(LabelHeaderTitle, TAlignLayout::Client, QMargins(), 0, 0);

    LayoutButtons = MakeChild<QWidget>(PanelArea, "LayoutButtons");
    SetAlignOrder(LayoutButtons, 0);
    Place(LayoutButtons, TAlignLayout::Bottom, QMargins(0, 10, 0, 0), 0, 40);
    ButtonCancel = MakeChild<QPushButton>(LayoutButtons, "ButtonCancel");
    Place(ButtonCancel, TAlignLayout::Right, QMargins(10, 0, 0, 0), 110, 36);
    ButtonAdd = MakeChild<QPushButton>(LayoutButtons, "ButtonAdd");
    Place(ButtonAdd, TAlignLayout::Right, QMargins(10, 0, 0, 0), 192, 36);

    LabelDescription = MakeChild<QLabel>(PanelArea, "LabelDescription");
    SetStyleName(LabelDescription, QStringLiteral("labelstyle"));
    LabelDescription->setWordWrap(true);
    SetAlignOrder(LabelDescription, 1);
    Place(LabelDescription, TAlignLayout::Bottom, QMargins(0, 10, 0, 0), 0, 220);

    auto *layoutUsers = MakeChild<QWidget>(PanelArea, "LayoutUsers");
    Place(layoutUsers, TAlignLayout::Client, QMargins(), 0, 0);
    auto *layoutUserAdd = MakeChild<QWidget>(layoutUsers, "LayoutUserAdd");
    Place(layoutUserAdd, TAlignLayout::Top, QMargins(), 0, 34);
    ButtonUserAdd = MakeChild<QPushButton>(layoutUserAdd, "ButtonUserAdd");
    ButtonUserAdd->setText(QStringLiteral("+"));
    Place(ButtonUserAdd, TAlignLayout::Left, QMargins(0, 2, 0, 2), 30, 30);
    GridUsers = MakeChild<TGrid>(layoutUsers, "GridUsers");
    Place(GridUsers, TAlignLayout::Client, QMargins(0, 4, 0, 0), 0, 0);

    // Every entry cell is typed into as plain text.
    GridUsers->SetOnGetCellReadOnly([](int, int ARow) { return ARow < TGrid::FixedRows; });
    connect(ButtonUserAdd, &QPushButton::clicked, this, [this] { ButtonUserAddClick(); });
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
}

QString TViewUsersAdd::BookmarkTitle() const { return QStringLiteral("ДОБАВЛЕНИЕ НОВЫХ ПОЛЬЗОВАТЕЛЕЙ"); }

int TViewUsersAdd::EntryRowCount() const { return std::max(0, GridUsers->RowCount() - TGrid::FixedRows); }

void TViewUsersAdd::InitializeView()
{
    TViewBase::InitializeView();
    InitializeGrid();
    LabelDescription->setText(QString::fromUtf8(UsersAddDescription));
    InitializeButtonAdd(ButtonUserAdd, false);
    ButtonUserAdd->setText(QStringLiteral("+"));
    InitializeButton(ButtonAdd, QStringLiteral("ОТПРАВИТЬ ПРИГЛАШЕНИЯ"), false);
    InitializeButton(ButtonCancel, QStringLiteral("ОТМЕНА"), false);
    ApplyDefaultValues();
}

void TViewUsersAdd::InitializeGrid()
{
    GridUsers->BeginUpdate();
    GridUsers->SetColumnCount(int(std::size(UsersAddColumns)));
    GridUsers->SetRowCount(TGrid::FixedRows);
    GridUsers->SetDefaultRowHeight(26);
    GridUsers->SetRowHeights(0, UsersAddHeaderHeight);
    for (int col = 0; col < int(std::size(UsersAddColumns)); ++col) {
        GridUsers->SetColumnWidths(col, UsersAddColumns[col].Width);
        GridUsers->SetHeaderControl(col, MakeUsersAddHeaderCell(GridUsers, UsersAddColumns[col]));
    }
    GridUsers->EndUpdate();
}

void TViewUsersAdd::ApplyDefaultValues()
{
    TViewBase::ApplyDefaultValues();
    FUsers.Clear();
    ClearGridRows();
}

void TViewUsersAdd::ClearGridRows()
{
    GridUsers->BeginUpdate();
    GridUsers->SetRowCount(TGrid::FixedRows);
    GridUsers->EndUpdate();
    ButtonAdd->setEnabled(false);
}

void TViewUsersAdd::ApplyScreenOptions()
{
    TViewBase::ApplyScreenOptions();
    ButtonCancel->show();
    ButtonAdd->show();
    RealignChildren(LayoutButtons);
}

void TViewUsersAdd::ResizeView()
{
    TViewBase::ResizeView();
    for (QPushButton *button : {ButtonAdd, ButtonCancel})
        UpdateButtonWidth(button, 0, QStringLiteral("WW"));
    RealignChildren(LayoutButtons);
}

void TViewUsersAdd::DisableClicks()
{
    TViewBase::DisableClicks();
    for (QPushButton *button : {ButtonUserAdd, ButtonAdd, ButtonCancel})
        button->setEnabled(false);
}

void TViewUsersAdd::EnableClicks()
{
    TViewBase::EnableClicks();
    ButtonUserAdd->setEnabled(true);
    ButtonCancel->setEnabled(true);
    ButtonAdd->setEnabled(EntryRowCount() > 0);
}

// ---- what the user does ----

void TViewUsersAdd::ButtonUserAddClick()
{
    const int row = GridUsers->RowCount();
    GridUsers->BeginUpdate();
    GridUsers->SetRowCount(row + 1);
    GridUsers->EndUpdate();
    // Ready for typing the surname.
    GridUsers->SelectRow(row);
    GridUsers->EditCell(0, row);
    ButtonAdd->setEnabled(true);
}

void TViewUsersAdd::ButtonAddClick()
{
    try {
        SendInvitations();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ButtonAddClick"), e);
    }
}

void TViewUsersAdd::SendInvitations()
{
    if (!Broker() || GetWaitState() != 0 || EntryRowCount() == 0)
        return;
    ResetErrors();
    // A cell still being typed counts.
    GridUsers->setFocus();
    FUsers.Clear();
    for (int row = TGrid::FixedRows; row < GridUsers->RowCount(); ++row) {
        TUser user;
        user.SetLastName(Trim(GridUsers->Cells(0, row)));
        user.SetFirstName(Trim(GridUsers->Cells(1, row)));
        user.SetPhone(Trim(GridUsers->Cells(2, row)));
        user.SetEmail(Trim(GridUsers->Cells(3, row)));
        if (user.LastName().isEmpty() || user.FirstName().isEmpty() || user.Phone().isEmpty()
            || user.Email().isEmpty()) {
            StartPopupMessage(QStringLiteral("Пожалуйста заполните все данные по добавляемым пользователям"),
                              ClassName(), TPopupMessageType::Error);
            return;
        }
        FUsers.Add(&user);
    }
    // Never without a tenant: the signed-in user's when the list handed over none.
    std::int64_t clientSystemId = FClientSystemId;
    if (clientSystemId < 0)
        clientSystemId = Broker()->Auth().User().ClientSystemId();
    FStatusUsersAdd = std::make_shared<TUsersStatus>();
    StartUsersAdd(Broker(), FStatusUsersAdd, clientSystemId, &FUsers);
    SetWaitState(WaitUsersAdd);
    UpdateWait();
}

void TViewUsersAdd::ButtonCancelClick()
{
    ResetErrors();
    ResetEditFocuses();
    SetWaitState(WaitLeave);
}

// ---- screen tasks ----

void TViewUsersAdd::ScreenTasks(RViewBase &ANewView)
{
    try {
        TViewBase::ScreenTasks(ANewView);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUsersAdd.ScreenTasks.1"), e);
    }
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case WaitUsersAdd:
            WaitUsersAddTask();
            break;
        case WaitLeave:
            SetWaitState(0);
            ANewView = TViewUsers::StaticViewClass();
            UpdateWait();
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUsersAdd.ScreenTasks.2"), e);
    }
}

void TViewUsersAdd::WaitUsersAddTask()
{
    const TStatusOutcome outcome = WatchStatus(FStatusUsersAdd.get(), UsersAddTag);
    if (!outcome.IsDone())
        return;
    SetWaitState(outcome.IsSuccess() ? WaitLeave : 0);
    UpdateWait();
    if (outcome.IsFailed()) {
        // The rows stay for another try.
        MakeError(outcome.Errors);
        return;
    }
    StartPopupMessage(QStringLiteral("Пользователи успешно добавлены."), ClassName(), TPopupMessageType::Info);
}

void TViewUsersAdd::MakeError(const QString &AErrorCodes)
{
    TViewBase::MakeError(AErrorCodes);
    // No answer at all shows the no-connection text.
    if (!AErrorCodes.isEmpty()
        && !FinishTaggedError(AErrorCodes, {{UsersAddTag, QStringLiteral("Не удается добавить пользователей")}}))
        FinishMakeError(AErrorCodes, QString());
}
