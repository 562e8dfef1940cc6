// Projects on the stand-in: what every operation sends, how each reports its
// outcome, what a read project is completed with, and where the older tasks
// leave their results.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/project/Controller.Project.h"
#include "fake_service/FakeService.Projects.h"
#include "fake_service/FakeService.Users.h"
#include "models/projectblocks/Model.Project.Block.ClientRequest.h"
#include "support/BrokerQueueRun.h"
#include "support/BrokerServiceFixture.h"
#include "support/LockHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

constexpr char LogoUrl[] = "http://127.0.0.1:1/logos/5.png";
constexpr char SmallLogoUrl[] = "http://127.0.0.1:1/logos/5-small.png";

class ProjectTasks : public BrokerServiceFixture
{
protected:
    ProjectTasks()
    {
        AddFakeProjects(Service);
        AddUserEndpoints(Service);
        Service.AddRecord("/users", R"({"id":10,"client_system_id":7,"surname":"Петров","name":"Пётр",)"
                                    R"("avatar_small_url":"http://127.0.0.1:1/photos/10.png"})");
        Service.AddRecord("/client_requests", R"({"id":3,"client_system_id":7})");
        Service.AddRecord("/projects",
                          std::string(R"({"id":5,"client_system_id":7,"number":"П-5","name":"Выставка","status":"in_work",)"
                                      R"("responsible_id":10,"responsible":{"surname":"Старая фамилия"},)"
                                      R"("client_request_id":3,"client_company":{"logo_url":")") +
                              LogoUrl + R"(","logo_small_url":")" + SmallLogoUrl + R"("},)"
                              R"("members":[{"id":10,"avatar_small_url":"http://127.0.0.1:1/photos/10.png"}],)"
                              R"("client_members":[{"id":4,"avatar_small_url":"http://127.0.0.1:1/photos/c4.png"}],)"
                              R"("total_proceeds":100.50,"total_expenses":40,"total_profit":60.50,"blocks":)" +
                              FakeProjectBlocks() + "}");
        Service.AddRecord("/projects", R"({"id":6,"client_system_id":7,"name":"Другой","status":"paid",)"
                                       R"("total_proceeds":10,"total_expenses":20,"total_profit":-10})");
        Broker.SetLocale(QStringLiteral("ru"));
    }

    // A project as a screen hands it over: its id and tenant.
    static std::unique_ptr<TProject> Project(std::int64_t AId, std::int64_t AClientSystemId)
    {
        auto project = std::make_unique<TProject>();
        project->SetId(AId);
        project->SetClientSystemId(AClientSystemId);
        return project;
    }

    bool IsDownloading(const char *AUrl) const
    {
        return Broker.SlowHttpThread()->IsFileDownloading(QString::fromLatin1(AUrl));
    }

    const std::shared_ptr<TBrokerTaskStatus<TProject>> FProject = std::make_shared<TBrokerTaskStatus<TProject>>();
    const std::shared_ptr<TBrokerTaskStatus<TProjects>> FProjects = std::make_shared<TBrokerTaskStatus<TProjects>>();
    const std::shared_ptr<TBrokerTaskStatus<TProjectsInfo>> FInfo =
        std::make_shared<TBrokerTaskStatus<TProjectsInfo>>();
    const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FDeleted =
        std::make_shared<TBrokerTaskStatus<TRemoteData>>();
};

TFilterProjects Tenant7()
{
    TFilterProjects filter;
    filter.SetClientSystemId(7);
    return filter;
}

// What each operation sends: path, query and body, and no locale where the
// resource takes none.
TEST_F(ProjectTasks, EveryOperationSendsItsRequest)
{
    const auto bare = Project(6, -1);
    const auto rated = Project(6, 7);
    rated->SetSatisfaction(4);
    struct TCase
    {
        const char *Name;
        std::function<void()> Start;
        QString Sent;
    } cases[] = {
        {"a cleared list of tenant 7 in English",
         [&] {
             Broker.SetLocale(QStringLiteral("en"));
             const TFilterProjects filter = Tenant7();
             StartProjectsRetrieve(&Broker, FProjects, &filter);
             Broker.SetLocale(QStringLiteral("ru"));
         },
         "GET /projects?locale=en&filter_client_system=7&page=1&count=50&filter_data_range=start_date"
         "&completion_date=start_date&order_by=sort_date_range&sort_direction=ASC"},
        {"the whole list, filtered by texts and ids",
         [&] {
             TFilterProjects filter = Tenant7();
             filter.SetIsPages(false);
             filter.SetIsSortByDates(false);
             filter.SetTitle("A&B");
             filter.SetStructures("12,15");
             filter.SetClientCompanies("12,15");
             StartProjectsRetrieve(&Broker, FProjects, &filter);
         },
         "GET /projects?locale=ru&filter_client_system=7&skip_pagination=true&filter_data_range=start_date"
         "&completion_date=start_date&filter_client_company=12,15&filter_name=A%26B&filter_me_structure=12%2c15"},
        {"a Cyrillic title travels as UTF-8",
         [&] {
             TFilterProjects filter = Tenant7();
             filter.SetIsSortByDates(false);
             filter.SetExecutor("Ян");
             StartProjectsRetrieve(&Broker, FProjects, &filter);
         },
         "GET /projects?locale=ru&filter_client_system=7&page=1&count=50&filter_data_range=start_date"
         "&completion_date=start_date&filter_fio=%D0%AF%D0%BD"},
        {"a read in the project's tenant", [&] { StartProjectRetrieve(&Broker, FProject, rated.get()); },
         "GET /projects/6?locale=ru&client_system_id=7"},
        {"a read without a tenant", [&] { StartProjectRetrieve(&Broker, FProject, bare.get()); },
         "GET /projects/6?locale=ru"},
        {"a delete in the project's tenant", [&] { StartProjectDelete(&Broker, FDeleted, rated.get()); },
         "DELETE /projects/6?locale=ru&id=6&client_system_id=7"},
        {"a delete without a tenant", [&] { StartProjectDelete(&Broker, FDeleted, bare.get()); },
         "DELETE /projects/6?locale=ru&id=6"},
        {"a duplicate, no locale",
         [&] { StartProjectDuplicate(&Broker, FProject, bare.get(), "Copy", true, false, true, false); },
         R"(POST /projects/6/duplicate {"new_project":{"name":"Copy","copy_blocks":["members","tenders"]}})"},
        {"the customer's mark", [&] { StartProjectSatisfactionUpdate(&Broker, FProject, rated.get()); },
         R"(PUT /projects/6/update_customer_satisfaction?locale=ru {"project":{"customer_satisfaction":4}})"},
        {"the home counters, no locale", [&] { StartProjectsInfoRetrieve(&Broker, FInfo); },
         "GET /main/project_info"},
        {"the older read, no locale", [&] { Broker.StartProjectRetrieve(6); }, "GET /projects/6"},
        {"the older teams", [&] { Broker.StartProjectTeamsRetrieve(6); }, "GET /projects/6/member_project"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SentByStart(c.Start), c.Sent);
    }
}

// The card's save sends the full form: never the tenant, always the name,
// the status and the layout of all thirteen blocks in order.
TEST_F(ProjectTasks, TheOlderSaveSendsTheFullFormWithTheBlockLayout)
{
    const auto project = Project(5, 7);
    project->SetTitle(QStringLiteral("Выставка 2"));
    const QString sent = SentByStart([&] { Broker.StartProjectUpdate(*project); });
    ASSERT_TRUE(sent.startsWith(QStringLiteral("PUT /projects/5 "))) << sent.toStdString();
    const QJsonObject body =
        QJsonDocument::fromJson(sent.mid(sent.indexOf(u'{')).toUtf8()).object().value("project").toObject();
    EXPECT_FALSE(body.contains("client_system_id"));
    EXPECT_EQ(body.value("name").toString(), QStringLiteral("Выставка 2"));
    EXPECT_TRUE(body.contains("status"));
    const QJsonArray config = body.value("blocks").toObject().value("config").toArray();
    ASSERT_EQ(config.size(), 13);
    for (int order = 0; order < config.size(); ++order)
        EXPECT_EQ(config[order].toObject().value("order").toInt(-1), order);
    EXPECT_EQ(Broker.StatusProjectUpdate().State(), TDataState::Success);
    EXPECT_EQ(Text(*Service.Record("/projects", 5)).contains(QStringLiteral("Выставка 2")), true)
        << "the stand-in keeps the save";
}

// Every operation ends the same way; the two writes read "success" as a
// JSON Boolean, the rest as the text "true".
TEST_F(ProjectTasks, EveryOperationReportsTheOutcomeTable)
{
    const auto project = Project(5, 7);
    const auto removed = Project(6, 7);
    struct TOperation
    {
        const char *Name;
        const char *Method;
        const char *Path;
        bool IsBooleanSuccess;
        std::function<void()> Start;
        std::function<TRemoteData &()> Status;
    } operations[] = {
        {"list", "GET", "/projects", false,
         [&] {
             const TFilterProjects filter = Tenant7();
             StartProjectsRetrieve(&Broker, FProjects, &filter);
         },
         [&]() -> TRemoteData & { return *FProjects; }},
        {"read", "GET", "/projects/5", false, [&] { StartProjectRetrieve(&Broker, FProject, project.get()); },
         [&]() -> TRemoteData & { return *FProject; }},
        {"delete", "DELETE", "/projects/6", false, [&] { StartProjectDelete(&Broker, FDeleted, removed.get()); },
         [&]() -> TRemoteData & { return *FDeleted; }},
        {"duplicate", "POST", "/projects/5/duplicate", false,
         [&] { StartProjectDuplicate(&Broker, FProject, project.get(), "Copy", false, false, false, false); },
         [&]() -> TRemoteData & { return *FProject; }},
        {"satisfaction", "PUT", "/projects/5/update_customer_satisfaction", true,
         [&] { StartProjectSatisfactionUpdate(&Broker, FProject, project.get()); },
         [&]() -> TRemoteData & { return *FProject; }},
        {"home counters", "GET", "/main/project_info", false, [&] { StartProjectsInfoRetrieve(&Broker, FInfo); },
         [&]() -> TRemoteData & { return *FInfo; }},
        {"older read", "GET", "/projects/5", false, [&] { Broker.StartProjectRetrieve(5); },
         [&]() -> TRemoteData & { return Broker.Project(); }},
        {"older teams", "GET", "/projects/5/member_project", false, [&] { Broker.StartProjectTeamsRetrieve(5); },
         [&]() -> TRemoteData & { return Broker.Project().Teams(); }},
        {"older save", "PUT", "/projects/5", false, [&] { Broker.StartProjectUpdate(*project); },
         [&]() -> TRemoteData & { return Broker.StatusProjectUpdate(); }},
    };
    struct TRow
    {
        const char *Name;
        std::function<FakeFault(const TOperation &)> Fault;
        TDataState State;
        TRemoteDataState RemoteState;
        QString Error;
        int SignIns;
    } rows[] = {
        {"success", {}, TDataState::Success, TRemoteDataState::Success, "", 0},
        {"403 refused", [](const TOperation &) { return FakeFault::Refuse(403, R"({"success":false})"); },
         TDataState::Failed, TRemoteDataState::Success, "403", 1},
        {"success as text",
         [](const TOperation &) { return Answer(200, R"({"success":"TRUE","data":{"id":5}})"); },
         TDataState::Success, TRemoteDataState::Success, "", 0},
        {"no envelope", [](const TOperation &) { return Answer(200, "[]"); }, TDataState::Failed,
         TRemoteDataState::ParseFailed, "", 1},
        {"dropped", [](const TOperation &) { return FakeFault::Drop(); }, TDataState::Failed,
         TRemoteDataState::ParseFailed, "", 1},
    };
    for (const TOperation &operation : operations) {
        for (const TRow &row : rows) {
            SCOPED_TRACE(std::string(operation.Name) + ", " + row.Name);
            const bool isTextSuccess = std::string(row.Name) == "success as text";
            Service.ClearFaults();
            if (row.Fault)
                Service.AddFault(operation.Method, operation.Path, row.Fault(operation));
            operation.Start();
            const int signIns = RunBrokerQueue(Broker);
            const TRemoteData &status = operation.Status();
            if (isTextSuccess && operation.IsBooleanSuccess) {
                // The text "TRUE" is no JSON true: a refusal of a 2xx answer.
                EXPECT_EQ(status.State(), TDataState::Failed);
                EXPECT_EQ(status.RemoteError(), "200");
                EXPECT_EQ(signIns, 1);
                continue;
            }
            EXPECT_EQ(status.State(), row.State);
            EXPECT_EQ(status.RemoteState(), row.RemoteState);
            EXPECT_EQ(status.RemoteError(), row.Error);
            EXPECT_EQ(signIns, row.SignIns);
        }
    }
}

// A service answer whose data could not be taken over is no reason to sign in again.
TEST_F(ProjectTasks, AFailedTakeOverAsksForNoSignIn)
{
    const TShortLockLimit limit(std::chrono::milliseconds(50));
    const auto project = Project(5, 7);
    const TFilterProjects filter = Tenant7();
    for (const auto &[name, start, status] :
         {std::tuple<const char *, std::function<void()>, TRemoteData *>{
              "read", [&] { StartProjectRetrieve(&Broker, FProject, project.get()); }, FProject.get()},
          {"list", [&] { StartProjectsRetrieve(&Broker, FProjects, &filter); }, FProjects.get()}}) {
        SCOPED_TRACE(name);
        start();
        int signIns = 0;
        {
            // The payload's own lock is held elsewhere: the copy into it fails.
            const TLockHolder held(name == std::string("read") ? static_cast<const TData &>(FProject->Entity())
                                                               : FProjects->Entity());
            signIns = RunBrokerQueue(Broker);
        }
        EXPECT_EQ(status->State(), TDataState::Failed);
        EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
        EXPECT_EQ(status->RemoteError(), "");
        EXPECT_EQ(signIns, 0);
    }
}

// A read project comes with its responsible person and client request
// fetched whole and its client's logos prefetched, in both generations.
TEST_F(ProjectTasks, AReadProjectIsCompleted)
{
    const auto project = Project(5, 7);
    for (const auto &[name, start, result] :
         {std::tuple<const char *, std::function<void()>, std::function<TProject &()>>{
              "current", [&] { StartProjectRetrieve(&Broker, FProject, project.get()); },
              [&]() -> TProject & { return FProject->Entity(); }},
          {"older", [&] { Broker.StartProjectRetrieve(5); }, [&]() -> TProject & { return Broker.Project(); }}}) {
        SCOPED_TRACE(name);
        Service.ClearJournal();
        EXPECT_EQ(RunBrokerQueue(Broker), 0);
        start();
        RunBrokerQueue(Broker);
        EXPECT_EQ(Road(), QStringList({"GET /projects/5 200", "GET /users/10 200", "GET /client_requests/3 200"}));
        const TProject &read = result();
        EXPECT_EQ(read.Title(), QStringLiteral("Выставка"));
        EXPECT_EQ(read.Executor().LastName(), QStringLiteral("Петров")) << "the fetched user replaces the reply's";
        EXPECT_EQ(read.ClientRequest().Request().Id(), 3);
        EXPECT_TRUE(IsDownloading(LogoUrl));
        EXPECT_TRUE(IsDownloading(SmallLogoUrl));
    }
    EXPECT_EQ(Broker.Project().State(), TDataState::Success);

    // Nothing more is asked for a project without a responsible person or client request.
    Service.ClearJournal();
    const auto other = Project(6, 7);
    StartProjectRetrieve(&Broker, FProject, other.get());
    RunBrokerQueue(Broker);
    EXPECT_EQ(Road(), QStringList({"GET /projects/6 200"}));
}

// The older teams fill the teams block of the broker's project and prefetch
// the people's photos.
TEST_F(ProjectTasks, TheOlderTeamsFillTheBrokersProject)
{
    Broker.StartProjectTeamsRetrieve(5);
    EXPECT_EQ(Broker.Project().Teams().State(), TDataState::Waiting);
    RunBrokerQueue(Broker);
    const TProjectBlockTeams &teams = Broker.Project().Teams();
    EXPECT_EQ(teams.State(), TDataState::Success);
    EXPECT_EQ(teams.Users().Count(), 1);
    EXPECT_EQ(teams.ClientPeoples().Count(), 1);
    EXPECT_TRUE(IsDownloading("http://127.0.0.1:1/photos/10.png"));
    EXPECT_TRUE(IsDownloading("http://127.0.0.1:1/photos/c4.png"));
}

// A page carries the paging headers and the sums of the whole filtered
// list; an empty page counts no pages.
TEST_F(ProjectTasks, AListPageCarriesItsTotals)
{
    TFilterProjects filter = Tenant7();
    filter.SetCount(1);
    StartProjectsRetrieve(&Broker, FProjects, &filter);
    RunBrokerQueue(Broker);
    {
        const TProjects &page = FProjects->Entity();
        ASSERT_EQ(FProjects->State(), TDataState::Success);
        EXPECT_EQ(page.Count(), 1);
        EXPECT_EQ(page.TotalPages(), 2);
        EXPECT_EQ(page.CurrentPage(), 1);
        EXPECT_DOUBLE_EQ(page.TotalRevenue().Value(), 110.5);
        EXPECT_DOUBLE_EQ(page.TotalExpenses().Value(), 60);
        EXPECT_DOUBLE_EQ(page.TotalProfit().Value(), 50.5);
    }
    filter.SetTitle(QStringLiteral("нет такого"));
    StartProjectsRetrieve(&Broker, FProjects, &filter);
    RunBrokerQueue(Broker);
    EXPECT_EQ(FProjects->State(), TDataState::Success);
    EXPECT_EQ(FProjects->Entity().Count(), 0);
    EXPECT_EQ(FProjects->Entity().TotalPages(), 0);
    EXPECT_EQ(FProjects->Entity().CurrentPage(), 0);
}

// The duplicate answers the new project; the home counters are the user's.
TEST_F(ProjectTasks, ADuplicateAndTheHomeCountersReadTheirAnswers)
{
    const auto project = Project(5, 7);
    StartProjectDuplicate(&Broker, FProject, project.get(), "Копия", true, false, false, false);
    RunBrokerQueue(Broker);
    ASSERT_EQ(FProject->State(), TDataState::Success);
    EXPECT_EQ(FProject->Entity().Id(), 7);
    EXPECT_EQ(FProject->Entity().Title(), QStringLiteral("Копия"));
    EXPECT_TRUE(Text(*Service.Record("/projects", 7)).contains(QStringLiteral("members")));

    Service.AddFault("GET", "/main/project_info", Answer(200, R"({"success":true})"), 1);
    StartProjectsInfoRetrieve(&Broker, FInfo);
    RunBrokerQueue(Broker);
    EXPECT_EQ(FInfo->State(), TDataState::Success);
    EXPECT_EQ(FInfo->Entity().ProjectCount(), -1) << "no data: the counters stay unknown";

    Service.AddFault("GET", "/main/project_info",
                     Answer(200, R"({"success":true,"data":{"projects":3,"projects_colloborated":"2"}})"), 1);
    StartProjectsInfoRetrieve(&Broker, FInfo);
    RunBrokerQueue(Broker);
    EXPECT_EQ(FInfo->Entity().ProjectCount(), 3);
    EXPECT_EQ(FInfo->Entity().CollobrateProjectCount(), 2);
    EXPECT_EQ(FInfo->Entity().SubordinateProjectCount(), -1);
}

// An older task that finds no worker, or a worker its broker has let go,
// still ends the broker's object Failed instead of leaving it Waiting.
TEST_F(ProjectTasks, AnOlderTaskWithoutOwnerEndsFailed)
{
    const auto project = Project(5, 7);
    const std::int64_t id = 5;
    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        std::function<TRemoteData &()> Held;
    } cases[] = {
        {"read", Held<TBrokerTaskProjectRetrieve_OLD>(id), [&]() -> TRemoteData & { return Broker.Project(); }},
        {"teams", Held<TBrokerTaskProjectTeamsRetrieve_OLD>(id),
         [&]() -> TRemoteData & { return Broker.Project().Teams(); }},
        {"save", Held<TBrokerTaskProjectUpdate_OLD>(*project),
         [&]() -> TRemoteData & { return Broker.StatusProjectUpdate(); }},
    };
    // Made while the broker has its worker, as the broker's start does.
    std::vector<std::unique_ptr<TBrokerTask>> unowned, letGo;
    for (const TCase &c : cases) {
        unowned.push_back(c.Make()->TaskClone());
        unowned.back()->SetOwner(nullptr);
        letGo.push_back(c.Make()->TaskClone());
    }
    for (const bool isLetGo : {false, true}) {
        if (isLetGo)
            Broker.ChildTerminate();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const TCase &c = cases[i];
            SCOPED_TRACE(std::string(c.Name) + (isLetGo ? ", the broker let the worker go" : ", no worker"));
            c.Held().SetState(TDataState::Waiting);
            (isLetGo ? letGo : unowned)[i]->TaskExecute();
            EXPECT_EQ(c.Held().State(), TDataState::Failed);
            EXPECT_EQ(c.Held().RemoteState(), TRemoteDataState::ConnectFailed);
        }
    }
    EXPECT_TRUE(Service.Journal().empty());
}

} // namespace
