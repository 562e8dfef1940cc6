// The base view's sizing: text measuring, widths from captions, the flow
// layout of tag-ordered children and round pictures.
#include "views/base/View.Base.h"

#include "components/Component.Controls.h"
#include "helpers/Helper.Align.h"
#include "platform/Platform.TextMeasure.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {
int EvenDown(int AValue) { return AValue / 2 * 2; }

// A text control's text and its text settings.
bool TextOf(const QWidget *AControl, QString &AText, TTextSettings &ASettings)
{
    if (!AControl)
        return false;
    ASettings.Font = AControl->font();
    if (const auto *label = qobject_cast<const QLabel *>(AControl)) {
        AText = label->text();
        ASettings.HorzAlign = label->alignment() & Qt::AlignHorizontal_Mask;
        ASettings.VertAlign = label->alignment() & Qt::AlignVertical_Mask;
        ASettings.WordWrap = label->wordWrap();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(AControl)) {
        AText = button->text();
        ASettings.HorzAlign = Qt::AlignHCenter;
        ASettings.VertAlign = Qt::AlignVCenter;
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(AControl)) {
        AText = edit->text();
        ASettings.HorzAlign = edit->alignment() & Qt::AlignHorizontal_Mask;
        ASettings.VertAlign = Qt::AlignVCenter;
    } else {
        return false;
    }
    return true;
}

TTextSettings SettingsOf(const QWidget *AControl)
{
    QString text;
    TTextSettings settings;
    TextOf(AControl, text, settings);
    return settings;
}

// 0 by 0 for no control.
TTextSize ControlTextSize(const QWidget *AControl, double AMaxWidth)
{
    QString text;
    TTextSettings settings;
    if (!TextOf(AControl, text, settings))
        return {};
    return MeasureText(text, &settings, AMaxWidth);
}

QString FirstLine(const QString &AText)
{
    const qsizetype lf = AText.indexOf(u'\n');
    return lf < 0 ? AText : AText.left(lf);
}

void MeasuredWidth(QAbstractButton *AButton, const QString &ALine, const QString &ASuffix)
{
    const TTextSettings settings = SettingsOf(AButton);
    const double measure = MeasureTextWidth(ALine + ASuffix, &settings, 0);
    AButton->setFixedWidth(EvenDown(int(std::trunc(measure))));
}
} // namespace

void TViewBase::RetrieveTextExtent(const QString &AText, const TTextSettings *ASettings, double &AWidth,
                                   double &AHeight, double AMaxWidth)
{
    const TTextSize size = MeasureText(AText, ASettings, AMaxWidth);
    AWidth = size.Width;
    AHeight = size.Height;
}

void TViewBase::RetrieveTextExtent(const QWidget *AControl, double &AWidth, double &AHeight, double AMaxWidth)
{
    const TTextSize size = ControlTextSize(AControl, AMaxWidth);
    AWidth = size.Width;
    AHeight = size.Height;
}

double TViewBase::RetrieveTextHeight(const QString &AText, const TTextSettings *ASettings, double AMaxWidth)
{
    return MeasureText(AText, ASettings, AMaxWidth).Height;
}

double TViewBase::RetrieveTextHeight(const QWidget *AControl, double AMaxWidth)
{
    return ControlTextSize(AControl, AMaxWidth).Height;
}

double TViewBase::RetrieveTextWidth(const QString &AText, const TTextSettings *ASettings, double AMaxWidth)
{
    return MeasureText(AText, ASettings, AMaxWidth).Width;
}

double TViewBase::RetrieveTextWidth(const QWidget *AControl, double AMaxWidth)
{
    return ControlTextSize(AControl, AMaxWidth).Width;
}

void TViewBase::UpdateWidth(QAbstractButton *AButton, const QString &ASuffix)
{
    if (AButton)
        MeasuredWidth(AButton, FirstLine(AButton->text()), ASuffix);
}

void TViewBase::UpdateButtonWidth(QAbstractButton *AButton, int AMinChars, const QString &ASuffix)
{
    if (!AButton)
        return;
    QString line = FirstLine(AButton->text());
    if (line.size() < AMinChars)
        line = QString(AMinChars, u'W');
    MeasuredWidth(AButton, line, ASuffix);
}

void TViewBase::UpdateSquareWidth(QWidget *AControl)
{
    QWidget *parent = AControl ? AControl->parentWidget() : nullptr;
    // Only inside a plain frame or a plain layout widget.
    if (!parent
        || (parent->metaObject() != &QFrame::staticMetaObject && parent->metaObject() != &QWidget::staticMetaObject))
        return;
    AControl->setFixedWidth(parent->height());
}

void TViewBase::ResizeButtons(QWidget *AContainer, const QList<QAbstractButton *> &AButtons)
{
    if (!AContainer || AButtons.isEmpty())
        return;
    double widest = 0;
    for (QAbstractButton *button : AButtons) {
        if (!button)
            continue;
        const TTextSettings settings = SettingsOf(button);
        widest = std::max(widest, MeasureTextWidth(FirstLine(button->text()) + u'W', &settings, 0));
    }
    AContainer->setFixedWidth(int(std::lround(widest + 22)));
}

void TViewBase::ResizeFields(QWidget *AContainer, const QList<QLabel *> &ALabels, const QList<QLineEdit *> &AEdits,
                             int AMinChars, int AMaxChars)
{
    if (!AContainer || ALabels.isEmpty() || ALabels.size() != AEdits.size())
        return;
    const double labelWidth = AlignLabelWidths(ALabels, false);
    double widest = 0;
    for (QLineEdit *edit : AEdits) {
        if (!edit)
            continue;
        const qsizetype length = edit->text().size();
        const int count = length < AMinChars ? AMinChars : int(std::min<qsizetype>(length, AMaxChars));
        const TTextSettings settings = SettingsOf(edit);
        const double width = MeasureTextWidth(QString(count, u'0'), &settings, 0) + 20
                             + RetrieveDropDownButtonWidth(edit->children());
        widest = std::max(widest, width);
    }
    const int editWidth = EvenDown(int(std::lround(widest)));
    AContainer->setFixedWidth(int(std::lround(labelWidth + MarginsOf(AEdits.first()).left() + editWidth)));
}

void TViewBase::ResizeHeight(QWidget *AControl, double AMinHeight)
{
    if (!AControl)
        return;
    double bottom = 0;
    for (QObject *child : AControl->children())
        if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
            bottom = std::max(bottom, double(widget->y() + widget->height()));
    AControl->setFixedHeight(EvenDown(int(std::lround(std::max(AMinHeight, bottom)))));
}

double TViewBase::RetrieveDropDownButtonWidth(const QObjectList &AControls)
{
    double result = 0;
    for (QObject *control : AControls) {
        if (auto *button = qobject_cast<TDropDownEditButton *>(control))
            result = button->width();
        else if (qobject_cast<QWidget *>(control))
            result = RetrieveDropDownButtonWidth(control->children());
        else
            continue;
        if (int(result) > 0)
            break;
    }
    return result;
}

double TViewBase::RealignChildControls(QWidget *AContainer, int AHorzGap, int AVertGap)
{
    if (!AContainer)
        return 0;
    AContainer->setUpdatesEnabled(false);
    double result = 0;
    try {
        std::vector<QWidget *> controls;
        for (QObject *child : AContainer->children())
            if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow() && !widget->isHidden())
                controls.push_back(widget);
        std::stable_sort(controls.begin(), controls.end(),
                         [](QWidget *a, QWidget *b) { return std::abs(TagOf(a)) < std::abs(TagOf(b)); });
        const QMargins padding = PaddingOf(AContainer);
        double x = padding.left();
        double y = padding.top();
        double rowHeight = 0;
        bool isFirstInRow = true;
        const auto newRow = [&] {
            x = padding.left();
            y += rowHeight + AVertGap;
            rowHeight = 0;
        };
        for (QWidget *control : controls) {
            const QMargins margins = MarginsOf(control);
            if (std::lround(rowHeight) > 0 && TagOf(control) < 0) {
                newRow();
                isFirstInRow = true;
            }
            if (isFirstInRow) {
                rowHeight = 0;
                isFirstInRow = false;
            } else if (x + control->width() > AContainer->width() - padding.right()) {
                newRow();
            } else {
                x += margins.left();
            }
            rowHeight = std::max(rowHeight, double(control->height()));
            control->move(int(std::lround(x)), int(std::lround(y)));
            x = control->x() + control->width() + margins.right() + AHorzGap;
        }
        result = y + rowHeight;
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".RealignChildControls"), e);
        result = 0;
    }
    AContainer->setUpdatesEnabled(true);
    return result;
}

QImage TViewBase::MakeRoundBitmap(const QImage *ASource, int ASize)
{
    if (!ASource || ASource->isNull())
        return {};
    const QImage cropped = CropToSquare(*ASource);
    const int size = ASize < 1 ? cropped.width() : ASize;
    if (size < 1)
        return {};
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, size, size), cropped, cropped.rect());
    }
    QImage result(size, size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, size - 1, size - 1));
    painter.setClipPath(circle);
    painter.drawImage(0, 0, picture);
    return result;
}

void TViewBase::RetrieveRoundBitmap(const QImage *ASource, QImage &AResult, int ASize)
{
    if (!ASource || ASource->isNull()) {
        AResult = QImage(48, 48, QImage::Format_ARGB32_Premultiplied);
        AResult.fill(Qt::transparent);
        return;
    }
    AResult = MakeRoundBitmap(ASource, ASize).copy();
}

QRectF TViewBase::RetrieveHintTextRect() const
{
    QTextDocument document;
    document.setDefaultFont(QToolTip::font());
    document.setDocumentMargin(0);
    document.setTextWidth(10000);
    document.setHtml(HintTarget() ? HintTarget()->property("Hint").toString() : QString());
    return QRectF(0, 0, document.idealWidth(), document.size().height());
}
