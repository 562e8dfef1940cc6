#include "views/auth/View.Welcome.h"

#include "helpers/Helper.Align.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

CORVANTA_VIEW_CLASS_IMPL(TViewWelcome, TViewBaseWelcome)

TViewWelcome::TViewWelcome(TBroker *ABroker) : TViewBaseWelcome(ABroker)
{
    QWidget *data = LayoutData();
    data->resize(500, 430);

    FLabelTitle = new QLabel(QStringLiteral("Благодарим Вас за то, что выбрали Corvanta"), data);
    FLabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    FLabelTitle->setAlignment(Qt::AlignCenter);
    FLabelTitle->setWordWrap(true);
    SetStyleName(FLabelTitle, QStringLiteral("labeltitlestyle"));
    FLabelTitle->resize(data->width() - 80, 60);
    SetMargins(FLabelTitle, QMargins(40, 40, 40, 0));
    SetAlign(FLabelTitle, TAlignLayout::Top);

    QWidget *info = AddRow(data, QStringLiteral("LayoutInfo"), 34, QMargins(85, 30, 85, 0));
    FLabelInfo = new QLabel(QStringLiteral("Выберите способ первого входа в систему"), info);
    FLabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    SetAlign(FLabelInfo, TAlignLayout::Client);

    QWidget *user = AddRow(data, QStringLiteral("LayoutUser"), 34, QMargins(85, 20, 85, 0));
    FRadioButtonUser = new QRadioButton(QStringLiteral("Пользователь существующей системы "), user);
    FRadioButtonUser->setObjectName(QStringLiteral("RadioButtonUser"));
    SetAlign(FRadioButtonUser, TAlignLayout::Client);

    QWidget *admin = AddRow(data, QStringLiteral("LayoutAdmin"), 34, QMargins(85, 0, 85, 0));
    FRadioButtonAdmin = new QRadioButton(QStringLiteral("Администратор новой системы "), admin);
    FRadioButtonAdmin->setObjectName(QStringLiteral("RadioButtonAdmin"));
    SetAlign(FRadioButtonAdmin, TAlignLayout::Client);

    // One group across the two rows: exactly one choice is checked.
    FGroup = new QButtonGroup(this);
    FGroup->setExclusive(true);
    FGroup->addButton(FRadioButtonUser);
    FGroup->addButton(FRadioButtonAdmin);
    for (QRadioButton *radio : {FRadioButtonUser, FRadioButtonAdmin})
        radio->setCursor(Qt::PointingHandCursor);

    QWidget *next = AddRow(data, QStringLiteral("LayoutButtonNext"), 40, QMargins(85, 30, 85, 0));
    FButtonNext = new QPushButton(next);
    FButtonNext->setObjectName(QStringLiteral("ButtonNext"));
    FButtonNext->setDefault(true);
    KeepButtonSize(FButtonNext, QSize(140, 40));
    SetAlign(FButtonNext, TAlignLayout::Center);
    connect(FButtonNext, &QPushButton::clicked, this, [this] { ButtonNextClick(); });
}

void TViewWelcome::ApplyDefaultValues()
{
    TViewBaseWelcome::ApplyDefaultValues();
    FRadioButtonUser->setChecked(true);
}

void TViewWelcome::InitializeView()
{
    TViewBaseWelcome::InitializeView();
    InitializeButton(FButtonNext, QStringLiteral("ДАЛЕЕ"), false);
    KeepButtonSize(FButtonNext, QSize(140, 40));
    InitializeRadioButton(FRadioButtonUser, false);
    InitializeRadioButton(FRadioButtonAdmin, false);
    ApplyDefaultValues();
}

void TViewWelcome::ScreenTasks(RViewBase &ANewView)
{
    TViewBaseWelcome::ScreenTasks(ANewView);
    if (!Broker())
        return;
    const std::uint16_t waitState = GetWaitState();
    if (waitState != 1 && waitState != 2)
        return;
    SetWaitState(0);
    UpdateWait();
    if (RViewBase next = FindViewClass(waitState == 1 ? QStringLiteral("TViewAuth") : QStringLiteral("TViewERPStep1")))
        ANewView = next;
}

void TViewWelcome::ButtonNextClick()
{
    // Nothing is handed to the next screen; the switch comes with the next tick.
    SetWaitState(FRadioButtonUser->isChecked() ? 1 : 2);
}
