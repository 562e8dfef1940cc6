#include "filters/Filter.ClientSystems.h"

#include "core/Core.Common.h"

#include <gtest/gtest.h>

#include <functional>

TEST(FilterClientSystems, QueryFollowsTheFilter)
{
    const QString comboSchema =
        "&response_schema="
        + PercentEncode(R"({"only":["id","name","visible","accreditation_duration","begin_date_salary_calculation"]})");
    const QString templateSchema =
        "&response_schema="
        + PercentEncode(R"({"only":["id","name","visible","country_id"],)"
                        R"("include":{"country":{"only":["name","name_ru","name_en"]}}})");
    struct TCase
    {
        const char *Name;
        std::function<void(TFilterClientSystems &)> Set;
        QString Query;
    } cases[] = {
        {"cleared", [](TFilterClientSystems &) {},
         "page=1&count=50" + comboSchema + "&filter_visible=true&filter_template=false&order_by=name&sort_direction=ASC"},
        {"not paged still sends page and count",
         [](TFilterClientSystems &F) {
             F.SetIsPages(false);
             F.SetPage(3);
             F.SetCount(1000);
         },
         "page=3&count=1000" + comboSchema
             + "&filter_visible=true&filter_template=false&order_by=name&sort_direction=ASC"},
        {"full list, texts trimmed and encoded, both orders descending",
         [](TFilterClientSystems &F) {
             F.SetResponse(TFilterResponseClientSystems::List);
             F.SetVisible(false);
             F.SetNumber(" 12 ");
             F.SetTitle("  Рога & #копыта ");
             F.SetUserLastName("Иванов");
             F.SetTariff("Базовый");
             F.SetIsSortByNumber(true);
             F.SetIsSortAsc(false);
         },
         "page=1&count=50&filter_template=false&filter_id=12&filter_name=Рога%20%26%20%23копыта"
         "&order_by=id&order_by=name&sort_direction=DESC"},
        {"templates, blank title, no order",
         [](TFilterClientSystems &F) {
             F.SetResponse(TFilterResponseClientSystems::TemplateList);
             F.SetIsTemplate(true);
             F.SetTitle("   ");
             F.SetIsSortByTitle(false);
         },
         "page=1&count=50" + templateSchema + "&filter_visible=true&filter_template=true"},
        {"sign-up list: a country, no schema",
         [](TFilterClientSystems &F) {
             F.SetIsRegistration(true);
             F.SetResponse(TFilterResponseClientSystems::TemplateList);
             F.SetCountryId(0);
         },
         "page=1&count=50&filter_country_id=0&filter_visible=true&filter_template=false&order_by=name"
         "&sort_direction=ASC"},
        {"sign-up list without a country",
         [](TFilterClientSystems &F) {
             F.SetIsRegistration(true);
             F.SetCountryId(-1);
             F.SetIsSortByTitle(false);
         },
         "page=1&count=50&filter_visible=true&filter_template=false"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TFilterClientSystems filter;
        c.Set(filter);
        EXPECT_EQ(filter.Query(), c.Query);

        // A copy asks the same, and keeps the fields the query does not send.
        TFilterClientSystems copy;
        copy.SetTitle("stale");
        ASSERT_EQ(copy.Assign(&filter), 0);
        EXPECT_EQ(copy.Query(), c.Query);
        EXPECT_EQ(copy.IsPages(), filter.IsPages());
        EXPECT_EQ(copy.UserLastName(), filter.UserLastName());
        EXPECT_EQ(copy.Tariff(), filter.Tariff());
    }

    // Another filter class gives the page fields and the defaults.
    TFilterListBase base;
    base.SetPage(4);
    TFilterClientSystems filter;
    filter.SetIsTemplate(true);
    ASSERT_EQ(filter.Assign(&base), 0);
    EXPECT_EQ(filter.Page(), 4);
    EXPECT_FALSE(filter.IsTemplate());
}
