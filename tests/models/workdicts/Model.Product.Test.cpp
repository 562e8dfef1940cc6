#include "filters/Filter.Products.h"
#include "models/workdicts/Model.Product.h"
#include "support/JsonHelpers.h"

#include <gtest/gtest.h>

TEST(Product, KeepsItsTitleTrimmedAndReadsTheServicesRecord)
{
    TProduct product;
    product.SetTitle("  Доставка\t");
    EXPECT_EQ(product.Title(), "Доставка");
    product.SetTitle("   ");
    EXPECT_EQ(product.Title(), "");

    ASSERT_TRUE(TProduct::Fields().Read(product, Json(R"({"id": 5000000000, "client_system_id": "7",
        "name": " Монтаж ", "visible": true})")));
    EXPECT_EQ(product.Id(), 5000000000LL);
    EXPECT_EQ(product.ClientSystemId(), 7);
    EXPECT_EQ(product.Title(), "Монтаж");
    EXPECT_TRUE(product.Visible());
    EXPECT_EQ(TProduct::Fields().Write(product, {}).ToJson(),
              R"({"client_system_id":7,"name":"Монтаж","visible":true})");

    TProducts list;
    ASSERT_EQ(list.Add(std::int64_t{42}), 0);
    const TProduct &added = list.GetItem(0);
    EXPECT_EQ(added.Id(), 42);
    EXPECT_EQ(added.ClientSystemId(), -1);
    EXPECT_EQ(added.Title(), "");
    EXPECT_FALSE(added.Visible());
}

TEST(Product, IdsAndTitlesJoinTheStoredProductsOnly)
{
    TProducts list;
    EXPECT_EQ(list.IDs(), "");
    EXPECT_EQ(list.Titles(), "");
    for (const auto &[id, title] : {std::pair{3LL, "A"}, std::pair{-1LL, "B"}, std::pair{12LL, "C"}}) {
        TProduct product;
        product.SetId(id);
        product.SetTitle(title);
        ASSERT_EQ(list.Add(&product), 0);
    }
    EXPECT_EQ(list.IDs(), "3,12");
    EXPECT_EQ(list.Titles(), "A, C");
}

TEST(Product, AFreshFilterAsksForVisibleProductsByTitle)
{
    TFilterProducts filter;
    filter.SetTitle("x");
    filter.SetVisible(false);
    filter.Clear();
    EXPECT_TRUE(filter.IsPages());
    EXPECT_EQ(filter.Page(), 1);
    EXPECT_EQ(filter.Count(), 50);
    EXPECT_EQ(filter.ClientSystemId(), -1);
    EXPECT_EQ(filter.Response(), TFilterResponseProducts::ComboBoxList);
    EXPECT_EQ(filter.Title(), "");
    EXPECT_TRUE(filter.Visible());
    EXPECT_TRUE(filter.IsSortByTitle());
    EXPECT_FALSE(filter.IsSortAsc());
}
