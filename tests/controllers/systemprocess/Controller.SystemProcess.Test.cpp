// System processes on the stand-in: what every task sends, how replies are
// taken, and the process JSON both ways.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/systemprocess/Controller.SystemProcess.Enabled.h"
#include "controllers/systemprocess/Controller.SystemProcess.h"
#include "fake_service/FakeService.SystemProcesses.h"
#include "support/BrokerServiceFixture.h"
#include "support/SystemProcessSample.h"

#include <gtest/gtest.h>

namespace {

using A = TSystemProcessBlockAlgorithm;
using TByKind = TBrokerTaskSystemProcessRetrieveByKind;
using TEnabledsTask = TBrokerTaskSystemProcessEnabledsRetrieve;
using TListTask = TBrokerTaskEntitiesRetrieve<TSystemProcessEntity>;
using TOneTask = TBrokerTaskEntityRetrieve<TSystemProcessEntity>;
using TUpdateTask = TBrokerTaskEntityUpdate<TSystemProcessEntity>;

class SystemProcessTasks : public BrokerServiceFixture
{
protected:
    SystemProcessTasks() { AddFakeSystemProcesses(Service); }

    std::shared_ptr<TBrokerTaskStatus<TSystemProcess>> One = std::make_shared<TBrokerTaskStatus<TSystemProcess>>();
    std::shared_ptr<TBrokerTaskStatus<TSystemProcesses>> List = std::make_shared<TBrokerTaskStatus<TSystemProcesses>>();
    std::shared_ptr<TBrokerTaskStatus<TSystemProcessEnableds>> Kinds =
        std::make_shared<TBrokerTaskStatus<TSystemProcessEnableds>>();
};

TJsonValue Json(const QByteArray &AText)
{
    return TJsonValue::Parse(AText);
}

TEST_F(SystemProcessTasks, EveryOperationSendsItsRequest)
{
    const TFilterSystemProcesses cleared;
    TFilterSystemProcesses searched;
    searched.SetClientSystemId(0);
    searched.SetIsPages(false);
    searched.SetTitle("  Найм & увольнение ");
    searched.SetIsSortAsc(true);
    TFilterSystemProcesses unsorted;
    unsorted.SetClientSystemId(7);
    unsorted.SetTitle("   ");
    unsorted.SetIsSortByTitle(false);
    unsorted.SetIsSortAsc(true);
    TSystemProcess process;
    process.SetId(4);
    process.Config().SetId(31);
    TFilterSystemProcessEnableds two;
    two.SetClientSystemId(7);
    two.SetTypes("x, y,");
    TFilterSystemProcessEnableds one;
    one.SetTypes(" x ");
    TFilterSystemProcessEnableds odd;
    odd.SetTypes("a&b=c");
    TFilterSystemProcessEnableds blanks;
    blanks.SetTypes("   ");

    const struct
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        QString Expected;
    } cases[] = {
        {"cleared filter", Task<TListTask>(List, &cleared),
         "GET /setup_processes?locale=ru&page=1&count=50&order_by=name&sort_direction=DESC"},
        {"tenant 0, whole list, name", Task<TListTask>(List, &searched),
         "GET /setup_processes?locale=ru&filter_client_system_id=0&skip_pagination=true"
         "&filter_name=%D0%9D%D0%B0%D0%B9%D0%BC%20%26%20%D1%83%D0%B2%D0%BE%D0%BB%D1%8C%D0%BD%D0%B5%D0%BD%D0%B8%D0%B5"
         "&order_by=name&sort_direction=ASC"},
        {"no sort, blank name", Task<TListTask>(List, &unsorted),
         "GET /setup_processes?locale=ru&filter_client_system_id=7&page=1&count=50"},
        {"by configuration id", Task<TOneTask>(One, std::int64_t{31}), "GET /setup_processes/31?locale=ru"},
        {"by kind", Task<TByKind>(One, std::int64_t{7}, QStringLiteral(" dismiss ")),
         "GET /setup_processes/by_kind?locale=ru&kind=dismiss&client_system_id=7"},
        {"by kind, no tenant, encoded", Task<TByKind>(One, std::int64_t{-1}, QStringLiteral("a&b")),
         "GET /setup_processes/by_kind?locale=ru&kind=a%26b"},
        {"two kinds", Task<TEnabledsTask>(Kinds, &two),
         "GET /setup_processes/enabled_kinds?locale=ru&client_system_id=7&filter_kinds%5b%5d=x&filter_kinds%5b%5d=y"},
        {"one kind", Task<TEnabledsTask>(Kinds, &one), "GET /setup_processes/enabled_kinds?locale=ru&filter_kind=x"},
        {"one kind is encoded", Task<TEnabledsTask>(Kinds, &odd),
         "GET /setup_processes/enabled_kinds?locale=ru&filter_kind=a%26b%3dc"},
        {"no kinds", Task<TEnabledsTask>(Kinds, &blanks), "GET /setup_processes/enabled_kinds?locale=ru"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Sent(c.Make).toStdString(), c.Expected.toStdString()) << c.Name;

    // The update addresses the configuration; a basic one sends no status.
    FillSystemProcess(process, 4, 31);
    process.Config().SetIsPrimary(true);
    const QString sent = Sent(Task<TUpdateTask>(One, &process, QString()));
    EXPECT_TRUE(sent.startsWith(u"PUT /setup_processes/31?locale=ru {\"setup_process\":{\"approval_settings\":"))
        << sent.toStdString();
    process.Config().SetIsPrimary(false);
    EXPECT_TRUE(Sent(Task<TUpdateTask>(One, &process, QString()))
                    .startsWith(u"PUT /setup_processes/31?locale=ru {\"setup_process\":{\"status\":true,"));
}

TEST_F(SystemProcessTasks, NoConfigurationIdSendsNothing)
{
    TSystemProcess process;
    process.SetId(4); // the process's own id is no address
    Service.ClearJournal();
    for (const auto &make : {Task<TOneTask>(One, std::int64_t{-1}), Task<TUpdateTask>(One, &process, QString())}) {
        One->Clear();
        make()->TaskExecute();
        EXPECT_EQ(OutcomeOf(*One), (TOutcome{TDataState::Failed, TRemoteDataState::ConnectFailed, ""}));
    }
    EXPECT_TRUE(Service.Journal().empty());
    EXPECT_EQ(QueuedSignIns(), 0);
}

TEST_F(SystemProcessTasks, SavedBlocksComeBackAsSaved)
{
    const std::int64_t configId = AddFakeSystemProcess(
        Service, {31, 7, 4, "dismiss", "Увольнение", "", "", false, false, "null", "null", "null"});
    TSystemProcess process;
    FillSystemProcess(process, 4, configId);
    process.Config().Execute().Companies().Add(std::int64_t{-1});
    Task<TUpdateTask>(One, &process, QString())()->TaskExecute();
    ASSERT_EQ(OutcomeOf(*One), Succeeded);

    One->Clear();
    Task<TByKind>(One, std::int64_t{7}, QStringLiteral("dismiss"))()->TaskExecute();
    ASSERT_EQ(OutcomeOf(*One), Succeeded);
    const TSystemProcess &read = One->Entity();
    EXPECT_EQ(read.Config().Id(), 31);
    EXPECT_EQ(read.Config().SystemProcessId(), 4);
    EXPECT_EQ(read.Config().ClientSystemId(), 7);
    EXPECT_TRUE(read.Config().IsEnabled());
    EXPECT_EQ(read.Title(), "Увольнение");
    EXPECT_EQ(read.SystemProcessType(), "dismiss");

    // Only the assignees of a block's own algorithm travel, rows need their id.
    TSystemProcessConfigBlock expected;
    expected.Assign(&process.Config().Approval());
    expected.Companies().Clear();
    expected.Users().Clear();
    EXPECT_EQ(SystemProcessBlockFields(read.Config().Approval()).toStdString(),
              SystemProcessBlockFields(expected).toStdString());
    expected.Assign(&process.Config().Execute());
    expected.SetUserId(-1);
    expected.SetUserLastName("");
    expected.SetUserFirstName("");
    expected.SetUserMiddleName("");
    expected.Users().Clear();
    expected.Companies().Delete(2);
    EXPECT_EQ(SystemProcessBlockFields(read.Config().Execute()).toStdString(),
              SystemProcessBlockFields(expected).toStdString());
    expected.Assign(&process.Config().Confirmation());
    expected.SetUserId(-1);
    expected.SetUserLastName("");
    expected.SetUserFirstName("");
    expected.SetUserMiddleName("");
    expected.Companies().Clear();
    EXPECT_EQ(SystemProcessBlockFields(read.Config().Confirmation()).toStdString(),
              SystemProcessBlockFields(expected).toStdString());
}

TEST_F(SystemProcessTasks, ListRepliesAndRefusals)
{
    const FakeHeaders paging = {{"Total-Count", "9"}, {"Total-Pages", "3"}, {"Current-Page", "2"}};
    const TFilterSystemProcesses filter;
    const auto page = [&]() -> QString {
        QStringList rows;
        for (const TSystemProcess *p : List->Entity().ToArray())
            rows << QStringLiteral("%1/%2:%3").arg(p->Id()).arg(p->Config().Id()).arg(p->Title());
        return QStringLiteral("%1/%2/%3 ").arg(List->Entity().CurrentPage()).arg(List->Entity().TotalPages())
                   .arg(List->Entity().TotalItems()) + rows.join(u'|');
    };
    const struct
    {
        const char *Name;
        std::string Reply;
        QString Expected;
    } cases[] = {
        {"a row without its own id takes the process's",
         R"({"success":true,"data":[{"id":31,"basic_process":true,"system_process":{"id":4,"name":" Найм "}},)"
         R"({"system_process":{"id":5,"name":"Отпуск"}},7]})",
         "2/3/9 4/31:Найм|5/5:Отпуск"},
        {"a row without a process empties the list",
         R"({"success":true,"data":[{"id":31,"system_process":{"id":4}},{"id":32}]})", "0/0/0 "},
        {"no array is an empty list", R"({"success":true,"data":null})", "0/0/0 "},
    };
    for (const auto &c : cases) {
        List->Clear();
        Service.AddFault("GET", "/setup_processes", Answer(200, c.Reply, paging), 1);
        Task<TListTask>(List, &filter)()->TaskExecute();
        EXPECT_EQ(OutcomeOf(*List), Succeeded) << c.Name;
        EXPECT_EQ(page().toStdString(), c.Expected.toStdString()) << c.Name;
    }

    // "success" must be the JSON literal; a refusal keeps its status code and signs in again.
    Service.AddFault("GET", "/setup_processes/31", Answer(200, R"({"success":"true","data":{}})"), 1);
    Task<TOneTask>(One, std::int64_t{31})()->TaskExecute();
    EXPECT_EQ(One->State(), TDataState::Failed);
    Service.AddFault("GET", "/setup_processes/31", FakeFault::Refuse(403), 1);
    ClearHttpQueue();
    Task<TOneTask>(One, std::int64_t{31})()->TaskExecute();
    EXPECT_EQ(OutcomeOf(*One), (TOutcome{TDataState::Failed, TRemoteDataState::Success, "403"}));
    EXPECT_EQ(QueuedSignIns(), 1);
}

TEST_F(SystemProcessTasks, EnabledKindsArriveTrimmedAndSorted)
{
    const TFilterSystemProcessEnableds filter;
    Service.AddFault("GET", "/setup_processes/enabled_kinds",
                     Answer(200, R"({"success":true,"data":[" b ","","A",null,"project_tender","A"]})"), 1);
    Task<TEnabledsTask>(Kinds, &filter)()->TaskExecute();
    ASSERT_EQ(OutcomeOf(*Kinds), Succeeded);
    TSystemProcessEnableds &kinds = Kinds->Entity();
    EXPECT_EQ(kinds.ToString(), "A,A,b,project_tender");
    EXPECT_EQ(kinds.IndexOf("PROJECT_TENDER"), 3);
    EXPECT_EQ(kinds.IndexOf("Project_Tendеr"), -5); // a Cyrillic "е"
    EXPECT_EQ(kinds.Delete(4), -4);

    // The stand-in answers the switched-on kinds of the tenant.
    AddFakeSystemProcess(Service, {-1, 7, 1, "payment", "Оплата", "", "", false, true});
    AddFakeSystemProcess(Service, {-1, 7, 2, "project_tender", "Тендер", "", "", false, false});
    AddFakeSystemProcess(Service, {-1, 8, 3, "invoice_order", "Счёт", "", "", false, true});
    StartAndSignIn();
    StartSystemProcessEnabledsRetrieve(&Broker, Kinds, 7);
    ASSERT_TRUE(WaitDone(*Kinds));
    EXPECT_EQ(Kinds->Entity().ToString(), "payment");
}

TEST(SystemProcessJson, BlockReadingRules)
{
    TSystemProcessConfigBlock block;
    const struct
    {
        const char *Name;
        const char *Json;
        QString Expected;
    } cases[] = {
        {"empty object", "{}", "0|fixed_user|-1||||00|00000|11|null|null|0|null|null|null|null|0|"},
        {"fixed user keys only for a fixed user",
         R"({"logic":"user_from_list","fixed_user_id":12,"fixed_user":{"surname":"Иванов"},)"
         R"("user_from_list":[{"user_id":"4","user_default":true,"user_surname":" Петров "},{"user_id":-1},)"
         R"({"user_surname":"Без id"},5]})",
         "0|user_from_list|-1|||4:1:Петров|00|00000|11|null|null|0|null|null|null|null|0|"},
        {"a fixed user with a surname only",
         R"({"enabled":true,"logic":"FIXED_USER","fixed_user_id":3,"fixed_user":{"surname":" Иванов "}})",
         "1|fixed_user|3|Иванов|||00|00000|11|null|null|0|null|null|null|null|0|"},
        {"companies need their id, a numeric text is one",
         R"({"logic":"user_on_company","user_on_company":[{"company_id":"12","company_name":"ООО","user_id":7},)"
         R"({"company_id":-1},{"company_name":"Без id"}]})",
         "0|user_on_company|-1||12:ООО:7:||00|00000|11|null|null|0|null|null|null|null|0|"},
        {"conditions, permissions, notices, times, motivation, instruction",
         R"({"logic":"leader","conditions":["COMMENT","other"],"permissions":{"reject_request":true},)"
         R"("notification":{"author_rejected_task":false},"total_time":"2","time":2.5,)"
         R"("motivation":{"enabled":true,"reward_from":1.5,"penalty_to":"3"},)"
         R"("instruction":{"enabled":true,"text":"  {\\rtf1 x} "}})",
         "0|leader|-1||||10|00100|10|2|null|1|1.5|null|null|3|1|  {\\rtf1 x} "},
        {"wrong types read as missing",
         R"({"logic":7,"conditions":"comment","permissions":[true],"notification":null,"motivation":1})",
         "0|fixed_user|-1||||00|00000|11|null|null|0|null|null|null|null|0|"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(ParseSystemProcessBlock(TJsonValue::Parse(QByteArray(c.Json)), &block)) << c.Name;
        EXPECT_EQ(SystemProcessBlockFields(block).toStdString(), c.Expected.toStdString()) << c.Name;
    }
    EXPECT_FALSE(ParseSystemProcessBlock(TJsonValue::Object(), nullptr));
}

TEST(SystemProcessJson, BlockWritingRules)
{
    TSystemProcessConfigBlock block;
    block.SetAlgorithm(A::User);
    EXPECT_EQ(MakeSystemProcessBlockJson(block).ToJson().toStdString(),
              R"({"enabled":false,"logic":"fixed_user","fixed_user_id":null,"conditions":[],)"
              R"("permissions":{"edit_total_time_by_author":false,"edit_time_by_author":false,"reject_request":false,)"
              R"("edit_request":false,"file_upload":false},)"
              R"("notification":{"leader_recipient_failed_time_task":true,"author_rejected_task":true},)"
              R"("total_time":null,"time":null,"motivation":{"enabled":false,"reward_from":null,"reward_to":null,)"
              R"("penalty_from":null,"penalty_to":null},"instruction":{"enabled":false,"text":""}})");

    FillSystemProcessBlock(block, A::Executor);
    const TJsonValue executor = MakeSystemProcessBlockJson(block);
    for (const char *key : {"fixed_user_id", "fixed_user", "user_on_company", "user_from_list"})
        EXPECT_FALSE(executor.Contains(QString::fromLatin1(key))) << key;
    EXPECT_EQ(executor[u"total_time"].ToJson(), "3");
    EXPECT_EQ(executor[u"conditions"].ToJson(), R"(["comment","document_upload"])");

    // Entries without their ids are written, their names as null.
    block.SetAlgorithm(A::Companies);
    block.Companies().Add(std::int64_t{-1});
    block.Companies().GetItem(2).SetCompany("Нет");
    EXPECT_EQ(MakeSystemProcessBlockJson(block)[u"user_on_company"].ToJson().toStdString(),
              R"([{"company_id":12,"user_id":7,"company_name":"ООО Ромашка","user_surname":"Петров","user_name":"",)"
              R"("user_patronymic":""},{"company_id":3,"user_id":null,"company_name":"","user_surname":null,)"
              R"("user_name":null,"user_patronymic":null},{"company_id":null,"user_id":null,"company_name":null,)"
              R"("user_surname":null,"user_name":null,"user_patronymic":null}])");
    block.SetAlgorithm(A::Users);
    EXPECT_EQ(MakeSystemProcessBlockJson(block)[u"user_from_list"].ToJson().toStdString(),
              R"([{"user_id":8,"user_default":true,"user_surname":"Сидоров","user_name":"Сидор","user_patronymic":""},)"
              R"({"user_id":9,"user_default":false,"user_surname":"","user_name":"","user_patronymic":""}])");
}

TEST(SystemProcessJson, ProcessReaderFillsTheConfiguration)
{
    TSystemProcess process;
    FillSystemProcess(process, 4, 31);
    ASSERT_TRUE(ParseSystemProcess(Json("{}"), &process));
    EXPECT_EQ(process.Id(), -1);
    EXPECT_EQ(process.Config().Id(), -1);
    EXPECT_EQ(SystemProcessBlockFields(process.Config().Execute()),
              SystemProcessBlockFields(TSystemProcessConfigExecute()));

    ASSERT_TRUE(ParseSystemProcess(
        Json(R"({"id":31,"client_system_id":7,"basic_process":true,"status":true,)"
             R"("system_process":{"id":"4","kind":"dismiss","name":"Увольнение","description":" d ","comment":"c"},)"
             R"("review_settings":{"enabled":true,"logic":"all_leaders"}})"),
        &process));
    EXPECT_EQ(process.Id(), 4);
    EXPECT_EQ(process.Description(), "d");
    EXPECT_EQ(process.Config().SystemProcessId(), 4);
    EXPECT_TRUE(process.Config().IsPrimary());
    EXPECT_EQ(process.Config().Confirmation().Algorithm(), A::AllLeaders);
    EXPECT_FALSE(ParseSystemProcess(Json("{}"), nullptr));
    EXPECT_FALSE(ParseSystemProcesses(Json("[]"), nullptr));
}

} // namespace
