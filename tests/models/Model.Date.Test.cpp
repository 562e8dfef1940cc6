#include "core/Core.TestSupport.h"
#include "models/common/Model.Date.h"
#include "models/common/Model.Month.h"
#include "models/common/Model.Url.h"

#include <gtest/gtest.h>

namespace {

TDate Day(int AYear, int AMonth, int ADay, int AHour = 0)
{
    return EncodeDateTime(AYear, AMonth, ADay, AHour, 0, 0, 0);
}

template <class TList>
void Fill(TList &AList, std::initializer_list<TDate> AValues)
{
    for (TDate value : AValues)
        ASSERT_EQ(AList.Add(value), 0);
}

} // namespace

TEST(Dates, TextFormIsTheDayNumbersAndRoundTrips)
{
    TDates dates;
    EXPECT_EQ(dates.ToString(), QString());
    Fill(dates, {Day(2024, 1, 1), Day(2024, 1, 2, 12)});
    EXPECT_EQ(dates.ToString(), QStringLiteral("45292,45293"));

    TDates back;
    back.Add(Day(2000, 5, 5));
    EXPECT_EQ(back.Parse(dates.ToString()), 0);
    EXPECT_EQ(back.ToArray(), (std::vector<TDate>{Day(2024, 1, 1), Day(2024, 1, 2)}));

    TMonths months;
    Fill(months, {Day(2024, 1, 15), Day(2024, 3, 1)});
    TMonths monthsBack;
    EXPECT_EQ(monthsBack.Parse(months.ToString()), 0);
    EXPECT_EQ(monthsBack.ToString(), months.ToString());
}

TEST(Dates, ParseSkipsPiecesThatAreNotIntegersAndAlwaysStartsEmpty)
{
    TDates dates;
    dates.SetState(TDataState::Success);
    EXPECT_EQ(dates.Parse(QStringLiteral("  45292,,abc, 7,45293 \t")), 0);
    EXPECT_EQ(dates.ToArray(), (std::vector<TDate>{45292, 45293}));
    EXPECT_EQ(dates.State(), TDataState::Idle);
    EXPECT_EQ(dates.Parse(QString()), 0);
    EXPECT_EQ(dates.Count(), 0);
}

TEST(Dates, SearchesLookAtTheCalendarPartsOnly)
{
    TDates dates;
    EXPECT_EQ(dates.IndexOf(Day(2024, 1, 1)), -5);
    EXPECT_EQ(dates.IndexOfByYear(2024), -5);
    Fill(dates, {Day(2023, 12, 31), Day(2024, 1, 5), Day(2024, 1, 1)});
    EXPECT_EQ(dates.IndexOf(Day(2024, 1, 1, 15)), 2);
    EXPECT_EQ(dates.IndexOfByMonth(Day(2024, 1, 20)), 1);
    EXPECT_EQ(dates.IndexOfByYear(2024), 1);
    EXPECT_EQ(dates.IndexOfByYear(2022), -5);

    TMonths months;
    Fill(months, {Day(2023, 1, 1), Day(2024, 1, 1)});
    EXPECT_EQ(months.IndexOf(Day(2024, 1, 20)), 1);
}

TEST(Dates, SortByCalendarPartsBothWays)
{
    TDates dates;
    Fill(dates, {Day(2024, 3, 1), Day(2023, 12, 31), Day(2024, 1, 15)});
    dates.Sort(true);
    EXPECT_EQ(dates.ToArray(), (std::vector<TDate>{Day(2023, 12, 31), Day(2024, 1, 15), Day(2024, 3, 1)}));
    dates.Sort(false);
    EXPECT_EQ(dates.ToArray(), (std::vector<TDate>{Day(2024, 3, 1), Day(2024, 1, 15), Day(2023, 12, 31)}));
}

TEST(Dates, PositionsOutsideTheListAreRefused)
{
    TDates dates;
    EXPECT_THROW(dates.GetItem(0), EDatesError);
    EXPECT_EQ(dates.Delete(0), -4);
    TMonths months;
    EXPECT_THROW(months.SetItem(0, 1), EMonthsError);

    Fill(dates, {1, 2, 3});
    EXPECT_EQ(dates.Move(0, 2), 0);
    EXPECT_EQ(dates.Exchange(0, 1), 0);
    EXPECT_EQ(dates.ToArray(), (std::vector<TDate>{3, 2, 1}));
    EXPECT_EQ(dates.Exchange(0, 3), -4);
    EXPECT_EQ(dates.Delete(1), 0);
    EXPECT_EQ(dates.ToArray(), (std::vector<TDate>{3, 1}));
}

TEST(Dates, AssignCopiesValuesOnlyFromTheSameKind)
{
    TDates source;
    Fill(source, {Day(2024, 1, 1)});
    TDates dates;
    EXPECT_EQ(dates.Assign(&source), 0);
    EXPECT_EQ(dates.ToArray(), source.ToArray());

    TMonths months;
    Fill(months, {Day(2020, 1, 1)});
    EXPECT_EQ(months.Assign(&source), 0);
    EXPECT_EQ(months.Count(), 0);
}

TEST(Months, ToTextReadsRunsFromTheFirstAndLastValue)
{
    const struct
    {
        std::vector<TDate> months;
        const char *text;
    } cases[] = {
        {{}, ""},
        {{Day(2024, 1, 1)}, "Январь 2024 г."},
        {{Day(1916, 1, 1)}, ""},
        {{Day(2024, 1, 1), Day(2024, 2, 1), Day(2024, 3, 1)}, "Январь - Март 2024 г."},
        {{Day(2023, 11, 1), Day(2023, 12, 1), Day(2024, 1, 1)}, "Ноябрь 2023 г. - Январь 2024 г."},
        {{Day(2024, 1, 1), Day(2024, 2, 1)}, "Январь 2024 г., Февраль 2024 г."},
        {{Day(2024, 1, 1), Day(2024, 3, 1)}, "Январь 2024 г., Март 2024 г."},
        {{Day(2024, 3, 1), Day(2024, 2, 1), Day(2024, 1, 1)}, "Март 2024 г., Февраль 2024 г., Январь 2024 г."},
        {{Day(2024, 1, 1), Day(2024, 1, 1), Day(2024, 3, 1)}, "Январь - Март 2024 г."},
        {{Day(1916, 1, 1), Day(1916, 2, 1), Day(1916, 3, 1)}, "Январь - Март 1916 г."},
        {{Day(2024, 5, 1), Day(2024, 5, 20)}, "Май 2024 г., Май 2024 г."},
    };
    for (const auto &c : cases) {
        TMonths months;
        for (TDate month : c.months)
            months.Add(month);
        EXPECT_EQ(months.ToText(), S(c.text)) << c.text;
    }
}

TEST(Urls, RecordsAndTheirList)
{
    TUrl url;
    url.SetRemoteUrl(QStringLiteral("https://host/a.zip"));
    url.SetLocalName(QStringLiteral("/tmp/a.zip"));
    TUrl copy;
    EXPECT_EQ(copy.Assign(&url), 0);
    EXPECT_EQ(copy.RemoteUrl(), QStringLiteral("https://host/a.zip"));
    EXPECT_EQ(copy.LocalName(), QStringLiteral("/tmp/a.zip"));
    EXPECT_EQ(copy.Assign(nullptr), 0);
    EXPECT_EQ(copy.RemoteUrl() + copy.LocalName(), QString());

    TUrls urls;
    EXPECT_EQ(urls.Add(QStringLiteral("https://host/b.pdf")), 0);
    EXPECT_EQ(urls.Add(&url), 0);
    ASSERT_EQ(urls.Count(), 2);
    EXPECT_EQ(urls.GetItem(0).RemoteUrl(), QStringLiteral("https://host/b.pdf"));
    EXPECT_EQ(urls.GetItem(0).LocalName(), QString());
    EXPECT_EQ(urls.GetItem(1).LocalName(), QStringLiteral("/tmp/a.zip"));
    EXPECT_THROW(urls.GetItem(2), EUrlsError);
}
