// The subordinate record's derived name and the birthday sort of the list.
#include "models/subordinate/Model.Subordinate.h"

#include <gtest/gtest.h>

namespace {

TEST(SubordinateModel, ANewRecordIsEmptyAndTheNameIsJoinedFromTrimmedParts)
{
    TSubordinate item;
    EXPECT_EQ(item.Id(), -1);
    EXPECT_EQ(item.GradeLevel(), -1);
    EXPECT_EQ(item.Birthday(), 0);
    EXPECT_FALSE(item.IsDelegate());
    EXPECT_EQ(item.Title(), "");

    struct TCase
    {
        const char *Last, *First, *Middle, *Expected;
    } cases[] = {
        {" Орлова ", "  Мария ", "Сергеевна", "Орлова Мария Сергеевна"},
        {"Орлова", "Мария", "", "Орлова Мария"},
        {"Орлова", "", "Сергеевна", "Орлова  Сергеевна"},
        {"", "", " Сергеевна ", "Сергеевна"},
    };
    for (const TCase &c : cases) {
        item.SetLastName(QString::fromUtf8(c.Last));
        item.SetFirstName(QString::fromUtf8(c.First));
        item.SetMiddleName(QString::fromUtf8(c.Middle));
        EXPECT_EQ(item.Title(), QString::fromUtf8(c.Expected)) << c.Last << '|' << c.First << '|' << c.Middle;
    }

    TSubordinate copy;
    item.SetIsDelegate(true);
    item.SetGrade(QStringLiteral("Старший"));
    ASSERT_EQ(copy.Assign(&item), 0);
    EXPECT_TRUE(copy.IsDelegate());
    EXPECT_EQ(copy.Grade(), "Старший");
}

// The ids of the list after the sort.
QString SubordinateSortedIds(const std::vector<TDateTime> &ABirthdays, bool AIgnoreYears, bool AIsByAsc)
{
    TSubordinates list;
    for (std::size_t i = 0; i < ABirthdays.size(); ++i) {
        list.Add(std::int64_t(i + 1));
        list.GetItem(int(i)).SetBirthday(ABirthdays[i]);
    }
    list.SortByBirthday(AIgnoreYears, AIsByAsc);
    QStringList ids;
    for (int i = 0; i < list.Count(); ++i)
        ids << QString::number(list.GetItem(i).Id());
    return ids.join(u',');
}

TEST(SubordinateModel, SortsByBirthdayWithAndWithoutTheYear)
{
    const std::vector<TDateTime> three{EncodeDate(1990, 1, 15), EncodeDate(1985, 12, 3), EncodeDate(2001, 6, 20)};
    EXPECT_EQ(SubordinateSortedIds(three, true, true), "1,3,2");
    EXPECT_EQ(SubordinateSortedIds(three, false, true), "2,1,3");
    EXPECT_EQ(SubordinateSortedIds(three, true, false), "2,3,1");
    EXPECT_EQ(SubordinateSortedIds({EncodeDate(1990, 12, 1), EncodeDate(1985, 3, 5), EncodeDate(2000, 3, 4)}, true, true),
              "3,2,1");
    // 29 February before 1 March; an unset birthday is 30 December, before the 31st.
    EXPECT_EQ(SubordinateSortedIds({EncodeDate(1991, 3, 1), EncodeDate(1992, 2, 29)}, true, true), "2,1");
    EXPECT_EQ(SubordinateSortedIds({EncodeDate(1990, 12, 31), 0}, true, true), "2,1");
    // With the year an unset birthday is the oldest.
    EXPECT_EQ(SubordinateSortedIds({EncodeDate(1950, 1, 1), 0}, false, true), "2,1");
    EXPECT_EQ(SubordinateSortedIds({0, EncodeDate(1950, 1, 1)}, false, false), "2,1");
    EXPECT_EQ(SubordinateSortedIds({EncodeDate(1950, 1, 1)}, false, false), "1");
}

} // namespace
