#include "views/clientsystems/View.ClientSystem.Operations.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.h"
#include "controllers/clientsystem/Controller.ClientSystem.TariffPlan.h"
#include "controllers/clientsystem/operation/Controller.ClientSystem.Payment.AlfaBank.h"
#include "controllers/clientsystem/operation/Controller.ClientSystem.Payment.h"
#include "core/Core.Common.SelectItems.h"
#include "core/Core.Common.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Json.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "forms/Form.Base.Select.h"
#include "models/auth/Model.Auth.h"
#include "models/clientsystems/Model.ClientSystem.h"
#include "models/geography/Model.Currency.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Desktop.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Build.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

CORVANTA_VIEW_CLASS_IMPL(TViewClientSystemOperations, TViewBaseAuthRole)

using namespace ViewBuild;

namespace {

const QString OperationsSection = QStringLiteral("client_system_operations");
constexpr int OperationsHeaderHeight = 64;

QString OperationsDate(TDateTime AValue)
{
    return AValue > 0 ? FormatDateTimeOrEmpty(TLocaleManager::GetLocaleValue(QStringLiteral("52"),
                                                                               QStringLiteral("dd.mm.yyyy")),
                                              AValue)
                      : QString();
}

QLabel *MakeOperationsLabel(QWidget *AParent, const char *AName, int APointSize, const QString &AText)
{
    auto *label = MakeChild<QLabel>(AParent, AName);
    SetStyleName(label, QStringLiteral("labelstyle"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(APointSize);
    label->setFont(font);
    label->setText(AText);
    return label;
}

QPushButton *MakeOperationsButton(QWidget *AParent, const char *AName, int AWidth, int AHeight)
{
    auto *button = MakeChild<QPushButton>(AParent, AName);
    button->setFixedSize(AWidth, AHeight);
    return button;
}

std::vector<TClientSystemOperationsGrid::TColumn> PaymentsColumns()
{
    return {{QStringLiteral("Payments_DateTime"), QStringLiteral("Дата операции"), 100, false},
            {QStringLiteral("Payments_Debit"), QStringLiteral("Пополнение"), 110, false},
            {QStringLiteral("Payments_Credit"), QStringLiteral("Списание"), 110, false},
            {QStringLiteral("Payments_Balance"), QStringLiteral("Баланс"), 110, false},
            {QStringLiteral("Payments_PaymentSystem"), QStringLiteral("Способ оплаты"), 200, true}};
}

std::vector<TClientSystemOperationsGrid::TColumn> WriteOffsColumns()
{
    return {{QStringLiteral("WriteOffs_DateTime"), QStringLiteral("Дата операции"), 80, false},
            {QStringLiteral("WriteOffs_Period"), QStringLiteral("Отчетный период"), 160, false},
            {QStringLiteral("WriteOffs_TariffPlan"), QStringLiteral("Тариф"), 160, true},
            {QStringLiteral("WriteOffs_MaxUserCount"), QStringLiteral("Максимальное количество пользователей"), 110, false},
            {QStringLiteral("WriteOffs_UserCount"), QStringLiteral("Фактическое количество пользователей"), 110, false},
            {QStringLiteral("WriteOffs_TariffPlanPrice"), QStringLiteral("Стоимость по тарифу"), 100, false},
            {QStringLiteral("WriteOffs_UsersSurcharge"), QStringLiteral("Доплата за доп. пользователей"), 110, false},
            {QStringLiteral("WriteOffs_Storage"), QStringLiteral("Использовано хранилища, Мб"), 110, false},
            {QStringLiteral("WriteOffs_StorageSurcharge"), QStringLiteral("Стоимость хранилища"), 110, false},
            {QStringLiteral("WriteOffs_ServicesSurcharge"), QStringLiteral("Доп. услуги"), 110, false},
            {QStringLiteral("WriteOffs_TotalAmount"), QStringLiteral("Итого"), 110, false},
            {QStringLiteral("WriteOffs_Status"), QStringLiteral("Статус"), 150, true}};
}

} // namespace

// ---- one grid ----

TClientSystemOperationsGrid::TClientSystemOperationsGrid(TGrid *AGrid, QWidget *ACellParent, std::vector<TColumn> AColumns)
    : FGrid(AGrid), FColumns(std::move(AColumns)), FShown(FColumns.size(), true), FKept(FColumns.size(), 0)
{
    for (const TColumn &column : FColumns) {
        auto *cell = new QFrame(ACellParent);
        cell->setObjectName(QStringLiteral("Rectangle") + column.Code);
        cell->setStyleSheet(QStringLiteral("QFrame { background-color: #F1F3F6; border: none; "
                                           "border-bottom: 1px solid #D8DCE3; }"));
        auto *layout = new QHBoxLayout(cell);
        layout->setContentsMargins(1, 1, 1, 1);
        auto *title = MakeOperationsLabel(cell, "LabelTitle", 9, column.Title);
        // The narrowest cells must still hold "пользователей" on one line.
        QFont font = title->font();
        font.setPointSizeF(8.5);
        title->setFont(font);
        title->setWordWrap(true);
        title->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
        title->setAlignment((column.IsLeading ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        layout->addWidget(title);
        cell->resize(column.Width, OperationsHeaderHeight - 1);
        cell->hide();
        FCells.push_back(cell);
    }
}

int TClientSystemOperationsGrid::ColumnIndex(int ANumber) const
{
    if (ANumber < 1 || ANumber > static_cast<int>(FColumns.size()) || !FShown[ANumber - 1])
        return -1;
    return static_cast<int>(std::count(FShown.begin(), FShown.begin() + (ANumber - 1), true));
}

int TClientSystemOperationsGrid::ConfigWidth(int ANumber) const
{
    const int col = ColumnIndex(ANumber);
    if (col >= 0 && col < FGrid->ColumnCount())
        return static_cast<int>(FGrid->ColumnWidths(col));
    const double kept = FKept[ANumber - 1];
    return static_cast<int>(kept > 1 ? kept : FColumns[ANumber - 1].Width + CellMargins);
}

void TClientSystemOperationsGrid::KeepShownWidths()
{
    for (int number = 1; number <= static_cast<int>(FColumns.size()); ++number) {
        const int col = ColumnIndex(number);
        if (col >= 0 && col < FGrid->ColumnCount())
            FKept[number - 1] = FGrid->ColumnWidths(col);
    }
}

void TClientSystemOperationsGrid::Build(bool AIsKeptWidths)
{
    FGrid->BeginUpdate();
    for (int col = 0; col < FGrid->ColumnCount(); ++col)
        FGrid->RemoveHeaderControl(col);
    FGrid->SetRowCount(1);
    FGrid->SetColumnCount(0);
    FGrid->SetRowHeights(0, OperationsHeaderHeight);
    int col = 0;
    for (std::size_t i = 0; i < FColumns.size(); ++i) {
        if (!FShown[i]) {
            FCells[i]->hide();
            continue;
        }
        FGrid->SetColumnCount(col + 1);
        // A kept width is the whole column's: the margins are in it already,
        // so the dialog can run any number of times without widening it.
        const double width = AIsKeptWidths && FKept[i] > 1 ? FKept[i] : FColumns[i].Width + CellMargins;
        FGrid->SetColumnWidths(col, width);
        FGrid->SetHeaderControl(col, FCells[i]);
        FCells[i]->show();
        ++col;
    }
    FGrid->EndUpdate();
}

void TClientSystemOperationsGrid::SetRows(const std::vector<QStringList> &ARows)
{
    FGrid->BeginUpdate();
    FGrid->SetRowCount(static_cast<int>(ARows.size()) + 1);
    for (std::size_t row = 0; row < ARows.size(); ++row) {
        int col = 0;
        for (std::size_t i = 0; i < FColumns.size(); ++i)
            if (FShown[i])
                FGrid->SetCells(col++, static_cast<int>(row) + 1, ARows[row].value(static_cast<int>(i)));
    }
    FGrid->EndUpdate();
}

void TClientSystemOperationsGrid::Clear()
{
    FGrid->BeginUpdate();
    FGrid->SetRowCount(1);
    FGrid->EndUpdate();
}

int TClientSystemOperationsGrid::RowCount() const { return FGrid->RowCount() - 1; }

// ---- the screen ----

TViewClientSystemOperations::TViewClientSystemOperations(TBroker *ABroker)
    : TViewBaseAuthRole(ABroker),
      FTariffPlan(std::make_unique<TClientSystemTariffPlan>()),
      FPayments(std::make_unique<TClientSystemPayments>()),
      FWriteOffs(std::make_unique<TClientSystemWriteOffs>()),
      FStatusAlfaBankAdd(std::make_shared<TBrokerTaskStatus<TClientSystemPaymentAlfaBank>>()),
      FStatusTariffPlanRetrieve(std::make_shared<TBrokerTaskStatus<TClientSystemTariffPlan>>()),
      FStatusPaymentsRetrieve(std::make_shared<TBrokerTaskStatus<TClientSystemPayments>>()),
      FStatusWriteOffsRetrieve(std::make_shared<TBrokerTaskStatus<TClientSystemWriteOffs>>())
{
    CreateComponents();
}

TViewClientSystemOperations::~TViewClientSystemOperations()
{
    WaitAndSafeFree(std::move(FStatusAlfaBankAdd));
    WaitAndSafeFree(std::move(FStatusTariffPlanRetrieve));
    WaitAndSafeFree(std::move(FStatusPaymentsRetrieve));
    WaitAndSafeFree(std::move(FStatusWriteOffsRetrieve));
}

void TViewClientSystemOperations::CreateComponents()
{
    QFrame *panel = MakePanelArea(Container());

    QHBoxLayout *headerLayout =
        MakeScreenHeader(panel, "LayoutHeader", QStringLiteral("ИСТОРИЯ СПИСАНИЙ И ПОПОЛНЕНИЙ"), SpeedButtonBookmark, LabelHeaderTitle);
    LayoutClientSystem = MakeClientSystemBox(headerLayout, LabelClientSystemTitle, EditClientSystem, ButtonClientSystem);

    LayoutTariffPlan = CreateTariffPlanBlock(panel);
    Place(LayoutTariffPlan, TAlignLayout::Top, QMargins(10, 10, 10, 0), 0, 160);

    LayoutPages = CreatePagesBar(panel);
    Place(LayoutPages, TAlignLayout::Bottom, QMargins(10, 6, 10, 10), 0, 30);

    for (auto [layout, grid, name, gridName] :
         {std::tuple{&LayoutWriteOffs, &GridWriteOffs, "LayoutWriteOffs", "GridWriteOffs"},
          std::tuple{&LayoutPayments, &GridPayments, "LayoutPayments", "GridPayments"}}) {
        *layout = MakeChild<QWidget>(panel, name);
        Place(*layout, TAlignLayout::Client, QMargins(10, 10, 10, 0), 0, 0);
        auto *gridLayout = new QVBoxLayout(*layout);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        *grid = MakeChild<TGrid>(*layout, gridName);
        SetStyleName(*grid, QStringLiteral("gridstyle"));
        (*grid)->SetDefaultRowHeight(26);
        (*grid)->SetHeaderControlMargins(QMargins(1, 0, 2, 1));
        (*grid)->SetOnGetCellReadOnly([](int, int) { return true; });
        gridLayout->addWidget(*grid);
        (*layout)->hide();
    }
    FPaymentsGrid = std::make_unique<TClientSystemOperationsGrid>(GridPayments, LayoutPayments, PaymentsColumns());
    FWriteOffsGrid = std::make_unique<TClientSystemOperationsGrid>(GridWriteOffs, LayoutWriteOffs, WriteOffsColumns());
    for (TClientSystemOperationsGrid *grid : {FPaymentsGrid.get(), FWriteOffsGrid.get()}) {
        const bool isPayments = grid == FPaymentsGrid.get();
        grid->Grid()->SetOnGetCellLayout([this, grid, isPayments](int ACol, int ARow, TGridCellLayout &ALayout,
                                                                  TGridCellState AState) {
            ALayout.BorderColor = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_cell_border")));
            const bool isLeading =
                ARow > 0 && (isPayments ? ACol == grid->ColumnIndex(PaymentsPaymentSystem)
                                        : ACol == grid->ColumnIndex(WriteOffsTariffPlan) ||
                                              ACol == grid->ColumnIndex(WriteOffsStatus));
            ALayout.Alignment = (isLeading ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
            ALayout.FontColor = QColor::fromRgba(GetThemeColor(
                AState == TGridCellState::Selected || AState == TGridCellState::Focused
                    ? QStringLiteral("grid_selected_cell_font")
                    : QStringLiteral("grid_cell_font")));
        });
    }
    RealignChildren(panel);

    connect(ButtonClientSystem, &QToolButton::clicked, this, [this] { ButtonClientSystemClick(); });
    connect(ButtonBalanceReplenish, &QPushButton::clicked, this, [this] { ButtonBalanceReplenishClick(); });
    connect(ButtonPaymentStart, &QPushButton::clicked, this, [this] { ButtonPaymentStartClick(); });
    connect(ButtonPaymentCancel, &QPushButton::clicked, this, [this] { ButtonPaymentCancelClick(); });
    connect(EditPayment, &QLineEdit::returnPressed, this, [this] { ButtonPaymentStartClick(); });
    // Escape in the amount closes the entry, as its cancel button does (eventFilter).
    EditPayment->installEventFilter(this);
    connect(ButtonWriteOffs, &QToolButton::clicked, this, [this] {
        ButtonWriteOffs->setChecked(true);
        ButtonPayments->setChecked(false);
        ButtonTypeClick();
    });
    connect(ButtonPayments, &QToolButton::clicked, this, [this] {
        ButtonPayments->setChecked(true);
        ButtonWriteOffs->setChecked(false);
        ButtonTypeClick();
    });
    connect(ButtonSettings, &QPushButton::clicked, this, [this] {
        ResetErrors();
        ResetEditFocuses();
        PopupMenuSettings->popup(QCursor::pos());
    });
    connect(MenuItemGridColumns, &QAction::triggered, this, [this] { MenuItemGridColumnsClick(); });
    connect(ButtonItemsPerPage, &QPushButton::clicked, this, [this] { PopupMenuItemsPerPage->popup(QCursor::pos()); });
    connect(ButtonFirstPage, &QPushButton::clicked, this, [this] { ButtonFirstPageClick(); });
    connect(ButtonPrevPage, &QPushButton::clicked, this, [this] { ButtonPrevPageClick(); });
    connect(ButtonNextPage, &QPushButton::clicked, this, [this] { ButtonNextPageClick(); });
    connect(ButtonLastPage, &QPushButton::clicked, this, [this] { ButtonLastPageClick(); });
}

QWidget *TViewClientSystemOperations::CreateTariffPlanBlock(QWidget *AParent)
{
    auto *block = MakeChild<QWidget>(AParent, "LayoutTariffPlan");
    auto *rows = new QVBoxLayout(block);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);

    auto *first = new QHBoxLayout;
    LabelClientSystemIdTitle = MakeOperationsLabel(block, "LabelClientSystemIdTitle", 14, QStringLiteral("№ клиента:"));
    LabelClientSystemId = MakeOperationsLabel(block, "LabelClientSystemId", 14, QStringLiteral("---"));
    LabelBalanceTitle = MakeOperationsLabel(block, "LabelBalanceTitle", 14, QStringLiteral("Текущий баланс аккаунта:"));
    LabelBalance = MakeOperationsLabel(block, "LabelBalance", 16, QStringLiteral("---"));
    QFont bold = LabelBalance->font();
    bold.setBold(true);
    LabelBalance->setFont(bold);
    first->addWidget(LabelClientSystemIdTitle);
    first->addSpacing(8);
    first->addWidget(LabelClientSystemId);
    first->addStretch(1);
    first->addWidget(LabelBalanceTitle);
    first->addSpacing(8);
    first->addWidget(LabelBalance);
    rows->addLayout(first);

    auto *second = new QHBoxLayout;
    LabelClientSystem = MakeOperationsLabel(block, "LabelClientSystem", 16, QString());
    second->addWidget(LabelClientSystem, 1);
    ButtonBalanceReplenish = MakeOperationsButton(block, "ButtonBalanceReplenish", 154, 34);
    second->addWidget(ButtonBalanceReplenish);
    LayoutPayment = MakeChild<QWidget>(block, "LayoutPayment");
    auto *payment = new QHBoxLayout(LayoutPayment);
    payment->setContentsMargins(0, 0, 0, 0);
    payment->setSpacing(8);
    LabelPayment = MakeOperationsLabel(LayoutPayment, "LabelPayment", 12, QStringLiteral("Сумма пополнения"));
    EditPayment = MakeChild<QLineEdit>(LayoutPayment, "EditPayment");
    EditPayment->setFixedSize(100, 34);
    ButtonPaymentStart = MakeOperationsButton(LayoutPayment, "ButtonPaymentStart", 100, 34);
    ButtonPaymentCancel = MakeOperationsButton(LayoutPayment, "ButtonPaymentCancel", 100, 34);
    for (QWidget *widget : std::initializer_list<QWidget *>{LabelPayment, EditPayment, ButtonPaymentStart, ButtonPaymentCancel})
        payment->addWidget(widget);
    LayoutPayment->hide();
    second->addWidget(LayoutPayment);
    rows->addLayout(second);

    auto *third = new QHBoxLayout;
    LabelStatusTitle = MakeOperationsLabel(block, "LabelStatusTitle", 14, QStringLiteral("Текущий статус:"));
    LabelStatus = MakeOperationsLabel(block, "LabelStatus", 14, QStringLiteral("---"));
    third->addWidget(LabelStatusTitle);
    third->addSpacing(8);
    third->addWidget(LabelStatus);
    third->addStretch(1);
    rows->addLayout(third);
    rows->addStretch(1);

    auto *types = new QHBoxLayout;
    types->addStretch(1);
    ButtonWriteOffs = MakeChild<QToolButton>(block, "ButtonWriteOffs");
    ButtonPayments = MakeChild<QToolButton>(block, "ButtonPayments");
    for (QToolButton *button : {ButtonWriteOffs, ButtonPayments}) {
        button->setCheckable(true);
        button->setFixedSize(150, 30);
        types->addWidget(button);
    }
    types->addStretch(1);
    ButtonSettings = MakeOperationsButton(block, "ButtonSettings", 30, 30);
    ImageSettings = MakeChild<QLabel>(ButtonSettings, "ImageSettings");
    types->addWidget(ButtonSettings);
    rows->addLayout(types);

    PopupMenuSettings = MakeChild<QMenu>(this, "PopupMenuSettings");
    MenuItemGridColumns = MakeAction(PopupMenuSettings, "MenuItemGridColumns");
    MenuItemGridColumns->setText(QStringLiteral("Колонки таблицы"));
    return block;
}

QWidget *TViewClientSystemOperations::CreatePagesBar(QWidget *AParent)
{
    auto *bar = MakeChild<QWidget>(AParent, "LayoutPages");
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    ButtonItemsPerPage = MakeOperationsButton(bar, "ButtonItemsPerPage", 110, 30);
    layout->addWidget(ButtonItemsPerPage);
    layout->addStretch(1);
    ButtonFirstPage = MakeOperationsButton(bar, "ButtonFirstPage", 30, 30);
    ButtonPrevPage = MakeOperationsButton(bar, "ButtonPrevPage", 30, 30);
    LabelCurrentPage = MakeOperationsLabel(bar, "LabelCurrentPage", 12, QString());
    LabelCurrentPage->setFixedWidth(90);
    LabelCurrentPage->setAlignment(Qt::AlignCenter);
    ButtonNextPage = MakeOperationsButton(bar, "ButtonNextPage", 30, 30);
    ButtonLastPage = MakeOperationsButton(bar, "ButtonLastPage", 30, 30);
    for (QWidget *widget : std::initializer_list<QWidget *>{ButtonFirstPage, ButtonPrevPage, LabelCurrentPage,
                                                            ButtonNextPage, ButtonLastPage})
        layout->addWidget(widget);
    layout->addStretch(1);
    PopupMenuItemsPerPage = MakeChild<QMenu>(this, "PopupMenuItemsPerPage");
    for (const int count : {10, 25, 50, 100}) {
        QAction *item = PopupMenuItemsPerPage->addAction(QString::number(count));
        item->setObjectName(QStringLiteral("MenuItemItemsPerPage%1").arg(count));
        connect(item, &QAction::triggered, this, [this, count] { ApplyItemsPerPage(count); });
    }
    return bar;
}

// ---- texts of the cells ----

QStringList TViewClientSystemOperations::PaymentTexts(const TClientSystemPayment &APayment)
{
    const QString amount = CurrencyAmountText(APayment.Amount(), APayment.CurrencyCode());
    const bool isDebit = APayment.PaymentType() == TClientSystemPaymentType::Debit;
    return {OperationsDate(APayment.DateTime()), isDebit ? amount : QString(), isDebit ? QString() : amount,
            CurrencyAmountText(APayment.Balance(), APayment.CurrencyCode()),
            APayment.PaymentSystem() == TClientSystemPaymentSystem::Invoice ? QStringLiteral("Оплата счета") : QString()};
}

QStringList TViewClientSystemOperations::WriteOffTexts(const TClientSystemWriteOff &AWriteOff)
{
    const QString code = AWriteOff.CurrencyCode();
    QString status;
    switch (AWriteOff.Status()) {
    case TClientSystemWriteOffStatus::Expected: status = QStringLiteral("Ожидает оплаты"); break;
    case TClientSystemWriteOffStatus::Payed: status = QStringLiteral("Оплачено полностью"); break;
    case TClientSystemWriteOffStatus::PartialPayed: status = QStringLiteral("Оплачено частично"); break;
    default: break;
    }
    return {OperationsDate(AWriteOff.DateTime()),
            OperationsDate(AWriteOff.DateBegin()) + QStringLiteral(" - ") + OperationsDate(AWriteOff.DateEnd()),
            AWriteOff.TariffPlan(),
            QString::number(AWriteOff.MaxUserCount()),
            QString::number(AWriteOff.UserCount()),
            CurrencyAmountText(AWriteOff.TariffPlanPrice(), code),
            CurrencyAmountText(AWriteOff.UsersSurcharge(), code),
            QString::number(AWriteOff.Storage()),
            CurrencyAmountText(AWriteOff.StorageSurcharge(), code),
            CurrencyAmountText(AWriteOff.ServicesSurcharge(), code),
            CurrencyAmountText(AWriteOff.TotalAmount(), code),
            status};
}

// ---- tenant ----

std::int64_t TViewClientSystemOperations::RetrieveClientSystemId() const
{
    return ClientSystemInForce(LayoutClientSystem, FSelectedClientSystemId);
}

void TViewClientSystemOperations::ButtonClientSystemClick()
{
    try {
        std::int64_t id = RetrieveClientSystemId();
        if (!PickClientSystem(ButtonClientSystem, EditClientSystem, QStringLiteral("Выберите клиента ERP:"), id, false))
            return;
        FSelectedClientSystemId = id;
        if (LayoutClientSystem->isVisibleTo(this) && id >= 0 && Broker())
            Broker()->Auth().User().SetClientSystemId(id);
        LayoutPayment->hide();
        ButtonBalanceReplenish->show();
        StartTariffPlanRetrieve();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemOperations.ButtonClientSystemClick"), e);
    }
}

// ---- top-up ----

void TViewClientSystemOperations::OpenPaymentEntry()
{
    EditPayment->clear();
    ButtonBalanceReplenish->hide();
    LayoutPayment->show();
    EditPayment->setFocus();
}

void TViewClientSystemOperations::ButtonBalanceReplenishClick()
{
    ResetErrors();
    ResetEditFocuses();
    OpenPaymentEntry();
}

void TViewClientSystemOperations::StartTopUp()
{
    FIsTopUpAsked = true;
}

void TViewClientSystemOperations::ButtonPaymentCancelClick()
{
    ResetErrors();
    ResetEditFocuses();
    LayoutPayment->hide();
    ButtonBalanceReplenish->show();
}

void TViewClientSystemOperations::ButtonPaymentStartClick()
{
    try {
        if (!Broker() || GetWaitState() != WaitNone || !FIsEditable)
            return;
        const QString text = Trim(EditPayment->text());
        if (text.isEmpty()) {
            MakeError(QStringLiteral("#payment_amount_empty"));
            return;
        }
        // The user's decimal separator or a point; anything else is no amount.
        const double amount = SafeNumber(text, 0);
        if (!(amount > 0) || !std::isfinite(amount)) {
            MakeError(QStringLiteral("#payment_amount_wrong"));
            return;
        }
        TClientSystemPaymentAlfaBank payment;
        payment.SetClientSystemId(RetrieveClientSystemId());
        payment.SetAmount(amount);
        StartClientSystemPaymentAlfaBankAdd(Broker(), FStatusAlfaBankAdd, &payment);
        SetWaitState(WaitAlfaBank);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemOperations.ButtonPaymentStartClick"), e);
    }
}

void TViewClientSystemOperations::WaitAlfaBankAdd()
{
    QString link;
    const TStatusOutcome outcome = WatchStatus(FStatusAlfaBankAdd.get(), QStringLiteral("#payment_alfa_bank_add"),
                                               [&] { link = FStatusAlfaBankAdd->Entity().PaymentUrl(); });
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitNone);
    if (outcome.IsFailed())
        MakeError(outcome.Errors);
    // Only a page of the web is handed to the browser (OpenWebLink checks
    // the scheme and the host); anything else the service sent is refused.
    else if (!OpenWebLink(link))
        MakeError(QStringLiteral("#payment_site_wrong"));
    UpdateWait();
}

// ---- reads ----

void TViewClientSystemOperations::StartTariffPlanRetrieve()
{
    try {
        if (!Broker())
            return;
        const std::int64_t id = RetrieveClientSystemId();
        // The tariff state of no tenant cannot be asked for.
        if (id < 0)
            return;
        StartClientSystemTariffPlanRetrieve(Broker(), FStatusTariffPlanRetrieve, id);
        SetWaitState(WaitTariffPlan);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemOperations.StartTariffPlanRetrieve"), e);
    }
}

bool TViewClientSystemOperations::IsWriteOffsShown() const { return ButtonWriteOffs->isChecked(); }

const TBaseList &TViewClientSystemOperations::ShownList() const
{
    return IsWriteOffsShown() ? static_cast<const TBaseList &>(*FWriteOffs) : *FPayments;
}

void TViewClientSystemOperations::StartOperationsRetrieve(int APage, int ACount)
{
    if (RetrieveClientSystemId() < 0)
        return;
    if (IsWriteOffsShown())
        StartWriteOffsRetrieve(APage, ACount);
    else
        StartPaymentsRetrieve(APage, ACount);
}

template <class TFilter>
static void PrepareOperationsFilter(TFilter &AFilter, int APage, int ACount, int AItemsPerPage, std::int64_t AId)
{
    AFilter.SetPage(APage > 0 ? APage : 1);
    AFilter.SetCount(ACount > 0 ? ACount : AItemsPerPage);
    AFilter.SetClientSystemId(AId);
    AFilter.SetIsSortAsc(false);
    AFilter.SetIsSortByDateTime(true);
}

void TViewClientSystemOperations::StartPaymentsRetrieve(int APage, int ACount)
{
    try {
        if (!Broker())
            return;
        TFilterClientSystemPayments filter;
        PrepareOperationsFilter(filter, APage, ACount, FItemsPerPage, RetrieveClientSystemId());
        StartClientSystemPaymentsRetrieve(Broker(), FStatusPaymentsRetrieve, &filter);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemOperations.StartPaymentsRetrieve"), e);
    }
}

void TViewClientSystemOperations::StartWriteOffsRetrieve(int APage, int ACount)
{
    try {
        if (!Broker())
            return;
        TFilterClientSystemWriteOffs filter;
        PrepareOperationsFilter(filter, APage, ACount, FItemsPerPage, RetrieveClientSystemId());
        StartClientSystemWriteOffsRetrieve(Broker(), FStatusWriteOffsRetrieve, &filter);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemOperations.StartWriteOffsRetrieve"), e);
    }
}

void TViewClientSystemOperations::RoleArrived()
{
    const TRoleRight *right = AuthRole()->Rights().GetItemById(OperationsSection);
    FIsEditable = right && right->IsView();
    if (FIsEditable && Broker() && Broker()->Auth().User().IsAdmin()) {
        StartClientSystemsRetrieve(WaitClientSystems);
        return;
    }
    StartTariffPlanRetrieve();
}

void TViewClientSystemOperations::WaitClientSystemsRetrieve()
{
    if (!WaitClientSystemBox(LayoutClientSystem, LabelClientSystemTitle, EditClientSystem, ButtonClientSystem,
                             FSelectedClientSystemId)
             .IsSuccess())
        return;
    if (FSelectedClientSystemId < 0) {
        // No tenant is visible to this administrator: there is no balance to show.
        LayoutClientSystem->hide();
        HideTenantBlocks();
        FinishMakeError(QString(), QStringLiteral("Нет клиентов ERP, баланс которых можно показать."));
        return;
    }
    StartTariffPlanRetrieve();
}

void TViewClientSystemOperations::WaitTariffPlanRetrieve()
{
    TClientSystemTariffPlan plan;
    const TStatusOutcome outcome = WatchStatus(FStatusTariffPlanRetrieve.get(), QStringLiteral("#tariff_plan_retrieve"),
                                               [&] { plan.Assign(&FStatusTariffPlanRetrieve->Entity()); });
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitNone);
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        HideTenantBlocks();
        UpdateWait();
        return;
    }
    FTariffPlan->Assign(&plan);
    LabelClientSystemId->setText(IdToStr(plan.ClientSystemId()));
    ShowBalance(CurrencyAmountText(plan.Balance(), plan.CurrencyCode()));
    LabelClientSystem->setText(plan.ClientSystem());
    switch (plan.Status()) {
    case TClientSystemTariffPlanStatus::Active: LabelStatus->setText(QStringLiteral("Активен")); break;
    case TClientSystemTariffPlanStatus::Inactive: LabelStatus->setText(QStringLiteral("Неактивен")); break;
    case TClientSystemTariffPlanStatus::Blocked: LabelStatus->setText(QStringLiteral("Заблокирован")); break;
    default: LabelStatus->clear(); break;
    }
    LayoutTariffPlan->show();
    LayoutWriteOffs->setVisible(IsWriteOffsShown());
    LayoutPayments->setVisible(!IsWriteOffsShown());
    RealignChildren(LayoutTariffPlan->parentWidget());
    StartOperationsRetrieve(1, -1);
    if (FIsTopUpAsked && FIsEditable) {
        FIsTopUpAsked = false;
        OpenPaymentEntry();
    }
    UpdateWait();
}

void TViewClientSystemOperations::WaitPaymentsRetrieve()
{
    const TStatusOutcome outcome = WatchStatus(FStatusPaymentsRetrieve.get(), QStringLiteral("#payments_retrieve"),
                                               [&] { FPayments->Assign(&FStatusPaymentsRetrieve->Entity()); });
    if (!outcome.IsDone())
        return;
    if (outcome.IsFailed()) {
        FPayments->Clear();
        FPaymentsGrid->Clear();
        if (!IsWriteOffsShown())
            LayoutPages->hide();
        MakeError(outcome.Errors);
        return;
    }
    FillPaymentsGrid();
    if (!IsWriteOffsShown())
        UpdatePages();
}

void TViewClientSystemOperations::WaitWriteOffsRetrieve()
{
    const TStatusOutcome outcome = WatchStatus(FStatusWriteOffsRetrieve.get(), QStringLiteral("#writeoffs_retrieve"),
                                               [&] { FWriteOffs->Assign(&FStatusWriteOffsRetrieve->Entity()); });
    if (!outcome.IsDone())
        return;
    if (outcome.IsFailed()) {
        FWriteOffs->Clear();
        FWriteOffsGrid->Clear();
        if (IsWriteOffsShown())
            LayoutPages->hide();
        MakeError(outcome.Errors);
        return;
    }
    FillWriteOffsGrid();
    if (IsWriteOffsShown())
        UpdatePages();
}

void TViewClientSystemOperations::FillPaymentsGrid()
{
    std::vector<QStringList> rows;
    for (const TClientSystemPayment *payment : FPayments->ToArray())
        rows.push_back(PaymentTexts(*payment));
    FPaymentsGrid->SetRows(rows);
}

void TViewClientSystemOperations::FillWriteOffsGrid()
{
    std::vector<QStringList> rows;
    for (const TClientSystemWriteOff *writeOff : FWriteOffs->ToArray())
        rows.push_back(WriteOffTexts(*writeOff));
    FWriteOffsGrid->SetRows(rows);
}

void TViewClientSystemOperations::HideTenantBlocks()
{
    for (QWidget *block : {LayoutTariffPlan, LayoutWriteOffs, LayoutPayments, LayoutPages})
        block->hide();
}

void TViewClientSystemOperations::ShowBalance(const QString &AText)
{
    LabelBalance->setText(AText);
}

void TViewClientSystemOperations::UpdatePages()
{
    LayoutPages->show();
    const TBaseList &list = ShownList();
    LabelCurrentPage->setText(list.TotalPages() < 1 ? QString()
                                                    : QStringLiteral("%1 / %2").arg(list.CurrentPage()).arg(list.TotalPages()));
    const bool isPrev = list.IsSwitchToPrevPageAvailable();
    const bool isNext = list.IsSwitchToNextPageAvailable();
    for (QPushButton *button : {ButtonFirstPage, ButtonPrevPage})
        isPrev ? EnableButton(button) : DisableButton(button);
    for (QPushButton *button : {ButtonNextPage, ButtonLastPage})
        isNext ? EnableButton(button) : DisableButton(button);
}

// ---- type, paging, page size ----

void TViewClientSystemOperations::ButtonTypeClick()
{
    ResetErrors();
    ResetEditFocuses();
    LayoutWriteOffs->setVisible(IsWriteOffsShown());
    LayoutPayments->setVisible(!IsWriteOffsShown());
    StartOperationsRetrieve(1, -1);
}

void TViewClientSystemOperations::ButtonFirstPageClick()
{
    if (ShownList().IsSwitchToPrevPageAvailable())
        StartOperationsRetrieve(1, FItemsPerPage);
}

void TViewClientSystemOperations::ButtonPrevPageClick()
{
    if (ShownList().IsSwitchToPrevPageAvailable())
        StartOperationsRetrieve(ShownList().CurrentPage() - 1, FItemsPerPage);
}

void TViewClientSystemOperations::ButtonNextPageClick()
{
    if (ShownList().IsSwitchToNextPageAvailable())
        StartOperationsRetrieve(ShownList().CurrentPage() + 1, FItemsPerPage);
}

void TViewClientSystemOperations::ButtonLastPageClick()
{
    if (ShownList().IsSwitchToNextPageAvailable())
        StartOperationsRetrieve(ShownList().TotalPages(), FItemsPerPage);
}

void TViewClientSystemOperations::ApplyItemsPerPage(int ACount)
{
    FItemsPerPage = ACount > 0 ? ACount : 1;
    ButtonItemsPerPage->setText(TLocaleManager::GetLocaleValue(QStringLiteral("42"), QStringLiteral("На стр. #count"))
                                    .replace(QStringLiteral("#count"), QString::number(FItemsPerPage)));
    StartOperationsRetrieve(1, -1);
}

// ---- column dialog ----

void TViewClientSystemOperations::MenuItemGridColumnsClick()
{
    bool isShadow = false;
    try {
        ResetErrors();
        ResetEditFocuses();
        TClientSystemOperationsGrid &grid = IsWriteOffsShown() ? *FWriteOffsGrid : *FPaymentsGrid;
        auto form = std::make_unique<TFormBaseSelect>(nullptr, nullptr);
        form->ApplyTheme(window()->styleSheet(), Theme(), BaseFontName(), BaseFontSize(), Locale());
        TSelectItems items;
        for (int number = 1; number <= static_cast<int>(grid.Columns().size()); ++number)
            items.Add(number, grid.Columns()[number - 1].Title, grid.IsShown(number), false);
        form->resize(std::max(form->MinClientWidth(), 300), form->height());
        DialogMoveToButton(form.get(), ButtonSettings, 0, 0);
        ShowShadow();
        isShadow = true;
        const bool isOk =
            form->StartModal(QStringLiteral("Выберите колонки:"), &items, true, true, false, true, {});
        HideShadow();
        isShadow = false;
        if (isOk) {
            if (const TSelectItems *chosen = form->SelectedItems()) {
                grid.KeepShownWidths();
                for (int number = 1; number <= static_cast<int>(grid.Columns().size()); ++number)
                    grid.SetShown(number, false);
                for (const TSelectItem &item : *chosen)
                    if (item.IsSelected && item.Id >= 1 && item.Id <= static_cast<std::int64_t>(grid.Columns().size()))
                        grid.SetShown(static_cast<int>(item.Id), true);
            }
            grid.Build(true);
            if (&grid == FWriteOffsGrid.get())
                FillWriteOffsGrid();
            else
                FillPaymentsGrid();
        }
        form->setStyleSheet(QString());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemOperations.MenuItemGridColumnsClick"), e);
        if (isShadow)
            HideShadow();
    }
}

// ---- configuration ----

QString TViewClientSystemOperations::Config() const
{
    try {
        TJsonValue config = TJsonValue::Object();
        AddJsonInteger(config, QStringLiteral("ItemsPerPage"), std::int32_t{FItemsPerPage});
        for (const TClientSystemOperationsGrid *grid : {FPaymentsGrid.get(), FWriteOffsGrid.get()})
            for (int number = 1; number <= static_cast<int>(grid->Columns().size()); ++number) {
                const QString &code = grid->Columns()[number - 1].Code;
                AddJsonInteger(config, code + QStringLiteral("Width"), std::int32_t{grid->ConfigWidth(number)});
                AddJsonBoolean(config, code + QStringLiteral("Visible"), grid->IsShown(number));
            }
        TJsonValue root = TJsonValue::Object();
        root.Add(QStringLiteral("Config"), std::move(config));
        return QString::fromUtf8(root.ToJson());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemOperations.GetConfig"), e);
        return QString();
    }
}

void TViewClientSystemOperations::SetConfig(const QString &AValue)
{
    try {
        int itemsPerPage = FItemsPerPage;
        if (!Trim(AValue).isEmpty()) {
            const TJsonValue root = TJsonValue::Parse(AValue.toUtf8());
            if (!root.IsNull() && !root.IsObject())
                return;
            const TJsonValue *config = root.IsObject() ? root.Find(u"Config") : nullptr;
            if (config && config->IsObject()) {
                itemsPerPage = SafeJsonInteger(*config, u"ItemsPerPage", std::int32_t{itemsPerPage});
                for (TClientSystemOperationsGrid *grid : {FPaymentsGrid.get(), FWriteOffsGrid.get()})
                    for (int number = 1; number <= static_cast<int>(grid->Columns().size()); ++number) {
                        const QString &code = grid->Columns()[number - 1].Code;
                        const bool isShown = SafeJsonBoolean(*config, code + QStringLiteral("Visible"), true);
                        const std::int32_t width = SafeJsonInteger(*config, code + QStringLiteral("Width"),
                                                                   std::int32_t{grid->ConfigWidth(number)});
                        grid->SetShown(number, isShown);
                        grid->SetKeptWidth(number, width);
                    }
            }
        }
        FItemsPerPage = itemsPerPage > 0 ? itemsPerPage : 1;
        ButtonItemsPerPage->setText(TLocaleManager::GetLocaleValue(QStringLiteral("42"), QStringLiteral("На стр. #count"))
                                        .replace(QStringLiteral("#count"), QString::number(FItemsPerPage)));
        // The stored widths are whole columns' widths, as the dialog keeps them.
        FPaymentsGrid->Build(true);
        FWriteOffsGrid->Build(true);
        FillPaymentsGrid();
        FillWriteOffsGrid();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemOperations.SetConfig"), e);
    }
}

// ---- life cycle ----

void TViewClientSystemOperations::InitializeView()
{
    TViewBaseAuthRole::InitializeView();
    FIsEditable = false;
    FItemsPerPage = 50;
    FSelectedClientSystemId = -1;
    InitializeButtonBookmark(SpeedButtonBookmark, false);
    InitializeEdit(EditClientSystem, ButtonClientSystem, false, false);
    InitializeEdit(EditPayment, false, false);
    InitializeButtonTintedGreen(ButtonBalanceReplenish, QStringLiteral("ПОПОЛНИТЬ"), false);
    InitializeButton(ButtonPaymentStart, QStringLiteral("ОПЛАТИТЬ"), false);
    InitializeButtonTintedRed(ButtonPaymentCancel, QStringLiteral("ОТМЕНА"), false);
    InitializeButtonAlternate(ButtonWriteOffs, QStringLiteral("СПИСАНИЯ"), false);
    InitializeButtonAlternate(ButtonPayments, QStringLiteral("ПОПОЛНЕНИЯ"), false);
    InitializeButtonSettings(ButtonSettings, ImageSettings, false);
    // Where the theme has no picture the button still says what it is for.
    if (ImageSettings->pixmap().isNull())
        ButtonSettings->setText(QStringLiteral("..."));
    InitializeButtonFirstPage(ButtonFirstPage, false);
    InitializeButtonPrevPage(ButtonPrevPage, false);
    InitializeButtonNextPage(ButtonNextPage, false);
    InitializeButtonLastPage(ButtonLastPage, false);
    for (auto [button, caption] : {std::pair{ButtonFirstPage, "|<"}, std::pair{ButtonPrevPage, "<"},
                                   std::pair{ButtonNextPage, ">"}, std::pair{ButtonLastPage, ">|"}})
        button->setText(QString::fromLatin1(caption));
    InitializeButton(ButtonItemsPerPage, QString(), false);
    LayoutWriteOffs->hide();
    LayoutPayments->hide();
    FPaymentsGrid->Build(false);
    FWriteOffsGrid->Build(false);
    ButtonItemsPerPage->setText(TLocaleManager::GetLocaleValue(QStringLiteral("42"), QStringLiteral("На стр. #count"))
                                    .replace(QStringLiteral("#count"), QString::number(FItemsPerPage)));
    ApplyDefaultValues();
}

void TViewClientSystemOperations::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    LabelClientSystemId->setText(QStringLiteral("---"));
    ShowBalance(QStringLiteral("---"));
    LabelClientSystem->clear();
    LabelStatus->setText(QStringLiteral("---"));
    LayoutPayment->hide();
    ButtonBalanceReplenish->show();
    ButtonWriteOffs->setChecked(true);
    ButtonPayments->setChecked(false);
    LayoutWriteOffs->setVisible(true);
    LayoutPayments->setVisible(false);
    LayoutPages->hide();
}

void TViewClientSystemOperations::BeforeSwitchToView()
{
    TViewBaseAuthRole::BeforeSwitchToView();
    ResetErrors();
    if (PrevView() && PrevView()->RetrieveIsViewHelp())
        return;
    LayoutClientSystem->hide();
    FPaymentsGrid->Clear();
    FWriteOffsGrid->Clear();
    FPayments->Clear();
    FWriteOffs->Clear();
    FIsEditable = false;
    if (Broker())
        StartAuthRoleRetrieve(WaitRole);
}

void TViewClientSystemOperations::ScreenTasks(RViewBase &ANewView)
{
    TViewBaseAuthRole::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case WaitRole:
            WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) { RoleArrived(); });
            break;
        case WaitClientSystems:
            WaitClientSystemsRetrieve();
            break;
        case WaitTariffPlan:
            WaitTariffPlanRetrieve();
            break;
        case WaitAlfaBank:
            WaitAlfaBankAdd();
            break;
        default:
            WaitPaymentsRetrieve();
            WaitWriteOffsRetrieve();
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemOperations.ScreenTasks.1"), e);
    }
}

void TViewClientSystemOperations::ResizeView()
{
    TViewBaseAuthRole::ResizeView();
    const QFontMetrics metrics(ButtonWriteOffs->font());
    const int type = std::max(metrics.horizontalAdvance(QStringLiteral("СПИСАНИЯWWWW")),
                              metrics.horizontalAdvance(QStringLiteral("ПОПОЛНЕНИЯWWWW"))) / 2 * 2;
    ButtonWriteOffs->setFixedWidth(std::max(150, type));
    ButtonPayments->setFixedWidth(std::max(150, type));
}

void TViewClientSystemOperations::DisableClicks()
{
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             ButtonClientSystem, ButtonBalanceReplenish, ButtonSettings, ButtonWriteOffs, ButtonPayments,
             ButtonItemsPerPage, ButtonFirstPage, ButtonPrevPage, ButtonNextPage, ButtonLastPage})
        DisableButton(button);
}

void TViewClientSystemOperations::EnableClicks()
{
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             ButtonClientSystem, ButtonSettings, ButtonWriteOffs, ButtonPayments, ButtonItemsPerPage})
        EnableButton(button);
    FIsEditable ? EnableButton(ButtonBalanceReplenish) : DisableButton(ButtonBalanceReplenish);
    const TBaseList &list = ShownList();
    for (QPushButton *button : {ButtonFirstPage, ButtonPrevPage})
        list.IsSwitchToPrevPageAvailable() ? EnableButton(button) : DisableButton(button);
    for (QPushButton *button : {ButtonNextPage, ButtonLastPage})
        list.IsSwitchToNextPageAvailable() ? EnableButton(button) : DisableButton(button);
}

void TViewClientSystemOperations::MakeError(const QString &AErrorCodes)
{
    const bool isEmptyAmount = CheckError(AErrorCodes, QStringLiteral("#payment_amount_empty"));
    const bool isWrongAmount = CheckError(AErrorCodes, QStringLiteral("#payment_amount_wrong"));
    ChangeEditStyle(EditPayment, false, EditPayment->hasFocus(), isEmptyAmount || isWrongAmount);
    if (AErrorCodes.isEmpty()) {
        TViewBaseAuthRole::MakeError(AErrorCodes);
        return;
    }
    if (isEmptyAmount || isWrongAmount) {
        FinishMakeError(AErrorCodes, BuildErrorText(isEmptyAmount ? QStringLiteral("Пожалуйста укажите сумму пополнения")
                                                                  : QStringLiteral("Пожалуйста укажите правильную сумму пополнения"),
                                                    QString()));
        return;
    }
    if (FinishTaggedError(AErrorCodes, {{QStringLiteral("#payment_alfa_bank_add"), QStringLiteral("Не удается пополнить баланс")},
                                        {QStringLiteral("#payment_site_wrong"),
                                         QStringLiteral("Не удается открыть страницу сайта банка для оплаты")},
                                        {QStringLiteral("#tariff_plan_retrieve"),
                                         QStringLiteral("Не удается загрузить информацию о текущем тарифе")},
                                        {QStringLiteral("#payments_retrieve"),
                                         QStringLiteral("Не удается загрузить список пополнений баланса")},
                                        {QStringLiteral("#writeoffs_retrieve"),
                                         QStringLiteral("Не удается загрузить список списаний с баланса")}}))
        return;
    TViewBaseAuthRole::MakeError(AErrorCodes);
}

QString TViewClientSystemOperations::BookmarkTitle() const { return LabelHeaderTitle->text(); }
bool TViewClientSystemOperations::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    if (AWatched == EditPayment && AEvent->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(AEvent)->key() == Qt::Key_Escape) {
        ButtonPaymentCancelClick();
        return true;
    }
    return TViewBaseAuthRole::eventFilter(AWatched, AEvent);
}
