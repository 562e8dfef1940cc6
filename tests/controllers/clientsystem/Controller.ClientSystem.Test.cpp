#include "controllers/clientsystem/Controller.ClientSystem.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.SignUp.h"
#include "support/BrokerServiceFixture.h"
#include "support/JsonHelpers.h"

#include <functional>

// --- JSON ---------------------------------------------------------------------------------

TEST(ClientSystemJson, ReaderTakesTheServicesFormsAndLeavesTheRestCleared)
{
    TClientSystem cs;
    cs.SetBalance(5);
    cs.SetUserId(9);
    ASSERT_TRUE(ParseClientSystem(Json(R"({
        "id": 15, "created_at": "2024-05-01T10:20:30.000Z", "updated_at": null,
        "visible": "TRUE", "template": "on", "template_id": "3", "erp_template": {"name": "Торговля"},
        "name": "  Фирма ", "country_id": 6, "register_structure_id": 7, "register_company_id": 8,
        "begin_date_salary_calculation": "2024-01-01", "end_date_salary_calculation": "2024-12-31 10:00:00",
        "country": {"name": "", "name_ru": "", "name_en": "Russia"}})"),
                                  &cs));
    EXPECT_EQ(cs.Id(), 15);
    EXPECT_DOUBLE_EQ(cs.Created(), UtcToLocal(EncodeDateTime(2024, 5, 1, 10, 20, 30, 0)));
    EXPECT_EQ(cs.Updated(), 0);
    EXPECT_TRUE(cs.Visible());
    EXPECT_TRUE(cs.IsTemplate());
    EXPECT_EQ(cs.TemplateId(), 3);
    EXPECT_EQ(cs.Template(), "Торговля");
    EXPECT_EQ(cs.Title(), "Фирма");
    EXPECT_EQ(cs.CountryId(), 6);
    EXPECT_EQ(cs.StructureId(), 7);
    EXPECT_EQ(cs.CompanyId(), 8);
    EXPECT_EQ(cs.AccreditationDefault(), -1); // absent: not the cleared 24
    EXPECT_EQ(cs.FirstDateSalaryCalc(), EncodeDate(2024, 1, 1));
    EXPECT_EQ(cs.LastDateSalaryCalc(), EncodeDateTime(2024, 12, 31, 10, 0, 0, 0));
    EXPECT_EQ(cs.Country(), "Russia");
    // No key carries these: they stay as cleared.
    EXPECT_EQ(cs.Balance(), 0);
    EXPECT_EQ(cs.UserId(), -1);

    // The flag texts and the country's fallbacks.
    struct TCase
    {
        const char *Json;
        bool Visible;
        QString Country;
    } cases[] = {
        {R"({"visible": true, "country": {"name": "Россия", "name_ru": "РФ"}})", true, "Россия"},
        {R"({"visible": "1", "country": {"name_ru": "Россия", "name_en": "Russia"}})", true, "Россия"},
        {R"({"visible": "false", "country": "Россия"})", false, ""},
        {R"({"visible": "yes"})", false, ""},
        {R"({"visible": false})", false, ""},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Json);
        ASSERT_TRUE(ParseClientSystem(Json(c.Json), &cs));
        EXPECT_EQ(cs.Visible(), c.Visible);
        EXPECT_EQ(cs.Country(), c.Country);
        EXPECT_EQ(cs.Id(), -1);
    }

    EXPECT_TRUE(ParseClientSystem(Json("null"), &cs));
    EXPECT_EQ(cs.AccreditationDefault(), 24);
    EXPECT_FALSE(ParseClientSystem(Json("{}"), nullptr));
}

TEST(ClientSystemJson, WriterSendsTheEditableMembers)
{
    TClientSystem cs;
    cs.SetId(15);
    cs.SetVisible(true);
    cs.SetTitle("Фирма");
    cs.SetCountryId(6);
    cs.SetAccreditationDefault(12);
    cs.SetFirstDateSalaryCalc(EncodeDate(2024, 1, 1));
    cs.SetLastDateSalaryCalc(EncodeDateTime(2024, 12, 31, 18, 0, 0, 0));
    cs.SetBalance(100);
    EXPECT_EQ(QString::fromUtf8(MakeClientSystemJson(&cs).ToJson()),
              R"({"id":15,"visible":true,"template":false,"name":"Фирма","country_id":6,)"
              R"("accreditation_duration":12,"begin_date_salary_calculation":"2024-01-01",)"
              R"("end_date_salary_calculation":"2024-12-31"})");

    TClientSystem fresh;
    fresh.SetAccreditationDefault(0);
    EXPECT_EQ(QString::fromUtf8(MakeClientSystemJson(&fresh).ToJson()),
              R"({"visible":false,"template":false,"name":"","country_id":null,"accreditation_duration":24,)"
              R"("begin_date_salary_calculation":null,"end_date_salary_calculation":null})");
    EXPECT_EQ(MakeClientSystemJson(nullptr).ToJson(), "{}");
}

// --- Operations against the stand-in ---------------------------------------------------------

class ClientSystemTasks : public BrokerServiceFixture
{
protected:
    ClientSystemTasks()
    {
        AddFakeClientSystems(Service);
        SeedFakeClientSystems(Service);
    }

    std::unique_ptr<TBrokerTaskClientSystemsRetrieve> ListTask(const TClientSystemsStatusPtr &AStatus,
                                                               const TFilterClientSystems &AFilter)
    {
        return std::make_unique<TBrokerTaskClientSystemsRetrieve>(Broker.HttpThread(), Broker.Locale(),
                                                                  Broker.BaseUrl(), AStatus, &AFilter);
    }
    std::unique_ptr<TBrokerTaskClientSystemRetrieve> ItemTask(const TClientSystemStatusPtr &AStatus,
                                                              std::int64_t AId)
    {
        return std::make_unique<TBrokerTaskClientSystemRetrieve>(Broker.HttpThread(), Broker.Locale(),
                                                                 Broker.BaseUrl(), AStatus, AId);
    }
    static QString Titles(const TClientSystems &AList)
    {
        QStringList titles;
        for (const TClientSystem *cs : AList.ToArray())
            titles << cs->Title();
        return titles.join(u'|');
    }
    QString LastQuery() const
    {
        const auto journal = Service.Journal();
        return journal.empty() ? QString() : Text(journal.back().Path + '?' + journal.back().QueryString);
    }
};

TEST_F(ClientSystemTasks, ListPagesFollowTheFilterAndMergeById)
{
    const auto status = std::make_shared<TBrokerTaskStatus<TClientSystems>>();
    TFilterClientSystems filter;
    filter.SetIsPages(false);
    Run(ListTask(status, filter));
    EXPECT_EQ(OutcomeOf(*status), Succeeded);
    EXPECT_EQ(Titles(status->Entity()), "Демо|Демо, филиал");
    EXPECT_EQ(status->Entity().GetItem(0).AccreditationDefault(), 12);
    EXPECT_EQ(status->Entity().TotalPages(), 1);
    EXPECT_EQ(status->Entity().CurrentPage(), 1);
    const auto sent = Service.Requests("GET", "/client_systems");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param("page"), "1");
    EXPECT_EQ(sent[0].Param("count"), "50");
    EXPECT_EQ(sent[0].Param("response_schema"),
              R"({"only":["id","name","visible","accreditation_duration","begin_date_salary_calculation"]})");

    // A second page joins: a tenant seen again replaces its copy, one without an id is skipped.
    Service.AddFault("GET", "/client_systems",
                     Answer(200, R"({"success":"TRUE","data":[{"name":"без id"},{"id":-4,"name":"минус"},null,)"
                                 R"({"id":2,"name":"Филиал, новое имя"},{"id":9,"name":"Девятая"}]})",
                            {{"Total-Pages", "2"}, {"Current-Page", "2"}}),
                     1);
    Run(ListTask(status, filter));
    EXPECT_EQ(OutcomeOf(*status), Succeeded);
    EXPECT_EQ(Titles(status->Entity()), "Демо|Филиал, новое имя|Девятая");
    EXPECT_EQ(status->Entity().CurrentPage(), 2);

    // The search reaches the stand-in intact; nothing found leaves an empty list without pages.
    const auto empty = std::make_shared<TBrokerTaskStatus<TClientSystems>>();
    filter.SetTitle(" a&b=c ");
    Run(ListTask(empty, filter));
    EXPECT_EQ(Service.Requests("GET", "/client_systems").back().Param("filter_name"), "a&b=c");
    EXPECT_FALSE(Service.Requests("GET", "/client_systems").back().HasParam("b"));
    EXPECT_EQ(OutcomeOf(*empty), Succeeded);
    EXPECT_EQ(empty->Entity().Count(), 0);
    EXPECT_EQ(empty->Entity().TotalPages(), 0);
    EXPECT_EQ(empty->Entity().CurrentPage(), 0);

    // Templates, and the sign-up templates of a country.
    filter.Clear();
    filter.SetIsTemplate(true);
    filter.SetResponse(TFilterResponseClientSystems::TemplateList);
    Run(ListTask(empty, filter));
    EXPECT_EQ(Titles(empty->Entity()), "Шаблон: торговля");
    const auto signUp = std::make_shared<TBrokerTaskStatus<TClientSystems>>();
    filter.Clear();
    filter.SetIsRegistration(true);
    filter.SetCountryId(2);
    Run(ListTask(signUp, filter));
    EXPECT_TRUE(LastQuery().startsWith("/sign_up/client_system_templates?page=1&count=50&filter_country_id=2&"));
    EXPECT_EQ(OutcomeOf(*signUp), Succeeded);
    EXPECT_EQ(signUp->Entity().Count(), 0);
    filter.SetCountryId(1);
    Run(ListTask(signUp, filter));
    EXPECT_EQ(Titles(signUp->Entity()), "Шаблон: торговля");
    EXPECT_EQ(QueuedSignIns(), 0);
}

TEST_F(ClientSystemTasks, OneTenantByIdAndTheOutcomesOfOddAnswers)
{
    const auto status = std::make_shared<TBrokerTaskStatus<TClientSystem>>();
    Run(ItemTask(status, 1));
    EXPECT_EQ(LastQuery(), "/client_systems/1?"); // no locale on this path
    EXPECT_EQ(OutcomeOf(*status), Succeeded);
    EXPECT_EQ(status->Entity().Title(), "Демо");
    EXPECT_EQ(status->Entity().Country(), "Россия");
    EXPECT_EQ(status->Entity().FirstDateSalaryCalc(), EncodeDate(2024, 1, 1));

    struct TCase
    {
        const char *Name;
        std::int64_t Id;
        FakeFault Fault;
        TOutcome Outcome;
        int SignIns;
    } cases[] = {
        {"no data", -1, Answer(200, R"({"success":true})"), Succeeded, 0},
        {"refused", 1, FakeFault::Refuse(403), {TDataState::Failed, TRemoteDataState::Success, "403"}, 1},
        {"not JSON", 1, FakeFault::MalformedJson(), {TDataState::Failed, TRemoteDataState::ParseFailed, ""}, 1},
        {"data no object", 1, FakeFault::UnreadableData(), {TDataState::Failed, TRemoteDataState::Success, ""}, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Service.ClearFaults();
        Service.AddFault("GET", "/client_systems/**", c.Fault);
        ClearHttpQueue();
        status->Clear();
        Run(ItemTask(status, c.Id));
        EXPECT_EQ(OutcomeOf(*status), c.Outcome);
        EXPECT_EQ(status->Entity().Id(), -1);
        EXPECT_EQ(QueuedSignIns(), c.SignIns);
    }
    EXPECT_EQ(LastQuery().section(u'?', 0, 0), "/client_systems/1");
    EXPECT_EQ(Service.Requests("GET", "/client_systems/**")[1].Path, "/client_systems/"); // the id -1

    // A list whose data cannot be read fails without a new sign-in and leaves no tenant.
    const auto list = std::make_shared<TBrokerTaskStatus<TClientSystems>>();
    Service.ClearFaults();
    Service.AddFault("GET", "/client_systems", FakeFault::UnreadableData(R"({"id":1})"), 1);
    ClearHttpQueue();
    Run(ListTask(list, TFilterClientSystems()));
    EXPECT_EQ(OutcomeOf(*list), (TOutcome{TDataState::Failed, TRemoteDataState::Success, ""}));
    EXPECT_EQ(list->Entity().Count(), 0);
    EXPECT_EQ(QueuedSignIns(), 0);
}

TEST_F(ClientSystemTasks, StartRoutinesCheckTheirArgumentsAndMarkTheStatusWaiting)
{
    const auto status = std::make_shared<TBrokerTaskStatus<TClientSystems>>();
    const TFilterClientSystems filter;
    ExpectAssertion([&] { StartClientSystemsRetrieve(nullptr, status, &filter); }, "Empty broker");
    ExpectAssertion([&] { StartClientSystemsRetrieve(&Broker, nullptr, &filter); }, "Empty status");
    ExpectAssertion([&] { StartClientSystemsRetrieve(&Broker, status, nullptr); }, "Empty filter");
    ExpectAssertion([&] { StartClientSystemRetrieve(&Broker, nullptr, 1); }, "Empty status");
    EXPECT_EQ(Broker.TaskCount(), 0);

    status->Entity().Add(std::int64_t{5});
    status->SetRemoteError("403");
    StartClientSystemsRetrieve(&Broker, status, &filter);
    EXPECT_EQ(status->State(), TDataState::Waiting);
    EXPECT_EQ(status->RemoteError(), "");
    EXPECT_EQ(status->Entity().Count(), 0);
    const auto one = std::make_shared<TBrokerTaskStatus<TClientSystem>>();
    StartClientSystemRetrieve(&Broker, one, 2);
    EXPECT_EQ(one->State(), TDataState::Waiting);
    ASSERT_EQ(Broker.TaskCount(), 2);
    TLockScope lock(*Broker.HttpThread());
    EXPECT_EQ(Broker.HttpThread()->Tasks().GetItem(0).ClassName(), "TBrokerTaskClientSystemsRetrieve");
    EXPECT_EQ(Broker.HttpThread()->Tasks().GetItem(1).ClassName(), "TBrokerTaskClientSystemRetrieve");
}

TEST_F(ClientSystemTasks, OlderRetrievalAccumulatesInTheBrokersList)
{
    TClientSystemsRetrieveArgs args;
    EXPECT_EQ(TBrokerTaskClientSystemsRetrieve_OLD(Broker.HttpThread(), "ru", args).Path(),
              "/client_systems?page=1&count=50");
    args = {2, 1000, " Де&мо", true, true, true, false};
    EXPECT_EQ(TBrokerTaskClientSystemsRetrieve_OLD(Broker.HttpThread(), "ru", args).Path(),
              "/client_systems?page=2&count=1000&filter_name=%20Де%26мо&filter_visible=true&order_by=id"
              "&sort_direction=DESC");
    EXPECT_THROW(TBrokerTaskClientSystemsRetrieve_OLD(nullptr, "ru", args), EInvalidCast);

    StartAndSignIn();
    TClientSystem kept;
    kept.SetId(77);
    kept.SetTitle("уже в списке");
    Broker.ClientSystems().Add(&kept);
    Broker.StartClientSystemsRetrieve(1, 1000, "", true, false, true, true);
    ASSERT_TRUE(WaitDone(Broker.ClientSystems()));
    EXPECT_EQ(OutcomeOf(Broker.ClientSystems()), Succeeded);
    EXPECT_EQ(Titles(Broker.ClientSystems()), "уже в списке|Демо|Демо, филиал|Шаблон: торговля");
    EXPECT_EQ(Service.Requests("GET", "/client_systems")[0].QueryString,
              "page=1&count=1000&filter_visible=true&order_by=name&sort_direction=ASC");
}

// --- Changes ------------------------------------------------------------------------------------

TEST_F(ClientSystemTasks, AddChangeAndDeleteSendTheTenantWithoutLocale)
{
    const auto status = std::make_shared<TBrokerTaskStatus<TClientSystem>>();
    const auto deleted = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    TClientSystem blank;
    TClientSystem edited;
    edited.SetId(2);
    edited.SetTitle("Филиал");
    edited.SetVisible(true);
    edited.SetCountryId(1);
    const TClientSystemRegistration plain;
    TClientSystem zero;
    zero.SetId(1);
    zero.SetAccreditationDefault(0);
    TClientSystem dated;
    dated.SetId(2);
    dated.SetFirstDateSalaryCalc(EncodeDate(2024, 3, 1));
    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        QString Sent;
    } cases[] = {
        {"a blank tenant", Task<TBrokerTaskClientSystemAdd>(status, &blank, plain),
         R"(POST /client_systems {"client_system":{"visible":false,"template":false,"name":"","country_id":null,)"
         R"("accreditation_duration":24,"begin_date_salary_calculation":null,"end_date_salary_calculation":null}})"},
        {"a change", Task<TBrokerTaskClientSystemUpdate>(status, &edited, QString()),
         R"(PUT /client_systems/2 {"client_system":{"id":2,"visible":true,"template":false,"name":"Филиал",)"
         R"("country_id":1,"accreditation_duration":24,"begin_date_salary_calculation":null,)"
         R"("end_date_salary_calculation":null}})"},
        {"an update without an id", Task<TBrokerTaskClientSystemUpdate>(status, &blank, QString()),
         R"(PUT /client_systems/ {"client_system":{"visible":false,"template":false,"name":"","country_id":null,)"
         R"("accreditation_duration":24,"begin_date_salary_calculation":null,"end_date_salary_calculation":null}})"},
        {"a delete", Task<TBrokerTaskClientSystemDelete>(deleted, std::int64_t{3}), "DELETE /client_systems/3"},
        {"the accreditation default, 0 as it is",
         Task<TBrokerTaskClientSystemSettingUpdate>(status, &zero, TClientSystemSetting::AccreditationDefault),
         R"(PUT /client_systems/1 {"client_system":{"id":1,"accreditation_duration":0}})"},
        {"a first salary date",
         Task<TBrokerTaskClientSystemSettingUpdate>(status, &dated, TClientSystemSetting::FirstDateSalaryCalc),
         R"(PUT /client_systems/2 {"client_system":{"id":2,"begin_date_salary_calculation":"2024-03-01"}})"},
        {"no last salary date: day 0 of the calendar",
         Task<TBrokerTaskClientSystemSettingUpdate>(status, &edited, TClientSystemSetting::LastDateSalaryCalc),
         R"(PUT /client_systems/2 {"client_system":{"id":2,"end_date_salary_calculation":"1899-12-30"}})"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Sent(c.Make), c.Sent);
    }
    EXPECT_EQ(OutcomeOf(*deleted), Succeeded);
    EXPECT_EQ(Service.Record("/client_systems", 3), std::nullopt);
    EXPECT_THROW(StartClientSystemUpdate(&Broker, status, nullptr), EAssertionFailed);
}

TEST_F(ClientSystemTasks, SignUpRegistersTheTenantWithItsCompanyAndAsksForNoSignIn)
{
    AddFakeSignUp(Service);
    const auto status = std::make_shared<TBrokerTaskStatus<TClientSystem>>();
    TClientSystem tenant;
    tenant.SetVisible(true);
    tenant.SetTitle("Ромашка");
    tenant.SetCountryId(1);
    TClientSystemRegistration registration;
    registration.IsRegistration = true;
    registration.Company = "ООО \"Ромашка\"";
    registration.TypePropertyId = 3;
    registration.IndustryId = 5;
    EXPECT_EQ(Sent(Task<TBrokerTaskClientSystemAdd>(status, &tenant, registration)),
              R"(POST /sign_up/register_client_system {"client_system":{"visible":true,"template":false,)"
              R"("name":"Ромашка","country_id":1,"accreditation_duration":24,"begin_date_salary_calculation":null,)"
              R"("end_date_salary_calculation":null,"companies_attributes":[{"type_property_id":3,)"
              R"("name":"ООО \"Ромашка\"","visible":true}],"industry_id":5,"template_id":null}})");
    EXPECT_EQ(OutcomeOf(*status), Succeeded);
    EXPECT_GE(status->Entity().Id(), 5);
    EXPECT_EQ(status->Entity().StructureId(), 100 + status->Entity().Id());
    EXPECT_EQ(status->Entity().CompanyId(), 200 + status->Entity().Id());

    // Refused: no new sign-in, unlike a plain add.
    Service.AddFault("POST", "/sign_up/register_client_system", FakeFault::Refuse(422), 1);
    Run(Task<TBrokerTaskClientSystemAdd>(status, &tenant, registration)());
    EXPECT_EQ(OutcomeOf(*status), (TOutcome{TDataState::Failed, TRemoteDataState::Success, "422"}));
    EXPECT_EQ(QueuedSignIns(), 0);
    Service.AddFault("POST", "/client_systems", FakeFault::Refuse(422), 1);
    Run(Task<TBrokerTaskClientSystemAdd>(status, &tenant, TClientSystemRegistration{})());
    EXPECT_EQ(QueuedSignIns(), 1);
}
