// Products on the stand-in: what every generation sends, started the way
// the screens start them, and what the broker's objects hold afterwards.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/product/Controller.Product.h"
#include "fake_service/FakeService.Products.h"
#include "support/BrokerServiceFixture.h"
#include "support/JsonHelpers.h"

#include <gtest/gtest.h>

namespace {

class ProductTasks : public BrokerServiceFixture
{
protected:
    ProductTasks()
    {
        AddFakeProducts(Service);
        Broker.SetLocale(QStringLiteral(""));
    }
};

TEST_F(ProductTasks, EveryGenerationSendsItsRequest)
{
    Service.AddRecord("/products", R"({"id":42,"client_system_id":7,"name":"Ящик","visible":true})");
    TProduct added;
    added.SetClientSystemId(7);
    added.SetTitle("A&B=C");
    added.SetVisible(true);
    TProduct box;
    box.SetId(42);
    box.SetClientSystemId(7);
    box.SetTitle("Box");
    TProduct cyrillic;
    cyrillic.SetClientSystemId(7);
    cyrillic.SetTitle("Ящик 50%2f");

    const auto products = std::make_shared<TBrokerTaskStatus<TProducts>>();
    const TFilterProducts fresh;
    TFilterProducts unpaged;
    unpaged.SetIsPages(false);
    unpaged.SetTitle("   ");
    TFilterProducts searched;
    searched.SetClientSystemId(7);
    searched.SetPage(2);
    searched.SetCount(10);
    searched.SetTitle(" a&b ");
    searched.SetVisible(false);
    searched.SetIsSortByTitle(false);
    searched.SetIsSortAsc(true);

    struct TCase
    {
        const char *Name;
        std::function<void()> Start;
        QString Expected;
    } cases[] = {
        {"add", [&] { Broker.StartProductAdd(added); },
         "POST /products?product[client_system_id]=7&product[name]=A%26B%3dC&product[visible]=true"},
        {"add, Cyrillic and an escape typed by the user", [&] { Broker.StartProductAdd(cyrillic); },
         "POST /products?product[client_system_id]=7&product[name]=%D0%AF%D1%89%D0%B8%D0%BA%2050%252f"
         "&product[visible]=false"},
        {"update", [&] { Broker.StartProductUpdate(box); },
         "PUT /products/42?product[client_system_id]=7&product[name]=Box&product[visible]=false"},
        {"check", [&] { Broker.StartProductCheck(42); }, "GET /products/entity_link_check?id=42"},
        {"delete", [&] { Broker.StartProductDelete(42); }, "DELETE /products/42?id=42"},
        {"old list, nothing chosen", [&] { Broker.StartProductsRetrieve(-1, 2, 25, {}, false, false, false, false); },
         "GET /products?filter_client_system=&page=2&count=25"},
        {"old list, the register's", [&] { Broker.StartProductsRetrieve(7, 1, 50, " a&b", true, false, true, true); },
         "GET /products?filter_client_system=7&page=1&count=50&filter_name=%20a%26b&filter_visible=true"
         "&order_by=name&sort_direction=ASC"},
        {"old list, by id", [&] { Broker.StartProductsRetrieve(7, 1, 10, {}, false, true, true, false); },
         "GET /products?filter_client_system=7&page=1&count=10&order_by=id&sort_direction=DESC"},
        {"list, a fresh filter", [&] { StartProductsRetrieve(&Broker, products, &fresh); },
         "GET /products?locale=ru&page=1&count=50&filter_visible=true&order_by=name&sort_direction=DESC"},
        {"list, whole and blank title", [&] { StartProductsRetrieve(&Broker, products, &unpaged); },
         "GET /products?locale=ru&skip_pagination=true&filter_visible=true&order_by=name&sort_direction=DESC"},
        {"list, searched by id order", [&] { StartProductsRetrieve(&Broker, products, &searched); },
         "GET /products?locale=ru&filter_client_system=7&page=2&count=10&filter_name=a%26b"
         "&order_by=id&sort_direction=ASC"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(SentByStart(c.Start).toStdString(), c.Expected.toStdString()) << c.Name;

    // The stand-in kept what the query carried, and every operation succeeded.
    for (const TData *status : std::initializer_list<const TData *>{
             &Broker.StatusProductAdd(), &Broker.StatusProductUpdate(), &Broker.StatusProductCheck(),
             &Broker.StatusProductDelete(), &Broker.Products(), products.get()})
        EXPECT_EQ(status->State(), TDataState::Success) << status->ClassName().toStdString();
    const std::int64_t id = Broker.StatusProductAdd().Id();
    EXPECT_GT(id, 0);
    TProduct stored;
    ASSERT_TRUE(ParseProduct(Json(Service.Record("/products", id).value_or("").c_str()), &stored));
    EXPECT_EQ(stored.Title(), "Ящик 50%2f");
    EXPECT_EQ(stored.ClientSystemId(), 7);
}

TEST_F(ProductTasks, BrokersObjectsTakeTheOutcomes)
{
    const std::int64_t used = Service.AddRecord("/products", R"({"client_system_id":7,"name":"Доставка"})");
    const std::int64_t free = Service.AddRecord("/products", R"({"client_system_id":7,"name":"Монтаж"})");
    Service.MarkInUse("/products", used);

    SentByStart([&] { Broker.StartProductCheck(used); });
    EXPECT_EQ(Broker.StatusProductCheck().State(), TDataState::Success);
    EXPECT_TRUE(Broker.StatusProductCheck().IsUsed());
    SentByStart([&] { Broker.StartProductCheck(free); });
    EXPECT_FALSE(Broker.StatusProductCheck().IsUsed());

    Service.AddFault("DELETE", "/products/*", FakeFault::Refuse(403), 1);
    SentByStart([&] { Broker.StartProductDelete(free); });
    EXPECT_EQ(Broker.StatusProductDelete().State(), TDataState::Failed);
    EXPECT_EQ(Broker.StatusProductDelete().RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(Broker.StatusProductDelete().RemoteError(), "403");

    // The old list merges the page into the broker's list, the page's records
    // over the ones it held.
    TProduct stale;
    stale.SetId(used);
    stale.SetTitle("old title");
    ASSERT_EQ(Broker.Products().Add(&stale), 0);
    ASSERT_EQ(Broker.Products().Add(std::int64_t{999}), 0);
    SentByStart([&] { Broker.StartProductsRetrieve(7, 1, 50, {}, false, false, false, false); });
    EXPECT_EQ(Broker.Products().State(), TDataState::Success);
    EXPECT_EQ(Broker.Products().Titles(), "Доставка, , Монтаж");
    EXPECT_EQ(Broker.Products().IDs(), QStringLiteral("%1,999,%2").arg(used).arg(free));
    EXPECT_EQ(Broker.Products().CurrentPage(), 1);
}

} // namespace
