#include "forms/Form.MonthCalendar.h"

#include "support/CalendarHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using FormMonthCalendarTest = CalendarClockTest;

using TMonthCalendarActs = std::function<void(TFormMonthCalendar &)>;

bool RunWithMonth(TDate &AMonth, const TMonthCalendarOptions *AOptions, const TMonthCalendarActs &AUser)
{
    TFormMonthCalendar form;
    return RunModal<TFormMonthCalendar>(
        form, [&] { return form.StartModal(QStringLiteral("Месяц"), AMonth, AOptions); }, AUser);
}

bool RunWithMonths(TMonths &AMonths, const TMonthCalendarOptions *AOptions, const TMonthCalendarActs &AUser)
{
    TFormMonthCalendar form;
    return RunModal<TFormMonthCalendar>(
        form, [&] { return form.StartModal(QStringLiteral("Месяцы"), &AMonths, AOptions); }, AUser);
}

} // namespace

TEST_F(FormMonthCalendarTest, MinimumYearGreysTheYearBlockAndStopsPaging)
{
    TMonthCalendarOptions options;
    options.SetMinYear(2020);
    TDate month = EncodeDate(2023, 6, 1);
    RunWithMonth(month, &options, [](TFormMonthCalendar &AForm) {
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2023 г."));
        ClickHeader(AForm);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2019 - 2034 г."));
        QTest::mouseClick(AForm.ButtonUp, Qt::LeftButton);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2011 - 2026 г."));
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(IsGrey(AForm, AForm.GridYears, k % 4, k / 4), 2011 + k < 2020) << 2011 + k;
        QTest::mouseClick(AForm.ButtonUp, Qt::LeftButton);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2011 - 2026 г.")) << "2015 is below the bound";
        ClickCell(AForm.GridYears, 0, 1); // 2015
        EXPECT_TRUE(AForm.GridMonths->isHidden());
        QTest::mouseClick(AForm.ButtonDown, Qt::LeftButton);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2019 - 2034 г."));
        ClickCell(AForm.GridYears, 1, 0); // 2020
        FinishAnimations(AForm);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2020 г."));
        EXPECT_TRUE(AForm.IsHeaderClickEnabled());
        QTest::mouseClick(AForm.ButtonUp, Qt::LeftButton);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2020 г."));
        AForm.reject();
    });
    EXPECT_EQ(month, EncodeDate(2023, 6, 1));
}

TEST_F(FormMonthCalendarTest, AYearOutsideTheBoundsIsShownButNotPicked)
{
    TMonthCalendarOptions options;
    options.SetMinYear(2020);
    options.SetIsUnselect(true);
    TMonths months;
    months.Add(EncodeDate(2018, 4, 1));
    const bool result = RunWithMonths(months, &options, [](TFormMonthCalendar &AForm) {
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2018 г."));
        EXPECT_FALSE(IsGrey(AForm, AForm.GridMonths, 0, 0));
        EXPECT_TRUE(IsSelected(AForm, AForm.GridMonths, 3, 0));
        ClickCell(AForm.GridMonths, 0, 0);
        EXPECT_EQ(AForm.SelectedMonths().GetItem(0), EncodeDate(2018, 4, 1));
        QTest::mouseClick(AForm.ButtonUp, Qt::LeftButton);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2018 г."));
        QTest::mouseClick(AForm.ButtonDown, Qt::LeftButton);
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2019 г."));
        AForm.reject();
    });
    EXPECT_FALSE(result);
}

TEST_F(FormMonthCalendarTest, DisabledMonthsAndRowThreeCannotBePicked)
{
    TMonthCalendarOptions options;
    TMonths disabled;
    disabled.Add(EncodeDate(2024, 2, 1));
    options.SetMonthsDisabled(&disabled);
    TDate month = 0;
    RunWithMonth(month, &options, [](TFormMonthCalendar &AForm) {
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(AForm.GridMonths->CellText(col, 3), QString());
            EXPECT_TRUE(IsGrey(AForm, AForm.GridMonths, col, 3));
        }
        EXPECT_TRUE(IsGrey(AForm, AForm.GridMonths, 1, 0));
        EXPECT_EQ(CursorOver(AForm.GridMonths, 1, 0), Qt::ArrowCursor);
        ClickCell(AForm.GridMonths, 1, 0);
        ClickCell(AForm.GridMonths, 1, 3);
        EXPECT_EQ(AForm.SelectedMonths().Count(), 0);
        EXPECT_EQ(AForm.NowCol(), 0) << "May 2024";
        EXPECT_EQ(AForm.NowRow(), 1);
        AForm.reject();
    });
}

TEST_F(FormMonthCalendarTest, SingleMonthRuns)
{
    struct TCase
    {
        const char *Name;
        TDate Start;
        bool IsUnselect;
        TMonthCalendarActs User;
        bool Result;
        TDate Expected;
    };
    const std::vector<TCase> cases = {
        {"confirmed without a click", EncodeDate(2024, 3, 15), false,
         [](TFormMonthCalendar &AForm) { QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton); }, true,
         EncodeDate(2024, 3, 15)},
        {"a click on March", EncodeDate(2024, 3, 15), false,
         [](TFormMonthCalendar &AForm) {
             ClickCell(AForm.GridMonths, 2, 0);
             EXPECT_TRUE(IsSelected(AForm, AForm.GridMonths, 2, 0));
             QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton);
         },
         true, EncodeDate(2024, 3, 1)},
        {"a double click picks and closes", EncodeDate(2024, 3, 15), false,
         [](TFormMonthCalendar &AForm) {
             DoubleClickCell(AForm.GridMonths, 3, 2);
         },
         true, EncodeDate(2024, 12, 1)},
        {"the clear button", EncodeDate(2024, 3, 15), true,
         [](TFormMonthCalendar &AForm) { QTest::mouseClick(AForm.ButtonUnselect, Qt::LeftButton); }, true, 0},
        {"Escape after a click", EncodeDate(2024, 3, 15), false,
         [](TFormMonthCalendar &AForm) {
             ClickCell(AForm.GridMonths, 0, 0);
             QTest::keyClick(&AForm, Qt::Key_Escape);
         },
         false, EncodeDate(2024, 3, 15)},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TMonthCalendarOptions options;
        options.SetIsUnselect(c.IsUnselect);
        options.SetIsMultiSelect(true); // the single-month run turns it off
        TDate month = c.Start;
        EXPECT_EQ(RunWithMonth(month, &options, c.User), c.Result);
        EXPECT_EQ(month, c.Expected);
    }
}

TEST_F(FormMonthCalendarTest, OkWaitsForAMonthWhenClearingIsNotAllowed)
{
    TMonths months;
    const bool result = RunWithMonths(months, nullptr, [](TFormMonthCalendar &AForm) {
        EXPECT_EQ(AForm.LabelHeaderTitle->text(), QStringLiteral("2024 г."));
        EXPECT_FALSE(AForm.ButtonUnselect->isVisible());
        EXPECT_FALSE(AForm.ButtonOk->isEnabled());
        QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton);
        ASSERT_TRUE(AForm.isVisible());
        ClickCell(AForm.GridMonths, 0, 1); // May
        ASSERT_TRUE(AForm.ButtonOk->isEnabled());
        QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton);
    });
    EXPECT_TRUE(result);
    ASSERT_EQ(months.Count(), 1);
    EXPECT_EQ(months.GetItem(0), EncodeDate(2024, 5, 1));
}

TEST_F(FormMonthCalendarTest, MultipleSelectionOverwritesTheCallersListOnlyOnOk)
{
    TMonthCalendarOptions options;
    options.SetIsMultiSelect(true);
    const auto pickAprilDropJanuary = [](TFormMonthCalendar &AForm) {
        EXPECT_TRUE(IsSelected(AForm, AForm.GridMonths, 0, 0));
        ClickCell(AForm.GridMonths, 0, 0); // January off
        DoubleClickCell(AForm.GridMonths, 3, 0); // April on
        EXPECT_TRUE(AForm.isVisible()) << "a double click does not close";
        ClickHeader(AForm);
        EXPECT_TRUE(IsSelected(AForm, AForm.GridYears, 0, 1)) << "2023 still has months";
    };
    TMonths months;
    months.Add(EncodeDate(2023, 1, 1));
    months.Add(EncodeDate(2023, 8, 1));
    EXPECT_FALSE(RunWithMonths(months, &options, [&](TFormMonthCalendar &AForm) {
        pickAprilDropJanuary(AForm);
        QTest::mouseClick(AForm.ButtonCancel, Qt::LeftButton);
    }));
    ASSERT_EQ(months.Count(), 2);
    EXPECT_EQ(months.GetItem(0), EncodeDate(2023, 1, 1));

    EXPECT_TRUE(RunWithMonths(months, &options, [&](TFormMonthCalendar &AForm) {
        pickAprilDropJanuary(AForm);
        QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton);
    }));
    ASSERT_EQ(months.Count(), 2);
    EXPECT_EQ(months.GetItem(0), EncodeDate(2023, 8, 1));
    EXPECT_EQ(months.GetItem(1), EncodeDate(2023, 4, 1));
}

TEST(MonthCalendarOptions, DefaultsAndEffectiveBounds)
{
    TMonthCalendarOptions options;
    EXPECT_FALSE(options.IsUnselect());
    EXPECT_EQ(options.EffectiveMinYear(), 1917);
    EXPECT_EQ(options.EffectiveMaxYear(), 9970);
    options.SetMinYear(1900);
    options.SetMaxYear(9999);
    EXPECT_EQ(options.EffectiveMinYear(), 1917);
    EXPECT_EQ(options.EffectiveMaxYear(), 9970);
    TMonths disabled;
    disabled.Add(EncodeDate(2024, 2, 1));
    options.SetMonthsDisabled(&disabled);
    options.SetIsUnselect(true);
    TMonthCalendarOptions copy;
    ASSERT_EQ(copy.Assign(&options), 0);
    EXPECT_TRUE(copy.IsUnselect());
    EXPECT_EQ(copy.MinYear(), 1900);
    EXPECT_EQ(copy.MonthsDisabled().Count(), 1);
    ASSERT_EQ(copy.Assign(nullptr), 0);
    EXPECT_EQ(copy.MonthsDisabled().Count(), 0);
    EXPECT_EQ(copy.MinYear(), 1917);
}
