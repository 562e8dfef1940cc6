#include "views/auth/View.BaseWelcome.h"

#include "helpers/Helper.Align.h"

#include <QAbstractButton>
#include <QLabel>

CORVANTA_VIEW_CLASS_IMPL(TViewBaseWelcome, TViewBase)

TViewBaseWelcome::TViewBaseWelcome(TBroker *ABroker) : TViewBase(ABroker)
{
    QFrame *container = Container();
    FRectangleBackground = new QLabel(container);
    FRectangleBackground->setObjectName(QStringLiteral("RectangleBackground"));
    FRectangleBackground->setScaledContents(true);
    SetAlign(FRectangleBackground, TAlignLayout::Client);

    FRectangleContainerShadow = new QFrame(container);
    FRectangleContainerShadow->setObjectName(QStringLiteral("RectangleContainerShadow"));
    FRectangleContainerShadow->setFrameShape(QFrame::NoFrame);
    FRectangleContainerShadow->setAutoFillBackground(true);
    QPalette shadow = FRectangleContainerShadow->palette();
    shadow.setColor(QPalette::Window, QColor(0, 0, 0, 128));
    FRectangleContainerShadow->setPalette(shadow);
    SetAlign(FRectangleContainerShadow, TAlignLayout::Client);

    FLayoutData = new QWidget(container);
    FLayoutData->setObjectName(QStringLiteral("LayoutData"));
    FLayoutData->resize(500, 500);
    // Light text over the darkened picture, whatever the window's theme says
    // of labels; edits keep their own colours.
    QPalette data = FLayoutData->palette();
    data.setColor(QPalette::WindowText, Qt::white);
    FLayoutData->setPalette(data);
    FLayoutData->setStyleSheet(QStringLiteral("QLabel, QRadioButton { color: white; }"));
    SetAlign(FLayoutData, TAlignLayout::Center);
}

void TViewBaseWelcome::InitializeView()
{
    TViewBase::InitializeView();
    try {
        LoadImageResource(FRectangleBackground, BackgroundResourceName(), QString());
    } catch (const std::exception &e) {
        // The screen works on the plain shadow without its picture.
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".InitializeView"), e);
    }
}

namespace {

constexpr char WelcomeButtonSizeProperty[] = "WelcomeButtonSize";

} // namespace

void TViewBaseWelcome::ApplyScreenOptions()
{
    TViewBase::ApplyScreenOptions();
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        const QVariant size = button->property(WelcomeButtonSizeProperty);
        if (!size.isValid())
            continue;
        button->setFixedSize(size.toSize());
        if (button->parentWidget())
            RealignChildren(button->parentWidget());
    }
}

void TViewBaseWelcome::KeepButtonSize(QAbstractButton *AButton, const QSize &ASize)
{
    AButton->setProperty(WelcomeButtonSizeProperty, ASize);
    AButton->setFixedSize(ASize);
}

QWidget *TViewBaseWelcome::AddRow(QWidget *AParent, const QString &AName, int AHeight, const QMargins &AMargins)
{
    auto *row = new QWidget(AParent);
    row->setObjectName(AName);
    row->resize(AParent->width(), AHeight);
    SetMargins(row, AMargins);
    SetAlign(row, TAlignLayout::Top);
    return row;
}
