// Structures on the stand-in: what each task of the three generations sends,
// and where their outcomes depart from the engine's own table.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/structure/Controller.Structure.h"
#include "fake_service/FakeService.Structures.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

// "<current page>/<total pages>: <id>=<title>|..." of a list.
QString StructurePageText(const TStructures &AList)
{
    QStringList items;
    for (int i = 0; i < AList.Count(); ++i)
        items << QStringLiteral("%1=%2").arg(AList.GetItem(i).Id()).arg(AList.GetItem(i).Title());
    return QStringLiteral("%1/%2: ").arg(AList.CurrentPage()).arg(AList.TotalPages()) + items.join(u'|');
}

class StructureTasks : public BrokerServiceFixture
{
protected:
    StructureTasks() { AddFakeStructures(Service); }
};

TEST_F(StructureTasks, EveryOperationSendsItsRequest)
{
    const auto list = std::make_shared<TBrokerTaskStatus<TStructures>>();
    const auto page = std::make_shared<TStatusStructuresOldV2>();
    const auto one = std::make_shared<TStatusStructureOldV2>();
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();

    TFilterStructures picker;
    picker.SetClientSystemId(12);
    picker.SetIsSortByTitle(true);
    picker.SetIsSortAsc(true);
    TFilterStructures unpaged;
    unpaged.SetIsPages(false);
    unpaged.SetTitle(" Sales ");
    TFilterStructures screen;
    screen.SetIsPages(false); // the older list always pages
    screen.SetTitle("   ");
    screen.SetVisible(false);
    screen.SetIsSortAsc(true); // no sort without the sort by name
    TFilterStructures sorted;
    sorted.SetClientSystemId(7);
    sorted.SetPage(2);
    sorted.SetCount(10);
    sorted.SetTitle("a&b");
    sorted.SetIsSortByTitle(true);

    TStructure cleared;
    TStructure sales;
    sales.SetId(5);
    sales.SetClientSystemId(7);
    sales.SetTitle("Sales team");
    sales.SetVisible(true);
    TStructure salesNew;
    salesNew.SetClientSystemId(7);
    salesNew.SetTitle("Sales team");
    salesNew.SetVisible(true);
    TStructure noTenant;
    noTenant.SetId(5);

    TStructuresRetrieveArgs_OLD oldList;
    oldList.ClientSystemId = 7;
    oldList.Page = 2;
    oldList.Count = 20;
    oldList.TitleFilter = " a b";
    oldList.VisibleFilter = true;
    oldList.IsSortById = true;
    oldList.IsSortByTitle = true;
    oldList.IsSortAsc = false;
    const TStructuresRetrieveArgs_OLD oldDefault;
    const std::int64_t id = 15;

    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        QString Expected;
    } cases[] = {
        {"picker list", Task<TBrokerTaskStructuresRetrieve>(list, &picker),
         "GET /structures?locale=ru&filter_client_system=12&page=1&count=50&filter_visible=true&order_by=name"
         "&sort_direction=ASC"},
        {"list, unpaged, no tenant", Task<TBrokerTaskStructuresRetrieve>(list, &unpaged),
         "GET /structures?locale=ru&skip_pagination=true&filter_name=Sales&filter_visible=true"},
        {"screen list", Task<TBrokerTaskStructuresRetrieveOldV2>(page, &screen),
         "GET /structures?filter_client_system=&page=1&count=50"},
        {"screen list, searched and sorted", Task<TBrokerTaskStructuresRetrieveOldV2>(page, &sorted),
         "GET /structures?filter_client_system=7&page=2&count=10&filter_name=a%26b&filter_visible=true&order_by=name"
         "&sort_direction=DESC"},
        {"screen add", Task<TBrokerTaskStructureAddOldV2>(one, &cleared, QString()),
         R"(POST /structures {"structure":{"client_system_id":null,"name":null,"visible":false}})"},
        {"screen update", Task<TBrokerTaskStructureUpdateOldV2>(one, &sales, QString()),
         R"(PUT /structures/5 {"structure":{"id":5,"client_system_id":7,"name":"Sales team","visible":true}})"},
        {"screen delete", Task<TBrokerTaskStructureDeleteOldV2>(outcome, id), "DELETE /structures/15"},
        {"screen one", Task<TBrokerTaskStructureRetrieveOldV2>(one, id), "GET /structures/15"},
        {"oldest add", Held<TBrokerTaskStructureAdd_OLD>(salesNew),
         "POST /structures?structure[client_system_id]=7&structure[name]=Sales%20team&structure[visible]=true"},
        {"oldest update without a tenant", Held<TBrokerTaskStructureUpdate_OLD>(noTenant),
         "PUT /structures/5?structure[client_system_id]=-1&structure[name]=&structure[visible]=false"},
        {"oldest delete", Held<TBrokerTaskStructureDelete_OLD>(id), "DELETE /structures/15?id=15"},
        {"oldest check", Held<TBrokerTaskStructureCheck_OLD>(id), "GET /structures/entity_link_check?id=15"},
        {"oldest list, the id sort wins", Held<TBrokerTaskStructuresRetrieve_OLD>(oldList),
         "GET /structures?filter_client_system=7&page=2&count=20&filter_name=%20a%20b&filter_visible=true&order_by=id"
         "&sort_direction=DESC"},
        {"oldest list, defaults", Held<TBrokerTaskStructuresRetrieve_OLD>(oldDefault),
         "GET /structures?filter_client_system=&page=1&count=50"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Sent(c.Make).toStdString(), c.Expected.toStdString()) << c.Name;
}

TEST_F(StructureTasks, ListsTakeWhatTheReplyHolds)
{
    const FakeHeaders paging = {{"Total-Pages", "3"}, {"Current-Page", "2"}};
    const auto list = std::make_shared<TBrokerTaskStatus<TStructures>>();
    const auto page = std::make_shared<TStatusStructuresOldV2>();
    const TFilterStructures filter;
    struct TCase
    {
        const char *Name;
        std::string Reply;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        std::function<QString()> Outcome;
        QString Expected;
    } cases[] = {
        {"an empty page has no pages", R"({"success":"true","data":[]})", Task<TBrokerTaskStructuresRetrieve>(list, &filter),
         [&] { return StructurePageText(list->Entity()); }, "0/0: "},
        {"the generic list keeps records without an id", R"({"success":"TRUE","data":[{"name":"A"},{"id":"12","name":"B"}]})",
         Task<TBrokerTaskStructuresRetrieve>(list, &filter), [&] { return StructurePageText(list->Entity()); },
         "2/3: -1=A|12=B"},
        {"the screen's list skips them and merges repeated ids",
         R"({"success":"true","data":[{"id":1,"name":"A"},{"name":"no id"},null,{"id":2,"name":"B"},{"id":1,"name":"A2"}]})",
         Task<TBrokerTaskStructuresRetrieveOldV2>(page, &filter), [&] { return StructurePageText(page->Structures()); },
         "2/3: 1=A2|2=B"},
    };
    for (const TCase &c : cases) {
        Service.AddFault("GET", "/structures", Answer(200, c.Reply, paging), 1);
        c.Make()->TaskExecute();
        EXPECT_EQ(c.Outcome().toStdString(), c.Expected.toStdString()) << c.Name;
    }

    // The flag reads as text: "on" is true, "yes" is not.
    TStructure read;
    ASSERT_TRUE(TStructure::Fields().Read(read, TJsonValue::Parse(R"({"id":"12","visible":"on"})")));
    EXPECT_EQ(read.Id(), 12);
    EXPECT_TRUE(read.Visible());
    ASSERT_TRUE(TStructure::Fields().Read(read, TJsonValue::Parse(R"({"visible":"yes"})")));
    EXPECT_FALSE(read.Visible());
}

TEST_F(StructureTasks, TheOldestTasksReportIntoTheBroker)
{
    for (const char *name : {"A", "B", "C"})
        Service.AddRecord("/structures", std::string(R"({"client_system_id":7,"visible":true,"name":")") + name + "\"}");
    TStructuresRetrieveArgs_OLD args;
    args.ClientSystemId = 7;
    args.Count = 2;
    std::make_unique<TBrokerTaskStructuresRetrieve_OLD>(Broker.HttpThread(), "ru", args)->TaskExecute();
    args.Page = 2;
    std::make_unique<TBrokerTaskStructuresRetrieve_OLD>(Broker.HttpThread(), "ru", args)->TaskExecute();
    // Pages accumulate, with the counters of the last one.
    EXPECT_EQ(StructurePageText(Broker.Structures()).toStdString(), "2/2: 1=A|2=B|3=C");

    TStructure added;
    added.SetClientSystemId(7);
    added.SetTitle("D");
    std::make_unique<TBrokerTaskStructureAdd_OLD>(Broker.HttpThread(), "ru", added)->TaskExecute();
    EXPECT_EQ(Broker.StatusStructureAdd().Id(), 4);
    // A refused add leaves the id of the last good one.
    Service.AddFault("POST", "/structures", FakeFault::Refuse(422), 1);
    std::make_unique<TBrokerTaskStructureAdd_OLD>(Broker.HttpThread(), "ru", added)->TaskExecute();
    EXPECT_EQ(Broker.StatusStructureAdd().State(), TDataState::Failed);
    EXPECT_EQ(Broker.StatusStructureAdd().RemoteError(), "422");
    EXPECT_EQ(Broker.StatusStructureAdd().Id(), 4);

    // "success" false in an answer of the service: still used.
    Service.AddFault("GET", "/structures/entity_link_check", Answer(200, R"({"success":"FALSE"})"), 1);
    std::make_unique<TBrokerTaskStructureCheck_OLD>(Broker.HttpThread(), "ru", std::int64_t{2})->TaskExecute();
    EXPECT_EQ(Broker.StatusStructureCheck().State(), TDataState::Success);
    EXPECT_TRUE(Broker.StatusStructureCheck().IsUsed());
}

TEST_F(StructureTasks, StartRoutinesCheckTheirArguments)
{
    const auto one = std::make_shared<TStatusStructureOldV2>();
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    ExpectAssertion([&] { StartStructureAddOldV2(&Broker, one, nullptr); }, "Empty data");
    ExpectAssertion([&] { StartStructureDeleteOldV2(&Broker, outcome, -1); }, "Empty id");
    ExpectAssertion([&] { StartStructuresRetrieveOldV2(&Broker, nullptr, nullptr); }, "Empty status");
    // Id 0 is an id: the task is queued and the status waits for it.
    StartStructureDeleteOldV2(&Broker, outcome, 0);
    EXPECT_EQ(outcome->State(), TDataState::Waiting);
    ClearHttpQueue();
}

} // namespace
