// The entity engine's three generations against the stand-in, on the test
// entity "thing": one outcome table for all of them, the requests of the
// broker-held ones (JSON bodies, and the "_OLD" fields in the query), the
// merge of a page into the broker's list, and what an operation leaves in
// the broker's objects.
#include "controllers/Controller.Broker.Entity.Held.h"
#include "support/BrokerServiceFixture.h"
#include "support/ThingHeldEntity.h"

#include <gtest/gtest.h>

namespace {

class BrokerEntityGenerations : public BrokerServiceFixture
{
protected:
    BrokerEntityGenerations()
    {
        ResetHeldThings();
        NewThingHeld = NewThing();
        Service.AddRecord("/things", R"({"id":1,"title":"one","is_active":true,"price":1.5})");
    }

    // Runs ATask (a clone, as the worker does) on this thread.
    void RunClone(const TBrokerTask &ATask) { ATask.TaskClone()->TaskExecute(); }

    // "METHOD path?query" of every request the stand-in received.
    QStringList Sent() const
    {
        QStringList result;
        for (const FakeJournalEntry &entry : Service.Journal())
            result << Text(entry.Method + ' ' + entry.Path + (entry.QueryString.empty() ? "" : "?") +
                           entry.QueryString);
        return result;
    }

    std::unique_ptr<TThing> NewThingHeld;

    static std::unique_ptr<TThing> NewThing()
    {
        auto thing = std::make_unique<TThing>();
        thing->SetTitle("A&B ü");
        thing->SetIsActive(true);
        thing->SetPrice(20);
        return thing;
    }
};

// Every generation ends a run the same way: the state, the remote state, the
// error text and whether a new sign-in was asked for follow from the answer.
TEST_F(BrokerEntityGenerations, EveryGenerationReportsTheSameOutcomes)
{
    const auto status = std::make_shared<TThingStatus>();
    const TThing &fresh = *NewThingHeld;
    struct TGeneration
    {
        const char *Name;
        const char *Method;
        const char *Path;
        std::function<void()> Run;
        std::function<TRemoteData &()> Status;
    } generations[] = {
        {"generic", "GET", "/things/1",
         [&] {
             RunClone(TBrokerTaskEntityRetrieve<TThingEntity>(Broker.HttpThread(), "ru", Broker.BaseUrl(), status, 1));
         },
         [&]() -> TRemoteData & { return *status; }},
        {"broker-held", "GET", "/things/1",
         [&] { RunClone(TBrokerTaskHeldEntityRetrieve<TThingHeldEntity>(Broker.HttpThread(), "ru", 1)); },
         []() -> TRemoteData & { return HeldThings().Entity; }},
        {"_OLD", "POST", "/things",
         [&] { RunClone(TBrokerTaskHeldEntityAdd<TThingOldEntity>(Broker.HttpThread(), "ru", fresh)); },
         []() -> TRemoteData & { return HeldThings().AddId; }},
    };
    const QString base = Broker.BaseUrl();
    struct TRow
    {
        const char *Name;
        std::function<void(const TGeneration &)> Arrange;
        TDataState State;
        TRemoteDataState RemoteState;
        QString Error;
        int SignIns;
    } rows[] = {
        {"success", [](const TGeneration &) {}, TDataState::Success, TRemoteDataState::Success, "", 0},
        {"refusal 422", [&](const TGeneration &G) { Service.AddFault(G.Method, G.Path, FakeFault::Refuse(422)); },
         TDataState::Failed, TRemoteDataState::Success, "422", 1},
        {"{}", [&](const TGeneration &G) { Service.AddFault(G.Method, G.Path, Answer(200, "{}")); },
         TDataState::Failed, TRemoteDataState::ParseFailed, "", 1},
        {"[]", [&](const TGeneration &G) { Service.AddFault(G.Method, G.Path, Answer(200, "[]")); },
         TDataState::Failed, TRemoteDataState::ParseFailed, "", 1},
        {"not JSON", [&](const TGeneration &G) { Service.AddFault(G.Method, G.Path, FakeFault::Html()); },
         TDataState::Failed, TRemoteDataState::ParseFailed, "", 1},
        {"empty", [&](const TGeneration &G) { Service.AddFault(G.Method, G.Path, Answer(200, "")); },
         TDataState::Failed, TRemoteDataState::ParseFailed, "", 1},
        // The transport reports a dropped connection as an answer without a
        // status: nothing usable came, as for an empty reply.
        {"transport error", [&](const TGeneration &G) { Service.AddFault(G.Method, G.Path, FakeFault::Drop()); },
         TDataState::Failed, TRemoteDataState::ParseFailed, "", 1},
        {"success, unreadable data",
         [&](const TGeneration &G) { Service.AddFault(G.Method, G.Path, FakeFault::UnreadableData()); },
         TDataState::Failed, TRemoteDataState::Success, "", 0},
        // The transport refuses a space in a URL; the task fails, the program goes on.
        {"space in the URL", [&](const TGeneration &) { Broker.SetBaseUrl(base + "/a b"); }, TDataState::Failed,
         TRemoteDataState::ConnectFailed, "", 1},
    };
    for (const TGeneration &generation : generations) {
        for (const TRow &row : rows) {
            SCOPED_TRACE(std::string(generation.Name) + ", " + row.Name);
            Service.ClearFaults();
            ClearHttpQueue();
            Broker.SetBaseUrl(base);
            row.Arrange(generation);
            generation.Run();
            TRemoteData &outcome = generation.Status();
            EXPECT_EQ(outcome.State(), row.State);
            EXPECT_EQ(outcome.RemoteState(), row.RemoteState);
            EXPECT_EQ(outcome.RemoteError(), row.Error);
            EXPECT_EQ(QueuedSignIns(), row.SignIns);
        }
    }
}

// What each operation of the broker-held generations sends, and what it
// leaves in the broker's objects.
TEST_F(BrokerEntityGenerations, HeldOperationsSendTheirRequestsAndFillTheBrokersObjects)
{
    Service.MarkInUse("/things", 1);
    TThing changed;
    changed.SetId(1);
    changed.SetTitle("one, renamed");
    changed.SetParentId(-1);
    const TThing &fresh = *NewThingHeld;
    TFilterThings filter;
    filter.SetTitle("o");
    TBrokerHttpThread *worker = Broker.HttpThread();
    THeldThings &held = HeldThings();
    struct TCase
    {
        const char *Name;
        std::function<void()> Run;
        TRemoteData &Status;
        QString Sent;
        std::string Body;
        std::string ContentType;
        std::function<void()> Verify;
    } cases[] = {
        {"list", [&] { RunClone(TBrokerTaskHeldEntitiesRetrieve<TThingHeldEntity>(worker, "ru", filter)); },
         held.List, "GET /things?page=1&count=50&filter_title=o", "", "",
         [&] { EXPECT_EQ(held.List.Count(), 1); }},
        {"retrieve", [&] { RunClone(TBrokerTaskHeldEntityRetrieve<TThingHeldEntity>(worker, "ru", 1)); },
         held.Entity, "GET /things/1", "", "", [&] { EXPECT_EQ(held.Entity.Title(), "one"); }},
        {"add, JSON", [&] { RunClone(TBrokerTaskHeldEntityAdd<TThingHeldEntity>(worker, "ru", fresh)); }, held.Add,
         "POST /things", R"({"thing":{"title":"A&B ü","is_active":true,"price":20.0,"parent_id":null}})",
         "application/json",
         [&] {
             EXPECT_EQ(held.Add.Entity().Id(), 2) << "the service's record";
             EXPECT_EQ(held.Add.Entity().Title(), "A&B ü");
         }},
        {"add, query", [&] { RunClone(TBrokerTaskHeldEntityAdd<TThingOldEntity>(worker, "ru", fresh)); }, held.AddId,
         "POST /things?thing[title]=A%26B%20%C3%BC&thing[is_active]=true&thing[price]=20&thing[parent_id]=", "", "",
         [&] { EXPECT_EQ(held.AddId.Id(), 3); }},
        {"update, JSON", [&] { RunClone(TBrokerTaskHeldEntityUpdate<TThingHeldEntity>(worker, "ru", changed)); },
         held.Update, "PUT /things/1",
         R"({"thing":{"title":"one, renamed","is_active":false,"price":0.0,"parent_id":null}})", "application/json",
         [] {}},
        {"update, query", [&] { RunClone(TBrokerTaskHeldEntityUpdate<TThingOldEntity>(worker, "ru", changed)); },
         held.Update, "PUT /things/1?thing[title]=one%2c%20renamed&thing[is_active]=false&thing[price]=0&thing[parent_id]=",
         "", "", [] {}},
        {"check", [&] { RunClone(TBrokerTaskHeldEntityCheck<TThingOldEntity>(worker, "ru", 1)); }, held.Check,
         "GET /things/entity_link_check?id=1", "", "", [&] { EXPECT_TRUE(held.Check.IsUsed()); }},
        {"delete", [&] { RunClone(TBrokerTaskHeldEntityDelete<TThingOldEntity>(worker, "ru", 3)); }, held.Delete,
         "DELETE /things/3?id=3", "", "", [&] { EXPECT_EQ(Service.Records("/things").size(), 2u); }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Service.ClearJournal();
        c.Run();
        EXPECT_EQ(c.Status.State(), TDataState::Success);
        ASSERT_EQ(Sent(), QStringList{c.Sent});
        const FakeJournalEntry sent = Service.Journal().front();
        EXPECT_EQ(sent.Body, c.Body);
        if (!c.ContentType.empty()) {
            EXPECT_EQ(sent.Header("Content-Type"), c.ContentType);
        }
        c.Verify();
    }
    EXPECT_EQ(QueuedSignIns(), 0);
}

// A page joins the broker's list by id: records the page does not mention
// stay, known ids are overwritten in place, elements without an id are left out.
TEST_F(BrokerEntityGenerations, AnOldListPageMergesIntoTheBrokersList)
{
    THeldThings &held = HeldThings();
    for (const auto &[id, title] : {std::pair{5, "five"}, std::pair{1, "one (old)"}}) {
        TThing thing;
        thing.SetId(id);
        thing.SetTitle(title);
        held.List.Add(&thing);
    }
    Service.AddFault("GET", "/things",
                     Answer(200, R"({"success":true,"data":[{"id":1,"title":"one"},{"id":-4,"title":"negative"},)"
                                 R"({"title":"no id"},{"id":2,"title":"two"}]})",
                            {{"Total-Pages", "3"}, {"Current-Page", "2"}}));
    StartHeldEntitiesRetrieve<TThingOldEntity>(Broker, TFilterThings());
    EXPECT_EQ(held.List.State(), TDataState::Waiting);
    EXPECT_EQ(held.List.Count(), 2) << "started without clearing";
    std::unique_ptr<TBrokerTask> task;
    {
        TLockScope lock(*Broker.HttpThread());
        task = Broker.HttpThread()->Tasks().TakeFirstClone();
    }
    task->TaskExecute();

    EXPECT_EQ(held.List.State(), TDataState::Success);
    QStringList items;
    for (const TThing *thing : held.List.ToArray())
        items << QString::number(thing->Id()) + u':' + thing->Title();
    EXPECT_EQ(items, QStringList({"5:five", "1:one", "2:two"}));
    EXPECT_EQ(held.List.TotalPages(), 3);
    EXPECT_EQ(held.List.CurrentPage(), 2);
}

// A broker-held object is shared by every screen and not cleared by its
// start, so an operation clears it when it runs: a failed or id-less add
// leaves no id of an earlier add to be taken for the new record.
TEST_F(BrokerEntityGenerations, AnAddLeavesNoEarlierIdAndFailsWithoutOne)
{
    THeldThings &held = HeldThings();
    const TThing &fresh = *NewThingHeld;
    struct TCase
    {
        const char *Name;
        std::string Reply;
        TDataState State;
    } cases[] = {
        {"no data", R"({"success":true})", TDataState::Failed},
        {"no id", R"({"success":true,"data":{"title":"x"}})", TDataState::Failed},
        {"refused", R"({"success":false})", TDataState::Failed},
        {"an id", R"({"success":true,"data":{"id":9}})", TDataState::Success},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        held.AddId.SetId(41);
        held.Add.Entity().SetId(41);
        Service.AddFault("POST", "/things", Answer(200, c.Reply), 2);
        RunClone(TBrokerTaskHeldEntityAdd<TThingOldEntity>(Broker.HttpThread(), "ru", fresh));
        RunClone(TBrokerTaskHeldEntityAdd<TThingHeldEntity>(Broker.HttpThread(), "ru", fresh));
        EXPECT_EQ(held.AddId.State(), c.State);
        EXPECT_EQ(held.Add.State(), c.State);
        const std::int64_t id = c.State == TDataState::Success ? 9 : -1;
        EXPECT_EQ(held.AddId.Id(), id);
        EXPECT_EQ(held.Add.Entity().Id(), id);
    }
}

TEST_F(BrokerEntityGenerations, HeldTasksRunOnlyOnTheHttpWorkerAndReportNothingWithoutABroker)
{
    try {
        TBrokerTaskHeldEntityDelete<TThingOldEntity> task(Broker.LocalThreads(0), "ru", 1);
        ADD_FAILURE() << "no error";
    } catch (const EInvalidCast &e) {
        EXPECT_EQ(e.Message(), "TBrokerHttpThread for owner is required.");
    }
    const TBrokerTaskHeldEntityDelete<TThingOldEntity> task(Broker.HttpThread(), "ru", 1);
    Broker.ChildTerminate();
    HeldThings().Delete.SetState(TDataState::Waiting);
    RunClone(task);
    EXPECT_EQ(HeldThings().Delete.State(), TDataState::Waiting);
    EXPECT_TRUE(Service.Journal().empty());
}

} // namespace
