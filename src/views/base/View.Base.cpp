#include "views/base/View.Base.h"
#include "core/Core.StatusWatch.h"
#include "helpers/Helper.Properties.h"

#include "core/Core.Common.Release.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "views/base/Core.ViewFactory.h"
#include "core/Model.RemoteData.h"
#include "platform/Platform.DownloadedImage.h"
#include "views/base/View.Translate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QCheckBox>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

bool IsShowHint = true;

namespace {
constexpr const char *StyleNameProperty = ViewStyleNameProperty;
// 150 ms in days: the deferred action waits for the click animation.
constexpr TDateTime ButtonDelay = 0.15 / 86400.0;

std::function<TDateTime()> &Clock()
{
    static std::function<TDateTime()> Value;
    return Value;
}

TMessageDialogRunner &DialogRunner()
{
    static TMessageDialogRunner Value;
    return Value;
}

QString StyleNameOf(const QWidget *AWidget) { return AWidget->property(StyleNameProperty).toString(); }

// Children after their parent, depth first.
template <class TVisit>
void WalkWidgets(QWidget *ARoot, const TVisit &AVisit)
{
    for (QObject *child : ARoot->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child)) {
            AVisit(widget);
            WalkWidgets(widget, AVisit);
        }
    }
}

void SetFont(QWidget *AWidget, const QString &AFamily, int ASize)
{
    QFont font = AWidget->font();
    font.setFamily(AFamily);
    font.setPixelSize(ASize);
    AWidget->setFont(font);
}

TModalResult RunMessageBox(const TMessageDialogRequest &ARequest)
{
    QMessageBox box(ARequest.Parent);
    box.setWindowTitle(ARequest.Title);
    // Contents quote the service's data (names, titles): text, never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(ARequest.Content);
    switch (ARequest.Type) {
    case TMsgDlgType::Warning: box.setIcon(QMessageBox::Warning); break;
    case TMsgDlgType::Error: box.setIcon(QMessageBox::Critical); break;
    case TMsgDlgType::Confirmation: box.setIcon(QMessageBox::Question); break;
    default: box.setIcon(QMessageBox::Information); break;
    }
    static const std::pair<TMsgDlgBtn, QMessageBox::StandardButton> Buttons[] = {
        {TMsgDlgBtn::Yes, QMessageBox::Yes},     {TMsgDlgBtn::No, QMessageBox::No},
        {TMsgDlgBtn::OK, QMessageBox::Ok},       {TMsgDlgBtn::Cancel, QMessageBox::Cancel},
        {TMsgDlgBtn::Retry, QMessageBox::Retry}, {TMsgDlgBtn::Close, QMessageBox::Close}};
    QMessageBox::StandardButtons standard;
    for (const auto &[button, qt] : Buttons)
        if (ARequest.Buttons & TMsgDlgButtons(button))
            standard |= qt;
    box.setStandardButtons(standard);
    // Yes and No speak the current locale ("10" and "11").
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(TranslateText(QStringLiteral("10"), QStringLiteral("YES")));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(TranslateText(QStringLiteral("11"), QStringLiteral("NO")));
    const auto pressed = box.exec();
    for (const auto &[button, qt] : Buttons)
        if (pressed == qt)
            return TModalResult(button);
    return 0;
}
} // namespace

// The waiting overlay: covers the whole view and takes every mouse and key
// event, so nothing under it can be clicked while the view waits.
class TViewWaitOverlay : public QWidget
{
public:
    explicit TViewWaitOverlay(QWidget *AParent) : QWidget(AParent)
    {
        setObjectName(QStringLiteral("RectangleWait"));
        setAttribute(Qt::WA_StyledBackground);
        setFocusPolicy(Qt::StrongFocus);
        auto *layout = new QVBoxLayout(this);
        FIndicator = new QProgressBar(this);
        FIndicator->setObjectName(QStringLiteral("AniIndicatorWait"));
        FIndicator->setRange(0, 0); // busy
        FIndicator->setTextVisible(false);
        FIndicator->setFixedWidth(120);
        FIndicator->setEnabled(false);
        layout->addWidget(FIndicator, 0, Qt::AlignCenter);
        hide();
    }
    QProgressBar *Indicator() const { return FIndicator; }

protected:
    bool event(QEvent *AEvent) override
    {
        switch (AEvent->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
            AEvent->accept();
            return true;
        default:
            return QWidget::event(AEvent);
        }
    }

private:
    QProgressBar *FIndicator;
};

// ---- TViewClass ----

TViewClass::TViewClass(QString AClassName, RViewBase AParent, TCreate ACreate, void (*ALazyRegister)(RViewBase),
                       bool (*AIsViewHelp)(), QString (*ATranslateGroup)(), QString (*ATitleItem)(),
                       QString (*AVideoItem)())
    : FClassName(std::move(AClassName)), FParent(AParent), FCreate(std::move(ACreate)), FLazyRegister(ALazyRegister),
      FIsViewHelp(AIsViewHelp), FTranslateGroup(ATranslateGroup), FTitleItem(ATitleItem), FVideoItem(AVideoItem)
{
}

bool TViewClass::InheritsFrom(RViewBase AClass) const
{
    for (RViewBase c = this; c; c = c->FParent)
        if (c == AClass)
            return true;
    return false;
}

TViewBase *TViewClass::Create(QWidget *AParent, TBroker *ABroker) const
{
    if (!FCreate)
        throw EInvalidOpException(QStringLiteral("View class \"%1\" cannot be created").arg(FClassName));
    return FCreate(AParent, ABroker);
}

bool IsViewHelp(RViewBase AViewClass) { return AViewClass && AViewClass->RetrieveIsViewHelp(); }

RViewBase ViewClassOf(const QObject *AObject)
{
    const auto *view = qobject_cast<const TViewBase *>(AObject);
    return view ? view->ViewClass() : nullptr;
}

// ---- TViewBase: construction ----

RViewBase TViewBase::StaticViewClass()
{
    static const TViewClass Class(
        StaticClassName(), nullptr,
        [](QWidget *AParent, TBroker *ABroker) -> TViewBase * { return Construct(new TViewBase(ABroker), AParent); },
        &TViewBase::LazyRegisterView, &TViewBase::RetrieveIsViewHelp, &TViewBase::RetrieveTranslateGroup,
        &TViewBase::TranslateTitleItem, &TViewBase::TranslateVideoItem);
    return &Class;
}

TViewBase::TViewBase(TBroker *ABroker) : QFrame(nullptr), FBroker(ABroker)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FContainer = new QFrame(this);
    FContainer->setObjectName(QStringLiteral("RectangleContainer"));
    FContainer->setAutoFillBackground(true);
    layout->addWidget(FContainer);
    FWait = new TViewWaitOverlay(this);
    FMenuValue = new QMenu(this);
    FMenuValue->setObjectName(QStringLiteral("PopupMenuValue"));
    FMenuItemValueCopy = FMenuValue->addAction(QStringLiteral("Копировать"));
    FMenuItemValueCopy->setObjectName(QStringLiteral("MenuItemValueCopy"));
    connect(FMenuItemValueCopy, &QAction::triggered, this, [this] { MenuItemValueCopyClick(FMenuItemValueCopy); });
}

TViewBase::~TViewBase() { WaitStatusesClear(); }

TViewBase *TViewBase::Construct(TViewBase *AView, QWidget *AParent)
{
    try {
        AView->FinishConstruction(AParent);
    } catch (...) {
        delete AView;
        throw;
    }
    return AView;
}

void TViewBase::FinishConstruction(QWidget *AParent)
{
    setObjectName(ClassName());
    RegisterHelp();
    if (AParent)
        setParent(AParent);
}

QString TViewBase::ClassName() const { return ViewClass()->ClassName(); }

QString TViewBase::RetrieveClassNameTag() const { return RetrieveClassName(StaticClassName(), ClassName()); }

void TViewBase::LogFailure(const QString &ATag, const std::exception &e) const
{
    TLogger::Send(QStringLiteral("[") + ATag + QStringLiteral("] exception: ") + ExceptionDetail(e), TLogLevel::Error);
}

void TViewBase::SetIsSceletonMode(bool AValue)
{
    FIsSceletonMode = AValue;
    ApplySceletonMode();
}

void TViewBase::SetIsWidgetMode(bool AValue)
{
    FIsWidgetMode = AValue;
    ApplyWidgetMode();
}

// ---- configuration ----

QString TViewBase::Config() const
{
    const TJsonValue config = JsonConfig();
    if (!config.IsObject() || config.Count() == 0)
        return {};
    return QString::fromUtf8(config.ToJson());
}

void TViewBase::SetConfig(const QString &AValue)
{
    const QString text = Trim(AValue);
    if (text.isEmpty()) {
        const TJsonValue empty = TJsonValue::Object();
        SetJsonConfig(&empty);
        return;
    }
    const TJsonValue parsed = TJsonValue::Parse(text.toUtf8());
    SetJsonConfig(parsed.IsObject() ? &parsed : nullptr);
}

TJsonValue TViewBase::JsonConfig() const { return TJsonValue::Object(); }

void TViewBase::SetJsonConfig(const TJsonValue *AValue) { Q_UNUSED(AValue) }

// ---- titles and texts ----

bool TViewBase::IsBookmarked() const
{
    const auto *button = findChild<QToolButton *>(QStringLiteral("SpeedButtonBookmark"));
    return button && button->isChecked();
}

void TViewBase::SetIsBookmarked(bool AValue)
{
    auto *button = findChild<QToolButton *>(QStringLiteral("SpeedButtonBookmark"));
    if (button && button->isChecked() != AValue)
        button->setChecked(AValue);
}

QString TViewBase::BookmarkTitle() const
{
    QString title = Trim(TranslateTitle());
    if (!title.isEmpty())
        return title;
    WalkWidgets(const_cast<TViewBase *>(this), [&title](QWidget *AWidget) {
        if (!title.isNull())
            return;
        if (auto *label = qobject_cast<QLabel *>(AWidget); label && label->objectName() == u"LabelHeaderTitle")
            title = Trim(label->text());
    });
    return title.isNull() ? QString() : title;
}

QString TViewBase::TranslateTitle() const { return Translate(ViewClass()->TranslateTitleItem()); }

QString TViewBase::TranslateVideo() const { return Translate(ViewClass()->TranslateVideoItem()); }

QString TViewBase::Translate(const QString &AKey) const { return AKey.isEmpty() ? QString() : TranslateText(AKey); }

// ---- life cycle ----

void TViewBase::InitializeView()
{
    WalkWidgets(this, [this](QWidget *AWidget) {
        if ((qobject_cast<QLabel *>(AWidget) || qobject_cast<QLineEdit *>(AWidget)
             || qobject_cast<QAbstractButton *>(AWidget))
            && !AWidget->property(ViewHintProperty).toString().isEmpty())
            AWidget->installEventFilter(this);
        if (auto *label = qobject_cast<QLabel *>(AWidget)) {
            const QString style = StyleNameOf(label);
            if (style == u"labelvaluestyle" || style == u"labeltitlestyle") {
                label->installEventFilter(this);
                label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            }
        }
    });
}

void TViewBase::ApplyScreenOptions()
{
    ApplyScreenOptionsTo(this);
    QPalette palette = FContainer->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(GetThemeColor(QStringLiteral("backgound"))));
    FContainer->setPalette(palette);
}

void TViewBase::ApplyScreenOptionsTo(QWidget *ARoot)
{
    WalkWidgets(ARoot, [this](QWidget *AWidget) {
        if (AWidget == FWait || FWait->isAncestorOf(AWidget))
            return;
        if (auto *label = qobject_cast<QLabel *>(AWidget)) {
            const QString style = StyleNameOf(label);
            int size = FBaseFontSize;
            if (style == u"labeltitlestyle" || style == u"labeltitlealternatestyle")
                size += 8;
            else if (style == u"labelsubtitlestyle")
                size += 4;
            SetFont(label, FBaseFontName, ScaledFontSize(size));
        } else if (qobject_cast<QLineEdit *>(AWidget)) {
            SetFont(AWidget, FBaseFontName, ScaledFontSize(FBaseFontSize));
        } else if (auto *button = qobject_cast<QAbstractButton *>(AWidget)) {
            SetFont(button, FBaseFontName, ScaledFontSize(FBaseFontSize));
            const QString style = StyleNameOf(button);
            if (style.isEmpty() || style == u"buttonstyle" || style == u"tintedbutton")
                button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text() + QStringLiteral("WW")));
        } else if (auto *view = qobject_cast<TViewBase *>(AWidget)) {
            view->SetTheme(FTheme);
            view->SetThemeBitmaps(FThemeBitmaps);
            view->SetBaseFontName(FBaseFontName);
            view->SetBaseFontSize(FBaseFontSize);
            view->SetScale(FScale);
            view->ApplyScreenOptions();
        }
    });
}

int TViewBase::ScaledFontSize(int ASize) const
{
    return std::max(1, int(std::lround(ASize * FScale / 100.0)));
}

void TViewBase::BeforeSwitchToView()
{
    StopButtonAnimations();
    FIsScreenTasksEnabled = true;
}

void TViewBase::BeforeSwitchFromView()
{
    HideHint();
    HideWait();
    HideShadow();
}

void TViewBase::StartDataRetrieve() { FLastStartDataRetrieve = CurrentTime(); }

void TViewBase::ClearLastDataRetrieve() { FLastStartDataRetrieve = CurrentTime(); }

void TViewBase::ScreenTasks(RViewBase &ANewView)
{
    Q_UNUSED(ANewView)
    try {
        if (FBroker && FWaitState == 0 && FIsPeriodicallyDataRetrieveEnabled
            && CurrentTime() - FLastStartDataRetrieve > FPeriodicallyDataRetrieveInterval)
            StartDataRetrieve();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ScreenTasks"), e);
    }
}

void TViewBase::ViewKeyDown(int &AKey, QChar &AKeyChar, Qt::KeyboardModifiers AShift)
{
    Q_UNUSED(AKey) Q_UNUSED(AKeyChar) Q_UNUSED(AShift)
}

void TViewBase::ViewKeyUp(int &AKey, QChar &AKeyChar, Qt::KeyboardModifiers AShift)
{
    Q_UNUSED(AKey) Q_UNUSED(AKeyChar) Q_UNUSED(AShift)
}

void TViewBase::ResetEditFocuses()
{
    WalkWidgets(this, [](QWidget *AWidget) {
        if (qobject_cast<QLineEdit *>(AWidget) || qobject_cast<QAbstractItemView *>(AWidget))
            AWidget->clearFocus();
        else if (auto *view = qobject_cast<TViewBase *>(AWidget))
            view->ResetEditFocuses();
    });
}

void TViewBase::resizeEvent(QResizeEvent *AEvent)
{
    QFrame::resizeEvent(AEvent);
    FWait->setGeometry(rect());
    if (FIsResizeEventEnabled)
        ResizeView();
}

// ---- hints ----

void TViewBase::ShowHint(QWidget *AControl)
{
    if (!AControl || (FHintTarget == AControl && QToolTip::isVisible()))
        return;
    FHintTarget = AControl;
    QToolTip::showText(AControl->mapToGlobal(QPoint(AControl->width(), 0)),
                       AControl->property(ViewHintProperty).toString(), AControl);
}

void TViewBase::HideHint()
{
    FHintTarget = nullptr;
    QToolTip::hideText();
}

// ---- value labels ----

bool TViewBase::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    if (AEvent->type() == QEvent::Enter) {
        if (auto *widget = qobject_cast<QWidget *>(AWatched); widget && IsShowHint
            && !widget->property(ViewHintProperty).toString().isEmpty())
            ShowHint(widget);
    } else if (AEvent->type() == QEvent::Leave) {
        if (AWatched == FHintTarget)
            HideHint();
    } else if (AEvent->type() == QEvent::MouseButtonPress) {
        if (auto *label = qobject_cast<QLabel *>(AWatched)) {
            ResetErrors();
            ResetEditFocuses();
            const auto *mouse = static_cast<QMouseEvent *>(AEvent);
            if (mouse->button() == Qt::RightButton) {
                FMenuItemValueCopy->setData(label->text());
                FMenuValue->popup(mouse->globalPosition().toPoint());
            }
        }
    }
    return QFrame::eventFilter(AWatched, AEvent);
}

void TViewBase::MenuItemValueCopyClick(QObject *ASender)
{
    auto *item = qobject_cast<QAction *>(ASender);
    if (!item)
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(item->data().toString());
}

// ---- waiting ----

void TViewBase::UpdateWait()
{
    if (FWaitState != 0) {
        if (!FIsSceletonMode)
            ShowWait();
        DisableClicks();
    } else if (!FIsSceletonMode) {
        HideWait();
        EnableClicks();
    }
}

void TViewBase::ShowWait()
{
    FContainer->setEnabled(false);
    FWait->setGeometry(rect());
    FWait->show();
    FWait->Indicator()->setEnabled(true);
    FWait->raise();
    if (isVisible())
        FWait->setFocus();
}

void TViewBase::HideWait()
{
    FWait->Indicator()->setEnabled(false);
    FWait->hide();
    FContainer->setEnabled(true);
}

bool TViewBase::IsWaitShown() const { return !FWait->isHidden(); }

void TViewBase::AddWaitStatus(const QString &AKey, std::shared_ptr<TRemoteData> AStatus)
{
    FWaitStatuses[AKey] = std::move(AStatus);
}

std::shared_ptr<TRemoteData> TViewBase::WaitStatus(const QString &AKey) const
{
    const auto it = FWaitStatuses.find(AKey);
    return it != FWaitStatuses.end() ? it->second : nullptr;
}

// A task still filling a status holds its own reference: dropping ours never
// frees it under the task, and the UI thread does not wait for it.
void TViewBase::WaitStatusesClear()
{
    try {
        auto statuses = std::move(FWaitStatuses);
        FWaitStatuses.clear();
        statuses.clear();
    } catch (const std::exception &e) {
        FWaitStatuses.clear();
        LogFailure(ClassName() + QStringLiteral(".WaitStatusesClear"), e);
    }
}

// ---- errors ----

void TViewBase::MakeError(const QString &AErrorCodes)
{
    if (AErrorCodes.isEmpty())
        MakeError(std::uint64_t(0));
}

void TViewBase::ResetErrors() { MakeError(QString()); }

void TViewBase::FinishMakeError(const QString &AErrorCodes, QString AMessage)
{
    if (CheckError(AErrorCodes, QStringLiteral("#server")) || CheckError(AErrorCodes, QStringLiteral("#connection")))
        AMessage = TranslateText(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
    if (!AMessage.isEmpty())
        StartPopupMessage(AMessage, ClassName(), TPopupMessageType::Error);
    HideWait();
    EnableClicks();
}

// A tag counts only as a whole word: "[", "#", the "," of a list or the end
// must follow it, so "#user" is not found inside "#user_update[403]". The
// code is read only from brackets right after the tag.
bool TViewBase::CheckError(const QString &AErrors, const QString &ATag, QString &ACode)
{
    ACode.clear();
    if (ATag.isEmpty())
        return false;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = AErrors.indexOf(ATag, from);
        if (at < 0)
            return false;
        const qsizetype end = at + ATag.size();
        if (end == AErrors.size() || AErrors.at(end) == u'#' || AErrors.at(end) == u',')
            return true;
        if (AErrors.at(end) == u'[') {
            const qsizetype close = AErrors.indexOf(u']', end + 1);
            if (close > end + 1)
                ACode = AErrors.mid(end + 1, close - end - 1);
            return true;
        }
        from = at + 1;
    }
}

bool TViewBase::CheckError(const QString &AErrors, const QString &ATag)
{
    QString code;
    return CheckError(AErrors, ATag, code);
}

QString TViewBase::BuildErrorText(const QString &AText, const QString &ACode)
{
    QString result = Trim(AText);
    if (!ACode.isEmpty()) {
        QString reason;
        if (ACode == u"403")
            reason = QStringLiteral("нет прав доступа");
        else if (ACode == u"PROCESS_DISABLED")
            reason = QStringLiteral("функционал выключен");
        else if (ACode == u"PROCESS_UNCONFIGURED")
            reason = QStringLiteral("функционал не настроен");
        else if (ACode == u"PROCESS_ACCESS_DENIED")
            reason = QStringLiteral("нет прав доступа к функционалу");
        else
            reason = Trim(TranslateText(QStringLiteral("40"), QStringLiteral("номер ошибки #number"))
                              .replace(QStringLiteral("#number"), ACode));
        result = result.isEmpty() ? reason : result + QStringLiteral(" (") + reason + u')';
    }
    if (!result.isEmpty())
        result += u'.';
    return result;
}

// ---- dialogs ----

void TViewBase::SetMessageDialogRunner(TMessageDialogRunner ARunner) { DialogRunner() = std::move(ARunner); }

TModalResult TViewBase::RunMessageDialog(const TMessageDialogRequest &ARequest)
{
    const auto &runner = DialogRunner();
    return runner ? runner(ARequest) : RunMessageBox(ARequest);
}

TModalResult TViewBase::ShowMessageDialog(TMsgDlgType AType, const QString &ATitle, const QString &AContent,
                                          TMsgDlgButtons AButtons)
{
    constexpr TMsgDlgButtons Kept = TMsgDlgBtn::Yes | TMsgDlgBtn::No | TMsgDlgBtn::OK | TMsgDlgBtn::Cancel
                                    | TMsgDlgBtn::Retry | TMsgDlgBtn::Close;
    TMessageDialogRequest request;
    request.Type = AType;
    request.Title = ATitle;
    request.Content = AContent;
    request.Buttons = AButtons & Kept;
    request.Parent = window();
    const auto &runner = DialogRunner();
    return runner ? runner(request) : RunMessageBox(request);
}

void TViewBase::DialogMoveToButton(QWidget *AForm, QWidget *AControl, double AOffsetX, double AOffsetY)
{
    try {
        AForm->setProperty(TagProperty, 0);
        if (!AControl) {
            AForm->setProperty(TagProperty, 2);
            DialogMoveToCenter(AForm);
            return;
        }
        const QPoint p = AControl->mapToGlobal(QPoint(AControl->width(), 0));
        QScreen *screen = AControl->screen() ? AControl->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        const int w = AForm->width();
        const int h = AForm->height();
        double x = p.x() - w + AOffsetX;
        if (x < area.left())
            x = area.left();
        else if (x + w > area.left() + area.width())
            x = area.left() + area.width() - w;
        double y = area.top();
        if (p.y() + AControl->height() + AOffsetY + h < area.top() + area.height()) {
            y = p.y() + AControl->height();
        } else if (p.y() - h - AOffsetY > area.top()) {
            AForm->setProperty(TagProperty, 1);
            y = p.y() - h - AOffsetY;
        }
        AForm->move(int(std::lround(x)), int(std::lround(y)));
        AForm->update();
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".DialogMoveToButton"), e);
    }
}

void TViewBase::DialogMoveToCenter(QWidget *AForm)
{
    try {
        // A dialog's own view has no host among its ancestors: the main window is a top-level one.
        QWidget *main = dynamic_cast<QWidget *>(GetMainForm());
        if (!main)
            main = TopLevelViewHost();
        QRect around;
        if (main)
            around = main->frameGeometry();
        else if (QScreen *screen = QGuiApplication::primaryScreen())
            around = screen->availableGeometry();
        AForm->move(around.left() + (around.width() - AForm->width()) / 2,
                    around.top() + (around.height() - AForm->height()) / 2);
        AForm->update();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".DialogMoveToCenter"), e);
    }
}

// ---- helpers ----

QRgb TViewBase::GetThemeColor(const QString &AKey) const
{
    struct TRow
    {
        const char16_t *Key;
        QRgb Light;
        QRgb Dark;
    };
    static constexpr TRow Rows[] = {
        {u"area", 0xFFFFFFFF, 0xFF30343F},
        {u"background_green", 0xFF19A101, 0xFF19A101},
        {u"background_red", 0xFFF5ABAB, 0xFFF5ABAB},
        {u"backgound", 0xFFF5F6F8, 0xFF444A58},
        {u"dialog_backgound", 0xFFFFFFFF, 0xFF444A58},
        {u"grid_background", 0xFFFFFFFF, 0xFF414858},
        {u"grid_cell_header_background", 0xFFF1F3F6, 0xFF383B4A},
        {u"grid_cell_border", 0xFFE8E8E8, 0xFF30343F},
        {u"grid_cell_font", 0xFF334D6E, 0xFFFFFFFF},
        {u"grid_selected_cell_font", 0xFF334D6E, 0xFFFFFFFF},
        {u"button_green", 0xFF19A101, 0xFF19A101},
        {u"font_green", 0xFF19A101, 0xFF19A101},
        {u"button_red", 0xFFEB5757, 0xFFEB5757},
        {u"font_red", 0xFFEB5757, 0xFFEB5757},
    };
    const bool dark = FTheme == u"dark";
    for (const auto &row : Rows)
        if (AKey == QStringView(row.Key))
            return dark ? row.Dark : row.Light;
    return 0x00000000;
}

QString TViewBase::RetrieveMonthTitle(int AMonth) const
{
    static const char16_t *const Names[] = {u"Январь", u"Февраль", u"Март",     u"Апрель",  u"Май",    u"Июнь",
                                            u"Июль",   u"Август",  u"Сентябрь", u"Октябрь", u"Ноябрь", u"Декабрь"};
    if (AMonth < 1 || AMonth > 12)
        return {};
    return TranslateText(QStringLiteral("month_") + QString::number(AMonth),
                         QString::fromUtf16(Names[AMonth - 1]));
}

void TViewBase::ClearEdit(QLineEdit *AEdit)
{
    if (!AEdit)
        return;
    const QSignalBlocker blocker(AEdit);
    AEdit->clear();
}

QImage TViewBase::CropToSquare(const QImage &ASource)
{
    if (ASource.isNull())
        return {};
    const int side = std::min(ASource.width(), ASource.height());
    return ASource.copy((ASource.width() - side) / 2, (ASource.height() - side) / 2, side, side);
}

bool TViewBase::LoadPhoto(const QString &AFileName, QLabel *ATarget, QWidget *APlaceholder, bool ACrop)
{
    QImage image;
    if (!AFileName.isEmpty())
        image.load(AFileName); // unreadable: stays empty
    return ShowPhoto(std::move(image), ATarget, APlaceholder, ACrop);
}

bool TViewBase::LoadDownloadedPhoto(const QString &AUrl, QLabel *ATarget, QWidget *APlaceholder, bool ACrop)
{
    QImage image;
    if (!AUrl.isEmpty())
        RetrieveDownloadedImage(FBroker, AUrl, image);
    return ShowPhoto(std::move(image), ATarget, APlaceholder, ACrop);
}

bool TViewBase::ShowPhoto(QImage AImage, QLabel *ATarget, QWidget *APlaceholder, bool ACrop)
{
    QImage image = ACrop && AImage.width() > 1 ? CropToSquare(AImage) : std::move(AImage);
    const bool loaded = image.width() > 1;
    if (APlaceholder)
        APlaceholder->setVisible(!loaded);
    if (ATarget) {
        ATarget->setVisible(loaded);
        ATarget->setPixmap(loaded ? QPixmap::fromImage(image) : QPixmap());
    }
    return loaded;
}

double TViewBase::AlignLabelWidths(const QList<QLabel *> &ALabels, bool AAddW)
{
    if (ALabels.isEmpty())
        return 0;
    double extra = 0;
    if (AAddW)
        extra = std::max(0, ALabels.first()->fontMetrics().horizontalAdvance(QStringLiteral("W")));
    double widest = 0;
    for (QLabel *label : ALabels) {
        const QString text = label->text();
        const qsizetype lf = text.indexOf(u'\n');
        const QString line = (lf < 0 ? text : text.left(lf)) + u'.';
        widest = std::max(widest, double(label->fontMetrics().horizontalAdvance(line)));
    }
    int w = int(std::trunc(widest + extra));
    w -= w % 2;
    for (QLabel *label : ALabels)
        if (QWidget *parent = label->parentWidget())
            parent->setFixedWidth(w);
    return w;
}

// ---- edit looks ----

void SetStyleName(QWidget *AWidget, const QString &AStyleName)
{
    if (!AWidget || AWidget->property(StyleNameProperty).toString() == AStyleName)
        return;
    AWidget->setProperty(StyleNameProperty, AStyleName);
    AWidget->style()->unpolish(AWidget);
    AWidget->style()->polish(AWidget);
    AWidget->update();
}

namespace {
struct TEditLooks
{
    const char *Frame, *FrameFocused, *FrameError, *Edit, *EditDisabled;
};
constexpr TEditLooks EditLooks{"rectangleedit", "rectangleeditfocused", "rectangleediterror", "transparentedit",
                               "transparenteditdisabled"};
constexpr TEditLooks EditHeaderLooks{"rectangleeditheader", "rectangleeditheaderfocused", "rectangleeditheadererror",
                                     "transparenteditheader", "transparenteditheaderdisabled"};

void ApplyEditLooks(const TEditLooks &ALooks, QWidget *ARect, QLineEdit *AEdit, bool ADisabled, bool AFocused,
                    bool AError)
{
    if (ARect)
        SetStyleName(ARect, QString::fromLatin1(AError ? ALooks.FrameError
                                                       : (AFocused ? ALooks.FrameFocused : ALooks.Frame)));
    if (AEdit) {
        AEdit->setReadOnly(ADisabled);
        AEdit->setFocusPolicy(ADisabled ? Qt::NoFocus : Qt::StrongFocus);
        SetStyleName(AEdit, QString::fromLatin1(ADisabled ? ALooks.EditDisabled : ALooks.Edit));
    }
}

// The plain frame an edit sits in, when it has one.
QWidget *EditFrame(QLineEdit *AEdit)
{
    QWidget *parent = AEdit ? AEdit->parentWidget() : nullptr;
    return parent && parent->metaObject() == &QFrame::staticMetaObject ? parent : nullptr;
}
} // namespace

void TViewBase::ChangeEditStyle(QWidget *ARect, QLineEdit *AEdit, bool ADisabled, bool AFocused, bool AError)
{
    ApplyEditLooks(EditLooks, ARect, AEdit, ADisabled, AFocused, AError);
}

void TViewBase::ChangeEditStyle(QLineEdit *AEdit, bool ADisabled, bool AFocused, bool AError)
{
    ApplyEditLooks(EditLooks, EditFrame(AEdit), AEdit, ADisabled, AFocused, AError);
}

void TViewBase::ChangeEditHeaderStyle(QWidget *ARect, QLineEdit *AEdit, bool ADisabled, bool AFocused, bool AError)
{
    ApplyEditLooks(EditHeaderLooks, ARect, AEdit, ADisabled, AFocused, AError);
}

void TViewBase::ChangeEditHeaderStyle(QLineEdit *AEdit, bool ADisabled, bool AFocused, bool AError)
{
    ApplyEditLooks(EditHeaderLooks, EditFrame(AEdit), AEdit, ADisabled, AFocused, AError);
}

void TViewBase::ChangeGridCellEditStyle(QLineEdit *AEdit, bool AFocused)
{
    if (QWidget *frame = EditFrame(AEdit))
        SetStyleName(frame, AFocused ? QStringLiteral("rectanglegridcelleditfocused")
                                     : QStringLiteral("rectanglegridcell"));
}

// One focus handler: entering resets the errors first; the plain (read-only)
// pair restyles on entering only an edit that sits in a frame.
void TViewBase::EditFocusChanged(QObject *ASender, bool AHeader, bool ADisabled, bool AEntering)
{
    if (AEntering)
        ResetErrors();
    auto *edit = qobject_cast<QLineEdit *>(ASender);
    if (!edit || (AEntering && ADisabled && !EditFrame(edit)))
        return;
    ApplyEditLooks(AHeader ? EditHeaderLooks : EditLooks, EditFrame(edit), edit, ADisabled, AEntering, false);
}

void TViewBase::EditEnter(QObject *ASender) { EditFocusChanged(ASender, false, true, true); }
void TViewBase::EditExit(QObject *ASender) { EditFocusChanged(ASender, false, true, false); }
void TViewBase::EditEditableEnter(QObject *ASender) { EditFocusChanged(ASender, false, false, true); }
void TViewBase::EditEditableExit(QObject *ASender) { EditFocusChanged(ASender, false, false, false); }
void TViewBase::EditHeaderEnter(QObject *ASender) { EditFocusChanged(ASender, true, true, true); }
void TViewBase::EditHeaderExit(QObject *ASender) { EditFocusChanged(ASender, true, true, false); }
void TViewBase::EditHeaderEditableEnter(QObject *ASender) { EditFocusChanged(ASender, true, false, true); }
void TViewBase::EditHeaderEditableExit(QObject *ASender) { EditFocusChanged(ASender, true, false, false); }

void TViewBase::GridCellEditEnter(QObject *ASender)
{
    if (auto *edit = qobject_cast<QLineEdit *>(ASender))
        ChangeGridCellEditStyle(edit, true);
}

void TViewBase::GridCellEditExit(QObject *ASender)
{
    if (auto *edit = qobject_cast<QLineEdit *>(ASender))
        ChangeGridCellEditStyle(edit, false);
}

// ---- builders ----

namespace {
template <class TControl>
QFrame *CreateFramed(QWidget *AParent, TControl *&AControl)
{
    auto *frame = new QFrame(AParent);
    AControl = new TControl(frame);
    return frame;
}
} // namespace

QFrame *TViewBase::CreateButton(QWidget *AParent, QPushButton *&AButton) { return CreateFramed(AParent, AButton); }

QFrame *TViewBase::CreateCheckBox(QWidget *AParent, QCheckBox *&ACheckBox) { return CreateFramed(AParent, ACheckBox); }

QFrame *TViewBase::CreateCheckBox(QWidget *AParent, QCheckBox *&ACheckBox, QLabel *&ALabel)
{
    QFrame *frame = CreateFramed(AParent, ACheckBox);
    ALabel = new QLabel(frame);
    return frame;
}

QFrame *TViewBase::CreateEdit(QWidget *AParent, QLineEdit *&AEdit) { return CreateFramed(AParent, AEdit); }

QFrame *TViewBase::CreateImageCircle(QWidget *AParent, QLabel *&ACircle) { return CreateFramed(AParent, ACircle); }

QFrame *TViewBase::CreateLabel(QWidget *AParent, QLabel *&ALabel) { return CreateFramed(AParent, ALabel); }

QLabel *TViewBase::CreateLabel(QWidget *AParent) { return new QLabel(AParent); }

// ---- deferred button actions ----

void TViewBase::SetButtonIndex(int AValue)
{
    FButtonIndex = AValue;
    FButtonPressed = AValue < 0 ? 0 : CurrentTime();
}

void TViewBase::ButtonClick(QObject *ASender)
{
    ResetErrors();
    ResetEditFocuses();
    DisableClicks();
    if (qobject_cast<QAbstractButton *>(ASender))
        SetButtonIndex(ASender->property(TagProperty).toInt());
    else
        EnableClicks();
}

void TViewBase::ButtonAnimatedClick(QObject *ASender)
{
    ResetErrors();
    ResetEditFocuses();
    DisableClicks();
    const int tag = ASender ? ASender->property(TagProperty).toInt() : 0;
    if (qobject_cast<QWidget *>(ASender) && tag >= 1) {
        StopButtonAnimations();
        SetButtonIndex(tag);
    } else {
        EnableClicks();
    }
}

void TViewBase::ButtonFastClick(QObject *ASender)
{
    ResetErrors();
    ResetEditFocuses();
    DisableClicks();
    const int tag = ASender ? ASender->property(TagProperty).toInt() : 0;
    if (qobject_cast<QWidget *>(ASender) && tag > 0) {
        SetButtonIndex(tag);
        FButtonPressed = 2; // long past: the next tick runs it
    } else {
        EnableClicks();
    }
}

void TViewBase::RunDeferredButton()
{
    if (FButtonPressed > 1 && FButtonIndex >= 0 && CurrentTime() - FButtonPressed > ButtonDelay) {
        const int index = FButtonIndex;
        const TDateTime pressed = FButtonPressed;
        SetButtonIndex(-1);
        if (!RunButtonAction(index)) {
            FButtonIndex = index;
            FButtonPressed = pressed;
        }
    }
}

// ---- forwarders to the main window ----

QWidget *TopLevelViewHost()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (dynamic_cast<TViewHost *>(w))
            return w;
    return nullptr;
}

TViewHost *TViewBase::GetMainForm() const
{
    try {
        for (QWidget *w = parentWidget(); w; w = w->parentWidget())
            if (auto *host = dynamic_cast<TViewHost *>(w))
                return host;
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".GetMainForm"), e);
    }
    return nullptr;
}

RViewBase TViewBase::FindViewClass(const QString &AClassName) const
{
    if (const TViewHost *host = GetMainForm())
        if (RViewBase found = host->FindViewClass(AClassName))
            return found;
    return TViewFactory::GetClass(AClassName);
}

template <class TCall>
void TViewBase::ForwardToHost(const QString &ATag, const TCall &ACall)
{
    try {
        if (TViewHost *host = GetMainForm())
            ACall(*host);
    } catch (const std::exception &e) {
        LogFailure(ATag, e);
    }
}

void TViewBase::LocaleChanged()
{
    ForwardToHost(RetrieveClassNameTag() + QStringLiteral(".LocaleChanged"), [](TViewHost &AHost) { AHost.ApplyLocale(); });
}

void TViewBase::ThemeChanged(const QString &ATheme, const QString &ABaseFontName, int ABaseFontSize)
{
    ForwardToHost(ClassName() + QStringLiteral(".ThemeChanged"),
                  [&](TViewHost &AHost) { AHost.ApplyTheme(ATheme, ABaseFontName, ABaseFontSize); });
}

void TViewBase::RoleChanged(TRole *ARole)
{
    ForwardToHost(ClassName() + QStringLiteral(".RoleChanged"), [ARole](TViewHost &AHost) { AHost.ApplyRole(ARole); });
}

void TViewBase::RoleRightsChanged()
{
    ForwardToHost(ClassName() + QStringLiteral(".RoleRightsChanged"), [](TViewHost &AHost) { AHost.ApplyRoleRights(); });
}

void TViewBase::ShowHintChanged()
{
    ForwardToHost(ClassName() + QStringLiteral(".ShowHintChanged"), [](TViewHost &AHost) { AHost.ApplyShowHint(); });
}

void TViewBase::CollapseMenuApp()
{
    ForwardToHost(ClassName() + QStringLiteral(".CollapseMenuApp"), [](TViewHost &AHost) { AHost.CollapseMenu(); });
}

void TViewBase::ShowShadow()
{
    ForwardToHost(ClassName() + QStringLiteral(".ShowShadow"), [](TViewHost &AHost) { AHost.ShowShadow(); });
}

void TViewBase::HideShadow()
{
    ForwardToHost(RetrieveClassNameTag() + QStringLiteral(".HideShadow"), [](TViewHost &AHost) { AHost.HideShadow(true); });
}

void TViewBase::UpdateBookmark()
{
    ForwardToHost(ClassName() + QStringLiteral(".UpdateBookmark"),
                  [this](TViewHost &AHost) { AHost.UpdateActiveBookmark(this); });
}

void TViewBase::BookmarkChanged()
{
    try {
        if (FOnBookmarkChanged)
            FOnBookmarkChanged(this);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".BookmarkChanged"), e);
    }
}

bool TViewBase::FinishTaggedError(const QString &AErrorCodes, const std::vector<std::pair<QString, QString>> &ATexts)
{
    for (const auto &[tag, text] : ATexts) {
        QString code;
        if (CheckError(AErrorCodes, tag, code)) {
            FinishMakeError(AErrorCodes, BuildErrorText(text, code));
            return true;
        }
    }
    return false;
}

bool TViewBase::EndSaveWait(TData *AStatus, const QString &AErrorKey, const QString &ADoneMessage,
                            const std::function<void()> &ATakeOver)
{
    const TStatusOutcome outcome = WatchStatus(AStatus, AErrorKey, ATakeOver);
    if (!outcome.IsDone())
        return false;
    SetWaitState(0);
    if (outcome.IsFailed())
        MakeError(outcome.Errors);
    else if (!ADoneMessage.isEmpty())
        StartPopupMessage(ADoneMessage, ClassName(), TPopupMessageType::Info);
    return true;
}

void TViewBase::StartPopupMessage(const QString &AText, const QString &AId, TPopupMessageType AType)
{
    try {
        if (auto *host = dynamic_cast<TViewHost *>(TopLevelViewHost()))
            host->StartPopupMessage(AText, AId, AType);
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".StartPopupMessage"), e);
    }
}

// ---- clock ----

void TViewBase::SetClock(std::function<TDateTime()> AClock) { Clock() = std::move(AClock); }

TDateTime TViewBase::CurrentTime()
{
    const auto &clock = Clock();
    return clock ? clock() : Now();
}
