#include "views/clientsystems/View.ClientSystem.TariffPlan.Card.h"

#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Strings.h"
#include "helpers/Helper.Align.h"
#include "models/geography/Model.Currency.h"
#include "views/base/View.Base.Build.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

CORVANTA_VIEW_CLASS_IMPL(TViewClientSystemTariffPlanCard, TViewBase)

using namespace ViewBuild;

namespace {

QLabel *MakeTariffCardLabel(QWidget *AParent, const char *AName, const QString &AStyle, const QString &AText = {})
{
    auto *label = MakeChild<QLabel>(AParent, AName);
    SetStyleName(label, AStyle);
    label->setAlignment(Qt::AlignCenter);
    label->setText(AText);
    return label;
}

// A titled block of the card: its title, its value label and what follows.
QWidget *MakeTariffCardBlock(QWidget *AParent, const char *AName, int AHeight, QVBoxLayout *&ALayout)
{
    auto *block = MakeChild<QWidget>(AParent, AName);
    block->setFixedHeight(AHeight);
    ALayout = new QVBoxLayout(block);
    ALayout->setContentsMargins(0, 0, 0, 0);
    ALayout->setSpacing(2);
    return block;
}

} // namespace

TViewClientSystemTariffPlanCard::TViewClientSystemTariffPlanCard(TBroker *ABroker)
    : TViewBase(ABroker), FTariffPlan(std::make_unique<TTariffPlan>()),
      FSelectedTariffPlan(std::make_unique<TClientSystemTariffPlan>())
{
    CreateComponents();
}

TViewClientSystemTariffPlanCard::~TViewClientSystemTariffPlanCard() = default;

void TViewClientSystemTariffPlanCard::CreateComponents()
{
    setFixedSize(CardWidth, CardHeight);
    auto *panel = MakeChild<QFrame>(Container(), "PanelCard");
    SetStyleName(panel, QStringLiteral("panelareastyle"));
    panel->setFrameShape(QFrame::StyledPanel);
    Place(panel, TAlignLayout::Client, QMargins(0, 0, 0, 0), 0, 0);
    auto *rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 5);
    rows->setSpacing(0);

    auto *header = MakeChild<QFrame>(panel, "RectangleHeader");
    header->setFixedHeight(40);
    header->setStyleSheet(QStringLiteral("#RectangleHeader { background-color: #F0F4F8; }"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(10, 0, 10, 0);
    LabelHeader = MakeTariffCardLabel(header, "LabelHeader", QStringLiteral("labelsubtitlestyle"), QStringLiteral("ТАРИФ"));
    headerLayout->addWidget(LabelHeader);
    rows->addWidget(header);
    rows->addSpacing(20);

    QVBoxLayout *block = nullptr;
    QWidget *userPrice = MakeTariffCardBlock(panel, "LayoutUserPrice", 50, block);
    block->addWidget(MakeTariffCardLabel(userPrice, "LabelUserPriceTitle", QStringLiteral("labelstyle"),
                                         QStringLiteral("СТОИМОСТЬ ПОЛЬЗОВАТЕЛЯ")));
    LabelUserPrice = MakeTariffCardLabel(userPrice, "LabelUserPrice", QStringLiteral("labelvaluestyle"));
    block->addWidget(LabelUserPrice);
    rows->addWidget(userPrice);

    LayoutMonths = MakeTariffCardBlock(panel, "LayoutMonths", 66, block);
    block->addWidget(MakeTariffCardLabel(LayoutMonths, "LabelMonthsTitle", QStringLiteral("labelstyle"),
                                         QStringLiteral("КОЛИЧЕСТВО МЕСЯЦЕВ")));
    LabelMonths = MakeTariffCardLabel(LayoutMonths, "LabelMonths", QStringLiteral("labelvaluestyle"));
    block->addWidget(LabelMonths);
    LayoutMonthButtons = MakeChild<QWidget>(LayoutMonths, "LayoutMonthButtons");
    LayoutMonthButtons->setFixedHeight(30);
    block->addWidget(LayoutMonthButtons);
    block->addStretch(1);
    rows->addWidget(LayoutMonths);

    LayoutUsers = MakeTariffCardBlock(panel, "LayoutUsers", 66, block);
    block->addWidget(MakeTariffCardLabel(LayoutUsers, "LabelUsersTitle", QStringLiteral("labelstyle"),
                                         QStringLiteral("КОЛИЧЕСТВО ПОЛЬЗОВАТЕЛЕЙ")));
    LabelUsers = MakeTariffCardLabel(LayoutUsers, "LabelUsers", QStringLiteral("labelvaluestyle"));
    block->addWidget(LabelUsers);
    LayoutUserButtons = MakeChild<QWidget>(LayoutUsers, "LayoutUserButtons");
    LayoutUserButtons->setFixedHeight(30);
    block->addWidget(LayoutUserButtons);
    LayoutUserCount = MakeChild<QWidget>(LayoutUsers, "LayoutUserCount");
    LayoutUserCount->setFixedHeight(30);
    auto *count = new QHBoxLayout(LayoutUserCount);
    count->setContentsMargins(0, 0, 0, 0);
    count->setSpacing(10);
    count->addStretch(1);
    SpeedButtonUserDec = MakeChild<QToolButton>(LayoutUserCount, "SpeedButtonUserDec");
    SpeedButtonUserDec->setText(QStringLiteral("-"));
    SpeedButtonUserDec->setFixedSize(22, 22);
    count->addWidget(SpeedButtonUserDec);
    EditUserCount = MakeChild<QLineEdit>(LayoutUserCount, "EditUserCount");
    EditUserCount->setAlignment(Qt::AlignCenter);
    EditUserCount->setFixedSize(56, 28);
    count->addWidget(EditUserCount);
    SpeedButtonUserInc = MakeChild<QToolButton>(LayoutUserCount, "SpeedButtonUserInc");
    SpeedButtonUserInc->setText(QStringLiteral("+"));
    SpeedButtonUserInc->setFixedSize(22, 22);
    count->addWidget(SpeedButtonUserInc);
    count->addStretch(1);
    block->addWidget(LayoutUserCount);
    block->addStretch(1);
    rows->addWidget(LayoutUsers);

    LabelTotalPrice = MakeTariffCardLabel(panel, "LabelTotalPrice", QStringLiteral("labelvaluestyle"));
    rows->addSpacing(5);
    rows->addWidget(LabelTotalPrice);

    auto *select = MakeChild<QWidget>(panel, "LayoutSelect");
    select->setFixedHeight(50);
    auto *selectLayout = new QHBoxLayout(select);
    selectLayout->setContentsMargins(10, 5, 10, 5);
    ButtonSelect = MakeChild<QPushButton>(select, "ButtonSelect");
    ButtonSelect->setText(QStringLiteral("ВЫБРАТЬ"));
    ButtonSelect->setFixedHeight(36);
    selectLayout->addWidget(ButtonSelect);
    rows->addWidget(select);
    LabelChanged = MakeTariffCardLabel(panel, "LabelChanged", QStringLiteral("labelstyle"));
    LabelChanged->setFixedHeight(17);
    rows->addWidget(LabelChanged);

    LayoutServices = MakeChild<QWidget>(panel, "LayoutServices");
    FServicesLayout = new QVBoxLayout(LayoutServices);
    FServicesLayout->setContentsMargins(10, 5, 10, 5);
    FServicesLayout->setSpacing(0);
    FServicesLayout->addStretch(1);
    rows->addWidget(LayoutServices, 1);
    RealignChildren(Container());

    connect(SpeedButtonUserDec, &QToolButton::clicked, this, [this] { SpeedButtonUserDecClick(); });
    connect(SpeedButtonUserInc, &QToolButton::clicked, this, [this] { SpeedButtonUserIncClick(); });
    connect(EditUserCount, &QLineEdit::textChanged, this, [this] { EditUserCountChange(); });
    connect(ButtonSelect, &QPushButton::clicked, this, [this] { ButtonSelectClick(); });
}

// ---- data ----

void TViewClientSystemTariffPlanCard::SetTariffPlan(const TTariffPlan *AValue)
{
    if (AValue)
        FTariffPlan->Assign(AValue);
    else
        FTariffPlan->Clear();
    UpdateCard();
}

void TViewClientSystemTariffPlanCard::SetSelectedTariffPlan(const TClientSystemTariffPlan *AValue)
{
    if (AValue)
        FSelectedTariffPlan->Assign(AValue);
    else
        FSelectedTariffPlan->Clear();
    UpdateCard();
}

void TViewClientSystemTariffPlanCard::SetIsSelectEnabled(bool AValue)
{
    FIsSelectEnabled = AValue;
    ButtonSelect->setEnabled(AValue);
}

bool TViewClientSystemTariffPlanCard::IsOwnOption(std::int64_t AOptionId) const
{
    return AOptionId >= 0 && FTariffPlan->Options().IndexOfById(AOptionId, false) >= 0;
}

std::int64_t TViewClientSystemTariffPlanCard::RequiredOptionId() const
{
    const TTariffPlanType type = FTariffPlan->TariffPlanType();
    if (type == TTariffPlanType::Unknow)
        return -1;
    for (const QToolButton *button : type == TTariffPlanType::Flexible ? FMonthButtons : FUserButtons)
        if (button->isChecked())
            return SafeInt64(TagStringOf(button));
    return -1;
}

const TTariffPlanOption *TViewClientSystemTariffPlanCard::RequiredOption() const
{
    const int index = FTariffPlan->Options().IndexOfById(RequiredOptionId(), false);
    return index >= 0 ? &FTariffPlan->Options().GetItem(index) : nullptr;
}

double TViewClientSystemTariffPlanCard::RequiredUserPrice() const
{
    const TTariffPlanOption *option = RequiredOption();
    return option ? option->UserPrice() : 0;
}

std::int32_t TViewClientSystemTariffPlanCard::RequiredMonthCount() const
{
    const TTariffPlanOption *option = RequiredOption();
    return option ? option->Months() : 0;
}

std::int32_t TViewClientSystemTariffPlanCard::RequiredUserCount() const
{
    std::int32_t users = 1;
    switch (FTariffPlan->TariffPlanType()) {
    case TTariffPlanType::Flexible:
        if (!TryStrToInt(Trim(EditUserCount->text()), users))
            users = 1;
        break;
    case TTariffPlanType::Fixed:
        if (const TTariffPlanOption *option = RequiredOption())
            users = option->Users();
        break;
    case TTariffPlanType::Unknow:
        break;
    }
    return std::max(users, 1);
}

double TViewClientSystemTariffPlanCard::RequiredBalance() const
{
    switch (FTariffPlan->TariffPlanType()) {
    case TTariffPlanType::Flexible:
        return static_cast<double>(static_cast<std::int64_t>(RequiredMonthCount()) * RequiredUserCount()) *
               RequiredUserPrice();
    case TTariffPlanType::Fixed:
        return RequiredUserCount() * RequiredUserPrice();
    case TTariffPlanType::Unknow:
        break;
    }
    return 0;
}

QStringList TViewClientSystemTariffPlanCard::ServiceTexts() const
{
    QStringList texts;
    for (const QWidget *line : FServiceDescriptions)
        if (const auto *label = line->findChild<QLabel *>(QStringLiteral("LabelService")))
            texts << label->text();
    return texts;
}

// ---- building ----

void TViewClientSystemTariffPlanCard::UpdateCard()
{
    const TTariffPlan &plan = *FTariffPlan;
    const TClientSystemTariffPlan &state = *FSelectedTariffPlan;
    const bool isFlexible = plan.TariffPlanType() == TTariffPlanType::Flexible;
    LabelHeader->setText(plan.Title());
    // The month part goes for a fixed plan: its option fixes the users.
    LayoutMonths->setVisible(isFlexible);
    ClearButtons();
    const TTariffPlanOptions &options = plan.Options();
    if (options.Count() < 2) {
        LabelMonths->setText(options.Count() > 0 ? options.GetItem(0).MonthsTitle() : QString());
        LabelUsers->setText(options.Count() > 0 ? options.GetItem(0).UsersTitle() : QString());
        LabelMonths->show();
        LabelUsers->show();
        LayoutMonthButtons->hide();
        LayoutUserButtons->hide();
        LayoutUserCount->hide();
    } else {
        LabelMonths->hide();
        LabelUsers->hide();
        LayoutMonthButtons->setVisible(isFlexible);
        LayoutUserCount->setVisible(isFlexible);
        LayoutUserButtons->setVisible(plan.TariffPlanType() == TTariffPlanType::Fixed);
        if (isFlexible) {
            const QSignalBlocker blocker(EditUserCount);
            EditUserCount->setText(IsOwnOption(state.TariffPlanOptionId())
                                       ? QString::number(state.TariffPlanUserCount())
                                       : QStringLiteral("1"));
        }
        MakeButtons();
    }
    ShowUserPrice();
    ShowTotalPrice();
    if (plan.Id() == state.TariffPlanId()) {
        InitializeButtonTintedGreen(ButtonSelect, QStringLiteral("ТЕКУЩИЙ ТАРИФ"), !FIsSelectEnabled);
        const TDateTime changed = state.Changed();
        LabelChanged->setText(std::floor(changed) > 0
                                  ? QStringLiteral("действует с ") +
                                        FormatDateTime(TLocaleManager::GetLocaleValue(QStringLiteral("52"),
                                                                                      QStringLiteral("dd.mm.yyyy")),
                                                       changed)
                                  : QString());
    } else {
        InitializeButton(ButtonSelect, QStringLiteral("ВЫБРАТЬ"), !FIsSelectEnabled);
        LabelChanged->clear();
    }
    ButtonSelect->setEnabled(FIsSelectEnabled);
    ClearDescriptions();
    MakeDescriptions();
    ResizeView();
}

void TViewClientSystemTariffPlanCard::ClearButtons()
{
    for (std::vector<QToolButton *> *row : {&FMonthButtons, &FUserButtons}) {
        while (!row->empty()) {
            delete row->back();
            row->pop_back();
        }
    }
}

void TViewClientSystemTariffPlanCard::MakeButtons()
{
    const TTariffPlan &plan = *FTariffPlan;
    const TTariffPlanOptions &options = plan.Options();
    std::int64_t pressed = FSelectedTariffPlan->TariffPlanOptionId();
    if (!IsOwnOption(pressed))
        pressed = options.Count() > 0 ? options.GetItem(0).Id() : -1;
    const bool isMonths = !LayoutMonthButtons->isHidden();
    if (!isMonths && LayoutUserButtons->isHidden())
        return;
    QWidget *rowLayout = isMonths ? LayoutMonthButtons : LayoutUserButtons;
    std::vector<QToolButton *> &row = isMonths ? FMonthButtons : FUserButtons;
    if (options.Count() == 0)
        return;
    auto *group = new QButtonGroup(rowLayout);
    group->setObjectName((isMonths ? QStringLiteral("tariff_months_") : QStringLiteral("tariff_users_")) +
                         QString::number(plan.Id()));
    for (int i = 0; i < options.Count(); ++i) {
        const TTariffPlanOption &option = options.GetItem(i);
        auto *button = new QToolButton(rowLayout);
        button->setObjectName(QStringLiteral("ButtonOption%1").arg(i));
        InitializeButtonAlternate(button, isMonths ? option.MonthsTitle() : option.UsersTitle(), false);
        SetTagString(button, QString::number(option.Id()));
        button->setCheckable(true);
        button->setChecked(option.Id() == pressed);
        button->setGeometry(0, 0, button->width(), rowLayout->height());
        group->addButton(button);
        connect(button, &QToolButton::clicked, this, [this] { ButtonOptionClick(); });
        button->show();
        row.push_back(button);
    }
    // The group goes with the row's buttons.
    connect(row.back(), &QObject::destroyed, group, &QObject::deleteLater);
}

void TViewClientSystemTariffPlanCard::ClearDescriptions()
{
    for (QWidget *line : FServiceDescriptions)
        delete line;
    FServiceDescriptions.clear();
}

void TViewClientSystemTariffPlanCard::MakeDescriptions()
{
    const TTariffPlanServices &services = FTariffPlan->Services();
    for (int i = 0; i < services.Count(); ++i) {
        const TTariffPlanService &service = services.GetItem(i);
        const bool isBold = service.ServiceType() == TTariffPlanServiceType::Bold;
        auto *line = MakeChild<QWidget>(LayoutServices, "LayoutService");
        auto *lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 2, 0, 2);
        lineLayout->setSpacing(0);
        auto *icon = MakeChild<QLabel>(line, "ImageService");
        icon->setFixedWidth(isBold ? 1 : 24);
        icon->setAlignment(Qt::AlignCenter);
        // A marked line shows a check mark.
        if (service.ServiceType() == TTariffPlanServiceType::Marked) {
            SetStyleName(icon, QStringLiteral("labelvaluestyle"));
            icon->setText(QStringLiteral("✓"));
        }
        lineLayout->addWidget(icon, 0, Qt::AlignTop);
        auto *label = MakeChild<QLabel>(line, "LabelService");
        SetStyleName(label, isBold ? QStringLiteral("labelvaluestyle") : QStringLiteral("labelstyle"));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        label->setText(service.Title());
        lineLayout->addWidget(label, 1);
        line->setMinimumHeight(24);
        FServicesLayout->insertWidget(FServicesLayout->count() - 1, line);
        FServiceDescriptions.push_back(line);
    }
}

void TViewClientSystemTariffPlanCard::ShowUserPrice()
{
    const double price = RequiredUserPrice();
    LabelUserPrice->setText(price > 0 ? CurrencyAmountText(price, FTariffPlan->CurrencyCode())
                                      : QStringLiteral("бесплатно"));
}

void TViewClientSystemTariffPlanCard::ShowTotalPrice()
{
    const double total = RequiredBalance();
    const QString per = FTariffPlan->TariffPlanType() == TTariffPlanType::Flexible ? QStringLiteral("/мес.")
                                                                                     : QStringLiteral("/год");
    LabelTotalPrice->setText(std::round(total) > 0 ? CurrencyAmountText(total, FTariffPlan->CurrencyCode(), per)
                                                   : QStringLiteral("бесплатно"));
}

void TViewClientSystemTariffPlanCard::ResizeButtons()
{
    for (const auto &[row, buttons] : {std::pair{LayoutMonthButtons, &FMonthButtons},
                                       std::pair{LayoutUserButtons, &FUserButtons}}) {
        if (row->isHidden() || buttons->empty())
            continue;
        // The row spans the card; its buttons keep 10 from either side.
        const int margin = 10;
        const int rowWidth = CardWidth - 2 * margin;
        int width = 0;
        for (const QToolButton *button : *buttons)
            width = std::max(width, button->fontMetrics().horizontalAdvance(button->text() + QStringLiteral("W")));
        width = width / 2 * 2 + 8;
        const int n = static_cast<int>(buttons->size());
        int gap = 0;
        if (n > 1) {
            gap = static_cast<int>(std::lround(double(rowWidth - n * width) / (n - 1)));
            gap = std::min(gap, static_cast<int>(std::lround(1.5 * row->height())));
        }
        int left = margin + static_cast<int>(std::lround(double(rowWidth - n * width - (n - 1) * gap))) / 2;
        for (QToolButton *button : *buttons) {
            button->setGeometry(left, 0, width, row->height());
            left += width + gap;
        }
    }
}

// ---- handlers ----

void TViewClientSystemTariffPlanCard::ButtonOptionClick()
{
    ResetErrors();
    ResetEditFocuses();
    ShowUserPrice();
    ShowTotalPrice();
}

void TViewClientSystemTariffPlanCard::SpeedButtonUserDecClick()
{
    ResetErrors();
    ResetEditFocuses();
    EditUserCount->setText(QString::number(std::max(RequiredUserCount() - 1, 1)));
}

void TViewClientSystemTariffPlanCard::SpeedButtonUserIncClick()
{
    ResetErrors();
    ResetEditFocuses();
    EditUserCount->setText(QString::number(RequiredUserCount() + 1));
}

void TViewClientSystemTariffPlanCard::EditUserCountChange()
{
    ShowTotalPrice();
}

void TViewClientSystemTariffPlanCard::ButtonSelectClick()
{
    ResetErrors();
    ResetEditFocuses();
    QString errors;
    if (!LayoutUserCount->isHidden()) {
        const QString text = Trim(EditUserCount->text());
        std::int32_t users = 0;
        if (text.isEmpty())
            errors = QStringLiteral("#user_count_empty");
        else if (!TryStrToInt(text, users) || users <= 0)
            errors = QStringLiteral("#user_count_wrong");
    }
    if (!errors.isEmpty()) {
        MakeError(errors);
        return;
    }
    if (FOnSelect)
        FOnSelect(this);
}

// ---- from the base ----

void TViewClientSystemTariffPlanCard::InitializeView()
{
    TViewBase::InitializeView();
    InitializeButton(SpeedButtonUserInc, QStringLiteral("additembutton"), QStringLiteral("+"), false);
    InitializeButton(SpeedButtonUserDec, QStringLiteral("deleteitembutton"), QStringLiteral("-"), false);
    ChangeEditStyle(EditUserCount, false, false, false);
    FOnSelect = nullptr;
    FIsSelectEnabled = false;
    FSelectedTariffPlan->Clear();
    SetTariffPlan(nullptr);
}

void TViewClientSystemTariffPlanCard::ResizeView()
{
    TViewBase::ResizeView();
    ResizeButtons();
}

void TViewClientSystemTariffPlanCard::DisableClicks()
{
    TViewBase::DisableClicks();
    for (const auto *row : {&FMonthButtons, &FUserButtons})
        for (QToolButton *button : *row)
            button->setEnabled(false);
    SpeedButtonUserDec->setEnabled(false);
    EditUserCount->setEnabled(false);
    SpeedButtonUserInc->setEnabled(false);
    ButtonSelect->setEnabled(false);
}

void TViewClientSystemTariffPlanCard::EnableClicks()
{
    TViewBase::EnableClicks();
    for (const auto *row : {&FMonthButtons, &FUserButtons})
        for (QToolButton *button : *row)
            button->setEnabled(true);
    SpeedButtonUserDec->setEnabled(true);
    EditUserCount->setEnabled(true);
    SpeedButtonUserInc->setEnabled(true);
    ButtonSelect->setEnabled(FIsSelectEnabled);
}

void TViewClientSystemTariffPlanCard::MakeError(const QString &AErrorCodes)
{
    if (AErrorCodes.isEmpty()) {
        TViewBase::MakeError(AErrorCodes);
        return;
    }
    QString message;
    const bool isEmpty = CheckError(AErrorCodes, QStringLiteral("#user_count_empty"));
    const bool isCount = isEmpty || CheckError(AErrorCodes, QStringLiteral("#user_count_wrong"));
    if (isCount)
        message = BuildErrorText(isEmpty ? QStringLiteral("Пожалуйста укажите количество пользователей")
                                         : QStringLiteral("Пожалуйста укажите корректное значение количества пользователей"),
                                 QString());
    ChangeEditStyle(EditUserCount, false, false, isCount);
    FinishMakeError(AErrorCodes, message);
}
