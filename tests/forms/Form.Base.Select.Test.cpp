#include "forms/Form.Base.Select.h"

#include "helpers/Helper.Align.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct TRun
{
    bool Result = false;
    bool WasOpenAfterClick = false;
    int Changes = 0;
};

// Runs the dialog; AUser acts inside its modal loop, then the watch timer is
// stepped by hand (the form only closes on a tick).
TRun RunDialog(TFormBaseSelect &AForm, const TSelectItems &AItems, bool AIsMultiSelect, bool AIsUnselect,
               const std::function<void(TFormBaseSelect &)> &AUser)
{
    TRun run;
    QPointer<TFormBaseSelect> guard(&AForm);
    QTimer::singleShot(0, &AForm, [&AForm, &AUser, &run] {
        AUser(AForm);
        run.WasOpenAfterClick = AForm.isVisible();
        AForm.TimerTasksTimer();
    });
    // A test that leaves the dialog open must not hang the suite.
    QTimer::singleShot(5000, qApp, [guard] {
        if (guard && guard->isVisible())
            guard->reject();
    });
    run.Result = AForm.StartModal(QStringLiteral("Columns"), &AItems, AIsMultiSelect, AIsUnselect, false, true,
                                  [&run](QObject *) { ++run.Changes; });
    EXPECT_FALSE(AForm.isVisible());
    EXPECT_FALSE(AForm.TimerTasks->isActive());
    return run;
}

TSelectItems SampleSelectItems()
{
    TSelectItems items;
    items.Add(7, QStringLiteral("Name"), true, true);
    items.Add(8, QStringLiteral("Date"), false, false);
    items.Add(9, QStringLiteral("Sum"), false, false);
    return items;
}

TEST(FormBaseSelectTest, OkReturnsTheChoiceOnTheNextTick)
{
    TFormBaseSelect form;
    const TRun run = RunDialog(form, SampleSelectItems(), true, false, [](TFormBaseSelect &AForm) {
        QTest::mouseClick(AForm.View()->MarkAt(2), Qt::LeftButton);
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    EXPECT_TRUE(run.WasOpenAfterClick) << "OK only raises a flag";
    EXPECT_TRUE(run.Result);
    EXPECT_EQ(run.Changes, 1);
    ASSERT_NE(form.SelectedItems(), nullptr);
    ASSERT_EQ(form.SelectedItems()->size(), 2);
    EXPECT_EQ(form.SelectedItems()->at(0).Id, 7);
    EXPECT_EQ(form.SelectedItems()->at(1).Id, 9);
    EXPECT_EQ(form.OrderedItems()->size(), 3);
}

TEST(FormBaseSelectTest, CancelEscapeAndClosingReturnFalse)
{
    const std::function<void(TFormBaseSelect &)> ways[] = {
        [](TFormBaseSelect &AForm) { QTest::mouseClick(AForm.View()->ButtonCancel, Qt::LeftButton); },
        [](TFormBaseSelect &AForm) { QTest::keyClick(&AForm, Qt::Key_Escape); },
        [](TFormBaseSelect &AForm) { AForm.close(); },
    };
    for (const auto &way : ways) {
        TFormBaseSelect form;
        const TRun run = RunDialog(form, SampleSelectItems(), true, false, [&way](TFormBaseSelect &AForm) {
            QTest::mouseClick(AForm.View()->MarkAt(1), Qt::LeftButton);
            way(AForm);
        });
        EXPECT_FALSE(run.Result);
    }
}

TEST(FormBaseSelectTest, OkWithNothingMarkedNeedsUnselect)
{
    TSelectItems items;
    items.Add(1, QStringLiteral("Day"), false, false);
    items.Add(2, QStringLiteral("Month"), false, false);
    TFormBaseSelect form;
    const TRun run = RunDialog(form, items, false, true, [](TFormBaseSelect &AForm) {
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    EXPECT_TRUE(run.Result);
    EXPECT_TRUE(form.SelectedItems()->isEmpty());

    // Without it OK stays off and only Cancel ends the dialog.
    TFormBaseSelect strict;
    const TRun cancelled = RunDialog(strict, items, false, false, [](TFormBaseSelect &AForm) {
        EXPECT_FALSE(AForm.View()->ButtonOk->isEnabled());
        AForm.View()->ButtonOkClick();
        AForm.TimerTasksTimer();
        EXPECT_TRUE(AForm.isVisible());
        AForm.View()->ButtonCancelClick();
    });
    EXPECT_FALSE(cancelled.Result);
}

TEST(FormBaseSelectTest, SizesToItsContentAndKeepsItsRightEdge)
{
    TFormBaseSelect form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Выбор"));
    form.move(200, 20);
    const int right = form.x() + form.width();
    TSelectItems items;
    items.Add(1, QString(35, u'W'), true, false);
    for (int i = 2; i <= 12; ++i)
        items.Add(i, QStringLiteral("x"), false, false);
    int minWidth = 0;
    const TRun run = RunDialog(form, items, true, false, [&minWidth, right](TFormBaseSelect &AForm) {
        minWidth = AForm.MinClientWidth();
        EXPECT_GT(AForm.width(), 460) << "a long title widens the form";
        // Polishing at show may move the measured width by a pixel or two.
        EXPECT_NEAR(AForm.x() + AForm.width(), right, 2);
        EXPECT_EQ(AForm.height(), AForm.View()->height());
        EXPECT_EQ(AForm.View()->GridItems->height(), 300) << "ten rows at most";
        // The dialog cannot be made narrower than its content.
        AForm.resize(200, AForm.height());
        QApplication::processEvents();
        EXPECT_EQ(AForm.width(), std::max(minWidth, int(std::lround(AForm.View()->RetrieveContentWidth()))));
        AForm.View()->ButtonCancelClick();
    });
    EXPECT_FALSE(run.Result);
    EXPECT_EQ(minWidth % 2, 0);

    TFormBaseSelect empty;
    const int emptyRight = empty.x() + empty.width();
    RunDialog(empty, TSelectItems(), false, false,
              [](TFormBaseSelect &AForm) { AForm.View()->ButtonCancelClick(); });
    EXPECT_EQ(empty.width(), empty.MinClientWidth());
    EXPECT_EQ(empty.x() + empty.width(), emptyRight);
}

} // namespace
