// The main window's layout, theme, fonts, dimming shadow, popup messages and
// key forwarding.
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "forms/main/Form.Main.Locale.h"
#include "forms/main/Form.Main.h"
#include "forms/main/Form.Main.Bookmarks.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Controls are styled by name: the style sheets select on this property.
void FormMainSetStyleName(QWidget *AWidget, const char *AStyleName)
{
    AWidget->setProperty("StyleName", QString::fromLatin1(AStyleName));
}

QString FormMainStyleName(const QWidget *AWidget)
{
    return AWidget->property("StyleName").toString();
}

// The style sheet of a theme: "dark" selects the dark one, anything else light.
QString FormMainThemeStyleSheet(bool AIsDark)
{
    const QString menu = AIsDark ? QStringLiteral("#383B4A") : QStringLiteral("#FFFFFF");
    const QString logo = AIsDark ? QStringLiteral("#5294E2") : QStringLiteral("#00597A");
    const QString text = AIsDark ? QStringLiteral("#FFFFFF") : QStringLiteral("#1B1C1E");
    const QString work = AIsDark ? QStringLiteral("#2B2D38") : QStringLiteral("#F2F4F7");
    return QStringLiteral("#RectangleMenu { background: %1; }"
                          "#LabelLogo2 { color: %2; }"
                          "#LayoutApp, #RectangleControlBar { background: %4; }"
                          "QLabel { color: %3; }"
                          "#RectangleMessageInfo { background: #19A101; border-radius: 5px; }"
                          "#RectangleMessageError { background: #EB5757; border-radius: 5px; }"
                          "#RectangleMessageInfo QLabel, #RectangleMessageError QLabel { color: white; }"
                          "#RectangleShadow { background: rgba(0, 0, 0, 80); }")
        .arg(menu, logo, text, work);
}

const int FormMainMessageFontSize = 14;

QFrame *FormMainMessageRectangle(QWidget *AParent, const char *AName, const char *ALabelName, QLabel *&ALabel,
                                 QGraphicsOpacityEffect *&AOpacity)
{
    auto *rectangle = new QFrame(AParent);
    rectangle->setObjectName(QString::fromLatin1(AName));
    rectangle->setAttribute(Qt::WA_StyledBackground);
    AOpacity = new QGraphicsOpacityEffect(rectangle);
    AOpacity->setOpacity(1.0);
    rectangle->setGraphicsEffect(AOpacity);
    auto *layout = new QHBoxLayout(rectangle);
    layout->setContentsMargins(10, 20, 10, 20);
    ALabel = new QLabel(rectangle);
    ALabel->setObjectName(QString::fromLatin1(ALabelName));
    ALabel->setWordWrap(true);
    FormMainSetStyleName(ALabel, "labelstyle");
    QFont font = ALabel->font();
    font.setPixelSize(FormMainMessageFontSize);
    ALabel->setFont(font);
    layout->addWidget(ALabel, 1);
    return rectangle;
}

// Shown for 4 s, then faded from opacity 1 to 0 in 0.2 s.
QAbstractAnimation *FormMainMessageFadeOut(QObject *AOwner, QGraphicsOpacityEffect *AOpacity, const char *AName)
{
    auto *animation = new QSequentialAnimationGroup(AOwner);
    animation->setObjectName(QString::fromLatin1(AName));
    animation->addPause(4000);
    auto *fade = new QPropertyAnimation(AOpacity, "opacity", animation); // joins the group after the pause
    fade->setDuration(200);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    return animation;
}

} // namespace

void TFormMain::BuildLayout()
{
    FLayoutApp = new QWidget(this);
    FLayoutApp->setObjectName(QStringLiteral("LayoutApp"));
    FLayoutApp->setAttribute(Qt::WA_StyledBackground);
    auto *appLayout = new QHBoxLayout(FLayoutApp);
    appLayout->setContentsMargins(0, 0, 0, 0);
    appLayout->setSpacing(0);

    FRectangleMenu = new QFrame(FLayoutApp);
    FRectangleMenu->setObjectName(QStringLiteral("RectangleMenu"));
    FRectangleMenu->setAttribute(Qt::WA_StyledBackground);
    FRectangleMenu->setFixedWidth(250);
    auto *menuLayout = new QVBoxLayout(FRectangleMenu);
    auto *logo = new QHBoxLayout;
    FLabelLogo1 = new QLabel(QStringLiteral("ERP"), FRectangleMenu);
    FLabelLogo1->setObjectName(QStringLiteral("LabelLogo1"));
    FormMainSetStyleName(FLabelLogo1, "labelsubtitlestyle");
    FLabelLogo2 = new QLabel(QStringLiteral("Nelvarion"), FRectangleMenu);
    FLabelLogo2->setObjectName(QStringLiteral("LabelLogo2"));
    FormMainSetStyleName(FLabelLogo2, "labelsubtitlestyle");
    logo->addWidget(FLabelLogo1);
    logo->addWidget(FLabelLogo2);
    // The second word takes the rest of the row; collapsed, it goes and the
    // first word is centred in the whole row.
    FLabelLogo2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    menuLayout->addLayout(logo);
    BuildMenu(menuLayout);
    appLayout->addWidget(FRectangleMenu);

    auto *work = new QWidget(FLayoutApp);
    auto *workLayout = new QVBoxLayout(work);
    workLayout->setContentsMargins(0, 0, 0, 0);
    workLayout->setSpacing(0);
    FRectangleControlBar = new QFrame(work);
    FRectangleControlBar->setObjectName(QStringLiteral("RectangleControlBar"));
    FRectangleControlBar->setAttribute(Qt::WA_StyledBackground);
    FRectangleControlBar->setFixedHeight(50);
    auto *barLayout = new QHBoxLayout(FRectangleControlBar);
    FRectangleButtonBack = new QPushButton(QStringLiteral("Назад"), FRectangleControlBar);
    FRectangleButtonBack->setObjectName(QStringLiteral("RectangleButtonBack"));
    FormMainSetStyleName(FRectangleButtonBack, "buttonstyle");
    FLayoutBookmarks = new QWidget(FRectangleControlBar);
    FLayoutBookmarks->setObjectName(QStringLiteral("LayoutBookmarks"));
    FLabelVideo = new QLabel(QStringLiteral("Видеоинструкция"), FRectangleControlBar);
    FLabelVideo->setObjectName(QStringLiteral("LabelVideo"));
    FLabelUser = new QLabel(FRectangleControlBar);
    FLabelUser->setObjectName(QStringLiteral("LabelUser"));
    FButtonHelp = new QPushButton(QStringLiteral("?"), FRectangleControlBar);
    FButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    FLabelLogout = new QLabel(QStringLiteral("Выход"), FRectangleControlBar);
    FLabelLogout->setObjectName(QStringLiteral("LabelLogout"));
    barLayout->addWidget(FRectangleButtonBack);
    barLayout->addWidget(FLayoutBookmarks, 1);
    // Right-aligned, in this order from the right edge: logout, help, user, video.
    barLayout->addWidget(FLabelVideo);
    barLayout->addWidget(FLabelUser);
    barLayout->addWidget(FButtonHelp);
    barLayout->addWidget(FLabelLogout);
    workLayout->addWidget(FRectangleControlBar);
    FRectangleView = new QStackedWidget(work);
    FRectangleView->setObjectName(QStringLiteral("RectangleView"));
    workLayout->addWidget(FRectangleView, 1);
    appLayout->addWidget(work, 1);
    setCentralWidget(FLayoutApp);

    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBarApp"));
    FLabelSupport = new QLabel(QStringLiteral("ТЕХ. ПОДДЕРЖКА"), bar);
    FLabelSupport->setObjectName(QStringLiteral("LabelSupport"));
    bar->addWidget(FLabelSupport);
    FPanelAppVersion = new QWidget(bar);
    FPanelAppVersion->setObjectName(QStringLiteral("PanelAppVersion"));
    auto *versionLayout = new QHBoxLayout(FPanelAppVersion);
    versionLayout->setContentsMargins(4, 0, 4, 0);
    FLabelAppVersion = new QLabel(FPanelAppVersion);
    FLabelAppVersion->setObjectName(QStringLiteral("LabelAppVersion"));
    FButtonAppUpdate = new QPushButton(QStringLiteral("Обновить"), FPanelAppVersion);
    FButtonAppUpdate->setObjectName(QStringLiteral("ButtonAppUpdate"));
    FormMainSetStyleName(FButtonAppUpdate, "tintedbutton");
    connect(FButtonAppUpdate, &QPushButton::clicked, this, [this] { ButtonAppUpdateClick(); });
    FLayoutUpdateDownload = new QWidget(FPanelAppVersion);
    FLayoutUpdateDownload->setObjectName(QStringLiteral("LayoutUpdateDownload"));
    auto *downloadLayout = new QHBoxLayout(FLayoutUpdateDownload);
    downloadLayout->setContentsMargins(0, 0, 0, 0);
    FProgressBarUpdateDownload = new QProgressBar(FLayoutUpdateDownload);
    FProgressBarUpdateDownload->setTextVisible(false);
    FLabelUpdateDownload = new QLabel(FLayoutUpdateDownload);
    FLabelUpdateDownload->setObjectName(QStringLiteral("LabelUpdateDownload"));
    downloadLayout->addWidget(FProgressBarUpdateDownload);
    downloadLayout->addWidget(FLabelUpdateDownload);
    versionLayout->addWidget(FLabelAppVersion);
    versionLayout->addWidget(FButtonAppUpdate);
    versionLayout->addWidget(FLayoutUpdateDownload);
    bar->addPermanentWidget(FPanelAppVersion);

    FLayoutMessages = new QFrame(this);
    FLayoutMessages->setObjectName(QStringLiteral("LayoutMessages"));
    FLayoutMessages->setFixedWidth(300);
    auto *messagesLayout = new QVBoxLayout(FLayoutMessages);
    messagesLayout->setContentsMargins(0, 0, 0, 0);
    FRectangleMessageInfo = FormMainMessageRectangle(FLayoutMessages, "RectangleMessageInfo", "LabelMessageInfo",
                                                     FLabelMessageInfo, FMessageInfoOpacity);
    FRectangleMessageError = FormMainMessageRectangle(FLayoutMessages, "RectangleMessageError", "LabelMessageError",
                                                      FLabelMessageError, FMessageErrorOpacity);
    messagesLayout->addWidget(FRectangleMessageInfo);
    messagesLayout->addWidget(FRectangleMessageError);
    FAnimationMessageInfoOpacity = FormMainMessageFadeOut(this, FMessageInfoOpacity, "AnimationMessageInfoOpacity");
    FAnimationMessageErrorOpacity = FormMainMessageFadeOut(this, FMessageErrorOpacity, "AnimationMessageErrorOpacity");
    for (QAbstractAnimation *animation : {FAnimationMessageInfoOpacity, FAnimationMessageErrorOpacity})
        connect(animation, &QAbstractAnimation::finished, this, [this] { AnimationMessageOpacityFinish(); });

    FRectangleShadow = new QWidget(this);
    FRectangleShadow->setObjectName(QStringLiteral("RectangleShadow"));
    FRectangleShadow->setAttribute(Qt::WA_StyledBackground);

    FTimerApp = new QTimer(this);
    FTimerApp->setInterval(50);
    connect(FTimerApp, &QTimer::timeout, this, [this] { TimerAppTimer(); });
}

// --- Theme, fonts, locale ------------------------------------------------------

void TFormMain::ApplyTheme(const QString &ATheme, const QString &ABaseFontName, int ABaseFontSize)
{
    FTheme = Trim(ATheme);
    FBaseFontName = Trim(ABaseFontName);
    FBaseFontSize = ABaseFontSize;
    ApplyStyles();
}

void TFormMain::ApplyLocale()
{
    ApplyStyles();
}

void TFormMain::ApplyStyles()
{
    if (!FLayoutApp)
        return;
    const bool isDark = FTheme == u"dark";
    setProperty("theme", isDark ? QStringLiteral("dark") : QStringLiteral("light"));
    setStyleSheet(FormMainThemeStyleSheet(isDark));
    // The window's own lengths follow its zoom; the views scale their fonts.
    ApplyMenuCollapsed(FIsMenuCollapsed, false);
    FRectangleControlBar->setFixedHeight(Scaled(50));
    FLayoutMessages->setFixedWidth(Scaled(300));
    for (QLabel *label : {FLabelMessageInfo, FLabelMessageError}) {
        QFont font = label->font();
        font.setPixelSize(qMax(1, Scaled(FormMainMessageFontSize)));
        label->setFont(font);
    }
    ApplyFonts(FRectangleMenu);
    ApplyFonts(FRectangleControlBar);
    UpdateControlBar(FRectangleButtonBack->isVisibleTo(this), FLabelVideo->isVisibleTo(this),
                     FButtonHelp->isVisibleTo(this));
    for (TViewBase *view : FBookmarks->AllViews()) {
        view->SetTheme(FTheme);
        view->SetBaseFontName(FBaseFontName);
        view->SetBaseFontSize(FBaseFontSize);
        view->SetLocale(FLocale);
        view->SetScale(FScale);
    }
    if (TViewBase *view = CurrentView()) {
        view->setUpdatesEnabled(false);
        view->ApplyScreenOptions();
        view->setUpdatesEnabled(true);
    }
}

void TFormMain::ApplyFonts(QWidget *ARoot)
{
    const auto apply = [this](QWidget *AWidget, int ASize) {
        QFont font = AWidget->font();
        font.setFamily(FBaseFontName);
        font.setPixelSize(qMax(1, Scaled(ASize)));
        AWidget->setFont(font);
    };
    for (QLabel *label : ARoot->findChildren<QLabel *>()) {
        const QString style = FormMainStyleName(label);
        int size = FBaseFontSize;
        if (SameText(style, QStringLiteral("labelsubtitlestyle")))
            size = FBaseFontSize + 4;
        else if (SameText(style, QStringLiteral("speedalternatebuttondescriptionstyle")))
            size = FBaseFontSize - 2;
        apply(label, size);
    }
    for (QPushButton *button : ARoot->findChildren<QPushButton *>()) {
        apply(button, FBaseFontSize);
        const QString style = FormMainStyleName(button);
        if (style.isEmpty() || SameText(style, QStringLiteral("buttonstyle")) ||
            SameText(style, QStringLiteral("tintedbutton"))) {
            const int width = QFontMetrics(button->font()).horizontalAdvance(button->text() + QStringLiteral("WW"));
            button->setFixedWidth(width / 2 * 2);
        }
    }
}

void TFormMain::UpdateControlBar(bool AIsBackVisible, bool AIsVideoVisible, bool AIsHelpVisible)
{
    // The bar's layout keeps the order from the right edge: logout, help,
    // user, video.
    FRectangleButtonBack->setVisible(AIsBackVisible);
    FLabelVideo->setVisible(AIsVideoVisible);
    FButtonHelp->setVisible(AIsHelpVisible);
    FLabelUser->setVisible(true);
    FLabelLogout->setVisible(true);
}

bool TFormMain::IsVideoVisible(const TViewBase *AView)
{
    return IsShowHint && AView && AView->IsControlBarVisible() && !AView->TranslateVideo().isEmpty();
}

void TFormMain::ApplyShowHint()
{
    TViewBase *view = CurrentView();
    // A hint already open stays no longer than the switch allows.
    if (view && !IsShowHint)
        view->HideHint();
    UpdateControlBar(FRectangleButtonBack->isVisibleTo(this), IsVideoVisible(view), FButtonHelp->isVisibleTo(this));
}

void TFormMain::UpdateStatusBar()
{
    const QFontMetrics version(FLabelAppVersion->font());
    const QMargins labelMargins = FLabelAppVersion->contentsMargins();
    int width = version.horizontalAdvance(FLabelAppVersion->text() + u'W') / 2 * 2 + labelMargins.left() +
                labelMargins.right();
    if (!FButtonAppUpdate->isHidden() || !FLayoutUpdateDownload->isHidden()) {
        const QFontMetrics button(FButtonAppUpdate->font());
        const QMargins buttonMargins = FButtonAppUpdate->contentsMargins();
        width += button.horizontalAdvance(FButtonAppUpdate->text() + QStringLiteral("WW")) / 2 * 2 +
                 buttonMargins.left() + buttonMargins.right();
        width = qMax(width, FPanelAppVersion->sizeHint().width());
    }
    FPanelAppVersion->setMinimumWidth(width);
    FPanelAppVersion->update();
}

// --- Shadow ------------------------------------------------------------------

void TFormMain::ShowShadow()
{
    FRectangleShadow->setGeometry(rect());
    FRectangleShadow->show();
    FRectangleShadow->raise();
}

void TFormMain::HideShadow(bool AIsAppToTop)
{
    FRectangleShadow->unsetCursor();
    FRectangleShadow->hide();
    if (TViewBase *view = CurrentView())
        view->setFocus();
    if (AIsAppToTop && isVisible()) {
        activateWindow();
        raise();
    }
}

// --- Popup messages --------------------------------------------------------------

void TFormMain::StartPopupMessage(const QString &AText, const QString &, TPopupMessageType AType)
{
    HidePopupMessages();
    QFrame *rectangle = nullptr;
    QLabel *label = nullptr;
    switch (AType) {
    case TPopupMessageType::Info:
        rectangle = FRectangleMessageInfo;
        label = FLabelMessageInfo;
        break;
    case TPopupMessageType::Error:
        rectangle = FRectangleMessageError;
        label = FLabelMessageError;
        break;
    }
    if (!rectangle)
        return;
    QGraphicsOpacityEffect *opacity = MessageOpacity(AType);
    QAbstractAnimation *animation = AnimationMessageOpacity(AType);
    opacity->setOpacity(1.0);
    label->setText(AText);
    // At most seven lines high; longer texts are cut. (Qt measures a
    // trailing line break as one more line, so lines are measured without it.)
    const QFontMetrics metrics(label->font());
    const QRect bounds(0, 0, FLayoutMessages->width() - 20, 100000);
    const int textHeight = metrics.boundingRect(bounds, Qt::TextWordWrap, AText).height();
    const int sevenLines = metrics.boundingRect(bounds, Qt::TextWordWrap, QStringLiteral("W")).height() * 7;
    // Padding 20 above and below the text, and the 10 kept below the message.
    const int height = qMin(textHeight, sevenLines) + 20 + 20 + 10;
    rectangle->setFixedHeight(height);
    FLayoutMessages->setFixedHeight(height);
    rectangle->show();
    FLayoutMessages->show();
    PlaceMessages(50);
    FLayoutMessages->raise();
    animation->start();
}

QAbstractAnimation *TFormMain::AnimationMessageOpacity(TPopupMessageType AType) const
{
    return AType == TPopupMessageType::Error ? FAnimationMessageErrorOpacity : FAnimationMessageInfoOpacity;
}

QGraphicsOpacityEffect *TFormMain::MessageOpacity(TPopupMessageType AType) const
{
    return AType == TPopupMessageType::Error ? FMessageErrorOpacity : FMessageInfoOpacity;
}

void TFormMain::AnimationMessageOpacityFinish()
{
    FLayoutMessages->hide();
    update();
}

void TFormMain::HidePopupMessages()
{
    FAnimationMessageInfoOpacity->stop();
    FAnimationMessageErrorOpacity->stop();
    FRectangleMessageInfo->hide();
    FRectangleMessageError->hide();
    FLayoutMessages->hide();
    update();
}

void TFormMain::PlaceMessages(int ABottomGap)
{
    FLayoutMessages->move(30, height() - FLayoutMessages->height() - ABottomGap);
}

void TFormMain::resizeEvent(QResizeEvent *AEvent)
{
    QMainWindow::resizeEvent(AEvent);
    if (FLayoutMessages && FLayoutMessages->isVisible())
        PlaceMessages(20);
    if (FRectangleShadow && FRectangleShadow->isVisible())
        FRectangleShadow->setGeometry(rect());
}

// --- Keys --------------------------------------------------------------------

void TFormMain::ForwardKey(QKeyEvent *AEvent, bool AIsDown)
{
    try {
        if (TViewBase *view = CurrentView()) {
            int key = AEvent->key();
            QChar keyChar = AEvent->text().isEmpty() ? QChar() : AEvent->text().at(0);
            if (AIsDown)
                view->ViewKeyDown(key, keyChar, AEvent->modifiers());
            else
                view->ViewKeyUp(key, keyChar, AEvent->modifiers());
        }
    } catch (const std::exception &e) {
        TLogger::Send((AIsDown ? QStringLiteral("[TFormMain.FormKeyDown] exception: ")
                               : QStringLiteral("[TFormMain.FormKeyUp] exception: ")) +
                          ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

void TFormMain::keyPressEvent(QKeyEvent *AEvent)
{
    ForwardKey(AEvent, true);
    QMainWindow::keyPressEvent(AEvent);
}

void TFormMain::keyReleaseEvent(QKeyEvent *AEvent)
{
    ForwardKey(AEvent, false);
    QMainWindow::keyReleaseEvent(AEvent);
}
