#include "platform/Platform.TextMeasure.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>

namespace {

constexpr double MaxLayoutSize = 65535;

} // namespace

TTextSize MeasureText(const QString &AText, const TTextSettings *ASettings, double AMaxWidth)
{
    QFont font = QGuiApplication::font();
    int flags = Qt::AlignLeft | Qt::AlignTop;
    bool isTrimmed = false;
    if (ASettings) {
        font = ASettings->Font;
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() + 0.1);
        flags = static_cast<int>(ASettings->HorzAlign | ASettings->VertAlign);
        if (ASettings->WordWrap)
            flags |= Qt::TextWordWrap;
        isTrimmed = ASettings->Trimming != TTextTrimming::None;
    }
    const double width = AMaxWidth >= 1 ? AMaxWidth : MaxLayoutSize;
    const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(0, 0, width, MaxLayoutSize), flags, AText + u'.');
    TTextSize result{bounds.width(), bounds.height()};
    if (isTrimmed)
        result.Width = std::min(result.Width, width);
    return result;
}

double MeasureTextHeight(const QString &AText, const TTextSettings *ASettings, double AMaxWidth)
{
    return MeasureText(AText, ASettings, AMaxWidth).Height;
}

double MeasureTextWidth(const QString &AText, const TTextSettings *ASettings, double AMaxWidth)
{
    return MeasureText(AText, ASettings, AMaxWidth).Width;
}
