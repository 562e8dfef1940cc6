#include "components/Component.RangeSelector.h"

#include "core/Core.Strings.h"
#include "helpers/Helper.Align.h"
#include "platform/Platform.TextMeasure.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr double HandleZone = 10;
constexpr double MinPixelsPerUnit = 0.0001;
constexpr int CornerRadius = 5;
constexpr int MinDrawRange = 10;

QLabel *MakeLabel(QWidget *AParent, const char *AStyle, Qt::Alignment AAlign)
{
    auto *label = new QLabel(AParent);
    label->setProperty("StyleName", QString::fromLatin1(AStyle)); // the style sheets select on it
    SetHitTest(label, false);
    label->setWordWrap(false);
    label->setAlignment(AAlign | Qt::AlignVCenter);
    return label;
}
} // namespace

TRangeSelector::TRangeSelector(QWidget *AParent) : QFrame(AParent)
{
    CreateControls();
    ApplyTheme(QString());
    UpdateLayout();
}

TRangeSelector::~TRangeSelector()
{
    // The children go with the control; drop the references first.
    FLabelMinInner = FLabelMaxInner = FLabelMinOuter = FLabelMaxOuter = nullptr;
    FRectangleSelector = nullptr;
}

void TRangeSelector::CreateControls()
{
    setMouseTracking(true);
    SetHitTest(this, true);
    FLabelMinOuter = MakeLabel(this, "selectorlabelouterstyle", Qt::AlignRight);
    FLabelMinOuter->setObjectName(QStringLiteral("LabelMinOuter"));
    FLabelMaxOuter = MakeLabel(this, "selectorlabelouterstyle", Qt::AlignLeft);
    FLabelMaxOuter->setObjectName(QStringLiteral("LabelMaxOuter"));
    FRectangleSelector = new QWidget(this);
    FRectangleSelector->setObjectName(QStringLiteral("RectangleSelector"));
    SetHitTest(FRectangleSelector, false);
    FLabelMinInner = MakeLabel(FRectangleSelector, "selectorlabelinnerstyle", Qt::AlignLeft);
    FLabelMinInner->setObjectName(QStringLiteral("LabelMinInner"));
    SetMargins(FLabelMinInner, QMargins(2, 0, 0, 0));
    FLabelMaxInner = MakeLabel(FRectangleSelector, "selectorlabelinnerstyle", Qt::AlignRight);
    FLabelMaxInner->setObjectName(QStringLiteral("LabelMaxInner"));
    SetMargins(FLabelMaxInner, QMargins(0, 0, 2, 0));
    SetAlign(FLabelMinOuter, TAlignLayout::Left);
    SetAlign(FLabelMaxOuter, TAlignLayout::Right);
    SetAlign(FRectangleSelector, TAlignLayout::Client);
    SetAlign(FLabelMinInner, TAlignLayout::Left);
    SetAlign(FLabelMaxInner, TAlignLayout::Right);
}

void TRangeSelector::ApplyTheme(const QString &ATheme)
{
    SetPadding(this, QMargins(1, 1, 1, 1));
    if (SameText(ATheme, QStringLiteral("dark"))) {
        FFillColor = QColor::fromRgba(0xFF414858);
        FStrokeColor = QColor::fromRgba(0xFF242834);
        FSelectionColor = QColor::fromRgba(0xFF4C7DBB);
    } else {
        FFillColor = QColor::fromRgba(0xFFFFFFFF);
        FStrokeColor = QColor::fromRgba(0xFFC2CFE0);
        FSelectionColor = QColor::fromRgba(0xFF00B213);
    }
    FRectangleSelector->setProperty("FillColor", FSelectionColor);
    setProperty("FillColor", FFillColor);
    UpdateLabels();
    update();
}

void TRangeSelector::SetLocked(bool AValue)
{
    FLocked = AValue;
    if (!FLocked)
        UpdateLayout();
}

void TRangeSelector::SetDiffRestriction(int AValue)
{
    FDiffRestriction = AValue > 0 ? AValue : 1;
    if (!FLocked)
        UpdateLayout();
}

void TRangeSelector::SetMinRestriction(int AValue)
{
    FMinRestriction = AValue;
    if (FMin < FMinRestriction)
        SetMin(FMinRestriction);
    if (!FLocked)
        UpdateLayout();
}

void TRangeSelector::SetMaxRestriction(int AValue)
{
    FMaxRestriction = AValue;
    if (FMax > FMaxRestriction)
        SetMax(FMaxRestriction);
    if (!FLocked)
        UpdateLayout();
}

void TRangeSelector::SetMin(int AValue)
{
    FMin = AValue;
    FLabelMinInner->setText(QString::number(FMin));
    if (!FLocked)
        UpdateLayout();
}

void TRangeSelector::SetMax(int AValue)
{
    FMax = AValue;
    FLabelMaxInner->setText(QString::number(FMax));
    if (!FLocked)
        UpdateLayout();
}

// ---- scales ----

int TRangeSelector::OuterWidth(int AUnits) const
{
    const int range = std::max(FMaxRestriction - FMinRestriction, MinDrawRange);
    const QMargins padding = PaddingOf(this);
    const double inner = width() - padding.left() - padding.right();
    return std::max(0, int(std::lround(inner / range * AUnits)));
}

int TRangeSelector::LeftOuterWidth(int AValue) const { return OuterWidth(AValue - FMinRestriction); }

int TRangeSelector::RightOuterWidth(int AValue) const { return OuterWidth(FMaxRestriction - AValue); }

double TRangeSelector::PixelsPerUnit() const
{
    const int units = FMaxRestriction - FMinRestriction + 1;
    return units == 0 ? 0 : double(width()) / units;
}

int TRangeSelector::ValueAt(double AX) const
{
    return FMinRestriction + int(std::lround(AX / PixelsPerUnit()));
}

void TRangeSelector::UpdateLayout()
{
    FLabelMinOuter->resize(LeftOuterWidth(FMin), FLabelMinOuter->height());
    FLabelMaxOuter->resize(RightOuterWidth(FMax), FLabelMaxOuter->height());
    RealignChildren(this);
    RealignChildren(FRectangleSelector);
    UpdateLabels();
    update();
}

void TRangeSelector::UpdateLabels()
{
    const auto place = [](QLabel *AOuter, QLabel *AInner, const QString &AOuterText, int AValue) {
        const TTextSettings settings{AOuter->font(), AOuter->alignment() & Qt::AlignHorizontal_Mask,
                                     Qt::AlignVCenter, false, TTextTrimming::None};
        if (MeasureTextWidth(AOuterText, &settings, 0) > AOuter->width()) {
            AOuter->setText(QString());
            AInner->setText(QString::number(AValue));
        } else {
            AInner->setText(QString());
            AOuter->setText(AOuterText);
        }
        AInner->adjustSize();
    };
    place(FLabelMinOuter, FLabelMinInner, QString::number(FMin) + QStringLiteral(" "), FMin);
    place(FLabelMaxOuter, FLabelMaxInner, QStringLiteral(" ") + QString::number(FMax), FMax);
    RealignChildren(FRectangleSelector);
}

// ---- mouse ----

bool TRangeSelector::IsOverMinHandle(double AX) const { return std::abs(AX - FLabelMinOuter->width()) < HandleZone; }

bool TRangeSelector::IsOverMaxHandle(double AX) const
{
    return std::abs((width() - AX) - FLabelMaxOuter->width()) < HandleZone;
}

bool TRangeSelector::IsInsideRange(double AX) const
{
    return FLabelMinOuter->width() < AX && AX < width() - FLabelMaxOuter->width();
}

void TRangeSelector::UpdateCursor(double AX)
{
    if (IsOverMinHandle(AX) || IsOverMaxHandle(AX))
        setCursor(Qt::SizeHorCursor);
    else if (IsInsideRange(AX) && (FMinRestriction < FMin || FMax < FMaxRestriction))
        setCursor(Qt::SizeAllCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void TRangeSelector::DoMouseDown(double AX, double AY)
{
    if (FLocked)
        return;
    FPressedAt = QPointF();
    FPressedValue = 0;
    FPressedMin = 0;
    if (IsOverMinHandle(AX)) {
        FIsMinMoved = true;
        FIsMaxMoved = FIsMinMaxMoved = false;
    } else if (IsOverMaxHandle(AX)) {
        FIsMaxMoved = true;
        FIsMinMoved = FIsMinMaxMoved = false;
    } else if (IsInsideRange(AX)) {
        FIsMinMaxMoved = true;
        FIsMinMoved = FIsMaxMoved = false;
    }
    if (!FIsMinMoved && !FIsMaxMoved && !FIsMinMaxMoved)
        return;
    if (PixelsPerUnit() < MinPixelsPerUnit) {
        FIsMinMoved = FIsMaxMoved = FIsMinMaxMoved = false;
        return;
    }
    FPressedAt = QPointF(AX, AY);
    FPressedValue = ValueAt(AX);
    FPressedMin = FMin;
}

void TRangeSelector::DoMouseMove(Qt::MouseButtons AButtons, double AX)
{
    UpdateCursor(AX);
    if (!(AButtons & Qt::LeftButton) || !(FIsMinMoved || FIsMaxMoved || FIsMinMaxMoved) || width() < 1
        || FMinRestriction == FMaxRestriction + 1 || PixelsPerUnit() < MinPixelsPerUnit)
        return;
    const int value = ValueAt(AX);
    if (value == FPressedValue)
        return;
    if (FIsMinMoved)
        MoveMin(value);
    else if (FIsMaxMoved)
        MoveMax(value);
    else
        MoveRange(value);
}

void TRangeSelector::MoveMin(int AValue)
{
    const int value = AValue < FMinRestriction ? FMinRestriction : std::min(AValue, FMax - FDiffRestriction);
    if (value == FMin)
        return;
    SetMin(value);
    UpdateLayout();
    if (FOnMinChanged)
        FOnMinChanged(this, value);
}

void TRangeSelector::MoveMax(int AValue)
{
    const int value = AValue > FMaxRestriction ? FMaxRestriction : std::max(AValue, FMin + FDiffRestriction);
    if (value == FMax)
        return;
    SetMax(value);
    UpdateLayout();
    if (FOnMaxChanged)
        FOnMaxChanged(this, value);
}

void TRangeSelector::MoveRange(int AValue)
{
    int min = std::max(AValue + FPressedMin - FPressedValue, FMinRestriction);
    if (min == FMin)
        return;
    int max = FMax + min - FMin;
    if (max > FMaxRestriction) {
        max = FMaxRestriction;
        min = FMaxRestriction + FMin - FMax; // the range keeps its width
    }
    if (min == FMin && max == FMax)
        return;
    const bool wasLocked = FLocked;
    FLocked = true;
    SetMin(min);
    SetMax(max);
    FLocked = wasLocked;
    UpdateLayout();
    if (FOnMinChanged)
        FOnMinChanged(this, min);
}

void TRangeSelector::DoMouseUp()
{
    FPressedAt = QPointF();
    FPressedValue = 0;
    FPressedMin = 0;
    FIsMinMoved = FIsMaxMoved = FIsMinMaxMoved = false;
}

void TRangeSelector::mousePressEvent(QMouseEvent *AEvent)
{
    if (AEvent->button() == Qt::LeftButton)
        DoMouseDown(AEvent->position().x(), AEvent->position().y());
    AEvent->accept();
}

void TRangeSelector::mouseMoveEvent(QMouseEvent *AEvent)
{
    DoMouseMove(AEvent->buttons(), AEvent->position().x());
    AEvent->accept();
}

void TRangeSelector::mouseReleaseEvent(QMouseEvent *AEvent)
{
    DoMouseUp();
    AEvent->accept();
}

void TRangeSelector::resizeEvent(QResizeEvent *AEvent)
{
    QFrame::resizeEvent(AEvent);
    UpdateLayout();
}

void TRangeSelector::paintEvent(QPaintEvent *AEvent)
{
    Q_UNUSED(AEvent)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(FStrokeColor);
    painter.setBrush(FFillColor);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
    // The selection: no sides, its stroke its own fill, the control's corners.
    painter.setPen(Qt::NoPen);
    painter.setBrush(FSelectionColor);
    painter.drawRoundedRect(QRectF(FRectangleSelector->geometry()), CornerRadius, CornerRadius);
}
