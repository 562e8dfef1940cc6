#include "components/Component.ColorPanel.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int HueWidth = 15;
constexpr int Gap = 5;

float Clamp01(float AValue) { return std::clamp(AValue, 0.0f, 1.0f); }
} // namespace

// ---- TColorBox ----------------------------------------------------------------

TColorBox::TColorBox(QWidget *AParent) : QFrame(AParent) {}

void TColorBox::SetColor(QRgb AValue)
{
    if (FColor == AValue)
        return;
    FColor = AValue;
    update();
}

void TColorBox::paintEvent(QPaintEvent *AEvent)
{
    Q_UNUSED(AEvent)
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(FColor));
}

// ---- TColorPanel --------------------------------------------------------------

TColorPanel::TColorPanel(QWidget *AParent) : QWidget(AParent)
{
    setCursor(Qt::CrossCursor);
    SetColor(0xFFFFFFFF);
}

QRect TColorPanel::QuadRect() const { return {0, 0, std::max(1, width() - HueWidth - Gap), std::max(1, height())}; }

QRect TColorPanel::HueRect() const
{
    return {std::max(0, width() - HueWidth), 0, HueWidth, std::max(1, height())};
}

void TColorPanel::SetColor(QRgb AValue)
{
    const QColor color = QColor::fromRgba(AValue);
    // A grey has no hue of its own: keep the one shown.
    if (color.hsvHueF() >= 0)
        FHue = color.hsvHueF();
    FSaturation = color.hsvSaturationF();
    FValue = color.valueF();
    FColor = AValue;
    if (FColorBox)
        FColorBox->SetColor(FColor);
    update();
    Q_EMIT ColorChanged();
}

void TColorPanel::SetColorBox(TColorBox *AValue)
{
    FColorBox = AValue;
    if (FColorBox)
        FColorBox->SetColor(FColor);
}

void TColorPanel::ApplyHsv()
{
    SetColor(QColor::fromHsvF(FHue, FSaturation, FValue).rgba() | 0xFF000000);
}

void TColorPanel::PickAt(const QPoint &APos, bool AIsPress)
{
    if (AIsPress)
        FDrag = HueRect().contains(APos) ? TDrag::Hue : QuadRect().contains(APos) ? TDrag::Quad : TDrag::None;
    if (FDrag == TDrag::Quad) {
        const QRect quad = QuadRect();
        FSaturation = Clamp01(float(APos.x() - quad.left()) / float(std::max(1, quad.width() - 1)));
        FValue = 1.0f - Clamp01(float(APos.y() - quad.top()) / float(std::max(1, quad.height() - 1)));
        ApplyHsv();
    } else if (FDrag == TDrag::Hue) {
        const QRect hue = HueRect();
        // Up to just below 1: a hue of 1 is red again.
        FHue = std::min(0.999f, Clamp01(float(APos.y() - hue.top()) / float(std::max(1, hue.height() - 1))));
        ApplyHsv();
    }
}

void TColorPanel::mousePressEvent(QMouseEvent *AEvent)
{
    if (AEvent->button() == Qt::LeftButton)
        PickAt(AEvent->position().toPoint(), true);
}

void TColorPanel::mouseMoveEvent(QMouseEvent *AEvent)
{
    if (AEvent->buttons() & Qt::LeftButton)
        PickAt(AEvent->position().toPoint(), false);
}

void TColorPanel::mouseReleaseEvent(QMouseEvent *AEvent)
{
    Q_UNUSED(AEvent)
    FDrag = TDrag::None;
}

void TColorPanel::paintEvent(QPaintEvent *AEvent)
{
    Q_UNUSED(AEvent)
    QPainter painter(this);
    const QRect quad = QuadRect();
    // The square: white to the hue across, then black down.
    QLinearGradient across(quad.topLeft(), quad.topRight());
    across.setColorAt(0, Qt::white);
    across.setColorAt(1, QColor::fromHsvF(FHue, 1, 1));
    painter.fillRect(quad, across);
    QLinearGradient down(quad.topLeft(), quad.bottomLeft());
    down.setColorAt(0, Qt::transparent);
    down.setColorAt(1, Qt::black);
    painter.fillRect(quad, down);
    const QRect hue = HueRect();
    QLinearGradient strip(hue.topLeft(), hue.bottomLeft());
    for (int i = 0; i <= 6; ++i)
        strip.setColorAt(i / 6.0, QColor::fromHsvF(std::min(0.999, i / 6.0), 1, 1));
    painter.fillRect(hue, strip);
    // Markers: a ring on the square, a bar across the strip.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(FValue > 0.5f ? Qt::black : Qt::white, 1));
    const QPointF spot(quad.left() + FSaturation * (quad.width() - 1), quad.top() + (1 - FValue) * (quad.height() - 1));
    painter.drawEllipse(spot, 4, 4);
    painter.setPen(QPen(Qt::black, 1));
    const double y = hue.top() + FHue * (hue.height() - 1);
    painter.drawRect(QRectF(hue.left(), y - 1.5, hue.width() - 1, 3));
}
