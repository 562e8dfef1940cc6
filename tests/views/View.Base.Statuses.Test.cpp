#include "views/base/View.Base.Statuses.h"
#include "views/request/View.Request.Statuses.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

const std::array<TStatusChoice, 3> SampleStatusChoices{{
    {1, QStringLiteral("Заявка"), QStringLiteral("request")},
    {9, QStringLiteral("На завершении"), QStringLiteral("completion")},
    {7, QStringLiteral("Завершён"), QStringLiteral("completed")},
}};

TSelectItems SampleTicked(std::initializer_list<bool> ATicks)
{
    TSelectItems items = StatusSelectItems(SampleStatusChoices, QString());
    int i = 0;
    for (bool tick : ATicks)
        items[i++].IsSelected = tick;
    return items;
}

} // namespace

TEST(StatusFilter, TheTickedCodesInDialogOrderWithAllAndNoneAsTheListSays)
{
    struct TCase
    {
        const char *Name;
        std::initializer_list<bool> Ticks;
        QString NoneFilter;
        QString Expected;
    };
    const std::vector<TCase> cases = {
        {"two of three, in the dialog's order", {true, false, true}, QString(), QStringLiteral("request,completed")},
        {"all: every status", {true, true, true}, QStringLiteral("none"), QString()},
        {"none listing all", {false, false, false}, QString(), QString()},
        {"none listing nothing", {false, false, false}, QStringLiteral("none"), QStringLiteral("none")},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(StatusFilterOf(SampleStatusChoices, SampleTicked(c.Ticks), c.NoneFilter), c.Expected) << c.Name;
}

TEST(StatusFilter, AnEmptyFilterTicksEveryStatusAndAChoiceTicksItsCodes)
{
    for (const TSelectItem &item : StatusSelectItems(SampleStatusChoices, QString()))
        EXPECT_TRUE(item.IsSelected) << item.Title.toStdString();
    const TSelectItems items = StatusSelectItems(SampleStatusChoices, QStringLiteral("request,completed"));
    EXPECT_TRUE(items[0].IsSelected);
    EXPECT_FALSE(items[1].IsSelected);
    EXPECT_TRUE(items[2].IsSelected);
    EXPECT_EQ(StatusFilterText(QString()), QStringLiteral("Все"));
    EXPECT_EQ(StatusFilterText(QStringLiteral("request")), QStringLiteral("Фильтр"));
}

TEST(StatusFilter, TheRequestListsChoosingNoneListNothing)
{
    TSelectItems items = RequestStatusSelectItems(QStringLiteral("executed"));
    ASSERT_EQ(items.size(), 6);
    EXPECT_TRUE(items[1].IsSelected);
    EXPECT_FALSE(items[0].IsSelected);
    EXPECT_EQ(RequestStatusFilter(items), QStringLiteral("executed"));
    for (TSelectItem &item : items)
        item.IsSelected = false;
    EXPECT_EQ(RequestStatusFilter(items), QStringLiteral("none"));
}
