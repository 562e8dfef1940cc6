#pragma once
// TFlowLayout: puts its items left to right in lines, as words go in a
// paragraph. An item that would cross the right edge (the contents margins
// kept free) starts the next line, unless it is the first of its line; a line
// is as tall as its tallest item, lines are VertGap apart and items in a line
// HorzGap apart. Hidden widgets take no room. The height the layout needs
// follows the width it gets (heightForWidth), so a panel that holds it in a
// box layout or a resizable scroll area grows by a line as soon as its items
// wrap, and shrinks again when they fit.
//
//   auto *flow = new TFlowLayout(panel, 10, 5);
//   flow->setContentsMargins(10, 5, 10, 5);
//   flow->addWidget(buttonAdd);
//   flow->addWidget(card);          // removing: delete the widget, or removeWidget
//   flow->SetOwnLine(divider);      // a line to itself: what follows starts the next
#include <QLayout>
#include <QList>
#include <QSet>

class TFlowLayout : public QLayout
{
public:
    explicit TFlowLayout(QWidget *AParent = nullptr, int AHorzGap = 10, int AVertGap = 5);
    ~TFlowLayout() override;

    int HorzGap() const { return FHorzGap; }
    int VertGap() const { return FVertGap; }

    // AWidget (an item of this layout) takes a line to itself: it starts a new
    // line unless the current one is empty, and the next item starts another.
    void SetOwnLine(QWidget *AWidget) { FOwnLines.insert(AWidget); }

    // The height the items take at AWidth, contents margins included.
    int HeightAt(int AWidth) const { return Arrange(QRect(0, 0, AWidth, 0), false); }

    // ---- QLayout ----
    void addItem(QLayoutItem *AItem) override;
    int count() const override { return int(FItems.size()); }
    QLayoutItem *itemAt(int AIndex) const override;
    QLayoutItem *takeAt(int AIndex) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int AWidth) const override { return HeightAt(AWidth); }
    void setGeometry(const QRect &ARect) override;

private:
    // Places the items in ARect when AIsApplied; returns the height used.
    int Arrange(const QRect &ARect, bool AIsApplied) const;

    QList<QLayoutItem *> FItems;
    QSet<const QWidget *> FOwnLines;
    int FHorzGap;
    int FVertGap;
};
