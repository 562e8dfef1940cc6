// The production calendar model: a cleared calendar, the twelve-month
// completion, copies, and the day lists' own rules.
#include "models/calendar/Model.ProductionCalendar.h"

#include <gtest/gtest.h>

namespace {

QList<int> MonthNumbers(const TProductionCalendarMonths &AMonths)
{
    QList<int> numbers;
    for (const TProductionCalendarMonth *month : AMonths.ToArray())
        numbers << month->Number();
    return numbers;
}

const QList<int> TwelveMonths{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

TEST(ProductionCalendarModel, ClearedCalendarHasTwelveEmptyMonths)
{
    TProductionCalendar calendar;
    calendar.SetId(4);
    calendar.SetYear(2025);
    calendar.Weekends().Add(6);
    calendar.Months().Delete(0);
    calendar.Clear();
    EXPECT_EQ(calendar.Id(), -1);
    EXPECT_EQ(calendar.ClientSystemId(), -1);
    EXPECT_EQ(calendar.Year(), 0);
    EXPECT_EQ(calendar.FirstWeekDay(), 1);
    EXPECT_EQ(calendar.Weekends().Count(), 0);
    EXPECT_EQ(MonthNumbers(calendar.Months()), TwelveMonths);
    for (const TProductionCalendarMonth *month : calendar.Months().ToArray()) {
        EXPECT_FALSE(month->IsEditable());
        EXPECT_EQ(month->Holidays().Count() + month->Weekends().Count(), 0);
    }
    TProductionCalendar assigned;
    assigned.SetYear(2020);
    EXPECT_EQ(assigned.Assign(nullptr), 0);
    EXPECT_EQ(assigned.Year(), 0);
    EXPECT_EQ(MonthNumbers(assigned.Months()), TwelveMonths);
}

TEST(ProductionCalendarModel, MonthsSetterCompletesButAssignCopiesAsIs)
{
    TProductionCalendarMonths two;
    two.Add(3);
    two.GetItem(0).Holidays().Add(8);
    two.Add(1);
    two.GetItem(1).Weekends().Add(4);

    TProductionCalendar completed;
    completed.SetMonths(&two);
    EXPECT_EQ(MonthNumbers(completed.Months()), TwelveMonths);
    EXPECT_EQ(completed.Months().GetItem(2).Holidays().ToString(), QStringLiteral("8"));
    EXPECT_EQ(completed.Months().GetItem(0).Weekends().ToString(), QStringLiteral("4"));

    TProductionCalendar source;
    source.Months().Assign(&two);
    source.SetYear(2024);
    TProductionCalendar copy;
    ASSERT_EQ(copy.Assign(&source), 0);
    EXPECT_EQ(copy.Year(), 2024);
    EXPECT_EQ(MonthNumbers(copy.Months()), QList<int>({3, 1}));
    EXPECT_EQ(copy.Months().GetItem(0).Holidays().ToString(), QStringLiteral("8"));
    // The copy owns its months: changing it leaves the source alone.
    copy.Months().GetItem(0).Holidays().Add(9);
    EXPECT_EQ(source.Months().GetItem(0).Holidays().ToString(), QStringLiteral("8"));
}

TEST(ProductionCalendarModel, DaysListRules)
{
    TProductionCalendarDays days;
    EXPECT_EQ(days.IndexOf(5), -5);
    EXPECT_EQ(days.Delete(0), -4);
    EXPECT_THROW(days.GetItem(0), EProductionCalendarDaysError);
    days.Add(5);
    days.Add(5);
    EXPECT_EQ(days.IndexOf(7), -1);
    EXPECT_EQ(days.Delete(days.IndexOf(5)), 0);
    EXPECT_EQ(days.ToString(), QStringLiteral("5"));

    const struct
    {
        const char *Text;
        const char *Numbers;
    } parses[] = {
        {"", ""},
        {"1,,x, 2", "1,2"},
        {"3, 7", "3,7"},
        {" 3 ,7", "7"},
        {"  31,15,1\n", "31,15,1"},
        {"-2,$1F", "-2,31"},
    };
    for (const auto &parse : parses) {
        EXPECT_EQ(days.Parse(QString::fromUtf8(parse.Text)), 0) << parse.Text;
        EXPECT_EQ(days.ToString(), QString::fromUtf8(parse.Numbers)) << parse.Text;
    }
    days.Parse(QStringLiteral("15,1,31"));
    days.Sort(true);
    EXPECT_EQ(days.ToString(), QStringLiteral("1,15,31"));
    days.Sort(false);
    EXPECT_EQ(days.ToString(), QStringLiteral("31,15,1"));
}

TEST(ProductionCalendarModel, MonthLookup)
{
    TProductionCalendarMonths months;
    EXPECT_EQ(months.Delete(0), -4);
    EXPECT_THROW(months.GetItem(0), EProductionCalendarMonthsError);
    EXPECT_EQ(months.IndexOfByNumber(7, true), -5);
    for (int number = 1; number <= 12; ++number)
        months.Add(number);
    for (int number = 1; number <= 12; ++number) {
        EXPECT_EQ(months.IndexOfByNumber(number, true), number - 1) << number;
        EXPECT_EQ(months.IndexOfByNumber(number, false), number - 1) << number;
    }
    EXPECT_EQ(months.IndexOfByNumber(13, true), -5);
    months.Move(11, 0);
    EXPECT_EQ(months.IndexOfByNumber(12, false), 0);
    months.SortByNumber(false);
    EXPECT_EQ(months.GetItem(0).Number(), 12);
}

} // namespace
