#include "models/typedicts/Model.TypeExpense.h"
#include "support/JsonHelpers.h"

#include <gtest/gtest.h>

TEST(TypeExpense, KeepsItsTitleTrimmedHoweverItArrives)
{
    TTypeExpense type;
    type.SetTitle("  Аренда\t ");
    EXPECT_EQ(type.Title(), "Аренда");

    ASSERT_TRUE(TTypeExpense::Fields().Read(type, Json(R"({"id": "5000000000", "client_system_id": 7,
        "name": " Связь ", "mandatory": true, "project": true, "office": "true"})")));
    EXPECT_EQ(type.Id(), 5000000000LL);
    EXPECT_EQ(type.ClientSystemId(), 7);
    EXPECT_EQ(type.Title(), "Связь");
    EXPECT_TRUE(type.IsMandatory());
    EXPECT_TRUE(type.IsProject());
    EXPECT_FALSE(type.IsOffice()); // flags are JSON booleans only
    EXPECT_FALSE(type.Visible());

    TTypeExpense copy;
    ASSERT_EQ(copy.Assign(&type), 0);
    EXPECT_EQ(copy.Title(), "Связь");
    EXPECT_EQ(copy.Id(), 5000000000LL);
    copy.Clear();
    EXPECT_EQ(copy.Title(), "");
    EXPECT_EQ(copy.Id(), -1);
    EXPECT_FALSE(copy.IsProject());
}

TEST(TypeExpense, WritesTheFieldsInTheOrderTheServiceTakesThem)
{
    TTypeExpense type;
    type.SetId(3);
    type.SetTitle("A&B");
    type.SetIsOffice(true);
    EXPECT_EQ(TTypeExpense::Fields().Write(type, {}).ToJson(),
              R"({"client_system_id":-1,"mandatory":false,"name":"A&B","project":false,"office":true,"visible":false})");
}

TEST(TypeExpense, IdsJoinTheKnownIds)
{
    TTypeExpenses list;
    EXPECT_EQ(list.IDs(), "");
    for (const std::int64_t id : {5LL, -1LL, 7LL})
        ASSERT_EQ(list.Add(id), 0);
    EXPECT_EQ(list.IDs(), "5,7");
}
