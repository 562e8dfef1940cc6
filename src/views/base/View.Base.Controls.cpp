// The base view's control toolkit: states, style setters, rectangle buttons,
// pictures and programmatic updates.
#include "views/base/View.Base.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.h"
#include "helpers/Helper.Align.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVariantAnimation>
#include <QAbstractItemView>

#include <algorithm>
#include <cmath>
#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires: a static library drops
// resource objects nothing refers to.
static void InitPictureResourcesOnce()
{
    Q_INIT_RESOURCE(pictures);
}

namespace {
constexpr char HoverProperty[] = "HoverHandler";
constexpr char HoverFilterName[] = "HoverFilter";

// The hover handlers of the toolkit's controls: which kind a control has
// lives in its "HoverHandler" property, so detaching is clearing it.
class THoverFilter : public QObject
{
public:
    explicit THoverFilter(TViewBase *AView) : QObject(AView), FView(AView)
    {
        setObjectName(QString::fromLatin1(HoverFilterName));
    }

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override
    {
        const QString kind = AWatched->property(HoverProperty).toString();
        if (kind.isEmpty())
            return false;
        auto *widget = qobject_cast<QWidget *>(AWatched);
        if (AEvent->type() == QEvent::Enter) {
            if (kind == u"linklabel")
                FView->LinkLabelMouseEnter(AWatched);
            else if (widget && IsShowHint && !widget->property(ViewHintProperty).toString().isEmpty())
                FView->ShowHint(widget);
        } else if (AEvent->type() == QEvent::Leave) {
            if (kind == u"linklabel")
                FView->LinkLabelMouseLeave(AWatched);
            else if (widget && FView->HintTarget() == widget)
                FView->HideHint();
        }
        return false;
    }

private:
    TViewBase *FView;
};

void AttachHover(TViewBase *AView, QWidget *AControl, const QString &AKind)
{
    auto *filter = dynamic_cast<THoverFilter *>(
        AView->findChild<QObject *>(QString::fromLatin1(HoverFilterName), Qt::FindDirectChildrenOnly));
    if (!filter)
        filter = new THoverFilter(AView);
    AControl->setProperty(HoverProperty, AKind);
    AControl->removeEventFilter(filter);
    AControl->installEventFilter(filter);
}

void DetachHover(QWidget *AControl) { AControl->setProperty(HoverProperty, QString()); }

// A click anywhere on an edit clicks its drop-down button.
class TClickForwarder : public QObject
{
public:
    TClickForwarder(QLineEdit *AEdit, QAbstractButton *AButton) : QObject(AEdit), FButton(AButton)
    {
        setObjectName(QStringLiteral("ClickForwarder"));
    }

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override
    {
        if (AEvent->type() == QEvent::MouseButtonRelease && FButton && FButton->isEnabled()
            && static_cast<QMouseEvent *>(AEvent)->button() == Qt::LeftButton) {
            auto *edit = qobject_cast<QWidget *>(AWatched);
            if (edit && edit->isEnabled())
                FButton->click();
        }
        return false;
    }

private:
    QPointer<QAbstractButton> FButton;
};

void SetFontOf(QWidget *AWidget, const QString &AFamily, double ASize)
{
    QFont font = AWidget->font();
    font.setFamily(AFamily);
    font.setPixelSize(std::max(1, int(std::lround(ASize))));
    AWidget->setFont(font);
}

enum class TCaption { Empty, Kept, Given };

struct TButtonLook
{
    const char *Style;
    TCaption Caption;
};
} // namespace

// ---- state ----

namespace {
void SetEnabledState(const TViewBase *AView, QWidget *AControl, bool AEnabled)
{
    if (!AControl)
        return;
    AControl->setEnabled(AEnabled);
    AControl->setCursor(AView->RetrieveCursor(AControl->isEnabled()));
}
} // namespace

void TViewBase::DisableButton(QAbstractButton *AButton) { SetEnabledState(this, AButton, false); }
void TViewBase::EnableButton(QAbstractButton *AButton) { SetEnabledState(this, AButton, true); }
void TViewBase::DisableCheckBox(QCheckBox *ACheckBox) { SetEnabledState(this, ACheckBox, false); }
void TViewBase::EnableCheckBox(QCheckBox *ACheckBox) { SetEnabledState(this, ACheckBox, true); }
void TViewBase::DisableRadioButton(QRadioButton *ARadioButton) { SetEnabledState(this, ARadioButton, false); }
void TViewBase::EnableRadioButton(QRadioButton *ARadioButton) { SetEnabledState(this, ARadioButton, true); }
void TViewBase::DisableSwitch(TSwitch *ASwitch) { SetEnabledState(this, ASwitch, false); }
void TViewBase::EnableSwitch(TSwitch *ASwitch) { SetEnabledState(this, ASwitch, true); }
void TViewBase::DisableComboBox(QComboBox *AComboBox) { SetEnabledState(this, AComboBox, false); }
void TViewBase::EnableComboBox(QComboBox *AComboBox) { SetEnabledState(this, AComboBox, true); }

void TViewBase::DisableEdit(QLineEdit *AEdit, bool AIsFocusOnly)
{
    if (!AEdit)
        return;
    if (AIsFocusOnly) {
        AEdit->setFocusPolicy(Qt::NoFocus);
        AEdit->clearFocus();
    } else {
        AEdit->setEnabled(false);
    }
    AEdit->setCursor(RetrieveCursor(false));
}

void TViewBase::EnableEdit(QLineEdit *AEdit, bool AIsFocusOnly)
{
    if (!AEdit)
        return;
    if (AIsFocusOnly)
        AEdit->setFocusPolicy(Qt::StrongFocus);
    else
        AEdit->setEnabled(true);
    AEdit->setCursor(Qt::IBeamCursor);
}

void TViewBase::DisableEdit(QLineEdit *AEdit, TEditButton *AButton)
{
    DisableEdit(AEdit, false);
    DisableButton(AButton);
}

void TViewBase::EnableEdit(QLineEdit *AEdit, TEditButton *AButton)
{
    EnableEdit(AEdit, false);
    EnableButton(AButton);
}

void TViewBase::DisableHitTest(QWidget *AControl)
{
    // The hover handlers stay: a control without hit testing gets no hover.
    SetHitTest(AControl, false);
}

void TViewBase::EnableHitTest(QWidget *AControl)
{
    if (!AControl)
        return;
    SetHitTest(AControl, true);
    if (qobject_cast<QPushButton *>(AControl))
        AttachHover(this, AControl, QStringLiteral("button"));
    else if (qobject_cast<QLineEdit *>(AControl))
        AttachHover(this, AControl, QStringLiteral("edit"));
    else if (qobject_cast<QLabel *>(AControl))
        AttachHover(this, AControl, QStringLiteral("label"));
}

void TViewBase::DisableImage(QLabel *AImage)
{
    if (!AImage)
        return;
    SetHitTest(AImage, false);
    AImage->setCursor(RetrieveCursor(HitTestOf(AImage)));
}

void TViewBase::EnableImage(QLabel *AImage)
{
    if (!AImage)
        return;
    SetHitTest(AImage, true);
    AImage->setCursor(RetrieveCursor(HitTestOf(AImage)));
}

void TViewBase::DisableLinkLabel(QLabel *ALabel)
{
    if (!ALabel)
        return;
    ALabel->setEnabled(false);
    ALabel->setCursor(RetrieveCursor(ALabel->isEnabled()));
    LinkLabelMouseLeave(ALabel);
    DetachHover(ALabel);
}

void TViewBase::EnableLinkLabel(QLabel *ALabel)
{
    if (!ALabel)
        return;
    ALabel->setEnabled(true);
    SetHitTest(ALabel, true);
    ALabel->setCursor(RetrieveCursor(ALabel->isEnabled()));
    AttachHover(this, ALabel, QStringLiteral("linklabel"));
}

void TViewBase::DisableMemo(QPlainTextEdit *AMemo)
{
    if (!AMemo)
        return;
    AMemo->setReadOnly(true);
    AMemo->viewport()->setCursor(Qt::IBeamCursor);
}

void TViewBase::EnableMemo(QPlainTextEdit *AMemo)
{
    if (!AMemo)
        return;
    AMemo->setReadOnly(false);
    AMemo->viewport()->setCursor(Qt::IBeamCursor);
}

void TViewBase::LinkLabelMouseEnter(QObject *ASender)
{
    auto *label = qobject_cast<QLabel *>(ASender);
    if (!label)
        return;
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    if (IsShowHint && !label->property(ViewHintProperty).toString().isEmpty())
        ShowHint(label);
}

void TViewBase::LinkLabelMouseLeave(QObject *ASender)
{
    auto *label = qobject_cast<QLabel *>(ASender);
    if (!label)
        return;
    QFont font = label->font();
    font.setBold(false);
    label->setFont(font);
    if (HintTarget() == label)
        HideHint();
}

// ---- style setters ----

namespace {
void ApplyButtonLook(const TViewBase *AView, QAbstractButton *AButton, const QString &AStyle, TCaption ACaptionMode,
                     const QString &ACaption, bool ADisabled)
{
    if (!AButton)
        return;
    SetStyleName(AButton, AStyle);
    AButton->setEnabled(!ADisabled);
    if (ACaptionMode == TCaption::Empty)
        AButton->setText(QString());
    else if (ACaptionMode == TCaption::Given)
        AButton->setText(ACaption);
    AButton->setCursor(AView->RetrieveCursor(AButton->isEnabled()));
}

void ApplyButtonLook(const TViewBase *AView, QAbstractButton *AButton, const TButtonLook &ALook, bool ADisabled,
                     const QString &ACaption = {})
{
    ApplyButtonLook(AView, AButton, QString::fromLatin1(ALook.Style), ALook.Caption, ACaption, ADisabled);
}
} // namespace

void TViewBase::InitializeButton(QPushButton *AButton, const QString &AStyleName, const QString &ACaption,
                                 bool ADisabled)
{
    ApplyButtonLook(this, AButton, AStyleName, TCaption::Given, ACaption, ADisabled);
}

void TViewBase::InitializeButton(QToolButton *AButton, const QString &AStyleName, const QString &ACaption,
                                 bool ADisabled)
{
    ApplyButtonLook(this, AButton, AStyleName, TCaption::Given, ACaption, ADisabled);
}

void TViewBase::InitializeButton(QPushButton *AButton, const QString &ACaption, bool ADisabled)
{
    InitializeButton(AButton, QStringLiteral("buttonstyle"), ACaption, ADisabled);
}

void TViewBase::InitializeButton(QToolButton *AButton, const QString &ACaption, bool ADisabled)
{
    InitializeButton(AButton, QStringLiteral("buttonstyle"), ACaption, ADisabled);
}

#define CORVANTA_BUTTON_LOOK(Method, Type, Style, Caption)                                                     \
    void TViewBase::Method(Type *AButton, bool ADisabled)                                                     \
    {                                                                                                          \
        ApplyButtonLook(this, AButton, TButtonLook{Style, TCaption::Caption}, ADisabled);                      \
    }

CORVANTA_BUTTON_LOOK(InitializeButtonAdd, QPushButton, "addtoolbutton", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonArrowDown, QPushButton, "arrowdowntoolbutton", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonDelete, QPushButton, "deletetoolbutton", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonDelete, QToolButton, "deletetoolbutton", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonDetail, QPushButton, "detailbuttonstyle", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonDetails, QPushButton, "detailstoolbutton", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonDown, QPushButton, "downbuttonstyle", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonDown, QToolButton, "downbuttonstyle", Kept)
CORVANTA_BUTTON_LOOK(InitializeButtonUp, QPushButton, "upbuttonstyle", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonUp, QToolButton, "upbuttonstyle", Kept)
CORVANTA_BUTTON_LOOK(InitializeButtonFirstPage, QPushButton, "rewindtoolbutton", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonPrevPage, QPushButton, "arrowlefttoolbutton", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonNextPage, QPushButton, "arrowrighttoolbutton", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonLastPage, QPushButton, "forwardtoolbutton", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonGridCollapse, QPushButton, "gridcollapsebuttonstyle", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonGridExpand, QPushButton, "gridexpandbuttonstyle", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonGridNoExpand, QPushButton, "gridnoexpandbuttonstyle", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonView, QPushButton, "pagecurltoolbutton", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonClose, QToolButton, "closebuttonstyle", Kept)
CORVANTA_BUTTON_LOOK(InitializeButtonMaximize, QToolButton, "maxbuttonstyle", Kept)
CORVANTA_BUTTON_LOOK(InitializeButtonMinimize, QToolButton, "minbuttonstyle", Kept)
CORVANTA_BUTTON_LOOK(InitializeButtonNext, QToolButton, "nextbuttonstyle", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonPrev, QToolButton, "prevbuttonstyle", Empty)
CORVANTA_BUTTON_LOOK(InitializeButtonDropDown, TDropDownEditButton, "dropdowneditbutton", Kept)
CORVANTA_BUTTON_LOOK(InitializeButtonPassword, TPasswordEditButton, "passwordeditbutton", Kept)
#undef CORVANTA_BUTTON_LOOK

void TViewBase::InitializeButtonBookmark(QToolButton *AButton, bool ADisabled)
{
    ApplyButtonLook(this, AButton, TButtonLook{"bookmarkbuttonstyle", TCaption::Kept}, ADisabled);
    if (!AButton)
        return;
    // No picture ships for it: a star shows whether the screen is bookmarked.
    const auto showState = [AButton](bool AIsOn) { AButton->setText(AIsOn ? QStringLiteral("★") : QStringLiteral("☆")); };
    showState(AButton->isChecked());
    if (!AButton->property("BookmarkStar").toBool()) {
        AButton->setProperty("BookmarkStar", true);
        QObject::connect(AButton, &QToolButton::toggled, AButton, showState);
    }
}

void TViewBase::InitializeButtonLeft(QPushButton *AButton, bool ADisabled)
{
    InitializeButtonDown(AButton, ADisabled);
    if (AButton)
        AButton->setProperty("RotationAngle", 90);
}

void TViewBase::InitializeButtonRight(QPushButton *AButton, bool ADisabled)
{
    InitializeButtonUp(AButton, ADisabled);
    if (AButton)
        AButton->setProperty("RotationAngle", 90);
}

namespace {
void ApplyTint(QPushButton *AButton, QRgb AColor)
{
    if (!AButton)
        return;
    const QColor color = QColor::fromRgba(AColor);
    AButton->setProperty("TintColor", color);
    QPalette palette = AButton->palette();
    palette.setColor(QPalette::Button, color);
    AButton->setPalette(palette);
}
} // namespace

void TViewBase::InitializeButtonTintedRed(QPushButton *AButton, const QString &ACaption, bool ADisabled)
{
    ApplyButtonLook(this, AButton, QStringLiteral("tintedbutton"), TCaption::Given, ACaption, ADisabled);
    ApplyTint(AButton, GetThemeColor(QStringLiteral("button_red")));
}

void TViewBase::InitializeButtonTintedGreen(QPushButton *AButton, const QString &ACaption, bool ADisabled)
{
    ApplyButtonLook(this, AButton, QStringLiteral("tintedbutton"), TCaption::Given, ACaption, ADisabled);
    ApplyTint(AButton, GetThemeColor(QStringLiteral("button_green")));
}

void TViewBase::InitializeButtonAlternate(QToolButton *AButton, const QString &ACaption, bool ADisabled)
{
    InitializeButton(AButton, QStringLiteral("speedalternatebuttonstyle"), ACaption, ADisabled);
}

namespace {
void ApplyHeaderIcon(const TViewBase *AView, QToolButton *AButton, const char *AStyle)
{
    if (!AButton)
        return;
    ApplyButtonLook(AView, AButton, QString::fromLatin1(AStyle), TCaption::Empty, {}, true);
    SetHitTest(AButton, false);
    AButton->setCursor(AView->RetrieveCursor(HitTestOf(AButton)));
}
} // namespace

void TViewBase::InitializeButtonFilter(QToolButton *AButton) { ApplyHeaderIcon(this, AButton, "filterstyle"); }
void TViewBase::InitializeButtonSortAsc(QToolButton *AButton) { ApplyHeaderIcon(this, AButton, "sortascstyle"); }
void TViewBase::InitializeButtonSortDesc(QToolButton *AButton) { ApplyHeaderIcon(this, AButton, "sortdescstyle"); }

namespace {
// Style name, then the state and its cursor.
void InitializeStyled(const TViewBase *AView, QWidget *AControl, const char *AStyle, bool ADisabled)
{
    if (!AControl)
        return;
    SetStyleName(AControl, QString::fromLatin1(AStyle));
    SetEnabledState(AView, AControl, !ADisabled);
}
} // namespace

void TViewBase::InitializeCheckBox(QCheckBox *ACheckBox, bool ADisabled)
{
    InitializeStyled(this, ACheckBox, "checkboxstyle", ADisabled);
}

void TViewBase::InitializeComboBox(QComboBox *AComboBox, bool ADisabled)
{
    InitializeStyled(this, AComboBox, "comboboxstyle", ADisabled);
}

void TViewBase::InitializeRadioButton(QRadioButton *ARadioButton, bool ADisabled)
{
    InitializeStyled(this, ARadioButton, "radiobuttonstyle", ADisabled);
}

void TViewBase::InitializeSwitch(TSwitch *ASwitch, bool ADisabled)
{
    InitializeStyled(this, ASwitch, "switchstyle", ADisabled);
}

void TViewBase::InitializeEdit(QLineEdit *AEdit, bool ADisabled, bool AError)
{
    if (!AEdit)
        return;
    // The error look belongs to an edit the user could already type into.
    SetStyleName(AEdit, AError && AEdit->isEnabled() ? QStringLiteral("editerrorstyle") : QStringLiteral("editstyle"));
    SetFontOf(AEdit, BaseFontName(), BaseFontSize());
    AEdit->setEnabled(!ADisabled);
    AEdit->setCursor(AEdit->isEnabled() ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void TViewBase::InitializeEdit(QLineEdit *AEdit, TDropDownEditButton *AButton, bool ADisabled, bool AError)
{
    InitializeEdit(AEdit, ADisabled, AError);
    InitializeButtonDropDown(AButton, ADisabled);
    if (!AEdit || !AButton)
        return;
    AEdit->setCursor(AButton->cursor());
    if (auto *old = AEdit->findChild<QObject *>(QStringLiteral("ClickForwarder"), Qt::FindDirectChildrenOnly))
        delete old;
    AEdit->installEventFilter(new TClickForwarder(AEdit, AButton));
}

void TViewBase::InitializeEdit(QLineEdit *AEdit, TPasswordEditButton *AButton, bool ADisabled, bool AError)
{
    InitializeEdit(AEdit, ADisabled, AError);
    InitializeButtonPassword(AButton, ADisabled);
}

void TViewBase::InitializeMemo(QPlainTextEdit *AMemo, bool ADisabled)
{
    if (!AMemo)
        return;
    SetStyleName(AMemo, QStringLiteral("memostyle"));
    SetFontOf(AMemo, BaseFontName(), BaseFontSize());
    AMemo->setEnabled(!ADisabled);
    AMemo->viewport()->setCursor(AMemo->isEnabled() ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void TViewBase::InitializeGrid(QAbstractItemView *AGrid, bool ADisabled)
{
    if (!AGrid)
        return;
    SetStyleName(AGrid, QStringLiteral("gridstyle"));
    AGrid->setEnabled(!ADisabled);
    AGrid->setCursor(RetrieveCursor(AGrid->isEnabled()));
}

void TViewBase::InitializeLinkLabel(QLabel *ALabel, const QString &ACaption, bool ADisabled)
{
    if (!ALabel)
        return;
    SetStyleName(ALabel, QStringLiteral("labellinkalternatestyle"));
    ALabel->setEnabled(!ADisabled);
    ALabel->setText(ACaption);
    ADisabled ? DisableLinkLabel(ALabel) : EnableLinkLabel(ALabel);
}

// ---- buttons holding a themed picture ----

namespace {
void PutImageInButton(QPushButton *AButton, QLabel *AImage, int AMargin)
{
    if (!AImage)
        return;
    if (AButton && AImage->parentWidget() != AButton)
        AImage->setParent(AButton);
    SetMargins(AImage, QMargins(AMargin, AMargin, AMargin, AMargin));
    SetHitTest(AImage, false);
    AImage->setScaledContents(true);
    SetAlign(AImage, TAlignLayout::Client);
    AImage->show();
}

int ImageMargin(const QPushButton *AButton) { return AButton ? int(std::lround(AButton->width() / 6.0)) : 0; }
} // namespace

void TViewBase::InitializeButtonDelete(QPushButton *AButton, QLabel *AImage, bool ADisabled)
{
    InitializeButtonTintedRed(AButton, QString(), ADisabled);
    PutImageInButton(AButton, AImage, 0);
    InitializeImage(AImage, QStringLiteral("delete"));
}

void TViewBase::InitializeButtonLink(QPushButton *AButton, QLabel *AImage, bool ADisabled)
{
    InitializeButton(AButton, QString(), QString(), ADisabled);
    PutImageInButton(AButton, AImage, ImageMargin(AButton));
    InitializeImage(AImage, QStringLiteral("link"));
}

void TViewBase::InitializeButtonOptions(QPushButton *AButton, QLabel *AImage, bool ADisabled)
{
    InitializeButton(AButton, QString(), QString(), ADisabled);
    PutImageInButton(AButton, AImage, ImageMargin(AButton));
    InitializeImage(AImage, QStringLiteral("options"));
}

void TViewBase::InitializeButtonSettings(QPushButton *AButton, QLabel *AImage, bool ADisabled)
{
    InitializeButton(AButton, QString(), QString(), ADisabled);
    PutImageInButton(AButton, AImage, ImageMargin(AButton));
    InitializeImage(AImage, QStringLiteral("settings"));
}

// ---- rectangle buttons ----

namespace {
// The looks the rectangle buttons copy.
struct TRectangleButtonTemplate
{
    QRgb Fill;
    double Opacity;
    bool IsHandCursor;
    QRgb ColorFrom, ColorTo; // click animation
    double OpacityFrom, OpacityTo; // hover animation: resting at OpacityTo
};
constexpr TRectangleButtonTemplate NavyTemplate{0xFF279CD9, 1.0, true, 0xFF279CD9, 0xFF1C8CC7, 1.0, 1.0};
constexpr TRectangleButtonTemplate RedTemplate{0xFFDE6666, 0.8, true, 0xFFDE6666, 0xFFD64141, 1.0, 0.8};
constexpr TRectangleButtonTemplate GrayTemplate{0xFFA9A9A9, 0.8, false, 0xFFA9A9A9, 0xFFA9A9A9, 0.8, 0.8};
constexpr int RectangleButtonRadius = 5;
constexpr int ColorAnimationDuration = 150;
constexpr int OpacityAnimationDuration = 200;
constexpr char FillColorProperty[] = "FillColor";
constexpr char OpacityProperty[] = "Opacity";
constexpr char HoverAnimationProperty[] = "HoverAnimation";

void ApplyFill(QFrame *ARectangle, const QColor &AColor)
{
    ARectangle->setProperty(FillColorProperty, AColor);
    ARectangle->setStyleSheet(QStringLiteral("QFrame{background-color:%1;border:none;border-radius:%2px;}")
                                  .arg(AColor.name(QColor::HexArgb))
                                  .arg(ARectangle->property("Radius").toInt()));
}

void ApplyOpacity(QWidget *AControl, double AOpacity)
{
    AControl->setProperty(OpacityProperty, AOpacity);
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(AControl->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(AControl);
        AControl->setGraphicsEffect(effect);
    }
    effect->setOpacity(AOpacity);
}

// Runs a rectangle's hover animation: forward (to resting) on leave, back on enter.
class TRectangleHover : public QObject
{
public:
    explicit TRectangleHover(QObject *AParent) : QObject(AParent) { setObjectName(QStringLiteral("RectangleHover")); }

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override
    {
        if (AEvent->type() != QEvent::Enter && AEvent->type() != QEvent::Leave)
            return false;
        auto *animation = AWatched->property(HoverAnimationProperty).value<QVariantAnimation *>();
        if (animation && animation->property("Enabled").toBool()) {
            animation->stop();
            animation->setDirection(AEvent->type() == QEvent::Enter ? QAbstractAnimation::Backward
                                                                    : QAbstractAnimation::Forward);
            animation->start();
        }
        return false;
    }
};

void CopyAnimation(QVariantAnimation *AAnimation, const QVariant &AFrom, const QVariant &ATo, int ADuration,
                   const char *APropertyName)
{
    AAnimation->setStartValue(AFrom);
    AAnimation->setEndValue(ATo);
    AAnimation->setDuration(ADuration);
    AAnimation->setProperty("Delay", 0);
    AAnimation->setProperty("PropertyName", QString::fromLatin1(APropertyName));
    AAnimation->setProperty("Trigger", QStringLiteral("IsMouseOver=false"));
    AAnimation->setProperty("TriggerInverse", QStringLiteral("IsMouseOver=true"));
}

enum class TRectangleKind { Gray, Navy, Red };

void InitializeRectangleButton(TRectangleKind AKind, QFrame *ARectangle, QLabel *ALabel, const QString &ACaption,
                               QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation, int ATag)
{
    const TRectangleButtonTemplate &look = AKind == TRectangleKind::Navy ? NavyTemplate
                                           : AKind == TRectangleKind::Red ? RedTemplate
                                                                          : GrayTemplate;
    const bool isColoured = AKind != TRectangleKind::Gray;
    if (ARectangle) {
        ARectangle->setCursor(look.IsHandCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
        ARectangle->setProperty("Radius", RectangleButtonRadius);
        ApplyFill(ARectangle, QColor::fromRgba(look.Fill));
        SetHitTest(ARectangle, true);
        SetPadding(ARectangle, QMargins());
        SetTag(ARectangle, AKind == TRectangleKind::Gray ? 0 : ATag);
        if (AKind == TRectangleKind::Navy)
            ApplyOpacity(ARectangle, look.Opacity);
    }
    if (ALabel) {
        SetAlign(ALabel, TAlignLayout::Client);
        SetHitTest(ALabel, false);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(14);
        font.setBold(ACaption == u"...");
        ALabel->setFont(font);
        ALabel->setStyleSheet(QStringLiteral("color:#FFFFFF;background:transparent;"));
        ALabel->setAlignment(Qt::AlignCenter);
        ALabel->setText(ACaption);
    }
    if (AColorAnimation) {
        CopyAnimation(AColorAnimation, QColor::fromRgba(look.ColorFrom), QColor::fromRgba(look.ColorTo),
                      ColorAnimationDuration, "Fill.Color");
        AColorAnimation->setProperty("Enabled", false);
        if (ARectangle && !AColorAnimation->property("IsWired").toBool()) {
            QPointer<QFrame> rectangle(ARectangle);
            QObject::connect(AColorAnimation, &QVariantAnimation::valueChanged, ARectangle,
                             [rectangle](const QVariant &AValue) {
                                 if (rectangle)
                                     ApplyFill(rectangle, AValue.value<QColor>());
                             });
            AColorAnimation->setProperty("IsWired", true);
        }
        if (ARectangle && isColoured)
            ApplyFill(ARectangle, AColorAnimation->startValue().value<QColor>());
    }
    if (AOpacityAnimation) {
        CopyAnimation(AOpacityAnimation, look.OpacityFrom, look.OpacityTo, OpacityAnimationDuration, "Opacity");
        AOpacityAnimation->setProperty("Enabled", true);
        if (ARectangle) {
            if (!AOpacityAnimation->property("IsWired").toBool()) {
                QPointer<QFrame> rectangle(ARectangle);
                QObject::connect(AOpacityAnimation, &QVariantAnimation::valueChanged, ARectangle,
                                 [rectangle](const QVariant &AValue) {
                                     if (rectangle)
                                         ApplyOpacity(rectangle, AValue.toDouble());
                                 });
                AOpacityAnimation->setProperty("IsWired", true);
            }
            ARectangle->setProperty(HoverAnimationProperty, QVariant::fromValue(AOpacityAnimation));
            auto *hover = dynamic_cast<TRectangleHover *>(
                ARectangle->findChild<QObject *>(QStringLiteral("RectangleHover"), Qt::FindDirectChildrenOnly));
            if (!hover) {
                hover = new TRectangleHover(ARectangle);
                ARectangle->installEventFilter(hover);
            }
            if (isColoured)
                ApplyOpacity(ARectangle, AOpacityAnimation->endValue().toDouble());
        }
    }
    if (ARectangle)
        ARectangle->update();
}

void InitializeRectangleImage(QLabel *AImage, const QString &AResourceName)
{
    if (!AImage)
        return;
    SetAlign(AImage, TAlignLayout::Client);
    SetHitTest(AImage, false);
    AImage->setScaledContents(true);
    TViewBase::LoadImageResource(AImage, AResourceName, TagStringOf(AImage));
}
} // namespace

void TViewBase::InitializeButtonGray(QFrame *ARectangle, QLabel *ALabel, const QString &ACaption,
                                     QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation)
{
    InitializeRectangleButton(TRectangleKind::Gray, ARectangle, ALabel, ACaption, AColorAnimation, AOpacityAnimation,
                              0);
}

void TViewBase::InitializeButtonGrayImage(QFrame *ARectangle, QLabel *AImage, const QString &AResourceName,
                                          QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation)
{
    InitializeButtonGray(ARectangle, nullptr, QString(), AColorAnimation, AOpacityAnimation);
    InitializeRectangleImage(AImage, AResourceName);
}

void TViewBase::InitializeButtonNavy(QFrame *ARectangle, QLabel *ALabel, const QString &ACaption,
                                     QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation,
                                     int ATag)
{
    InitializeRectangleButton(TRectangleKind::Navy, ARectangle, ALabel, ACaption, AColorAnimation, AOpacityAnimation,
                              ATag);
}

void TViewBase::InitializeButtonNavyImage(QFrame *ARectangle, QLabel *AImage, const QString &AResourceName,
                                          QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation,
                                          int ATag)
{
    InitializeButtonNavy(ARectangle, nullptr, QString(), AColorAnimation, AOpacityAnimation, ATag);
    InitializeRectangleImage(AImage, AResourceName);
}

void TViewBase::InitializeButtonNavyCompact(QFrame *ARectangle, QLabel *ALabel, const QString &ACaption,
                                            QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation,
                                            int ATag)
{
    InitializeButtonNavy(ARectangle, ALabel, ACaption, AColorAnimation, AOpacityAnimation, ATag);
    if (!ARectangle)
        return;
    const int margin = int(std::lround(ARectangle->height() / 20.0));
    SetMargins(ARectangle, QMargins(margin, margin, margin, margin));
    ARectangle->update();
}

void TViewBase::InitializeButtonNavy(QPushButton *AButton, const QString &ACaption, int ATag)
{
    if (!AButton)
        return;
    AButton->setCursor(Qt::PointingHandCursor);
    SetStyleName(AButton, QStringLiteral("buttonstyle"));
    AButton->setText(ACaption);
    SetTag(AButton, ATag);
}

void TViewBase::InitializeButtonRed(QFrame *ARectangle, QLabel *ALabel, const QString &ACaption,
                                    QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation, int ATag)
{
    InitializeRectangleButton(TRectangleKind::Red, ARectangle, ALabel, ACaption, AColorAnimation, AOpacityAnimation,
                              ATag);
}

void TViewBase::InitializeButtonRedImage(QFrame *ARectangle, QLabel *AImage, const QString &AResourceName,
                                         QVariantAnimation *AColorAnimation, QVariantAnimation *AOpacityAnimation,
                                         int ATag)
{
    InitializeButtonRed(ARectangle, nullptr, QString(), AColorAnimation, AOpacityAnimation, ATag);
    InitializeRectangleImage(AImage, AResourceName);
}

// ---- pictures ----

void TViewBase::InitializeImage(QLabel *AImage, const QString &ABitmapName)
{
    if (!AImage)
        return;
    AImage->setProperty("BitmapName", ABitmapName);
    AImage->setAutoFillBackground(false);
    AImage->setFrameShape(QFrame::NoFrame);
    QPixmap pixmap;
    if (QObject *bitmaps = ThemeBitmaps()) {
        const QVariant value = bitmaps->property(ABitmapName.toUtf8().constData());
        if (value.canConvert<QPixmap>())
            pixmap = value.value<QPixmap>();
        else if (value.canConvert<QImage>())
            pixmap = QPixmap::fromImage(value.value<QImage>());
        else if (value.canConvert<QIcon>())
            pixmap = value.value<QIcon>().pixmap(48, 48);
    }
    AImage->setPixmap(pixmap);
}

void TViewBase::InitializeImageError(QLabel *AImage, bool AIsAlternate)
{
    InitializeImage(AImage, AIsAlternate ? QStringLiteral("error_alternate") : QStringLiteral("error"));
}

void TViewBase::InitializeImageWait(QLabel *AImage, bool AIsAlternate)
{
    InitializeImage(AImage, AIsAlternate ? QStringLiteral("wait_alternate") : QStringLiteral("wait"));
}

namespace {
// The picture of a program resource; a missing resource is a programming
// error, one that does not decode is an empty picture.
QImage ReadImageResource(const QString &AResourceName)
{
    static std::once_flag once;
    std::call_once(once, InitPictureResourcesOnce);
    const QString path = QStringLiteral(":/images/") + AResourceName + QStringLiteral(".png");
    if (AResourceName.isEmpty() || !QFile::exists(path))
        throw EResNotFound(QStringLiteral("Resource %1 not found").arg(AResourceName));
    QImage image;
    if (!image.load(path))
        image = QImage();
    return image;
}
} // namespace

QImage TViewBase::RetrieveImageResource(const QString &AResourceName) { return ReadImageResource(AResourceName); }

void TViewBase::LoadImageResource(QLabel *AImage, const QString &AResourceName, const QString &ATagString)
{
    if (!AImage)
        return;
    const QImage image = ReadImageResource(AResourceName);
    AImage->setPixmap(QPixmap::fromImage(image));
    AImage->setProperty("ResourceName", AResourceName);
    SetTagString(AImage, ATagString);
}

void TViewBase::UpdateImage(QLabel *AImage, const QString &AKey, const QString &ATagString)
{
    if (!AImage)
        return;
    if (!AKey.isEmpty() && Broker()) {
        const QString fileName = Broker()->RetrieveDownloadedFileName(AKey);
        if (!fileName.isEmpty()) {
            QImage image;
            image.load(fileName); // one that does not decode stays empty
            if (AImage->property("IsCircle").toBool() && !image.isNull())
                image = MakeRoundBitmap(&image, std::max(AImage->width(), 1));
            AImage->setPixmap(QPixmap::fromImage(image));
        }
    }
    SetTagString(AImage, ATagString);
}

void TViewBase::UpdateImageResource(QLabel *ACircle, const QString &AResourceName, const QString &ATagString)
{
    if (!ACircle)
        return;
    const QImage image = ReadImageResource(AResourceName);
    ACircle->setPixmap(QPixmap::fromImage(image.isNull() ? image : MakeRoundBitmap(&image, 0)));
    ACircle->setProperty("ResourceName", AResourceName);
    SetTagString(ACircle, ATagString);
}

void TViewBase::UpdateImageResource(QFrame *ARectangle, const QString &AResourceName, const QString &ATagString)
{
    if (!ARectangle)
        return;
    ARectangle->setProperty("FillKind", QStringLiteral("bitmap"));
    const QImage image = ReadImageResource(AResourceName);
    QPalette palette = ARectangle->palette();
    palette.setBrush(QPalette::Window, image.isNull() ? QBrush() : QBrush(QPixmap::fromImage(image)));
    ARectangle->setPalette(palette);
    ARectangle->setAutoFillBackground(true);
    ARectangle->setProperty("ResourceName", AResourceName);
    SetTagString(ARectangle, ATagString);
}

// ---- programmatic updates ----

void TViewBase::UpdateCheckBox(QCheckBox *ACheckBox, bool AChecked, const QString &ATagString, bool ARestore,
                               const TControlHandler &AHandler)
{
    if (!ACheckBox)
        return;
    QObject::disconnect(ACheckBox, &QCheckBox::toggled, nullptr, nullptr);
    {
        const QSignalBlocker blocker(ACheckBox);
        ACheckBox->setChecked(AChecked);
    }
    SetTagString(ACheckBox, ATagString);
    if (ARestore && AHandler)
        QObject::connect(ACheckBox, &QCheckBox::toggled, ACheckBox, [ACheckBox, AHandler] { AHandler(ACheckBox); });
}

void TViewBase::UpdateEdit(QLineEdit *AEdit, const QString &AText, const QString &ATagString, bool ARestore,
                           const TControlHandler &AHandler)
{
    if (!AEdit)
        return;
    AEdit->clearFocus();
    QObject::disconnect(AEdit, &QLineEdit::editingFinished, nullptr, nullptr);
    QObject::disconnect(AEdit, &QLineEdit::textEdited, nullptr, nullptr);
    {
        const QSignalBlocker blocker(AEdit);
        AEdit->setText(AText);
    }
    SetTagString(AEdit, ATagString);
    if (ARestore && AHandler) {
        QObject::connect(AEdit, &QLineEdit::editingFinished, AEdit, [AEdit, AHandler] { AHandler(AEdit); });
        QObject::connect(AEdit, &QLineEdit::textEdited, AEdit, [AEdit, AHandler] { AHandler(AEdit); });
    }
}

void TViewBase::UpdateEdit(QLineEdit *AEdit, const QString &AText, bool ARestore, const TControlHandler &AHandler)
{
    UpdateEdit(AEdit, AText, QString(), ARestore, AHandler);
}

void TViewBase::UpdateText(QLabel *ALabel, const QString &AText, const QString &ATagString)
{
    if (!ALabel)
        return;
    ALabel->setText(AText);
    SetTagString(ALabel, ATagString);
}

void TViewBase::UpdateText(QAbstractButton *AButton, const QString &AText, const QString &ATagString)
{
    if (!AButton)
        return;
    AButton->setText(AText);
    SetTagString(AButton, ATagString);
}
