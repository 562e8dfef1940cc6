#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "models/typedicts/Model.TypeTaxation.h"
#include "support/JsonHelpers.h"

#include <gtest/gtest.h>

namespace {

QByteArray TaxationBody(const TTypeTaxation &ATaxation, const QString &AMask)
{
    return TTypeTaxation::Fields().Write(ATaxation, AMask).ToJson();
}

QByteArray WholeTaxationBody(const TTypeTaxation &ATaxation)
{
    return TTypeTaxation::Fields().WriteEvery(ATaxation).ToJson();
}

} // namespace

TEST(TypeTaxation, ReadsTheServiceForms)
{
    TTypeTaxation taxation;
    ASSERT_TRUE(TTypeTaxation::Fields().Read(taxation, Json(R"({"id": "abc", "client_system_id": 7,
        "name": "УСН", "vat": "12,5", "created_at": "2024-03-01 10:00:00", "updated_at": "2024-03-02"})")));
    EXPECT_EQ(taxation.Id(), -1);
    EXPECT_EQ(taxation.ClientSystemId(), 7);
    EXPECT_EQ(taxation.Title(), "УСН");
    EXPECT_DOUBLE_EQ(taxation.VAT(), 12.5);
    EXPECT_FALSE(taxation.Visible());
    EXPECT_DOUBLE_EQ(taxation.Created(), UtcToLocal(EncodeDateTime(2024, 3, 1, 10, 0, 0, 0)));
    EXPECT_DOUBLE_EQ(taxation.Updated(), UtcToLocal(EncodeDate(2024, 3, 2)));

    // An id beyond 32 bits is no id.
    ASSERT_TRUE(TTypeTaxation::Fields().Read(taxation, Json(R"({"id": 5000000000, "visible": true})")));
    EXPECT_EQ(taxation.Id(), -1);
    EXPECT_TRUE(taxation.Visible());
}

TEST(TypeTaxation, WritesTheMaskedMembersWithVatAlwaysFractional)
{
    TTypeTaxation taxation;
    taxation.SetId(3);
    taxation.SetClientSystemId(7);
    EXPECT_EQ(WholeTaxationBody(taxation), R"({"client_system_id":7,"name":null,"vat":0.0,"visible":false})");

    taxation.SetVAT(20);
    EXPECT_EQ(TaxationBody(taxation, "#vat#"), R"({"vat":20.0})");
    taxation.SetVAT(12.5);
    EXPECT_EQ(TaxationBody(taxation, "#vat#"), R"({"vat":12.5})");

    taxation.SetClientSystemId(-1);
    taxation.SetTitle("ОСН");
    taxation.SetVisible(true);
    EXPECT_EQ(WholeTaxationBody(taxation), R"({"name":"ОСН","vat":12.5,"visible":true})");
    EXPECT_EQ(TaxationBody(taxation, "#title#|#client_system_id#"), R"({"name":"ОСН"})");
}

TEST(TypeTaxation, SortsByCreationToTheMillisecond)
{
    const TDateTime ten = EncodeDateTime(2024, 1, 1, 10, 0, 0, 0);
    const TDateTime nine = EncodeDateTime(2024, 1, 1, 9, 0, 0, 0);
    TTypeTaxations list;
    for (const auto &[id, created] : {std::pair{1, ten}, {2, nine}, {3, ten + 0.4 / MSecsPerDay}}) {
        TTypeTaxation item;
        item.SetId(id);
        item.SetCreated(created);
        ASSERT_EQ(list.Add(&item), 0);
    }
    list.SortByCreated(true);
    EXPECT_EQ(list.GetItem(0).Id(), 2);
    list.SortByCreated(false);
    EXPECT_EQ(list.GetItem(2).Id(), 2);
    // Less than half a millisecond apart: equal, so either order.
    EXPECT_NE(list.GetItem(0).Id(), 2);
    EXPECT_NE(list.GetItem(1).Id(), 2);
}
