#include "components/Component.RangeSelector.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Width 102: 100 pixels inside the padding of 1 on each side.
struct TSelector
{
    explicit TSelector(int AMinBound, int AMaxBound, int AMin, int AMax, int AWidth = 102)
    {
        Control.resize(AWidth, 30);
        Control.SetLocked(true);
        Control.SetMinRestriction(AMinBound);
        Control.SetMaxRestriction(AMaxBound);
        Control.SetMin(AMin);
        Control.SetMax(AMax);
        Control.SetDiffRestriction(1);
        Control.SetLocked(false);
        Control.SetOnMinChanged([this](QObject *, int AValue) { MinEvents.push_back(AValue); });
        Control.SetOnMaxChanged([this](QObject *, int AValue) { MaxEvents.push_back(AValue); });
    }

    void Send(QEvent::Type AType, double AX, Qt::MouseButtons AButtons)
    {
        const QPointF at(AX, 15);
        QMouseEvent event(AType, at, Control.mapToGlobal(at), AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          AButtons, Qt::NoModifier);
        QApplication::sendEvent(&Control, &event);
    }
    void Press(double AX) { Send(QEvent::MouseButtonPress, AX, Qt::LeftButton); }
    void Move(double AX) { Send(QEvent::MouseMove, AX, Qt::LeftButton); }
    void Release(double AX) { Send(QEvent::MouseButtonRelease, AX, Qt::NoButton); }
    void Drag(double AFrom, double ATo)
    {
        Press(AFrom);
        // Step by step, as a real drag reports.
        for (double x = AFrom; AFrom < ATo ? x <= ATo : x >= ATo; x += AFrom < ATo ? 5 : -5)
            Move(x);
        Move(ATo);
        Release(ATo);
    }
    double MinHandle() const { return Control.LabelMinOuter()->width(); }
    double MaxHandle() const { return Control.width() - Control.LabelMaxOuter()->width(); }

    TRangeSelector Control;
    std::vector<int> MinEvents, MaxEvents;
};

} // namespace

TEST(RangeSelector, HandlesStopAtTheOtherHandleAndAtTheBounds)
{
    TSelector s(0, 100, 0, 100);
    s.Drag(s.MinHandle() + 2, 200);
    EXPECT_EQ(s.Control.Min(), 99) << "one below Max with a distance of 1";
    EXPECT_EQ(s.Control.Max(), 100);
    ASSERT_FALSE(s.MinEvents.empty());
    EXPECT_EQ(s.MinEvents.back(), 99);
    EXPECT_TRUE(s.MaxEvents.empty());

    TSelector t(0, 100, 50, 80);
    t.Drag(t.MinHandle(), -60);
    EXPECT_EQ(t.Control.Min(), 0);
    t.Drag(t.MaxHandle() - 3, 500);
    EXPECT_EQ(t.Control.Max(), 100);
    EXPECT_EQ(t.MaxEvents.back(), 100);
    t.Drag(t.MaxHandle(), -500);
    EXPECT_EQ(t.Control.Max(), 1);
}

TEST(RangeSelector, DraggingTheRangeKeepsItsWidthAgainstTheBound)
{
    // The age filter: bounds 14 to 75, range 18 to 40.
    TSelector s(14, 75, 18, 40, 302);
    const double inside = (s.MinHandle() + s.MaxHandle()) / 2;
    s.Drag(inside, 1000);
    EXPECT_EQ(s.Control.Min(), 53);
    EXPECT_EQ(s.Control.Max(), 75);
    ASSERT_FALSE(s.MinEvents.empty());
    EXPECT_EQ(s.MinEvents.back(), 53);
    EXPECT_TRUE(s.MaxEvents.empty()) << "the host reads Max itself";
    EXPECT_EQ(s.Control.LabelMinOuter()->width(), s.MinHandle());
}

TEST(RangeSelector, ProgramSettingsAreNeitherClampedNorAnnounced)
{
    TSelector s(0, 100, 10, 90);
    s.Control.SetMin(-5);
    s.Control.SetMax(150);
    EXPECT_EQ(s.Control.Min(), -5);
    EXPECT_EQ(s.Control.Max(), 150);
    s.Control.SetMinRestriction(20);
    s.Control.SetMaxRestriction(60);
    EXPECT_EQ(s.Control.Min(), 20);
    EXPECT_EQ(s.Control.Max(), 60);
    s.Control.SetDiffRestriction(-3);
    EXPECT_EQ(s.Control.DiffRestriction(), 1);
    EXPECT_TRUE(s.MinEvents.empty());
    EXPECT_TRUE(s.MaxEvents.empty());
}

TEST(RangeSelector, DragRulesAtThePressedValue)
{
    // Without a distance set the handles may meet.
    TRangeSelector fresh;
    fresh.resize(102, 30);
    EXPECT_EQ(fresh.DiffRestriction(), 0);
    fresh.SetMin(30);
    fresh.SetMax(60);
    const double maxHandle = fresh.width() - fresh.LabelMaxOuter()->width();
    const QPointF at(maxHandle, 15);
    QMouseEvent press(QEvent::MouseButtonPress, at, fresh.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&fresh, &press);
    const QPointF to(0, 15);
    QMouseEvent move(QEvent::MouseMove, to, fresh.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&fresh, &move);
    EXPECT_EQ(fresh.Max(), 30);

    // Back to exactly the pressed value: the handle stays where it got to.
    TSelector s(0, 100, 30, 60);
    const double start = s.MinHandle();
    s.Press(start);
    s.Move(start + 20);
    const int reached = s.Control.Min();
    EXPECT_GT(reached, 30);
    s.Move(start);
    EXPECT_EQ(s.Control.Min(), reached);
    s.Release(start);

    // Locked: presses are ignored.
    s.Control.SetLocked(true);
    s.Drag(s.MinHandle(), 0);
    EXPECT_EQ(s.Control.Min(), reached);
}

TEST(RangeSelector, NearBothHandlesTheMinimumWins)
{
    TSelector s(0, 100, 50, 52);
    s.Drag((s.MinHandle() + s.MaxHandle()) / 2, 10);
    EXPECT_LT(s.Control.Min(), 50);
    EXPECT_EQ(s.Control.Max(), 52);
}

TEST(RangeSelector, NumbersStandOutsideWhenTheyFit)
{
    TSelector s(14, 75, 18, 75, 602);
    EXPECT_EQ(s.Control.LabelMinOuter()->text(), QStringLiteral("18 "));
    EXPECT_TRUE(s.Control.LabelMinInner()->text().isEmpty());
    // The maximum sits at the bound: no room outside, so it shows inside.
    EXPECT_TRUE(s.Control.LabelMaxOuter()->text().isEmpty());
    EXPECT_EQ(s.Control.LabelMaxInner()->text(), QStringLiteral("75"));

    s.Control.SetMax(40);
    EXPECT_EQ(s.Control.LabelMaxOuter()->text(), QStringLiteral(" 40"));
    EXPECT_TRUE(s.Control.LabelMaxInner()->text().isEmpty());
}
