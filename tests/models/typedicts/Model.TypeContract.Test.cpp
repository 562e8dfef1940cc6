#include "models/typedicts/Model.TypeContract.h"
#include "models/typedicts/Model.TypeProperty.h"
#include "support/JsonHelpers.h"

#include <gtest/gtest.h>

TEST(TypeContract, ReadsAndWritesTheServiceForm)
{
    TTypeContract type;
    ASSERT_TRUE(TTypeContract::Fields().Read(type, Json(R"({"id": 12, "client_system_id": null,
        "name": " ГПХ ", "is_default": true, "visible": "true"})")));
    EXPECT_EQ(type.Id(), 12);
    EXPECT_EQ(type.ClientSystemId(), -1);
    EXPECT_EQ(type.Title(), " ГПХ ");
    EXPECT_TRUE(type.IsDefault());
    EXPECT_FALSE(type.Visible());
    EXPECT_EQ(TTypeContract::Fields().Write(type, {}).ToJson(),
              R"({"id":12,"client_system_id":null,"name":" ГПХ ","is_default":true,"visible":false})");

    type.Clear();
    type.SetClientSystemId(7);
    EXPECT_EQ(TTypeContract::Fields().Write(type, {}).ToJson(),
              R"({"client_system_id":7,"name":"","is_default":false,"visible":false})");
}

TEST(TypeProperty, HoldsItsFieldsAndTravelsAsTheSmallDictionariesDo)
{
    TTypeProperties source;
    ASSERT_EQ(source.Add(7, 3, " Собственность ", true), 0);
    ASSERT_EQ(source.Add(std::int64_t{9}), 0);
    source.SetCurrentPage(3);
    source.SetTotalPages(7);
    source.SetItemsPerPage(20);

    TTypeProperties list;
    ASSERT_EQ(list.Assign(&source), 0);
    ASSERT_EQ(list.Count(), 2);
    const TTypeProperty &item = list.GetItem(list.IndexOfById(7, false));
    EXPECT_EQ(item.ClientSystemId(), 3);
    EXPECT_EQ(item.Title(), " Собственность ");
    EXPECT_TRUE(item.Visible());
    EXPECT_EQ(list.GetItem(1).ClientSystemId(), -1);
    EXPECT_EQ(list.CurrentPage(), 3);
    EXPECT_EQ(list.TotalPages(), 7);
    EXPECT_EQ(list.ItemsPerPage(), 20);

    TTypeProperty read;
    EXPECT_FALSE(TTypeProperty::Fields().Read(read, Json("[]")));
    ASSERT_TRUE(TTypeProperty::Fields().Read(read, Json(R"({"id": 4, "name": "ООО", "visible": "TRUE"})")));
    EXPECT_EQ(read.Id(), 4);
    EXPECT_TRUE(read.Visible());
    // The id stands in the path; the tenant is sent as it is, none too.
    EXPECT_EQ(TTypeProperty::Fields().Write(read, {}).ToJson(), R"({"client_system_id":-1,"name":"ООО","visible":true})");
}
