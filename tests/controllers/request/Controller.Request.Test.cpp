// Requests on the stand-in: what both generations send, what a reply leaves
// in the status objects, and which status object a start reports into.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/request/Controller.Request.h"
#include "core/Core.DateTime.h"
#include "fake_service/FakeService.Requests.h"
#include "fake_service/FakeService.Users.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

class RequestTasks : public BrokerServiceFixture
{
protected:
    RequestTasks()
    {
        AddUserEndpoints(Service);
        Service.AddRecord("/users", R"({"id":10,"client_system_id":7,"surname":"Петров","name":"Пётр",)"
                                    R"("patronymic":"Ильич"})");
        Service.AddRecord("/users", R"({"id":1,"client_system_id":7,"surname":"Сидоров","name":"Семён"})");
        Service.AddRecord("/users", R"({"id":9,"client_system_id":7,"surname":"Козлова","name":"Анна"})");
        Requests.SetRoute(10, 9);
        Broker.SetLocale(QStringLiteral("ru"));
        TUser signedIn;
        signedIn.SetId(10);
        Broker.Auth().SetUser(&signedIn);
    }

    // A request of tenant 7 as the card files it.
    static std::unique_ptr<TRequest> NewRequest(const QString &ATitle)
    {
        auto request = std::make_unique<TRequest>();
        request->SetRequestType(QStringLiteral("dismiss"));
        request->SetClientSystemId(7);
        request->SetTitle(ATitle);
        return request;
    }

    // A stored request of the stand-in: its author's name left out.
    std::int64_t StoredRequest()
    {
        return Requests.Add(R"({"kind":"dismiss","name":"Увольнение","client_system_id":7,"status_state":"on_approved",)"
                            R"("author_id":9,"executor_id":10,"file_attachments":[{"id":3,"kind":"scan","file_url":")" +
                                Service.BaseUrl() + R"(/files/scan.pdf"}]})",
                            {R"({"kind":"coordinator","user_id":10,"status_state":"for_approval",)"
                             R"("user":{"id":10,"surname":"Петров","avatar_small_url":"/files/p10.png"}})",
                             R"({"kind":"executor","user_id":9,"status_state":"waiting"})"});
    }

    // Runs every task waiting in the HTTP worker's queue on this thread but
    // the sign-ins, which it counts.
    int RunQueued()
    {
        int signIns = 0;
        while (auto task = TakeQueued()) {
            if (dynamic_cast<TBrokerTaskAuth *>(task.get()))
                ++signIns;
            else
                task->TaskExecute();
        }
        return signIns;
    }

    FakeRequests Requests = AddFakeRequests(Service);
};

TEST_F(RequestTasks, EveryOperationSendsItsRequest)
{
    const auto list = std::make_shared<TBrokerTaskStatus<TRequests>>();
    const auto one = std::make_shared<TBrokerTaskStatus<TRequest>>();
    const auto deleted = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    TFilterRequests cleared;
    cleared.SetClientSystemId(7);
    TFilterRequestActivities executors;
    executors.SetIsAll(false);
    executors.SetIsExecute(true);
    TFilterRequestActivities none;
    none.SetIsAll(false);
    const auto storedRequest = NewRequest(QStringLiteral("Отпуск"));
    storedRequest->SetId(15);
    const TRequest &stored = *storedRequest;
    const auto created = NewRequest(QString());
    const QString today = FormatDateTime(QStringLiteral("yyyy-mm-dd"), Today());

    struct TCase
    {
        const char *Name;
        std::function<void()> Start;
        QString Expected;
    } cases[] = {
        {"list", [&] { StartRequestsRetrieve(&Broker, list, &cleared); },
         "GET /requests?locale=ru&filter_client_system=7&page=1&count=50&filter_display_task=start_date"
         "&filter_start_date=1899-12-30&filter_end_date=" + today + "&order_by=activation_date&sort_direction=DESC"},
        {"fetch with executors only", [&] { StartRequestRetrieve(&Broker, one, 15, &executors); },
         "GET /requests/15?locale=ru&filter_signature_kinds%5b%5d=executor"},
        {"fetch of every step", [&] { StartRequestRetrieve(&Broker, one, &stored, nullptr); },
         "GET /requests/15?locale=ru"},
        {"fetch of no step kind", [&] { StartRequestRetrieve(&Broker, one, 15, &none); }, "GET /requests/15?locale=ru"},
        {"delete", [&] { StartRequestDelete(&Broker, deleted, 7, 42); },
         "DELETE /requests/42?locale=ru&client_system_id=7"},
        {"delete without a tenant", [&] { StartRequestDelete(&Broker, deleted, -1, 42); },
         "DELETE /requests/42?locale=ru&client_system_id="},
        {"new signer", [&] { StartRequestSignerAdd(&Broker, one, &stored, 9); },
         "POST /requests/15/add_signer?locale=ru&user_id=9"},
        {"update", [&] { Broker.StartRequestUpdate(stored); },
         R"(PUT /requests/15 {"request":{"push":true,"name":"Отпуск","client_system_id":7,"times":)"
         R"({"approval_total_time":null,"approval_time":null,"execute_total_time":null,"execute_time":null,)"
         R"("review_total_time":null,"review_time":null},"data":{}}})"},
        {"resend", [&] { Broker.StartRequestReopen(stored, QString()); },
         R"(POST /requests/15/resend {"request":{"push":true,"name":"Отпуск","client_system_id":7,"times":)"
         R"({"approval_total_time":null,"approval_time":null,"execute_total_time":null,"execute_time":null,)"
         R"("review_total_time":null,"review_time":null},"data":{}}})"},
        {"sign", [&] { Broker.StartRequestSign(42, QStringLiteral("ok, done")); },
         "GET /signatures/42/agreed?comment=ok%2c%20done"},
        {"reject without a comment", [&] { Broker.StartRequestReject(42, QString()); },
         "GET /signatures/42/rejected?comment="},
        {"older fetch", [&] { Broker.StartRequestRetrieve(7); }, "GET /requests/7"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(SentByStart(c.Start).toStdString(), c.Expected.toStdString()) << c.Name;

    // A create also fetches the author's name the reply leaves out.
    Service.ClearJournal();
    Broker.StartRequestAdd(*created, QStringLiteral("за свой счёт"));
    RunQueued();
    const auto posted = Service.Requests("POST", "/requests");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].QueryString, "") << "no locale, and the comment is not sent";
    EXPECT_EQ(posted[0].Body,
              R"({"request":{"push":true,"name":null,"client_system_id":7,"kind":"dismiss","times":)"
              R"({"approval_total_time":null,"approval_time":null,"execute_total_time":null,"execute_time":null,)"
              R"("review_total_time":null,"review_time":null},"data":{}}})");

    Service.ClearJournal();
    SentByStart([&] { StartRequestSignerAdd(&Broker, one, &stored, 9); });
    ASSERT_EQ(Service.Journal().size(), 1u);
    EXPECT_EQ(Service.Journal()[0].Body, "");
    EXPECT_EQ(Service.Journal()[0].Header("Content-Type").rfind("application/json", 0), 0u);
}

TEST_F(RequestTasks, StartsCheckTheirArguments)
{
    const auto one = std::make_shared<TBrokerTaskStatus<TRequest>>();
    const auto deleted = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    const TRequest request;
    ExpectAssertion([&] { StartRequestRetrieve(&Broker, one, -1, nullptr); }, "Empty request id");
    ExpectAssertion([&] { StartRequestRetrieve(&Broker, one, static_cast<const TRequest *>(nullptr), nullptr); },
                    "Empty data");
    ExpectAssertion([&] { StartRequestDelete(&Broker, deleted, 7, -1); }, "Empty request id");
    ExpectAssertion([&] { StartRequestSignerAdd(&Broker, one, nullptr, 9); }, "Empty data");
    ExpectAssertion([&] { StartRequestSignerAdd(&Broker, one, &request, -1); }, "Empty signer");
    ExpectAssertion([&] { StartRequestsRetrieve(&Broker, nullptr, nullptr); }, "Empty status");
    EXPECT_EQ(QueuedSignIns(), 0);
}

TEST_F(RequestTasks, AFetchCompletesWhatTheReplyLeftOut)
{
    const std::int64_t id = StoredRequest();
    const auto one = std::make_shared<TBrokerTaskStatus<TRequest>>();
    StartRequestRetrieve(&Broker, one, id, nullptr);
    EXPECT_EQ(RunQueued(), 0);

    ASSERT_EQ(OutcomeOf(*one), Succeeded);
    EXPECT_EQ(one->Entity().Author(), "Козлова Анна") << "fetched, as the reply had only the id";
    EXPECT_EQ(one->Entity().Executor(), "Петров Пётр Ильич");
    const QStringList road = Road();
    ASSERT_EQ(road.size(), 3);
    EXPECT_TRUE(road[0].startsWith("GET /requests/"));
    EXPECT_EQ(road[1], "GET /users/9 200");
    EXPECT_EQ(road[2], "GET /users/10 200");
    // Read as the signed-in user's: the waiting step is theirs to act on.
    EXPECT_EQ(one->Entity().CurrentActivityId(false), Requests.SignatureId(id, 0));
    EXPECT_TRUE(Broker.IsDownloadingFile(Text(Service.BaseUrl() + "/files/scan.pdf")));
    EXPECT_TRUE(Broker.IsDownloadingFile("/files/p10.png"));
}

TEST_F(RequestTasks, ANewSignerAnswersTheRequestAsItIsThen)
{
    const std::int64_t id = StoredRequest();
    TRequest request;
    request.SetId(id);
    const auto one = std::make_shared<TBrokerTaskStatus<TRequest>>();
    StartRequestSignerAdd(&Broker, one, &request, 9);
    RunQueued();
    ASSERT_EQ(OutcomeOf(*one), Succeeded);
    EXPECT_EQ(one->Entity().Activities().Count(), 3);
    EXPECT_EQ(one->Entity().Author(), "Козлова Анна");
}

TEST_F(RequestTasks, ListPagesMergeIntoTheStatus)
{
    SeedFakeRequests(Requests, 7);
    Requests.Add(R"({"id":-3,"kind":"dismiss","client_system_id":7,"activation_date":"2000-01-01T09:00:00Z"})");
    const auto list = std::make_shared<TBrokerTaskStatus<TRequests>>();
    TFilterRequests filter;
    filter.SetClientSystemId(7);
    filter.SetCount(4);
    filter.SetIsSortByActivated(false);
    StartRequestsRetrieve(&Broker, list, &filter);
    RunQueued();
    ASSERT_EQ(OutcomeOf(*list), Succeeded);
    EXPECT_EQ(list->Entity().Count(), 3) << "the element without an id is dropped";
    EXPECT_EQ(list->Entity().TotalPages(), 2);

    // The next page without clearing the status adds up; a repeated one replaces.
    filter.SetPage(2);
    for (int run = 0; run < 2; ++run)
        std::make_unique<TBrokerTaskEntitiesRetrieve<TRequestEntity>>(Broker.HttpThread(), Broker.Locale(),
                                                                       Broker.BaseUrl(), list, &filter)
            ->TaskExecute();
    EXPECT_EQ(list->Entity().Count(), 5);
    EXPECT_EQ(list->Entity().CurrentPage(), 2);

    filter.SetPage(9);
    StartRequestsRetrieve(&Broker, list, &filter);
    RunQueued();
    ASSERT_EQ(OutcomeOf(*list), Succeeded);
    EXPECT_EQ(list->Entity().Count(), 0);
    EXPECT_EQ(list->Entity().TotalPages(), 0);
    EXPECT_EQ(list->Entity().CurrentPage(), 0);
}

TEST_F(RequestTasks, OutcomesOfBothGenerations)
{
    const std::int64_t id = StoredRequest();
    struct TCase
    {
        const char *Name;
        FakeFault Fault;
        TOutcome Outcome;
        int SignIns;
    } cases[] = {
        {"refused 403", FakeFault::Refuse(403), {TDataState::Failed, TRemoteDataState::Success, "403"}, 1},
        {"unreadable", FakeFault::MalformedJson(), {TDataState::Failed, TRemoteDataState::ParseFailed, ""}, 1},
        {"no answer", FakeFault::Drop(), {TDataState::Failed, TRemoteDataState::ParseFailed, ""}, 1},
        {"not configured", FakeRequestRefusal(11),
         {TDataState::Failed, TRemoteDataState::Success, "PROCESS_UNCONFIGURED"}, 1},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Service.ClearFaults();
        Service.AddFault("*", "/requests/**", c.Fault);
        const auto current = std::make_shared<TBrokerTaskStatus<TRequest>>();
        StartRequestRetrieve(&Broker, current, id, nullptr);
        EXPECT_EQ(RunQueued(), c.SignIns);
        ClearHttpQueue();
        // The current generation knows no refusal words: the status code.
        const TOutcome expected =
            c.Outcome.RemoteError.startsWith("PROCESS") ? TOutcome{TDataState::Failed, TRemoteDataState::Success, "422"}
                                                        : c.Outcome;
        EXPECT_EQ(OutcomeOf(*current), expected);

        const auto older = Broker.StartRequestRetrieve(id);
        EXPECT_EQ(RunQueued(), c.SignIns);
        ClearHttpQueue();
        EXPECT_EQ(OutcomeOf(*older), c.Outcome);
        EXPECT_EQ(OutcomeOf(Broker.Request()), c.Outcome) << "the broker's object follows the latest start";
    }
}

TEST_F(RequestTasks, AWorkflowRefusalIsWordedAndTheRequestKept)
{
    const std::int64_t id = StoredRequest();
    const auto first = Broker.StartRequestSign(Requests.SignatureId(id, 0), QStringLiteral("да"));
    RunQueued();
    ASSERT_EQ(OutcomeOf(*first), Succeeded);
    EXPECT_EQ(first->Request().Activities().Count(), 2);
    EXPECT_EQ(Broker.StatusRequestSign().Request().Id(), id);

    // The same step again: out of turn.
    const auto again = Broker.StartRequestSign(Requests.SignatureId(id, 0), QString());
    EXPECT_EQ(Broker.StatusRequestSign().State(), TDataState::Waiting);
    EXPECT_EQ(Broker.StatusRequestSign().Request().Id(), id) << "marked Waiting, not cleared";
    EXPECT_EQ(RunQueued(), 1);
    EXPECT_EQ(OutcomeOf(*again), (TOutcome{TDataState::Failed, TRemoteDataState::Success, "PROCESS_ACCESS_DENIED"}));
    EXPECT_EQ(OutcomeOf(Broker.StatusRequestSign()), OutcomeOf(*again));
    EXPECT_EQ(Broker.StatusRequestSign().Request().Id(), id) << "a refusal keeps the request of the last success";
}

TEST_F(RequestTasks, TwoCardsSavingAtOnceEachGetTheirOwnRequest)
{
    const auto first = Broker.StartRequestAdd(*NewRequest(QStringLiteral("Первая")), QString());
    const auto second = Broker.StartRequestAdd(*NewRequest(QStringLiteral("Вторая")), QString());
    ASSERT_NE(first, second);
    // The later start runs first: the earlier one's answer must not take over the broker's object.
    auto firstTask = TakeQueued();
    TakeQueued()->TaskExecute();
    firstTask->TaskExecute();

    ASSERT_EQ(OutcomeOf(*first), Succeeded);
    ASSERT_EQ(OutcomeOf(*second), Succeeded);
    EXPECT_EQ(first->Request().Title(), "Первая");
    EXPECT_EQ(second->Request().Title(), "Вторая");
    EXPECT_NE(first->Request().Id(), second->Request().Id());
    EXPECT_EQ(first->Request().Author(), "Сидоров Семён") << "the author's name fetched for a create";
    EXPECT_EQ(first->Request().Executor(), "") << "the executor's is not";
    EXPECT_EQ(Broker.StatusRequestAdd().Request().Title(), "Вторая");
    EXPECT_EQ(OutcomeOf(Broker.StatusRequestAdd()), Succeeded);
}

TEST(RequestRefusalWord, TheFirstCodeInTheReplyTextDecides)
{
    struct TCase
    {
        const char *Reply;
        const char *Word;
    } cases[] = {
        {R"({"success":false,"data":[10]})", "PROCESS_DISABLED"},
        {R"({"success":false,"data":[11]})", "PROCESS_UNCONFIGURED"},
        {R"({"success":false,"data":[12]})", "PROCESS_ACCESS_DENIED"},
        {R"({"a":{"data":[12]},"data":[10]})", "PROCESS_DISABLED"},
        {R"({"success":false,"data": [11]})", ""},
        {R"("data":[11])", ""},
        {R"({"success":false,"data":[13]})", ""},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(RequestRefusalWord(QString::fromUtf8(c.Reply)), QString::fromUtf8(c.Word)) << c.Reply;
}

} // namespace
