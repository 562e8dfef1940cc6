#pragma once
// Layout checks shared by the screen tests: where a control lies in its
// window, and whether its caption fits it as drawn.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

// AWidget's rectangle in its window's coordinates.
inline QRect LayoutPlaceInWindow(const QWidget *AWidget)
{
    return QRect(AWidget->mapTo(AWidget->window(), QPoint(0, 0)), AWidget->size());
}

// Why AWidget's caption does not fit it; empty when it does (or it has none).
inline QString LayoutCutCaption(const QWidget *AWidget)
{
    const QFontMetrics metrics = AWidget->fontMetrics();
    const auto widest = [&metrics](const QString &AText) {
        int width = 0;
        for (const QString &line : AText.split(u'\n'))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    QString text;
    int needed = 0;
    int room = AWidget->width();
    if (const auto *label = qobject_cast<const QLabel *>(AWidget)) {
        text = label->text();
        room = label->contentsRect().width();
        if (label->wordWrap()) {
            // A wrapped word wider than the label is cut all the same.
            for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                if (metrics.horizontalAdvance(word) > room)
                    return QStringLiteral("\"%1\": \"%2\" needs %3, has %4")
                        .arg(text, word)
                        .arg(metrics.horizontalAdvance(word))
                        .arg(room);
            if (label->heightForWidth(room) > label->contentsRect().height())
                return QStringLiteral("\"%1\" needs more lines than fit").arg(text);
            return {};
        }
        needed = widest(text);
    } else if (const auto *radio = qobject_cast<const QRadioButton *>(AWidget)) {
        text = radio->text();
        needed = radio->sizeHint().width();
    } else if (const auto *push = qobject_cast<const QPushButton *>(AWidget)) {
        // Inside the style's padding, where the caption is drawn.
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        text = push->text();
        needed = widest(text) + (push->icon().isNull() ? 0 : push->iconSize().width() + 4);
        room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(AWidget)) {
        text = button->text();
        needed = widest(text);
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(AWidget)) {
        text = edit->placeholderText();
        needed = widest(text);
    }
    if (text.isEmpty() || needed <= room)
        return {};
    return QStringLiteral("\"%1\" needs %2, has %3").arg(text).arg(needed).arg(room);
}
