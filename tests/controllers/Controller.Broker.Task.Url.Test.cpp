// URL templates: both placeholder forms, every occurrence, and values that
// cannot add parameters.
#include "controllers/Controller.Broker.Task.Url.h"
#include "filters/Filter.ListBase.h"

#include <gtest/gtest.h>

namespace {

TEST(BrokerUrl, ExpandsTemplates)
{
    TFilterListBase paged;
    paged.SetPage(3);
    paged.SetCount(20);
    TFilterListBase whole;
    whole.SetIsPages(false);
    struct TCase
    {
        const char *Name;
        QString Template;
        std::function<void(TBrokerUrl &)> Fill;
        QString Expected;
    } cases[] = {
        {"locale", "/client_companies?#locale#", [](TBrokerUrl &u) { u.SetLocale("ru"); },
         "/client_companies?locale=ru"},
        {"locale twice", "/a?#locale#&b=#locale#", [](TBrokerUrl &u) { u.SetLocale("en"); },
         "/a?locale=en&b=locale=en"},
        {"id and paging", "/roles/#id#?#locale#&#page#&#count#",
         [&](TBrokerUrl &u) { u.SetId("id", 12).SetLocale("ru").SetPaging(paged); },
         "/roles/12?locale=ru&page=3&count=20"},
        {"no id", "/roles/#id#", [](TBrokerUrl &u) { u.SetId("id", -1); }, "/roles/"},
        {"whole list", "/roles?#page#&#count#", [&](TBrokerUrl &u) { u.SetPaging(whole); },
         "/roles?skip_pagination=true&count=50"},
        {"oldest form", "/bets/#id?#client_system&#name&#visible",
         [](TBrokerUrl &u) {
             u.SetId("id", 5).SetNumber("client_system", "bet[client_system_id]=", 7);
             u.SetText("name", "bet[name]=", "A&B=C #1").SetText("visible", "bet[visible]=", "true");
         },
         "/bets/5?bet[client_system_id]=7&bet[name]=A%26B%3dC%20%231&bet[visible]=true"},
        {"longer name first", "/x?#user_id#&#user#",
         [](TBrokerUrl &u) { u.SetNumber("user", "user=", 1).SetNumber("user_id", "user_id=", 2); },
         "/x?user_id=2&user=1"},
        {"unknown and other case stay", "/x?#Locale#&#unknown#&#", [](TBrokerUrl &u) { u.SetLocale("ru"); },
         "/x?#Locale#&#unknown#&#"},
        // Encoded once: an escape in a raw value is text, not an escape.
        {"free text", "/x?#name#",
         [](TBrokerUrl &u) { u.SetText("name", "filter_name=", "Иван/Пётр?x=1&y=%2f"); },
         "/x?filter_name=Иван%2fПётр%3fx%3d1%26y%3d%252f"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TBrokerUrl url(QStringLiteral("https://host/v1"), c.Template);
        c.Fill(url);
        EXPECT_EQ(url.Text(), QString(QStringLiteral("https://host/v1") + c.Expected));
    }

    EXPECT_EQ(TBrokerUrl("", "?#locale#").SetLocale("ru").Append("&filter_x=1").Text(), "?locale=ru&filter_x=1");
}

} // namespace
