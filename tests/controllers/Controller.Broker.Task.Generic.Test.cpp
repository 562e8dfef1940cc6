// The run sequence every HTTP task shares, through the real transport against
// the service stand-in: the outcome table, the new sign-in after a failure,
// the start routines, local jobs, and the whole road from the queue to the
// status object on a running broker.
#include "controllers/Controller.Broker.Task.Generic.h"
#include "support/BrokerServiceFixture.h"
#include "support/LogCapture.h"
#include "support/StatusHelpers.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A port on 127.0.0.1 with nothing listening.
int ClosedPort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

using BrokerHttpTaskRun = BrokerServiceFixture;

TEST_F(BrokerHttpTaskRun, OutcomeOfEveryKindOfReply)
{
    Service.AddRecord("/things", R"({"id":1,"title":"one","is_active":true,"price":"12.50"})");
    struct TCase
    {
        const char *Name;
        bool IsTextTest;
        std::optional<FakeFault> Fault;
        TOutcome Expected;
        bool IsSignIn;
        std::size_t Requests;
        // The log line of a failure that is not the task's own; empty: no line.
        QString Logged;
    } cases[] = {
        {"success", false, {}, Succeeded, false, 1, ""},
        {"success as text, text test", true, Answer(200, R"({"success":"true","data":[{"id":1}]})"), Succeeded,
         false, 1, ""},
        {"success as text, boolean test", false, Answer(200, R"({"success":"true","data":[{"id":1}]})"),
         {TDataState::Failed, TRemoteDataState::Success, "200"}, true, 1, ""},
        {"literal true, text test", true, {}, Succeeded, false, 1, ""},
        {"refusal", false, FakeFault::Refuse(422), {TDataState::Failed, TRemoteDataState::Success, "422"}, true, 1,
         ""},
        {"no success member", false, Answer(200, R"({"data":[]})"),
         {TDataState::Failed, TRemoteDataState::Success, "200"}, true, 1, ""},
        {"top-level array", false, Answer(200, R"([{"id":1}])"),
         {TDataState::Failed, TRemoteDataState::ParseFailed, ""}, true, 1,
         "[TBrokerTaskThingsRetrieve.TaskExecute.1] exception: EConvertError, detail: The reply is not a JSON object "
         "with members."},
        {"empty object", false, Answer(200, "{}"), {TDataState::Failed, TRemoteDataState::ParseFailed, ""}, true, 1,
         "[TBrokerTaskThingsRetrieve.TaskExecute.1] exception: EConvertError, detail: The reply is not a JSON object "
         "with members."},
        {"malformed JSON", false, FakeFault::MalformedJson(), {TDataState::Failed, TRemoteDataState::ParseFailed, ""},
         true, 1, "[TBrokerTaskThingsRetrieve.TaskExecute.1] exception: EConvertError, detail: The reply is not JSON: "},
        {"HTML page", false, FakeFault::Html(502), {TDataState::Failed, TRemoteDataState::ParseFailed, ""}, true, 1,
         "[TBrokerTaskThingsRetrieve.TaskExecute.1] exception: EConvertError, detail: The reply is not JSON: "},
        {"empty body", false, Answer(204, ""), {TDataState::Failed, TRemoteDataState::ParseFailed, ""}, true, 1, ""},
        {"data not taken over", false, FakeFault::UnreadableData(),
         {TDataState::Failed, TRemoteDataState::Success, ""}, false, 1, ""},
        {"element not a record", false, FakeFault::UnreadableData("[1]"),
         {TDataState::Failed, TRemoteDataState::Success, ""}, false, 1, ""},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Service.ClearFaults();
        Service.ClearJournal();
        ClearHttpQueue();
        if (c.Fault)
            Service.AddFault("GET", "/things", *c.Fault);
        const auto status = std::make_shared<TThingsStatus>();
        TLogCapture log;
        std::unique_ptr<TBrokerHttpRunTask> task;
        if (c.IsTextTest)
            task = Run(ListTask<TThingTextEntity>(status));
        else
            task = Run(ListTask(status));
        EXPECT_EQ(OutcomeOf(*status), c.Expected);
        EXPECT_EQ(task->TaskState(), c.Expected.State == TDataState::Success ? TBrokerTaskState::Success
                                                                                : TBrokerTaskState::Failed);
        EXPECT_EQ(QueuedSignIns(), c.IsSignIn ? 1 : 0);
        EXPECT_EQ(Service.Requests("GET", "/things").size(), c.Requests);
        const QStringList lines = log.Lines();
        if (c.Logged.isEmpty()) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(lines.size(), 1);
            EXPECT_TRUE(lines[0].startsWith(c.Logged)) << lines[0].toStdString();
        }
        if (c.Expected.State == TDataState::Success) {
            EXPECT_EQ(status->Entity().Count(), 1);
        }
    }
}

TEST_F(BrokerHttpTaskRun, FailuresBeforeTheVerbReturnsAreConnectFailures)
{
    TLogCapture log;
    const auto status = std::make_shared<TThingsStatus>();
    const TFilterThings filter;

    // No worker: nothing to send with, and nobody to sign in with either.
    Run(std::make_unique<TBrokerTaskEntitiesRetrieve<TThingEntity>>(nullptr, "ru", Broker.BaseUrl(), status, &filter));
    EXPECT_EQ(OutcomeOf(*status), (TOutcome{TDataState::Failed, TRemoteDataState::ConnectFailed, ""}));
    EXPECT_EQ(QueuedSignIns(), 0);

    // A space in the URL is refused before anything is sent.
    Run(std::make_unique<TBrokerTaskEntitiesRetrieve<TThingEntity>>(Broker.HttpThread(), "ru",
                                                                     Broker.BaseUrl() + "/v 1", status, &filter));
    EXPECT_EQ(OutcomeOf(*status), (TOutcome{TDataState::Failed, TRemoteDataState::ConnectFailed, ""}));
    EXPECT_TRUE(Service.Journal().empty());
    EXPECT_EQ(QueuedSignIns(), 1);
    EXPECT_EQ(log.Lines(), QStringList{"[TBrokerTaskThingsRetrieve.TaskExecute.1] exception: EAssertionFailed, "
                                       "detail: Invalid space char in url"});

    // A task for another kind of worker is a programming error.
    try {
        TBrokerTaskEntitiesRetrieve<TThingEntity>(Broker.LocalThreads(0), "ru", "", status, &filter);
        ADD_FAILURE() << "no assertion";
    } catch (const EAssertionFailed &e) {
        EXPECT_EQ(e.Message(), "TBrokerHttpThread for owner is required.");
    }
}

TEST_F(BrokerHttpTaskRun, AnUnreachableServiceFailsWithoutAnException)
{
    // Dropped without an answer: the read is tried three times (on a fresh
    // connection; libcurl itself retries a request on a kept connection the
    // server closed).
    Service.AddFault("GET", "/things", FakeFault::Drop());
    const auto dropped = std::make_shared<TThingsStatus>();
    Run(ListTask(dropped));
    EXPECT_EQ(OutcomeOf(*dropped), (TOutcome{TDataState::Failed, TRemoteDataState::ParseFailed, ""}));
    EXPECT_EQ(Service.Requests("GET", "/things").size(), 3u);
    EXPECT_EQ(QueuedSignIns(), 1);
    ClearHttpQueue();

    Broker.SetBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(ClosedPort()));
    const auto status = std::make_shared<TThingsStatus>();
    std::unique_ptr<TBrokerTaskEntitiesRetrieve<TThingEntity>> task = ListTask(status);
    EXPECT_NO_THROW(task->TaskExecute());
    EXPECT_EQ(OutcomeOf(*status), (TOutcome{TDataState::Failed, TRemoteDataState::ParseFailed, ""}));
    EXPECT_EQ(QueuedSignIns(), 1);
}

TEST_F(BrokerHttpTaskRun, QueryValuesArriveEncodedOnceAndCannotAddParameters)
{
    Service.AddRecord("/things", R"({"id":1,"title":"Иван/Пётр&x=1"})");
    Service.AddRecord("/things", R"({"id":2,"title":"Иван"})");
    const auto status = std::make_shared<TThingsStatus>();
    TFilterThings filter;
    filter.SetTitle(QStringLiteral("Иван/Пётр&x=1"));
    Run(ListTask(status, filter));
    ASSERT_EQ(OutcomeOf(*status), Succeeded);
    const auto sent = Service.Requests("GET", "/things");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].QueryString,
              "locale=ru&page=1&count=50&filter_title=%D0%98%D0%B2%D0%B0%D0%BD%2f%D0%9F%D1%91%D1%82%D1%80%26x%3d1");
    EXPECT_EQ(sent[0].Param("filter_title"), "Иван/Пётр&x=1");
    EXPECT_FALSE(sent[0].HasParam("x"));
    ASSERT_EQ(status->Entity().Count(), 1);
    EXPECT_EQ(status->Entity().GetItem(0).Id(), 1);
}

// A local job doubling the price of its copy of a thing.
class TBrokerTaskThingDouble : public TBrokerLocalTaskEntity<TThing>
{
    CORVANTA_BROKER_TASK(TBrokerTaskThingDouble)

public:
    enum class TFault { None, Own, Other };

    TBrokerTaskThingDouble(TBrokerThread *AOwner, const QString &ALocale, TStatusPtr AStatus, const TThing *AThing,
                           TFault AFault)
        : TBrokerLocalTaskEntity(AOwner, ALocale, std::move(AStatus), AThing), FFault(AFault)
    {
    }
    TBrokerTaskThingDouble(const TBrokerTaskThingDouble &ASource) = default;

protected:
    void TaskWork() override
    {
        if (FFault == TFault::Own)
            Raise(QStringLiteral("Double a thing failed."));
        if (FFault == TFault::Other)
            throw EInvalidOpException(QStringLiteral("no doubling today"));
        TThing result;
        result.Assign(&Entity());
        result.SetPrice(Entity().Price() * 2);
        TakeOverResult(result);
    }

private:
    TFault FFault;
};

TEST_F(BrokerHttpTaskRun, LocalJobsReportWithoutTheService)
{
    TThing thing;
    thing.SetId(4);
    thing.SetPrice(2.5);
    using TFault = TBrokerTaskThingDouble::TFault;
    struct TCase
    {
        const char *Name;
        bool HasOwner;
        TFault Fault;
        TDataState State;
        double Price;
        QStringList Logged;
    } cases[] = {
        {"done", true, TFault::None, TDataState::Success, 5.0, {}},
        {"own failure", true, TFault::Own, TDataState::Failed, 0, {}},
        {"other failure", true, TFault::Other, TDataState::Failed, 0,
         {"[TBrokerTaskThingDouble.TaskExecute.1] exception: EInvalidOpException, detail: no doubling today"}},
        {"no worker", false, TFault::None, TDataState::Failed, 0, {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TLogCapture log;
        const auto status = std::make_shared<TThingStatus>();
        TBrokerTaskThingDouble task(c.HasOwner ? Broker.LocalThreads(1) : nullptr, "ru", status, &thing, c.Fault);
        task.TaskClone()->TaskExecute();
        EXPECT_EQ(OutcomeOf(*status), (TOutcome{c.State, TRemoteDataState::Waiting, ""}));
        EXPECT_EQ(status->Entity().Price(), c.Price);
        EXPECT_EQ(log.Lines(), c.Logged);
    }
    EXPECT_EQ(QueuedSignIns(), 0);
}

TEST_F(BrokerHttpTaskRun, StartRoutinesCheckClearAndQueue)
{
    const auto status = std::make_shared<TThingsStatus>();
    const TFilterThings filter;
    const std::function<void()> starts[] = {
        [&] { StartEntitiesRetrieve<TThingEntity>(nullptr, status, &filter); },
        [&] { StartEntitiesRetrieve<TThingEntity>(&Broker, nullptr, &filter); },
        [&] { StartEntitiesRetrieve<TThingEntity>(&Broker, status, nullptr); },
        [&] { StartEntityDelete<TThingEntity>(nullptr, nullptr, 1); },
    };
    const char *messages[] = {"Empty broker", "Empty status", "Empty filter", "Empty broker"};
    for (std::size_t i = 0; i < std::size(starts); ++i) {
        try {
            starts[i]();
            ADD_FAILURE() << "no assertion " << i;
        } catch (const EAssertionFailed &e) {
            EXPECT_EQ(e.Message(), messages[i]);
        }
    }
    EXPECT_EQ(Broker.TaskCount(), 0);

    status->SetState(TDataState::Failed);
    status->Entity().Add(nullptr);
    Broker.SetLocale(QStringLiteral("en"));
    TFilterThings mine;
    mine.SetTitle(QStringLiteral("lamp"));
    StartEntitiesRetrieve<TThingEntity>(&Broker, status, &mine);
    mine.SetTitle(QStringLiteral("changed after the start"));
    EXPECT_EQ(status->State(), TDataState::Idle);
    EXPECT_EQ(status->Entity().Count(), 0);

    TLockScope lock(*Broker.HttpThread());
    ASSERT_EQ(Broker.HttpThread()->Tasks().Count(), 1);
    auto &task = dynamic_cast<TBrokerTaskEntitiesRetrieve<TThingEntity> &>(Broker.HttpThread()->Tasks().GetItem(0));
    EXPECT_EQ(task.ClassName(), "TBrokerTaskThingsRetrieve");
    EXPECT_EQ(task.Owner(), Broker.HttpThread());
    EXPECT_EQ(task.Locale(), "en");
    EXPECT_EQ(task.UrlBase(), Broker.BaseUrl());
    EXPECT_EQ(task.Status(), status);
    EXPECT_EQ(task.Filter().Title(), "lamp");
    EXPECT_FALSE(task.IsOutOfTurn());
}

// The whole road on a running broker: start routine, queue, worker, HTTP,
// parse, status.
class BrokerRoad : public BrokerServiceFixture
{
protected:
    void SetUp() override
    {
        Service.SetRequireSession(true);
        for (int i = 1; i <= 60; ++i)
            Service.AddRecord("/things", QStringLiteral(R"({"id":%1,"title":"thing %1"})").arg(i).toStdString());
        StartAndSignIn();
        Service.ClearJournal();
    }

    std::shared_ptr<TThingsStatus> StartList()
    {
        auto status = std::make_shared<TThingsStatus>();
        const TFilterThings filter;
        StartEntitiesRetrieve<TThingEntity>(&Broker, status, &filter);
        return status;
    }

    // Starts two lists while the worker cannot take either, so both are
    // queued before the first runs (locks in the broker's order).
    std::pair<std::shared_ptr<TThingsStatus>, std::shared_ptr<TThingsStatus>> StartTwoLists()
    {
        TLockScope holdBroker(Broker);
        TLockScope holdWorker(*Broker.HttpThread());
        auto first = StartList();
        return {first, StartList()};
    }
};

TEST_F(BrokerRoad, AListTravelsWithTheSessionAndRotatesItEverywhere)
{
    const auto status = StartList();
    ASSERT_TRUE(WaitDone(*status));
    EXPECT_EQ(OutcomeOf(*status), Succeeded);
    EXPECT_EQ(status->Entity().Count(), 50);
    EXPECT_EQ(status->Entity().GetItem(49).Title(), "thing 50");
    EXPECT_EQ(status->Entity().TotalItems(), 60);
    EXPECT_EQ(status->Entity().TotalPages(), 2);
    EXPECT_EQ(status->Entity().CurrentPage(), 1);

    const auto second = StartList();
    ASSERT_TRUE(WaitDone(*second));
    EXPECT_EQ(OutcomeOf(*second), Succeeded);

    const auto sent = Service.Requests("GET", "/things");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Param("locale"), "ru");
    EXPECT_EQ(sent[0].Param("page"), "1");
    EXPECT_EQ(sent[0].Param("count"), "50");
    EXPECT_EQ(sent[0].Header("token-type"), "Bearer");
    EXPECT_EQ(sent[0].Login, Login) << "the session of the sign-in";
    EXPECT_EQ(sent[0].Header("uid"), Login);
    EXPECT_FALSE(sent[0].Header("client").empty());
    EXPECT_EQ(Text(sent[0].Header("User-Agent")),
              TBrokerHttpSession(TBrokerHttpSessionKind::Api, {}, {}).UserAgent());
    // Each answer hands out a new token, and the next request carries it.
    EXPECT_EQ(sent[1].Header("access-token"), sent[0].ResponseHeader("access-token"));
    EXPECT_NE(sent[1].Header("access-token"), sent[0].Header("access-token"));

    const FakeSession last = *Service.LastSession(Login);
    for (TBrokerSessionThread *worker :
         {static_cast<TBrokerSessionThread *>(Broker.HttpThread()), static_cast<TBrokerSessionThread *>(Broker.SlowHttpThread())}) {
        EXPECT_EQ(worker->SessionAccessToken(), Text(last.AccessToken));
        EXPECT_EQ(worker->SessionClient(), Text(last.Client));
        EXPECT_EQ(worker->SessionUid(), Text(last.Uid));
    }
    EXPECT_EQ(Broker.SessionAccessToken(), Text(last.AccessToken));
}

TEST_F(BrokerRoad, ARefusalSignsInOnceBeforeTheNextTask)
{
    Service.AddFault("GET", "/things", FakeFault::Refuse(422), 1);
    const auto [refused, next] = StartTwoLists();
    ASSERT_TRUE(WaitDone(*refused));
    ASSERT_TRUE(WaitDone(*next));
    EXPECT_EQ(OutcomeOf(*refused), (TOutcome{TDataState::Failed, TRemoteDataState::Success, "422"}));
    EXPECT_EQ(OutcomeOf(*next), Succeeded);
    EXPECT_EQ(Road(), QStringList({"GET /things 422", "POST /login/sign_in 200", "GET /current_user 200",
                                   "GET /things 200"}));
    const FakeJournalEntry signIn = Service.Requests("POST", "/login/sign_in").at(0);
    EXPECT_EQ(signIn.Form, (FakeParams{{"email", Login}, {"password", Password}}));
    EXPECT_EQ(Broker.Auth().State(), TDataState::Success);
}

TEST_F(BrokerRoad, DataNotTakenOverAsksForNoSignIn)
{
    Service.AddFault("GET", "/things", FakeFault::UnreadableData(), 1);
    const auto [unreadable, next] = StartTwoLists();
    ASSERT_TRUE(WaitDone(*unreadable));
    ASSERT_TRUE(WaitDone(*next));
    EXPECT_EQ(OutcomeOf(*unreadable), (TOutcome{TDataState::Failed, TRemoteDataState::Success, ""}));
    EXPECT_EQ(OutcomeOf(*next), Succeeded);
    EXPECT_EQ(Road(), QStringList({"GET /things 200", "GET /things 200"}));
}

TEST_F(BrokerRoad, AnExpiredSessionIsRenewedForTheNextTask)
{
    Service.ExpireSessions();
    const auto [expired, next] = StartTwoLists();
    ASSERT_TRUE(WaitDone(*expired));
    ASSERT_TRUE(WaitDone(*next));
    EXPECT_EQ(OutcomeOf(*expired), (TOutcome{TDataState::Failed, TRemoteDataState::Success, "401"}));
    EXPECT_EQ(OutcomeOf(*next), Succeeded);
    EXPECT_EQ(Road(), QStringList({"GET /things 401", "POST /login/sign_in 200", "GET /current_user 200",
                                   "GET /things 200"}));
}

} // namespace
