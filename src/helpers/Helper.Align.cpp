#include "helpers/Helper.Align.h"
#include "helpers/Helper.Properties.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {
constexpr char AlignProperty[] = "Align";
constexpr char MarginsProperty[] = "Margins";
constexpr char TagStringProperty[] = "TagString";
constexpr char RealigningProperty[] = "IsRealigning";
constexpr char OrderProperty[] = "AlignOrder";

// A top-aligned control's place: the position it was given, else where it is.
double TopOrder(const QWidget *AControl)
{
    const QVariant order = AControl->property(OrderProperty);
    return order.isValid() ? order.toDouble() : AControl->y();
}

// One filter for every parent with aligned children: a resize lays them out.
class TAlignFilter : public QObject
{
public:
    static TAlignFilter *Instance()
    {
        static QPointer<TAlignFilter> Value;
        if (!Value)
            Value = new TAlignFilter;
        return Value;
    }

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override
    {
        if (AEvent->type() == QEvent::Resize || AEvent->type() == QEvent::Show)
            if (auto *widget = qobject_cast<QWidget *>(AWatched))
                RealignChildren(widget);
        return false;
    }
};
} // namespace

void SetAlign(QWidget *AControl, TAlignLayout AAlign)
{
    if (!AControl)
        return;
    AControl->setProperty(AlignProperty, int(AAlign));
    if (QWidget *parent = AControl->parentWidget()) {
        parent->removeEventFilter(TAlignFilter::Instance());
        parent->installEventFilter(TAlignFilter::Instance());
        RealignChildren(parent);
    }
}

TAlignLayout AlignOf(const QWidget *AControl)
{
    return AControl ? TAlignLayout(AControl->property(AlignProperty).toInt()) : TAlignLayout::None;
}

void SetMargins(QWidget *AControl, const QMargins &AMargins)
{
    if (!AControl)
        return;
    AControl->setProperty(MarginsProperty, QVariant::fromValue(AMargins));
    if (AlignOf(AControl) != TAlignLayout::None && AControl->parentWidget())
        RealignChildren(AControl->parentWidget());
}

QMargins MarginsOf(const QWidget *AControl)
{
    return AControl ? AControl->property(MarginsProperty).value<QMargins>() : QMargins();
}

void SetPadding(QWidget *AControl, const QMargins &APadding)
{
    if (!AControl)
        return;
    AControl->setContentsMargins(APadding);
    RealignChildren(AControl);
}

QMargins PaddingOf(const QWidget *AControl) { return AControl ? AControl->contentsMargins() : QMargins(); }

void RealignChildren(QWidget *AParent)
{
    if (!AParent || AParent->property(RealigningProperty).toBool())
        return;
    AParent->setProperty(RealigningProperty, true);
    std::vector<QWidget *> tops, bottoms, lefts, rights, rest;
    for (QObject *child : AParent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow() || widget->isHidden())
            continue;
        switch (AlignOf(widget)) {
        case TAlignLayout::Top: tops.push_back(widget); break;
        case TAlignLayout::Bottom: bottoms.push_back(widget); break;
        case TAlignLayout::Left: lefts.push_back(widget); break;
        case TAlignLayout::Right: rights.push_back(widget); break;
        case TAlignLayout::Client:
        case TAlignLayout::Center: rest.push_back(widget); break;
        case TAlignLayout::None: break;
        }
    }
    // Edge controls keep their order along the edge.
    std::stable_sort(tops.begin(), tops.end(), [](QWidget *a, QWidget *b) { return TopOrder(a) < TopOrder(b); });
    std::stable_sort(bottoms.begin(), bottoms.end(), [](QWidget *a, QWidget *b) { return a->y() > b->y(); });
    std::stable_sort(lefts.begin(), lefts.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    std::stable_sort(rights.begin(), rights.end(), [](QWidget *a, QWidget *b) { return a->x() > b->x(); });

    QRect room = AParent->contentsRect();
    for (QWidget *w : tops) {
        const QMargins m = MarginsOf(w);
        w->setGeometry(room.left() + m.left(), room.top() + m.top(), std::max(0, room.width() - m.left() - m.right()),
                       w->height());
        room.setTop(room.top() + m.top() + w->height() + m.bottom());
    }
    for (QWidget *w : bottoms) {
        const QMargins m = MarginsOf(w);
        const int bottom = room.top() + room.height() - m.bottom();
        w->setGeometry(room.left() + m.left(), bottom - w->height(), std::max(0, room.width() - m.left() - m.right()),
                       w->height());
        room.setHeight(std::max(0, room.height() - m.top() - w->height() - m.bottom()));
    }
    for (QWidget *w : lefts) {
        const QMargins m = MarginsOf(w);
        w->setGeometry(room.left() + m.left(), room.top() + m.top(), w->width(),
                       std::max(0, room.height() - m.top() - m.bottom()));
        room.setLeft(room.left() + m.left() + w->width() + m.right());
    }
    for (QWidget *w : rights) {
        const QMargins m = MarginsOf(w);
        const int right = room.left() + room.width() - m.right();
        w->setGeometry(right - w->width(), room.top() + m.top(), w->width(),
                       std::max(0, room.height() - m.top() - m.bottom()));
        room.setWidth(std::max(0, room.width() - m.left() - w->width() - m.right()));
    }
    for (QWidget *w : rest) {
        const QMargins m = MarginsOf(w);
        if (AlignOf(w) == TAlignLayout::Client) {
            const QRect inner = room.marginsRemoved(m);
            w->setGeometry(inner.left(), inner.top(), std::max(0, inner.width()), std::max(0, inner.height()));
        } else {
            const QRect inner = room.marginsRemoved(m);
            w->move(inner.left() + (inner.width() - w->width()) / 2, inner.top() + (inner.height() - w->height()) / 2);
        }
    }
    AParent->setProperty(RealigningProperty, false);
}

void SetAlignOrder(QWidget *AControl, double AOrder)
{
    if (AControl)
        AControl->setProperty(OrderProperty, AOrder);
}

int TagOf(const QObject *AObject) { return AObject ? AObject->property(TagProperty).toInt() : 0; }

void SetTag(QObject *AObject, int ATag)
{
    if (AObject)
        AObject->setProperty(TagProperty, ATag);
}

QString TagStringOf(const QObject *AObject)
{
    return AObject ? AObject->property(TagStringProperty).toString() : QString();
}

void SetTagString(QObject *AObject, const QString &ATagString)
{
    if (AObject)
        AObject->setProperty(TagStringProperty, ATagString);
}

bool HitTestOf(const QWidget *AControl)
{
    return AControl && !AControl->testAttribute(Qt::WA_TransparentForMouseEvents);
}

void SetHitTest(QWidget *AControl, bool AValue)
{
    if (AControl)
        AControl->setAttribute(Qt::WA_TransparentForMouseEvents, !AValue);
}
