// The workflow steps: a new step and the list operations at bad positions.
#include "models/requests/Model.Request.Activity.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestActivitiesTest, ANewStepIsEmptyAndTheListRefusesBadPositions)
{
    TRequestActivity step;
    EXPECT_EQ(step.Id(), -1);
    EXPECT_EQ(step.ActivityType(), TRequestActivityType::Other);
    EXPECT_EQ(step.Status(), TRequestActivityStatus::Unknow);
    EXPECT_EQ(step.PlannedSignerId(), -1);
    EXPECT_EQ(step.SignerId(), -1);
    EXPECT_EQ(step.Deadline(), 0);

    TRequestActivities list;
    EXPECT_THROW(list.GetItem(0), ERequestActivitiesError);
    EXPECT_EQ(list.IndexOfById(7, false), -5);
    for (const std::int64_t id : {7, 3, 7})
        ASSERT_EQ(list.Add(id, TRequestActivityType::Execute), 0);
    EXPECT_EQ(list.GetItem(list.Last()).ActivityType(), TRequestActivityType::Execute);
    EXPECT_THROW(list.GetItem(list.Count()), ERequestActivitiesError);
    EXPECT_EQ(list.Delete(-1), -4);
    EXPECT_EQ(list.Exchange(0, list.Count()), -4);
    EXPECT_EQ(list.Exchange(2, 2), 0);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOfById(7, false), 0);
    list.SetCapacity(0);
    EXPECT_GE(list.Capacity(), 3);

    // SetItem copies into the step the list holds.
    TRequestActivity *held = &list.GetItem(1);
    TRequestActivity other;
    other.SetId(42);
    other.SetComment(QStringLiteral("строка<br>строка"));
    list.SetItem(1, other);
    EXPECT_EQ(&list.GetItem(1), held);
    EXPECT_EQ(held->Id(), 42);
    EXPECT_EQ(held->Comment(), QStringLiteral("строка<br>строка"));

    EXPECT_EQ(list.Assign(nullptr), 0);
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
