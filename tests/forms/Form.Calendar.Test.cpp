#include "forms/Form.Calendar.h"

#include "support/CalendarHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using FormCalendarTest = CalendarClockTest;

using TCalendarActs = std::function<void(TFormCalendar &)>;

// The title overload: the caller's date in, the date after the run out.
bool RunWithDate(TDate &ADate, bool AIsUnselect, const TCalendarActs &AUser)
{
    TFormCalendar form;
    return RunModal<TFormCalendar>(
        form, [&] { return form.StartModal(QStringLiteral("Дата"), AIsUnselect, ADate); }, AUser);
}

bool RunWithOptions(TFormCalendar &AForm, const TCalendarOptions &AOptions, const TDates *ADates, const TCalendarActs &AUser)
{
    return RunModal<TFormCalendar>(AForm, [&] { return AForm.StartModal(&AOptions, ADates); }, AUser);
}

// The six week rows of the day view as texts.
QStringList DayTexts(const TFormCalendar &AForm)
{
    QStringList texts;
    for (int row = 1; row <= 6; ++row)
        for (int col = 0; col < 7; ++col)
            texts.append(AForm.GridDays->CellText(col, row));
    return texts;
}

QStringList Numbers(int AFrom, int ATo)
{
    QStringList texts;
    for (int n = AFrom; n <= ATo; ++n)
        texts.append(QString::number(n));
    return texts;
}

} // namespace

TEST_F(FormCalendarTest, DayViewShowsSixWeeksFromTheMondayOnOrBeforeTheFirst)
{
    struct TCase
    {
        const char *Name;
        TDate Date;
        QString Header;
        QStringList Texts;
        int Leading; // days of the previous month
        int Own;     // days of the month itself
    };
    const std::vector<TCase> cases = {
        {"starts on a Monday", EncodeDate(2024, 4, 10), QStringLiteral("Апрель 2024"),
         Numbers(1, 30) + Numbers(1, 12), 0, 30},
        {"starts on a Sunday", EncodeDate(2024, 9, 3), QStringLiteral("Сентябрь 2024"),
         Numbers(26, 31) + Numbers(1, 30) + Numbers(1, 6), 6, 30},
        {"common February from a Monday", EncodeDate(2027, 2, 20), QStringLiteral("Февраль 2027"),
         Numbers(1, 28) + Numbers(1, 14), 0, 28},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TDate date = c.Date;
        RunWithDate(date, false, [&c](TFormCalendar &AForm) {
            EXPECT_EQ(AForm.LabelHeaderTitle->text(), c.Header);
            EXPECT_EQ(AForm.GridDays->CellText(0, 0), QStringLiteral("Пн"));
            EXPECT_EQ(AForm.GridDays->CellText(6, 0), QStringLiteral("Вс"));
            EXPECT_EQ(DayTexts(AForm), c.Texts);
            for (int k = 0; k < 42; ++k) {
                const bool isOwn = k >= c.Leading && k < c.Leading + c.Own;
                EXPECT_EQ(IsGrey(AForm, AForm.GridDays, k % 7, k / 7 + 1), !isOwn) << "cell " << k;
            }
            QTest::keyClick(&AForm, Qt::Key_Escape);
        });
    }
}

TEST_F(FormCalendarTest, TodayIsFramedAndAnEmptySelectionOpensOnIt)
{
    TFormCalendar form;
    TCalendarOptions options;
    RunWithOptions(form, options, nullptr, [](TFormCalendar &AForm) {
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("Май 2024"));
        // 1 May 2024 is a Wednesday: the 15th is the third week's Wednesday.
        EXPECT_EQ(AForm.NowCol(), 2);
        EXPECT_EQ(AForm.NowRow(), 3);
        ClickHeader(AForm);
        EXPECT_EQ(AForm.NowCol(), 0) << "May is the first cell of the second row";
        EXPECT_EQ(AForm.NowRow(), 1);
        AForm.reject();
    });
}

TEST_F(FormCalendarTest, PagingKeepsTheDayWithinTheMonth)
{
    struct TCase
    {
        TDate Start;
        bool IsBack;
        QString Header;
        TDate Browsed;
    };
    const std::vector<TCase> cases = {
        {EncodeDate(2024, 3, 31), true, QStringLiteral("Февраль 2024"), EncodeDate(2024, 2, 29)},
        {EncodeDate(2023, 3, 31), true, QStringLiteral("Февраль 2023"), EncodeDate(2023, 2, 28)},
        {EncodeDate(2024, 1, 31), true, QStringLiteral("Декабрь 2023"), EncodeDate(2023, 12, 31)},
        {EncodeDate(2024, 12, 31), false, QStringLiteral("Январь 2025"), EncodeDate(2025, 1, 31)},
        {EncodeDate(2024, 10, 31), false, QStringLiteral("Ноябрь 2024"), EncodeDate(2024, 11, 30)},
    };
    for (const TCase &c : cases) {
        TDate date = c.Start;
        RunWithDate(date, false, [&c](TFormCalendar &AForm) {
            QTest::mouseClick(c.IsBack ? AForm.ButtonUp : AForm.ButtonDown, Qt::LeftButton);
            EXPECT_EQ(AForm.LabelHeaderTitle->text(), c.Header);
            EXPECT_EQ(AForm.SelectingDate(), c.Browsed) << c.Header.toStdString();
            AForm.reject();
        });
    }
}

TEST_F(FormCalendarTest, HeaderZoomsOutToMonthsAndYearsAndCellsZoomBackIn)
{
    TDate date = EncodeDate(2024, 3, 31);
    RunWithDate(date, false, [](TFormCalendar &AForm) {
        ClickHeader(AForm);
        EXPECT_TRUE(AForm.GridDays->isHidden());
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2024 г."));
        EXPECT_EQ(AForm.GridMonths->CellText(0, 3), QStringLiteral("янв")) << "next January in row 3";
        EXPECT_FALSE(AForm.GridMonths->isHidden());
        EXPECT_EQ(AForm.GridMonths->CellText(2, 0), QStringLiteral("мар"));
        EXPECT_TRUE(IsSelected(AForm, AForm.GridMonths, 2, 0))
            << "the selected month is marked from the 31st too";
        EXPECT_TRUE(IsGrey(AForm, AForm.GridMonths, 1, 3));
        ClickCell(AForm.GridMonths, 1, 3); // row 3 cannot be picked
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2024 г."));

        ClickHeader(AForm);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2020 - 2035 г."));
        EXPECT_EQ(AForm.GridYears->CellText(0, 0), QStringLiteral("2020"));
        EXPECT_EQ(AForm.GridYears->CellText(3, 3), QStringLiteral("2035"));
        EXPECT_TRUE(IsSelected(AForm, AForm.GridYears, 0, 1));
        QTest::mouseClick(AForm.ButtonUp, Qt::LeftButton);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2012 - 2027 г."));
        ClickHeader(AForm);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2012 - 2027 г.")) << "no zoom past years";

        ClickCell(AForm.GridYears, 1, 2); // 2021
        FinishAnimations(AForm);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2021 г."));
        EXPECT_TRUE(AForm.GridYears->isHidden());
        ClickCell(AForm.GridMonths, 1, 0); // February
        FinishAnimations(AForm);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("Февраль 2021"));
        EXPECT_EQ(AForm.SelectingDate(), EncodeDate(2021, 2, 28));
        EXPECT_TRUE(AForm.IsHeaderClickEnabled());
        AForm.reject();
    });
    EXPECT_EQ(date, EncodeDate(2024, 3, 31));
}

TEST_F(FormCalendarTest, HeaderIgnoresClicksWhileAFadeRuns)
{
    TDate date = EncodeDate(2024, 3, 1);
    RunWithDate(date, false, [](TFormCalendar &AForm) {
        QTest::mouseClick(AForm.LabelHeaderTitle, Qt::LeftButton);
        EXPECT_EQ(AForm.AnimationGridDays->state(), QAbstractAnimation::Running);
        QTest::mouseClick(AForm.LabelHeaderTitle, Qt::LeftButton);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2024 г."));
        FinishAnimations(AForm);
        EXPECT_TRUE(AForm.GridDays->isHidden());
        EXPECT_TRUE(AForm.IsHeaderClickEnabled());
        AForm.reject();
    });
}

TEST_F(FormCalendarTest, YearBoundsAreWholeYearsThatStopPagingAndGreyCells)
{
    TCalendarOptions options;
    options.SetMinDate(EncodeDate(2021, 6, 15));
    TFormCalendar form;
    TDates dates;
    dates.Add(EncodeDate(2021, 1, 20));
    RunWithOptions(form, options, &dates, [](TFormCalendar &AForm) {
        QTest::mouseClick(AForm.ButtonUp, Qt::LeftButton);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("Январь 2021"));
        EXPECT_TRUE(IsGrey(AForm, AForm.GridDays, 0, 1)) << "28 December 2020";
        EXPECT_EQ(CursorOver(AForm.GridDays, 0, 1), Qt::ArrowCursor);
        EXPECT_EQ(CursorOver(AForm.GridDays, 4, 1), Qt::PointingHandCursor) << "1 January 2021";
        ClickCell(AForm.GridDays, 0, 1);
        EXPECT_EQ(AForm.SelectedDate(), EncodeDate(2021, 1, 20));
        ClickCell(AForm.GridDays, 4, 1);
        EXPECT_EQ(AForm.SelectedDate(), EncodeDate(2021, 1, 1));
        ClickHeader(AForm);
        ClickHeader(AForm);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2017 - 2032 г."));
        EXPECT_TRUE(IsGrey(AForm, AForm.GridYears, 3, 0)) << "2020";
        EXPECT_FALSE(IsGrey(AForm, AForm.GridYears, 0, 1)) << "2021";
        ClickCell(AForm.GridYears, 3, 0);
        EXPECT_FALSE(AForm.GridYears->isHidden()) << "a year out of bounds does not open";
        QTest::mouseClick(AForm.ButtonUp, Qt::LeftButton);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2017 - 2032 г.")) << "clamped to 2021";
        AForm.reject();
    });

    // The default bounds: January 1917 and December 9970 are the ends.
    for (const auto &[start, button] : {std::pair{EncodeDate(1917, 1, 5), -1}, std::pair{EncodeDate(9970, 12, 5), 1}}) {
        TDate date = start;
        RunWithDate(date, false, [button = button](TFormCalendar &AForm) {
            const QString header = AForm.LabelHeaderTitle->text();
            QTest::mouseClick(button < 0 ? AForm.ButtonUp : AForm.ButtonDown, Qt::LeftButton);
            EXPECT_EQ(AForm.LabelHeaderTitle->text(), header);
            AForm.reject();
        });
    }
}

TEST_F(FormCalendarTest, DaysOutsideTheModeIgnoreClicks)
{
    TDates listed;
    listed.Add(EncodeDate(2024, 5, 10));
    struct TCase
    {
        TCalendarMode Mode;
        bool IsListedPickable;
    };
    for (const TCase c : {TCase{TCalendarMode::ExceptDisabled, false}, TCase{TCalendarMode::OnlyEnabled, true}}) {
        SCOPED_TRACE(int(c.Mode));
        TCalendarOptions options;
        options.SetMode(c.Mode);
        options.SetIsUnselect(false);
        options.SetDisabledDates(&listed);
        options.SetEnabledDates(&listed);
        TFormCalendar form;
        const bool result = RunWithOptions(form, options, nullptr, [&c](TFormCalendar &AForm) {
            // May 2024: 10 May is the Friday of the second row, 13 May the Monday of the third.
            const int listedCol = 4, listedRow = 2, otherCol = 0, otherRow = 3;
            const int blockedCol = c.IsListedPickable ? otherCol : listedCol;
            const int blockedRow = c.IsListedPickable ? otherRow : listedRow;
            EXPECT_TRUE(IsGrey(AForm, AForm.GridDays, blockedCol, blockedRow));
            EXPECT_EQ(CursorOver(AForm.GridDays, blockedCol, blockedRow), Qt::ArrowCursor);
            ClickCell(AForm.GridDays, blockedCol, blockedRow);
            EXPECT_EQ(AForm.SelectedDates().Count(), 0);
            EXPECT_FALSE(AForm.ButtonOk->isEnabled());
            ClickCell(AForm.GridDays, c.IsListedPickable ? listedCol : otherCol,
                      c.IsListedPickable ? listedRow : otherRow);
            ASSERT_TRUE(AForm.ButtonOk->isEnabled());
            QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton);
        });
        EXPECT_TRUE(result);
        EXPECT_EQ(form.SelectedDate(), c.IsListedPickable ? EncodeDate(2024, 5, 10) : EncodeDate(2024, 5, 13));
    }
}

TEST_F(FormCalendarTest, EveryWayOutButOkLeavesTheDateUnchanged)
{
    const std::pair<const char *, TCalendarActs> exits[] = {
        {"Escape", [](TFormCalendar &AForm) { QTest::keyClick(&AForm, Qt::Key_Escape); }},
        {"Cancel", [](TFormCalendar &AForm) { QTest::mouseClick(AForm.ButtonCancel, Qt::LeftButton); }},
        {"close", [](TFormCalendar &AForm) { AForm.close(); }},
    };
    for (const auto &[name, leave] : exits) {
        SCOPED_TRACE(name);
        TDate date = EncodeDate(2024, 3, 15);
        const bool result = RunWithDate(date, true, [leave = leave](TFormCalendar &AForm) {
            ClickCell(AForm.GridDays, 3, 3); // 14 March
            EXPECT_EQ(AForm.SelectedDate(), EncodeDate(2024, 3, 14));
            leave(AForm);
        });
        EXPECT_FALSE(result);
        EXPECT_EQ(date, EncodeDate(2024, 3, 15));
    }
}

TEST_F(FormCalendarTest, ConfirmingPicksTheDayOrClearsIt)
{
    struct TCase
    {
        const char *Name;
        bool IsUnselect;
        TDate Start;
        TCalendarActs User;
        TDate Expected;
    };
    const std::vector<TCase> cases = {
        {"a click and OK", false, EncodeDate(2024, 3, 15),
         [](TFormCalendar &AForm) {
             ClickCell(AForm.GridDays, 2, 2); // 6 March
             EXPECT_TRUE(IsSelected(AForm, AForm.GridDays, 2, 2));
             QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton);
         },
         EncodeDate(2024, 3, 6)},
        {"a double click", false, EncodeDate(2024, 3, 15),
         [](TFormCalendar &AForm) { DoubleClickCell(AForm.GridDays, 4, 1); },
         EncodeDate(2024, 3, 1)},
        {"a trailing day moves the view, OK takes it", false, EncodeDate(2024, 3, 15),
         [](TFormCalendar &AForm) {
             ClickCell(AForm.GridDays, 0, 6); // 1 April
             EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("Апрель 2024"));
             QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton);
         },
         EncodeDate(2024, 4, 1)},
        {"the clear button", true, EncodeDate(2024, 3, 15),
         [](TFormCalendar &AForm) {
             ASSERT_TRUE(AForm.ButtonUnselect->isVisible());
             QTest::mouseClick(AForm.ButtonUnselect, Qt::LeftButton);
         },
         0},
        {"OK at once with clearing allowed", true, 0,
         [](TFormCalendar &AForm) {
             ASSERT_TRUE(AForm.ButtonOk->isEnabled());
             QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton);
         },
         0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TDate date = c.Start;
        EXPECT_TRUE(RunWithDate(date, c.IsUnselect, c.User));
        EXPECT_EQ(date, c.Expected);
    }
}

TEST_F(FormCalendarTest, OkWaitsForADayWhenClearingIsNotAllowed)
{
    TDate date = 0;
    const bool result = RunWithDate(date, false, [](TFormCalendar &AForm) {
        EXPECT_FALSE(AForm.ButtonUnselect->isVisible());
        EXPECT_FALSE(AForm.ButtonOk->isEnabled());
        QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton);
        ASSERT_TRUE(AForm.isVisible());
        ClickHeader(AForm);
        EXPECT_FALSE(AForm.ButtonOk->isEnabled()) << "a view switch keeps the rule";
        ClickCell(AForm.GridMonths, 1, 1); // June
        FinishAnimations(AForm);
        ClickCell(AForm.GridDays, 1, 1); // 28 May, a leading day
        EXPECT_TRUE(AForm.ButtonOk->isEnabled());
        QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton);
    });
    EXPECT_TRUE(result);
    EXPECT_EQ(date, EncodeDate(2024, 5, 28));
}

TEST_F(FormCalendarTest, MultipleSelectionTogglesDays)
{
    TCalendarOptions options;
    options.SetIsMultiSelect(true);
    options.SetIsUnselect(false);
    TDates dates;
    dates.Add(EncodeDate(2024, 5, 20));
    dates.Add(EncodeDate(2024, 5, 7));
    TFormCalendar form;
    const bool result = RunWithOptions(form, options, &dates, [](TFormCalendar &AForm) {
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("Май 2024"));
        EXPECT_TRUE(IsSelected(AForm, AForm.GridDays, 1, 2)) << "7 May";
        ClickCell(AForm.GridDays, 0, 4); // 20 May off
        EXPECT_EQ(AForm.SelectedDate(), EncodeDate(2024, 5, 7));
        ClickCell(AForm.GridDays, 1, 2); // 7 May off
        EXPECT_EQ(AForm.SelectedDates().Count(), 0);
        EXPECT_FALSE(AForm.ButtonOk->isEnabled());
        DoubleClickCell(AForm.GridDays, 2, 2); // 8 May
        EXPECT_TRUE(AForm.isVisible()) << "a double click does not close";
        ClickCell(AForm.GridDays, 3, 2); // 9 May
        QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton);
    });
    EXPECT_TRUE(result);
    ASSERT_EQ(form.SelectedDates().Count(), 2);
    EXPECT_EQ(form.SelectedDates().GetItem(0), EncodeDate(2024, 5, 8));
    EXPECT_EQ(form.SelectedDates().GetItem(1), EncodeDate(2024, 5, 9));
    EXPECT_EQ(dates.Count(), 2) << "the caller's list is never changed";
}

TEST_F(FormCalendarTest, MouseWheelPages)
{
    TDate date = EncodeDate(2024, 5, 15);
    RunWithDate(date, false, [](TFormCalendar &AForm) {
        QWidget *viewport = AForm.GridDays->viewport();
        const QPointF at(viewport->rect().center());
        for (const int delta : {120, 120, -120}) {
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        }
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("Апрель 2024"));
        AForm.reject();
    });
}

TEST(CalendarOptions, AssignCopiesTheListsAndClearRestoresTheDefaults)
{
    TDates dates;
    dates.Add(EncodeDate(2024, 1, 2));
    TCalendarOptions source;
    source.SetIsMultiSelect(true);
    source.SetIsUnselect(false);
    source.SetTitle(QStringLiteral("Даты"));
    source.SetMode(TCalendarMode::OnlyEnabled);
    source.SetMinDate(EncodeDate(2000, 1, 1));
    source.SetEnabledDates(&dates);
    TCalendarOptions target;
    ASSERT_EQ(target.Assign(&source), 0);
    dates.Clear();
    source.SetEnabledDates(&dates);
    EXPECT_TRUE(target.IsMultiSelect());
    EXPECT_FALSE(target.IsUnselect());
    EXPECT_EQ(target.Title(), QStringLiteral("Даты"));
    EXPECT_EQ(target.Mode(), TCalendarMode::OnlyEnabled);
    EXPECT_EQ(target.MinDate(), EncodeDate(2000, 1, 1));
    EXPECT_EQ(target.EnabledDates().Count(), 1) << "a copy, not the source's list";

    ASSERT_EQ(target.Assign(nullptr), 0);
    EXPECT_FALSE(target.IsMultiSelect());
    EXPECT_TRUE(target.IsUnselect());
    EXPECT_EQ(target.MaxDate(), EncodeDate(9970, 12, 31));
    EXPECT_EQ(target.MinDate(), EncodeDate(1917, 1, 1));
    EXPECT_EQ(target.EnabledDates().Count(), 0);
}
