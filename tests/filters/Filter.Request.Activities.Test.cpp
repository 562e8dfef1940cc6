// The kinds of workflow steps a request fetch asks for.
#include "filters/Filter.Request.Activities.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestActivitiesFilterTest, EveryKindSendsNothingAndAPartialChoiceNamesTheKindsInOrder)
{
    TFilterRequestActivities filter;
    EXPECT_TRUE(filter.IsAll());
    EXPECT_EQ(filter.ToHttpsParams(), QString());
    filter.SetIsExecute(false);
    EXPECT_FALSE(filter.IsAll());
    EXPECT_EQ(filter.ToHttpsParams(), QStringLiteral("&filter_signature_kinds%5b%5d=coordinator"
                                                     "&filter_signature_kinds%5b%5d=checking"));
    TFilterRequestActivities copy;
    copy.SetIsAll(false);
    EXPECT_EQ(copy.ToHttpsParams(), QString());
    ASSERT_EQ(copy.Assign(&filter), 0);
    EXPECT_FALSE(copy.IsExecute());
    EXPECT_TRUE(copy.IsApproval());
    ASSERT_EQ(copy.Assign(nullptr), 0);
    EXPECT_TRUE(copy.IsAll());
}

} // namespace
