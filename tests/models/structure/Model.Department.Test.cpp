// The department list's own sort: by creation time, to the millisecond.
#include "models/structure/Model.Department.h"

#include <gtest/gtest.h>

namespace {

TEST(DepartmentsTest, SortByCreatedOrdersByCreationTime)
{
    TDepartments list;
    for (const auto &[id, day] : {std::pair{3, 3}, {1, 1}, {2, 2}}) {
        ASSERT_EQ(list.Add(std::int64_t(id)), 0);
        list.GetItem(list.Count() - 1).SetCreated(EncodeDate(2024, 3, day) + 0.5);
    }
    const auto ids = [&list] {
        QList<std::int64_t> result;
        for (const TDepartment *item : list.ToArray())
            result << item->Id();
        return result;
    };
    list.SortByCreated(true);
    EXPECT_EQ(ids(), QList<std::int64_t>({1, 2, 3}));
    list.SortByCreated(false);
    EXPECT_EQ(ids(), QList<std::int64_t>({3, 2, 1}));

    const TDepartment fresh;
    EXPECT_EQ(fresh.Id(), -1);
    EXPECT_EQ(fresh.ClientSystemId(), -1);
    EXPECT_FALSE(fresh.Visible());
}

} // namespace
