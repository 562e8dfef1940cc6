#include "views/clientsystems/View.ClientSystem.TariffPlan.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.h"
#include "controllers/clientsystem/Controller.ClientSystem.TariffPlan.h"
#include "controllers/clientsystem/Controller.TariffPlan.h"
#include "core/Core.Logging.h"
#include "core/Core.StatusWatch.h"
#include "models/auth/Model.Auth.h"
#include "models/clientsystems/Model.ClientSystem.h"
#include "models/geography/Model.Currency.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.User.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"
#include "views/clientsystems/View.ClientSystem.TariffPlan.Card.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

CORVANTA_VIEW_CLASS_IMPL(TViewClientSystemTariffPlan, TViewBaseAuthRole)

using namespace ViewBuild;

namespace {

const QString TariffPlanSection = QStringLiteral("tariff_plans");
const QString TariffPlanBalanceView = QStringLiteral("TViewClientSystemOperations");

} // namespace

TViewClientSystemTariffPlan::TViewClientSystemTariffPlan(TBroker *ABroker)
    : TViewBaseAuthRole(ABroker), FTariffPlan(std::make_unique<TClientSystemTariffPlan>()),
      FTariffPlans(std::make_unique<TTariffPlans>()),
      FStatusTariffPlanRetrieve(std::make_shared<TBrokerTaskStatus<TClientSystemTariffPlan>>()),
      FStatusTariffPlanSelect(std::make_shared<TBrokerTaskStatus<TClientSystemTariffPlan>>()),
      FStatusTariffPlansRetrieve(std::make_shared<TBrokerTaskStatus<TTariffPlans>>())
{
    CreateComponents();
}

TViewClientSystemTariffPlan::~TViewClientSystemTariffPlan()
{
    CardsClear();
    WaitAndSafeFree(std::move(FStatusTariffPlanRetrieve));
    WaitAndSafeFree(std::move(FStatusTariffPlanSelect));
    WaitAndSafeFree(std::move(FStatusTariffPlansRetrieve));
}

void TViewClientSystemTariffPlan::CreateComponents()
{
    QFrame *panel = MakePanelArea(Container());

    QHBoxLayout *headerLayout =
        MakeScreenHeader(panel, "LayoutHeader", QStringLiteral("ТАРИФЫ"), SpeedButtonBookmark, LabelHeaderTitle);
    LayoutClientSystem = MakeClientSystemBox(headerLayout, LabelClientSystemTitle, EditClientSystem, ButtonClientSystem);

    LayoutTariffPlan = MakeChild<QWidget>(panel, "LayoutTariffPlan");
    Place(LayoutTariffPlan, TAlignLayout::Top, QMargins(10, 10, 10, 0), 0, 100);
    auto *tariff = new QVBoxLayout(LayoutTariffPlan);
    tariff->setContentsMargins(0, 0, 0, 0);
    tariff->setSpacing(10);
    auto *balance = MakeChild<QWidget>(LayoutTariffPlan, "LayoutBalanceDetail");
    auto *balanceLayout = new QHBoxLayout(balance);
    balanceLayout->setContentsMargins(0, 0, 0, 0);
    balanceLayout->setSpacing(10);
    balanceLayout->addStretch(1);
    LabelDetailTitle = MakeChild<QLabel>(balance, "LabelDetailTitle");
    SetStyleName(LabelDetailTitle, QStringLiteral("labelstyle"));
    LabelDetailTitle->setText(QStringLiteral("Текущий баланс аккаунта:"));
    balanceLayout->addWidget(LabelDetailTitle);
    LabelDetail = MakeChild<QLabel>(balance, "LabelDetail");
    SetStyleName(LabelDetail, QStringLiteral("labelvaluestyle"));
    LabelDetail->setText(QStringLiteral("---"));
    balanceLayout->addWidget(LabelDetail);
    balanceLayout->addSpacing(20);
    ButtonBalanceReplenish = MakeChild<QPushButton>(balance, "ButtonBalanceReplenish");
    ButtonBalanceReplenish->setFixedSize(154, 36);
    balanceLayout->addWidget(ButtonBalanceReplenish);
    ButtonBalanceHistory = MakeChild<QPushButton>(balance, "ButtonBalanceHistory");
    ButtonBalanceHistory->setFixedSize(154, 36);
    balanceLayout->addWidget(ButtonBalanceHistory);
    tariff->addWidget(balance);
    auto *types = MakeChild<QWidget>(LayoutTariffPlan, "LayoutType");
    auto *typesLayout = new QHBoxLayout(types);
    typesLayout->setContentsMargins(0, 0, 0, 0);
    typesLayout->setSpacing(0);
    typesLayout->addStretch(1);
    ButtonFlexible = MakeChild<QToolButton>(types, "ButtonFlexible");
    ButtonFixed = MakeChild<QToolButton>(types, "ButtonFixed");
    auto *group = new QButtonGroup(types);
    group->setObjectName(QStringLiteral("tariffplan_g1"));
    for (QToolButton *button : {ButtonFlexible, ButtonFixed}) {
        button->setCheckable(true);
        button->setFixedSize(190, 40);
        group->addButton(button);
        typesLayout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this] { ButtonTypeClick(); });
    }
    typesLayout->addStretch(1);
    tariff->addWidget(types);

    ScrollBoxCards = MakeChild<QScrollArea>(panel, "ScrollBoxCards");
    ScrollBoxCards->setFrameShape(QFrame::NoFrame);
    ScrollBoxCards->setWidgetResizable(false);
    ScrollBoxCards->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Place(ScrollBoxCards, TAlignLayout::Client, QMargins(10, 20, 10, 10), 0, 0);
    LayoutCards = new QWidget;
    LayoutCards->setObjectName(QStringLiteral("LayoutCards"));
    ScrollBoxCards->setWidget(LayoutCards);
    // The cards flow into the room the window leaves them, also after a resize.
    ScrollBoxCards->viewport()->setAutoFillBackground(false);
    LayoutCards->setAutoFillBackground(false);
    OnResize(ScrollBoxCards->viewport(), [this] { CardsArrange(); });
    RealignChildren(panel);

    connect(ButtonClientSystem, &QToolButton::clicked, this, [this] { ButtonClientSystemClick(); });
    connect(ButtonBalanceReplenish, &QPushButton::clicked, this, [this] { ButtonBalanceReplenishClick(); });
    connect(ButtonBalanceHistory, &QPushButton::clicked, this, [this] { ButtonBalanceHistoryClick(); });
}

std::int64_t TViewClientSystemTariffPlan::RetrieveClientSystemId() const
{
    return ClientSystemInForce(LayoutClientSystem, FSelectedClientSystemId);
}

// ---- requests ----

void TViewClientSystemTariffPlan::RoleArrived()
{
    const TRoleRight *right = AuthRole()->Rights().GetItemById(TariffPlanSection);
    FIsEditable = right && right->IsView();
    if (FIsEditable && Broker() && Broker()->Auth().User().IsAdmin()) {
        StartClientSystemsRetrieve(WaitClientSystems);
        return;
    }
    StartTariffPlanRetrieve();
}

void TViewClientSystemTariffPlan::StartTariffPlanRetrieve()
{
    try {
        const std::int64_t id = RetrieveClientSystemId();
        // A user without a tenant has no tariff to show.
        if (!Broker() || id < 0)
            return;
        StartClientSystemTariffPlanRetrieve(Broker(), FStatusTariffPlanRetrieve, id);
        SetWaitState(WaitTariffPlan);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemTariffPlan.StartTariffPlanRetrieve"), e);
    }
}

void TViewClientSystemTariffPlan::StartTariffPlansRetrieve(bool AIsFixed)
{
    try {
        if (!Broker())
            return;
        TFilterTariffPlans filter;
        filter.SetTariffPlanType(AIsFixed ? TTariffPlanType::Fixed : TTariffPlanType::Flexible);
        ::StartTariffPlansRetrieve(Broker(), FStatusTariffPlansRetrieve, &filter);
        SetWaitState(WaitTariffPlans);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemTariffPlan.StartTariffPlansRetrieve"), e);
    }
}

void TViewClientSystemTariffPlan::WaitClientSystemsRetrieve()
{
    if (!WaitClientSystemBox(LayoutClientSystem, LabelClientSystemTitle, EditClientSystem, ButtonClientSystem,
                             FSelectedClientSystemId)
             .IsSuccess())
        return;
    if (FSelectedClientSystemId < 0) {
        // Nobody's tariff to show: say so rather than leave an empty screen.
        StartPopupMessage(QStringLiteral("Нет доступных клиентов ERP."), ClassName(), TPopupMessageType::Error);
        return;
    }
    StartTariffPlanRetrieve();
}

void TViewClientSystemTariffPlan::ClearTariffArea()
{
    CardsClear();
    FTariffPlan->Clear();
    FTariffPlans->Clear();
    LayoutCards->hide();
    LayoutTariffPlan->hide();
}

template <class T>
TStatusOutcome TViewClientSystemTariffPlan::EndTariffRead(TBrokerTaskStatus<T> *AStatus, const QString &AErrorKey,
                                                          T &ATarget)
{
    const TStatusOutcome outcome = WatchStatus(AStatus, AErrorKey, [&] { ATarget.Assign(&AStatus->Entity()); });
    if (!outcome.IsDone())
        return outcome;
    SetWaitState(WaitNone);
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        ClearTariffArea();
        UpdateWait();
    }
    return outcome;
}

void TViewClientSystemTariffPlan::WaitTariffPlanRetrieve()
{
    if (!EndTariffRead(FStatusTariffPlanRetrieve.get(), QStringLiteral("#tariff_plan_retrieve"), *FTariffPlan)
             .IsSuccess())
        return;
    LabelDetail->setText(CurrencyAmountText(FTariffPlan->Balance(), FTariffPlan->CurrencyCode()));
    LayoutTariffPlan->show();
    StartTariffPlansRetrieve(ButtonFixed->isChecked());
}

void TViewClientSystemTariffPlan::WaitTariffPlansRetrieve()
{
    if (!EndTariffRead(FStatusTariffPlansRetrieve.get(), QStringLiteral("#tariff_plans_retrieve"), *FTariffPlans)
             .IsSuccess())
        return;
    CardsUpdate();
    ApplyScreenOptions();
    UpdateWait();
}

void TViewClientSystemTariffPlan::WaitTariffPlanSelect()
{
    const TStatusOutcome outcome = WatchStatus(FStatusTariffPlanSelect.get(), QStringLiteral("#tariff_plan_select"));
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitNone);
    // A refused change leaves the screen as it was; a done one reads the state again.
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
    } else {
        StartPopupMessage(QStringLiteral("Тариф успешно изменен."), ClassName(), TPopupMessageType::Info);
        StartTariffPlanRetrieve();
    }
    UpdateWait();
}

// ---- cards ----

void TViewClientSystemTariffPlan::CardsClear()
{
    while (!FCards.empty()) {
        delete FCards.back();
        FCards.pop_back();
    }
    LayoutCards->resize(LayoutCards->width(), 0);
}

void TViewClientSystemTariffPlan::CardsUpdate()
{
    LayoutCards->setUpdatesEnabled(false);
    for (int i = 0; i < FTariffPlans->Count(); ++i) {
        const TTariffPlan &plan = FTariffPlans->GetItem(i);
        if (i < static_cast<int>(FCards.size())) {
            FCards[i]->SetTariffPlan(&plan);
            FCards[i]->SetSelectedTariffPlan(FTariffPlan.get());
            FCards[i]->SetIsSelectEnabled(true);
            continue;
        }
        try {
            auto *card = static_cast<TViewClientSystemTariffPlanCard *>(
                TViewBase::Construct(new TViewClientSystemTariffPlanCard(Broker()), LayoutCards));
            card->InitializeView();
            card->BeforeSwitchToView();
            card->SetTariffPlan(&plan);
            card->SetSelectedTariffPlan(FTariffPlan.get());
            card->SetIsSelectEnabled(true);
            card->SetOnSelect([this](TViewClientSystemTariffPlanCard *ACard) { ViewTariffPlanCardSelect(ACard); });
            card->ResizeView();
            card->EnableClicks();
            card->show();
            FCards.push_back(card);
        } catch (const std::exception &e) {
            LogFailure(QStringLiteral("TViewClientSystemTariffPlan.CardAdd"), e);
        }
    }
    while (static_cast<int>(FCards.size()) > FTariffPlans->Count()) {
        delete FCards.back();
        FCards.pop_back();
    }
    LayoutCards->show();
    CardsArrange();
    LayoutCards->setUpdatesEnabled(true);
}

void TViewClientSystemTariffPlan::CardsArrange()
{
    const int width = ScrollBoxCards->viewport()->width();
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (TViewClientSystemTariffPlanCard *card : FCards) {
        if (x > 0 && x + card->width() > width) {
            x = 0;
            y += rowHeight + 5;
            rowHeight = 0;
        }
        card->move(x, y);
        x += card->width() + 10;
        rowHeight = std::max(rowHeight, card->height());
    }
    LayoutCards->resize(std::max(width, 1), y + rowHeight + 5);
}

// ---- handlers ----

void TViewClientSystemTariffPlan::ButtonTypeClick()
{
    ResetErrors();
    ResetEditFocuses();
    StartTariffPlansRetrieve(ButtonFixed->isChecked());
}

void TViewClientSystemTariffPlan::ButtonBalanceHistoryClick()
{
    ResetErrors();
    ResetEditFocuses();
    SetWaitState(WaitHistory);
}

void TViewClientSystemTariffPlan::ButtonBalanceReplenishClick()
{
    ResetErrors();
    ResetEditFocuses();
    SetWaitState(WaitReplenish);
}

void TViewClientSystemTariffPlan::ButtonClientSystemClick()
{
    try {
        std::int64_t id = RetrieveClientSystemId();
        if (PickClientSystem(ButtonClientSystem, EditClientSystem, QStringLiteral("Выберите клиента ERP:"), id,
                             LayoutClientSystem->isVisibleTo(this))) {
            FSelectedClientSystemId = id;
            StartTariffPlanRetrieve();
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemTariffPlan.ButtonClientSystemClick"), e);
    }
}

void TViewClientSystemTariffPlan::ViewTariffPlanCardSelect(TViewClientSystemTariffPlanCard *ACard)
{
    ResetErrors();
    ResetEditFocuses();
    if (!ACard || GetWaitState() != WaitNone)
        return;
    const TTariffPlan &plan = ACard->TariffPlan();
    const double required = ACard->RequiredBalance();
    const QString requiredText = CurrencyAmountText(required, plan.CurrencyCode());
    const QString title = TranslateText(QStringLiteral("warning"), QStringLiteral("Внимание"));
    // The message box shows plain text (it never takes markup): lines break with a newline.
    const QString br = QStringLiteral("\n");
    if (required > FTariffPlan->Balance()) {
        const QString content = QStringLiteral("На балансе вашего аккаунта недостаточно средств для перехода на выбранный тариф.") +
                                br + br + QStringLiteral("Баланс вашего аккаунта: ") + LabelDetail->text() +
                                QStringLiteral(".") + br +
                                QStringLiteral("Для выбора тарифа требуется иметь баланс не менее: ") + requiredText +
                                QStringLiteral(".") + br + br + QStringLiteral("Перейти к пополнению баланса?");
        if (ShowMessageDialog(TMsgDlgType::Confirmation, title, content, TMsgDlgBtn::Yes | TMsgDlgBtn::No) ==
                static_cast<TModalResult>(TMsgDlgBtn::Yes) &&
            ButtonBalanceReplenish->isEnabled())
            ButtonBalanceReplenishClick();
        return;
    }
    const QString kind =
        plan.TariffPlanType() == TTariffPlanType::Flexible
            ? QStringLiteral("При нажатии на кнопку ДА произойдет фиксация выбранного тарифа.") + br +
                  QStringLiteral("Списание средств с баланса будет производится ежемесячно, после окончания соответствующего периода.")
            : QStringLiteral("При нажатии на кнопку ДА произойдет списание средств с вашего аккаунта на полную стоимость выбранного тарифа.");
    const QString content =
        QStringLiteral("Вы действительно желаете изменить тариф?") + br + br + kind + br + br + requiredText;
    if (ShowMessageDialog(TMsgDlgType::Confirmation, title, content, TMsgDlgBtn::Yes | TMsgDlgBtn::No) !=
        static_cast<TModalResult>(TMsgDlgBtn::Yes))
        return;
    try {
        StartClientSystemTariffPlanSelect(Broker(), FStatusTariffPlanSelect, RetrieveClientSystemId(), plan.Id(),
                                          ACard->RequiredOptionId(), ACard->RequiredUserCount());
        SetWaitState(WaitSelect);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemTariffPlan.ViewTariffPlanCardSelect"), e);
    }
}

// ---- life cycle ----

void TViewClientSystemTariffPlan::ScreenTasks(RViewBase &ANewView)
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
        case WaitSelect:
            WaitTariffPlanSelect();
            break;
        case WaitTariffPlans:
            WaitTariffPlansRetrieve();
            break;
        case WaitReplenish:
        case WaitHistory:
            // Both lead to the balance screen; a top-up asks it to start one.
            FIsReplenishAsked = GetWaitState() == WaitReplenish;
            SetWaitState(WaitNone);
            UpdateWait();
            if (RViewBase balance = FindViewClass(TariffPlanBalanceView))
                ANewView = balance;
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewClientSystemTariffPlan.ScreenTasks.1"), e);
    }
}

void TViewClientSystemTariffPlan::InitializeView()
{
    TViewBaseAuthRole::InitializeView();
    FIsEditable = false;
    FSelectedClientSystemId = -1;
    InitializeButtonBookmark(SpeedButtonBookmark, false);
    InitializeEdit(EditClientSystem, ButtonClientSystem, false, false);
    InitializeButtonTintedGreen(ButtonBalanceReplenish, QStringLiteral("ПОПОЛНИТЬ"), false);
    InitializeButton(ButtonBalanceHistory, QStringLiteral("ИСТОРИЯ"), false);
    InitializeButtonAlternate(ButtonFlexible, QStringLiteral("ГИБКИЕ ТАРИФЫ"), false);
    InitializeButtonAlternate(ButtonFixed, QStringLiteral("ГОДОВАЯ ПОДПИСКА"), false);
    ApplyDefaultValues();
}

void TViewClientSystemTariffPlan::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    CardsClear();
    FTariffPlan->Clear();
    FTariffPlans->Clear();
    LayoutCards->hide();
    ButtonFlexible->setChecked(true);
}

void TViewClientSystemTariffPlan::BeforeSwitchToView()
{
    TViewBaseAuthRole::BeforeSwitchToView();
    ResetErrors();
    if (PrevView() && PrevView()->RetrieveIsViewHelp())
        return;
    FIsReplenishAsked = false;
    LayoutClientSystem->hide();
    ClearTariffArea();
    FIsEditable = false;
    if (Broker())
        StartAuthRoleRetrieve(WaitRole);
}

void TViewClientSystemTariffPlan::AfterSwitchToView()
{
    TViewBaseAuthRole::AfterSwitchToView();
    ScrollBoxCards->horizontalScrollBar()->setValue(0);
    ScrollBoxCards->verticalScrollBar()->setValue(0);
}

void TViewClientSystemTariffPlan::ResizeView()
{
    TViewBaseAuthRole::ResizeView();
    CardsArrange();
}

void TViewClientSystemTariffPlan::DisableClicks()
{
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             ButtonClientSystem, ButtonBalanceReplenish, ButtonBalanceHistory, ButtonFlexible, ButtonFixed})
        button->setEnabled(false);
    for (TViewClientSystemTariffPlanCard *card : FCards)
        card->DisableClicks();
}

void TViewClientSystemTariffPlan::EnableClicks()
{
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             ButtonClientSystem, ButtonBalanceReplenish, ButtonBalanceHistory, ButtonFlexible, ButtonFixed})
        button->setEnabled(true);
    for (TViewClientSystemTariffPlanCard *card : FCards)
        card->EnableClicks();
}

void TViewClientSystemTariffPlan::MakeError(const QString &AErrorCodes)
{
    if (AErrorCodes.isEmpty()) {
        TViewBaseAuthRole::MakeError(AErrorCodes);
        return;
    }
    if (FinishTaggedError(AErrorCodes,
                          {{QStringLiteral("#tariff_plan_retrieve"), QStringLiteral("Не удается загрузить информацию о текущем тарифе")},
                           {QStringLiteral("#tariff_plan_select"), QStringLiteral("Не удается выбрать новый тариф")},
                           {QStringLiteral("#tariff_plans_retrieve"), QStringLiteral("Не удается загрузить список тарифных планов")}}))
        return;
    TViewBaseAuthRole::MakeError(AErrorCodes);
}

QString TViewClientSystemTariffPlan::BookmarkTitle() const { return LabelHeaderTitle->text(); }
