#include "components/Component.FlowLayout.h"

#include <QWidget>

#include <algorithm>

TFlowLayout::TFlowLayout(QWidget *AParent, int AHorzGap, int AVertGap)
    : QLayout(AParent), FHorzGap(AHorzGap), FVertGap(AVertGap)
{
}

TFlowLayout::~TFlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void TFlowLayout::addItem(QLayoutItem *AItem) { FItems.append(AItem); }

QLayoutItem *TFlowLayout::itemAt(int AIndex) const
{
    return AIndex >= 0 && AIndex < FItems.size() ? FItems.at(AIndex) : nullptr;
}

QLayoutItem *TFlowLayout::takeAt(int AIndex)
{
    if (AIndex < 0 || AIndex >= FItems.size())
        return nullptr;
    QLayoutItem *item = FItems.takeAt(AIndex);
    FOwnLines.remove(item->widget());
    return item;
}

QSize TFlowLayout::sizeHint() const { return minimumSize(); }

// As wide as the widest item, as tall as the items need at that width.
QSize TFlowLayout::minimumSize() const
{
    const QMargins margins = contentsMargins();
    int width = 0;
    for (const QLayoutItem *item : FItems)
        if (!item->isEmpty())
            width = std::max(width, item->sizeHint().width());
    width += margins.left() + margins.right();
    return {width, HeightAt(width)};
}

void TFlowLayout::setGeometry(const QRect &ARect)
{
    QLayout::setGeometry(ARect);
    Arrange(ARect, true);
}

int TFlowLayout::Arrange(const QRect &ARect, bool AIsApplied) const
{
    const QMargins margins = contentsMargins();
    const int left = ARect.x() + margins.left();
    const int right = ARect.x() + ARect.width() - margins.right();
    int x = left;
    int y = ARect.y() + margins.top();
    int lineHeight = 0;
    bool isLineEmpty = true;
    bool isLineClosed = false;
    for (QLayoutItem *item : FItems) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        const bool isOwnLine = FOwnLines.contains(item->widget());
        if (!isLineEmpty && (isLineClosed || isOwnLine || x + size.width() > right)) {
            x = left;
            y += lineHeight + FVertGap;
            lineHeight = 0;
        }
        if (AIsApplied)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + FHorzGap;
        lineHeight = std::max(lineHeight, size.height());
        isLineEmpty = false;
        isLineClosed = isOwnLine;
    }
    return y + lineHeight + margins.bottom() - ARect.y();
}
