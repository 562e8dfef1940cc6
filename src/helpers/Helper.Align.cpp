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

// Where a control first docked at its edge's origin goes: after the controls
// already docked at that edge, as a form's stored positions would put it.
// Without this every control created at (0, 0) would land first and a screen
// built top to bottom would come out bottom to top.
void PlaceAfterDockedSiblings(QWidget *AControl, TAlignLayout AAlign)
{
    QWidget *parent = AControl->parentWidget();
    if (!parent || AControl->property(OrderProperty).isValid())
        return;
    const bool isVertical = AAlign == TAlignLayout::Top || AAlign == TAlignLayout::Bottom;
    if (!isVertical && AAlign != TAlignLayout::Left && AAlign != TAlignLayout::Right)
        return;
    if ((isVertical ? AControl->y() : AControl->x()) != 0)
        return; // a position the screen gave it decides
    const bool isNear = AAlign == TAlignLayout::Top || AAlign == TAlignLayout::Left;
    bool found = false;
    int edge = 0;
    for (QObject *child : parent->children()) {
        auto *sibling = qobject_cast<QWidget *>(child);
        if (!sibling || sibling == AControl || sibling->isWindow() || AlignOf(sibling) != AAlign)
            continue;
        const int at = isVertical ? sibling->y() : sibling->x();
        edge = !found ? at : isNear ? std::max(edge, at) : std::min(edge, at);
        found = true;
    }
    if (!found)
        return;
    const int at = isNear ? edge + 1 : edge - 1;
    AControl->move(isVertical ? AControl->x() : at, isVertical ? at : AControl->y());
}

// One filter for every parent with aligned children: a resize lays them out.
// A docked control that is shown or hidden on its own has its parent laid out
// once the current event is done (many children shown together cost one pass).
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
        const QEvent::Type type = AEvent->type();
        if (type != QEvent::Resize && type != QEvent::Show && type != QEvent::Hide)
            return false;
        auto *widget = qobject_cast<QWidget *>(AWatched);
        if (!widget)
            return false;
        if (type != QEvent::Hide)
            RealignChildren(widget);
        if (type != QEvent::Resize && AlignOf(widget) != TAlignLayout::None && !widget->isWindow())
            if (QWidget *parent = widget->parentWidget(); parent && parent->isVisible())
                Defer(parent);
        return false;
    }

private:
    void Defer(QWidget *AParent)
    {
        for (const QPointer<QWidget> &pending : FPending)
            if (pending == AParent)
                return;
        FPending.push_back(AParent);
        if (FPending.size() == 1)
            QMetaObject::invokeMethod(this, [this] { RunDeferred(); }, Qt::QueuedConnection);
    }
    void RunDeferred()
    {
        const std::vector<QPointer<QWidget>> pending = std::move(FPending);
        FPending.clear();
        for (const QPointer<QWidget> &parent : pending)
            if (parent)
                RealignChildren(parent);
    }

    std::vector<QPointer<QWidget>> FPending;
};
} // namespace

void SetAlign(QWidget *AControl, TAlignLayout AAlign)
{
    if (!AControl)
        return;
    const TAlignLayout previous = AlignOf(AControl);
    AControl->setProperty(AlignProperty, int(AAlign));
    if (AAlign != previous)
        PlaceAfterDockedSiblings(AControl, AAlign);
    AControl->removeEventFilter(TAlignFilter::Instance());
    AControl->installEventFilter(TAlignFilter::Instance());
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

namespace {

class TAlignResizeWatch : public QObject
{
public:
    TAlignResizeWatch(QObject *AParent, std::function<void()> AAction) : QObject(AParent), FAction(std::move(AAction)) {}
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override
    {
        if (AEvent->type() == QEvent::Resize)
            FAction();
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    std::function<void()> FAction;
};

} // namespace

void OnResize(QWidget *AWidget, std::function<void()> AAction)
{
    if (AWidget)
        AWidget->installEventFilter(new TAlignResizeWatch(AWidget, std::move(AAction)));
}
