#include "views/auth/View.WelcomeForm.h"

#include "components/Component.Controls.h"
#include "core/Core.StatusWatch.h"
#include "helpers/Helper.Align.h"
#include "views/base/View.Translate.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

CORVANTA_VIEW_CLASS_IMPL(TViewWelcomeForm, TViewBaseWelcome)

namespace {

constexpr int WelcomeFormSide = 85;
constexpr int WelcomeFormRowHeight = 34;

} // namespace

TViewWelcomeForm::TViewWelcomeForm(TBroker *ABroker, int ADataHeight) : TViewBaseWelcome(ABroker)
{
    LayoutData()->resize(LayoutData()->width(), ADataHeight);
}

QLabel *TViewWelcomeForm::AddTitle(const QString &AText, int ATopMargin, int AHeight)
{
    QWidget *data = LayoutData();
    LabelTitle = new QLabel(AText, data);
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    LabelTitle->setAlignment(Qt::AlignCenter);
    LabelTitle->setWordWrap(true);
    SetStyleName(LabelTitle, QStringLiteral("labeltitlestyle"));
    LabelTitle->resize(data->width(), AHeight);
    SetMargins(LabelTitle, QMargins(0, ATopMargin, 0, 0));
    SetAlign(LabelTitle, TAlignLayout::Top);
    return LabelTitle;
}

QLabel *TViewWelcomeForm::AddStep(const QString &AText)
{
    QWidget *row = AddRow(LayoutData(), QStringLiteral("LayoutStep"), 24, QMargins(0, 5, 0, 0));
    LabelStep = new QLabel(AText, row);
    LabelStep->setObjectName(QStringLiteral("LabelStep"));
    LabelStep->setAlignment(Qt::AlignCenter);
    SetAlign(LabelStep, TAlignLayout::Client);
    return LabelStep;
}

QLabel *TViewWelcomeForm::AddInfo(const QString &AText, int ATopMargin, int AHeight)
{
    QWidget *row = AddRow(LayoutData(), QStringLiteral("LayoutInfo"), AHeight,
                          QMargins(WelcomeFormSide, ATopMargin, WelcomeFormSide, 0));
    LabelInfo = new QLabel(AText, row);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    LabelInfo->setWordWrap(true);
    SetAlign(LabelInfo, TAlignLayout::Client);
    return LabelInfo;
}

QLineEdit *TViewWelcomeForm::AddEdit(const QString &AName, const QString &AHint, int ATopMargin, bool AIsPassword)
{
    QWidget *row = AddRow(LayoutData(), QStringLiteral("Layout") + AName.mid(4), WelcomeFormRowHeight,
                          QMargins(WelcomeFormSide, ATopMargin, WelcomeFormSide, 0));
    auto *edit = new QLineEdit(row);
    edit->setObjectName(AName);
    edit->setPlaceholderText(AHint);
    if (AIsPassword)
        edit->setEchoMode(QLineEdit::Password);
    SetAlign(edit, TAlignLayout::Client);
    connect(edit, &QLineEdit::textChanged, this, [this] { EditChange(); });
    connect(edit, &QLineEdit::returnPressed, this, [this] {
        if (GetWaitState() == 0 && ButtonNext && ButtonNext->isEnabled())
            ButtonNextClick();
    });
    FEdits << edit;
    return edit;
}

QLineEdit *TViewWelcomeForm::AddCaptionEdit(const QString &AName, const QString &ACaption, int ATopMargin,
                                            TDropDownEditButton **AButton)
{
    QWidget *row = AddRow(LayoutData(), QStringLiteral("Layout") + AName.mid(4), WelcomeFormRowHeight,
                          QMargins(30, ATopMargin, 30, 0));
    auto *caption = new QLabel(ACaption, row);
    caption->setObjectName(QStringLiteral("Label") + AName.mid(4));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->resize(200, WelcomeFormRowHeight);
    SetMargins(caption, QMargins(0, 0, 10, 0));
    SetAlign(caption, TAlignLayout::Left);
    FCaptions << caption;
    auto *edit = new QLineEdit(row);
    edit->setObjectName(AName);
    SetAlign(edit, TAlignLayout::Client);
    FEdits << edit;
    if (AButton) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        *AButton = new TDropDownEditButton(edit);
        (*AButton)->setObjectName(QStringLiteral("Button") + AName.mid(4));
        (*AButton)->setCursor(Qt::PointingHandCursor);
        FEditButtons.insert(edit, *AButton);
    } else {
        connect(edit, &QLineEdit::textChanged, this, [this] { EditChange(); });
    }
    return edit;
}

void TViewWelcomeForm::AddButtons(int ATopMargin)
{
    QWidget *data = LayoutData();
    QWidget *next = AddRow(data, QStringLiteral("LayoutButtonNext"), 40, QMargins(WelcomeFormSide, ATopMargin,
                                                                                  WelcomeFormSide, 0));
    ButtonNext = new QPushButton(next);
    ButtonNext->setObjectName(QStringLiteral("ButtonNext"));
    ButtonNext->setDefault(true);
    KeepButtonSize(ButtonNext, QSize(140, 40));
    SetAlign(ButtonNext, TAlignLayout::Center);
    connect(ButtonNext, &QPushButton::clicked, this, [this] { ButtonNextClick(); });

    LabelBack = new QLabel(data);
    LabelBack->setObjectName(QStringLiteral("LabelBack"));
    LabelBack->setAlignment(Qt::AlignCenter);
    LabelBack->resize(data->width() - 340, 16);
    SetMargins(LabelBack, QMargins(170, 20, 170, 0));
    SetAlign(LabelBack, TAlignLayout::Top);
    LabelBack->setStyleSheet(QStringLiteral("QLabel { color: #87CEFA; }"));
    LabelBack->installEventFilter(this);

    LabelError = new QLabel(data);
    LabelError->setObjectName(QStringLiteral("LabelError"));
    LabelError->setAlignment(Qt::AlignCenter);
    LabelError->setWordWrap(true);
    LabelError->setStyleSheet(QStringLiteral("QLabel { color: #FF4040; font-size: 14px; }"));
    LabelError->resize(data->width(), 50);
    SetMargins(LabelError, QMargins(0, 0, 0, 5));
    SetAlign(LabelError, TAlignLayout::Bottom);
    LabelError->hide();
}

void TViewWelcomeForm::InitializeView()
{
    TViewBaseWelcome::InitializeView();
    InitializeButton(ButtonNext, QStringLiteral("ДАЛЕЕ"), false);
    KeepButtonSize(ButtonNext, QSize(140, 40));
    InitializeLinkLabel(LabelBack, QStringLiteral("НАЗАД"), false);
    FMarked.clear();
    StyleEdits();
    ApplyDefaultValues();
}

void TViewWelcomeForm::StyleEdits()
{
    for (QLineEdit *edit : FEdits) {
        const bool isError = FMarked.contains(edit);
        if (TDropDownEditButton *button = FEditButtons.value(edit))
            InitializeEdit(edit, button, !edit->isEnabled(), isError);
        else
            InitializeEdit(edit, !edit->isEnabled(), isError);
    }
}

void TViewWelcomeForm::BeforeSwitchToView()
{
    TViewBaseWelcome::BeforeSwitchToView();
    SetWaitState(0);
    ResetErrors();
}

void TViewWelcomeForm::AfterSwitchToView()
{
    TViewBaseWelcome::AfterSwitchToView();
    for (QLineEdit *edit : FEdits)
        if (edit->isEnabled() && edit->focusPolicy() != Qt::NoFocus) {
            edit->setFocus();
            break;
        }
}

void TViewWelcomeForm::DisableClicks()
{
    for (QLineEdit *edit : FEdits) {
        if (TDropDownEditButton *button = FEditButtons.value(edit))
            DisableEdit(edit, button);
        else
            DisableEdit(edit);
    }
    DisableButton(ButtonNext);
    DisableLinkLabel(LabelBack);
}

void TViewWelcomeForm::EnableClicks()
{
    for (QLineEdit *edit : FEdits) {
        if (TDropDownEditButton *button = FEditButtons.value(edit))
            EnableEdit(edit, button);
        else
            EnableEdit(edit);
    }
    if (IsNextAllowed())
        EnableButton(ButtonNext);
    else
        DisableButton(ButtonNext);
    EnableLinkLabel(LabelBack);
}

void TViewWelcomeForm::ResetEditFocuses()
{
    TViewBaseWelcome::ResetEditFocuses();
    for (QLineEdit *edit : FEdits)
        edit->clearFocus();
}

void TViewWelcomeForm::ResizeView()
{
    TViewBaseWelcome::ResizeView();
    if (FCaptions.isEmpty())
        return;
    int width = 0;
    for (QLabel *caption : FCaptions)
        width = std::max(width, caption->fontMetrics().horizontalAdvance(caption->text()) + 4);
    for (QLabel *caption : FCaptions) {
        caption->resize(width, caption->height());
        RealignChildren(caption->parentWidget());
    }
}

QString TViewWelcomeForm::ErrorText() const { return LabelError ? LabelError->text() : QString(); }

QString TViewWelcomeForm::ConnectionText() const
{
    return TranslateText(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
}

void TViewWelcomeForm::ShowFormError(const QString &AMessage, const QList<QLineEdit *> &AMarked)
{
    FMarked.clear();
    for (const QLineEdit *edit : AMarked)
        FMarked << edit;
    LabelError->setText(AMessage);
    LabelError->setVisible(!AMessage.isEmpty());
    HideWait();
    EnableClicks();
    StyleEdits();
}

void TViewWelcomeForm::FinishFormError(const QString &AErrorCodes, const QString &AMessage,
                                       const QList<QLineEdit *> &AMarked)
{
    if (CheckError(AErrorCodes, QStringLiteral("#server")) || CheckError(AErrorCodes, QStringLiteral("#connection")))
        ShowFormError(ConnectionText(), {});
    else
        ShowFormError(AMessage, AMarked);
}

void TViewWelcomeForm::FinishRequest(const TStatusOutcome &AOutcome, const QString &ARefusalTag,
                                     const std::function<void()> &AOnSuccess)
{
    SetWaitState(0);
    if (AOutcome.IsFailed()) {
        MakeError(AOutcome.IsAnswered ? ARefusalTag + u'[' + AOutcome.RemoteError + u']'
                                      : QStringLiteral("#connection"));
    } else {
        SetWaitState(FormWaitForward);
        if (AOnSuccess)
            AOnSuccess();
    }
    UpdateWait();
}

QString TViewWelcomeForm::FieldErrors(const QString &AErrors, std::initializer_list<TFieldError> AFields,
                                      QList<QLineEdit *> &AMarked)
{
    QString message;
    for (const TFieldError &field : AFields) {
        if (!CheckError(AErrors, QLatin1String(field.Tag)))
            continue;
        if (message.isEmpty())
            message = BuildErrorText(QString::fromUtf8(field.Text), QString());
        AMarked << field.Edit;
    }
    return message;
}

void TViewWelcomeForm::EditChange()
{
    if (LabelError && LabelError->isVisible())
        ResetErrors();
}

void TViewWelcomeForm::LabelBackClick()
{
    ResetErrors();
    ResetEditFocuses();
    SetWaitState(FormWaitBack);
}

bool TViewWelcomeForm::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    if (AWatched == LabelBack && AEvent->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(AEvent)->button() == Qt::LeftButton && LabelBack->isEnabled())
        LabelBackClick();
    return TViewBaseWelcome::eventFilter(AWatched, AEvent);
}

void TViewWelcomeForm::ScreenTasks(RViewBase &ANewView)
{
    TViewBaseWelcome::ScreenTasks(ANewView);
    if (!Broker())
        return;
    switch (GetWaitState()) {
    case FormWaitRequest:
        WaitRequest();
        break;
    case FormWaitForward:
    case FormWaitBack: {
        const QString target = GetWaitState() == FormWaitForward ? ForwardClass() : BackClass();
        SetWaitState(0);
        UpdateWait();
        if (RViewBase next = FindViewClass(target))
            ANewView = next;
        break;
    }
    default:
        break;
    }
}
