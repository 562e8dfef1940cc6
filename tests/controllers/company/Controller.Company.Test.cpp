// Own companies on the stand-in: what each task of both generations sends,
// how replies are taken, and the company JSON other payloads embed.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/company/Controller.Company.h"
#include "fake_service/FakeService.Companies.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

// "<current page>/<total pages>/<total items>: <id>=<title>|..." of a list.
QString CompanyPageText(const TCompanies &AList)
{
    QStringList items;
    for (int i = 0; i < AList.Count(); ++i)
        items << QStringLiteral("%1=%2").arg(AList.GetItem(i).Id()).arg(AList.GetItem(i).Title());
    return QStringLiteral("%1/%2/%3: ").arg(AList.CurrentPage()).arg(AList.TotalPages()).arg(AList.TotalItems())
           + items.join(u'|');
}

class CompanyTasks : public BrokerServiceFixture
{
protected:
    CompanyTasks() { AddFakeCompanies(Service); }
};

TEST_F(CompanyTasks, EveryOperationSendsItsRequest)
{
    const auto list = std::make_shared<TBrokerTaskStatus<TCompanies>>();
    const auto one = std::make_shared<TBrokerTaskStatus<TCompany>>();
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();

    TFilterCompanies noTenant;
    TFilterCompanies sorted;
    sorted.SetClientSystemId(7);
    sorted.SetPage(2);
    sorted.SetCount(25);
    sorted.SetIsPages(false); // the list always pages
    sorted.SetIsSortByTitle(true);
    sorted.SetIsSortAsc(false);
    TFilterCompanies searched;
    searched.SetVisible(false);
    searched.SetTitle("  a b&c#d ");
    TFilterCompanies blanks;
    blanks.SetClientSystemId(3);
    blanks.SetTitle("   ");

    TCompany entry;
    entry.SetClientSystemId(12);
    entry.SetVisible(true);
    TCompany named;
    named.SetId(42);
    named.SetClientSystemId(12);
    named.SetTitle("ООО \"Ромашка\"");
    TTypeTaxation taxation;
    taxation.SetId(5);
    taxation.SetTitle("ОСН");
    named.SetTypeTaxation(&taxation);
    TCompany noClient;
    noClient.SetTitle("A&B");

    TCompaniesRetrieveArgs_OLD oldList;
    oldList.ClientSystemId = 7;
    oldList.Page = 2;
    oldList.Count = 20;
    oldList.TitleFilter = " a b";
    oldList.VisibleFilter = true;
    oldList.IsSortById = true;
    oldList.IsSortByTitle = true;
    oldList.IsSortAsc = false;
    TCompaniesRetrieveArgs_OLD oldByName;
    oldByName.IsSortByTitle = true;
    const TCompaniesRetrieveArgs_OLD oldDefault;
    const std::int64_t id = 42;

    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        QString Expected;
    } cases[] = {
        {"list without a tenant", Task<TBrokerTaskCompaniesRetrieve>(list, &noTenant),
         "GET /companies?filter_client_system_id=&page=1&count=50&filter_visible=true"},
        {"list, sorted by name descending", Task<TBrokerTaskCompaniesRetrieve>(list, &sorted),
         "GET /companies?filter_client_system_id=7&page=2&count=25&filter_visible=true&order_by=name"
         "&sort_direction=DESC"},
        {"list, searched, hidden ones too", Task<TBrokerTaskCompaniesRetrieve>(list, &searched),
         "GET /companies?filter_client_system_id=&page=1&count=50&filter_name=a%20b%26c%23d"},
        {"list, blanks search nothing", Task<TBrokerTaskCompaniesRetrieve>(list, &blanks),
         "GET /companies?filter_client_system_id=3&page=1&count=50&filter_visible=true"},
        {"add of a new entry", Task<TBrokerTaskCompanyAdd>(one, &entry, QStringLiteral("#Title#")),
         R"(POST /companies {"company":{"client_system_id":12,"name":null,"visible":true,"type_taxation_id":null}})"},
        {"update, every field whatever the mask", Task<TBrokerTaskCompanyUpdate>(one, &named, QStringLiteral("#TypeTaxation#")),
         R"(PUT /companies/42 {"company":{"id":42,"client_system_id":12,"name":"ООО \"Ромашка\"","visible":false,)"
         R"("type_taxation_id":5}})"},
        {"one", Task<TBrokerTaskCompanyRetrieve>(one, id), "GET /companies/42"},
        {"delete", Task<TBrokerTaskCompanyDelete>(outcome, id), "DELETE /companies/42"},
        {"oldest add without a tenant", Held<TBrokerTaskCompanyAdd_OLD>(noClient),
         "POST /companies?company[client_system_id]=-1&company[name]=A%26B&company[visible]=false"},
        {"oldest update", Held<TBrokerTaskCompanyUpdate_OLD>(named),
         "PUT /companies/42?company[client_system_id]=12&company[name]=%D0%9E%D0%9E%D0%9E%20%22%D0%A0%D0%BE%D0%BC%D0%B0"
         "%D1%88%D0%BA%D0%B0%22&company[visible]=false"},
        {"oldest delete names the id twice", Held<TBrokerTaskCompanyDelete_OLD>(id), "DELETE /companies/42?id=42"},
        {"oldest check", Held<TBrokerTaskCompanyCheck_OLD>(id), "GET /companies/entity_link_check?id=42"},
        {"oldest list, the id sort wins", Held<TBrokerTaskCompaniesRetrieve_OLD>(oldList),
         "GET /companies?filter_client_system=7&page=2&count=20&filter_name=%20a%20b&filter_visible=true&order_by=id"
         "&sort_direction=DESC"},
        {"oldest list by name", Held<TBrokerTaskCompaniesRetrieve_OLD>(oldByName),
         "GET /companies?filter_client_system=&page=1&count=50&order_by=name&sort_direction=ASC"},
        {"oldest list, defaults", Held<TBrokerTaskCompaniesRetrieve_OLD>(oldDefault),
         "GET /companies?filter_client_system=&page=1&count=50"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Sent(c.Make).toStdString(), c.Expected.toStdString()) << c.Name;
}

TEST_F(CompanyTasks, RepliesAreTakenAsTheServiceSendsThem)
{
    const FakeHeaders paging = {{"Total-Count", "9"}, {"Total-Pages", "3"}, {"Current-Page", "2"}};
    const auto list = std::make_shared<TBrokerTaskStatus<TCompanies>>();
    const auto one = std::make_shared<TBrokerTaskStatus<TCompany>>();
    const TFilterCompanies filter;
    TCompany company;
    company.SetId(4);
    struct TCase
    {
        const char *Name;
        const char *Method;
        std::string Reply;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        std::function<QString()> Outcome;
        QString Expected;
    } cases[] = {
        {"only usable ids arrive", "GET",
         R"({"success":"true","data":[{"id":"12","name":"A"},{"id":3000000000,"name":"B"},7,{"name":"C"},)"
         R"({"id":null},{"id":"x"}]})",
         Task<TBrokerTaskCompaniesRetrieve>(list, &filter), [&] { return CompanyPageText(list->Entity()); },
         "2/3/9: 12=A"},
        {"an empty page has no pages", "GET", R"({"success":"TRUE","data":[]})",
         Task<TBrokerTaskCompaniesRetrieve>(list, &filter), [&] { return CompanyPageText(list->Entity()); }, "0/0/0: "},
        {"a page merges repeated ids", "GET",
         R"({"success":true,"data":[{"id":1,"name":"A"},{"id":2,"name":"B"},{"id":1,"name":"A2"}]})",
         Task<TBrokerTaskCompaniesRetrieve>(list, &filter), [&] { return CompanyPageText(list->Entity()); },
         "2/3/9: 1=A2|2=B"},
        {"an add without data succeeds with nothing", "POST", R"({"success":"true"})",
         Task<TBrokerTaskCompanyAdd>(one, &company, QString()),
         [&] { return QStringLiteral("%1 %2").arg(int(one->State())).arg(one->Entity().Id()); },
         QStringLiteral("%1 -1").arg(int(TDataState::Success))},
        {"an update whose data is no object leaves nothing", "PUT", R"({"success":"true","data":[1]})",
         Task<TBrokerTaskCompanyUpdate>(one, &company, QString()),
         [&] { return QStringLiteral("%1 %2").arg(int(one->State())).arg(one->Entity().Id()); },
         QStringLiteral("%1 -1").arg(int(TDataState::Success))},
        {"a refusal keeps its status code", "PUT", R"({"success":"false"})",
         Task<TBrokerTaskCompanyUpdate>(one, &company, QString()),
         [&] { return QStringLiteral("%1 %2 %3").arg(int(one->State())).arg(int(one->RemoteState())).arg(one->RemoteError()); },
         QStringLiteral("%1 %2 200").arg(int(TDataState::Failed)).arg(int(TRemoteDataState::Success))},
    };
    for (const TCase &c : cases) {
        list->Clear();
        one->Clear();
        Service.AddFault(c.Method, "/companies/**", Answer(200, c.Reply, paging), 1);
        c.Make()->TaskExecute();
        EXPECT_EQ(c.Outcome().toStdString(), c.Expected.toStdString()) << c.Name;
        Service.ClearFaults();
    }
}

TEST_F(CompanyTasks, TheCompanyJsonReadsAndWritesEveryField)
{
    TCompany company;
    ASSERT_TRUE(ParseCompany(TJsonValue::Parse(R"({"id":"7","client_system_id":12,"name":" ООО Ромашка ",)"
                                               R"("visible":"ON","type_taxation_id":99,)"
                                               R"("type_taxation":{"id":5,"name":"ОСН","vat":20,"visible":true}})"),
                             &company));
    EXPECT_EQ(company.Id(), 7);
    EXPECT_EQ(company.ClientSystemId(), 12);
    EXPECT_EQ(company.Title(), QStringLiteral(" ООО Ромашка "));
    EXPECT_TRUE(company.Visible());
    EXPECT_EQ(company.TypeTaxation().Id(), 5);
    EXPECT_EQ(company.TypeTaxation().Title(), QStringLiteral("ОСН"));
    EXPECT_EQ(MakeCompanyBody(&company).toStdString(),
              R"({"company":{"id":7,"client_system_id":12,"name":" ООО Ромашка ","visible":true,"type_taxation_id":5}})");

    // A copy is whole and stands on its own; anything but a company clears.
    TCompany copy;
    ASSERT_EQ(copy.Assign(&company), 0);
    company.TypeTaxation().SetTitle("УСН");
    EXPECT_EQ(copy.TypeTaxation().Title(), QStringLiteral("ОСН"));
    EXPECT_TRUE(copy.Visible());
    TTypeTaxation notACompany;
    EXPECT_EQ(copy.Assign(&notACompany), 0);
    EXPECT_EQ(copy.Id(), -1);
    EXPECT_EQ(copy.TypeTaxation().Id(), -1);

    // Flags read as text: "1" and a JSON true are true, "yes" is not.
    for (const auto &[json, expected] : {std::pair{R"({"visible":"1"})", true}, {R"({"visible":true})", true},
                                         {R"({"visible":"yes"})", false}, {R"({"visible":null})", false}}) {
        ASSERT_TRUE(ParseCompany(TJsonValue::Parse(json), &company));
        EXPECT_EQ(company.Visible(), expected) << json;
    }
    ASSERT_TRUE(ParseCompany(TJsonValue::Parse("[1]"), &company));
    EXPECT_EQ(company.Id(), -1);
    EXPECT_FALSE(ParseCompany(TJsonValue::Parse("{}"), nullptr));

    // Arrays embedded elsewhere keep every object, ids or not.
    TCompanies companies;
    ASSERT_TRUE(ParseCompanies(TJsonValue::Parse(R"([1,{"id":3,"name":"A"},{"name":"B"}])"), &companies));
    EXPECT_EQ(CompanyPageText(companies).toStdString(), "0/0/0: 3=A|-1=B");
    EXPECT_EQ(companies.IDs(), QStringLiteral("3"));
    EXPECT_EQ(MakeCompaniesArray(&companies).ToJson().toStdString(),
              R"([{"id":3,"client_system_id":null,"name":"A","visible":false,"type_taxation_id":null},)"
              R"({"client_system_id":null,"name":"B","visible":false,"type_taxation_id":null}])");
    ASSERT_TRUE(ParseCompanies(TJsonValue::Parse(R"({"id":3})"), &companies));
    EXPECT_EQ(companies.Count(), 0);
    EXPECT_EQ(MakeCompaniesArray(&companies).ToJson(), QByteArray("[]"));

    // The search text is kept trimmed; inner blanks stay.
    TFilterCompanies filter;
    filter.SetTitle(QStringLiteral("\t Ромашка  плюс \n"));
    EXPECT_EQ(filter.Title(), QStringLiteral("Ромашка  плюс"));
    TFilterCompanies copied;
    ASSERT_EQ(copied.Assign(&filter), 0);
    EXPECT_EQ(copied.Title(), filter.Title());
}

TEST_F(CompanyTasks, TheOldestTasksReportIntoTheBroker)
{
    for (const char *name : {"A", "B", "C"})
        Service.AddRecord("/companies", std::string(R"({"client_system_id":7,"visible":true,"name":")") + name + "\"}");
    TCompaniesRetrieveArgs_OLD args;
    args.ClientSystemId = 7;
    args.Count = 2;
    std::make_unique<TBrokerTaskCompaniesRetrieve_OLD>(Broker.HttpThread(), "ru", args)->TaskExecute();
    args.Page = 2;
    std::make_unique<TBrokerTaskCompaniesRetrieve_OLD>(Broker.HttpThread(), "ru", args)->TaskExecute();
    // Pages accumulate, with the counters of the last one and no total.
    EXPECT_EQ(CompanyPageText(Broker.Companies()).toStdString(), "2/2/0: 1=A|2=B|3=C");

    TCompany added;
    added.SetClientSystemId(7);
    added.SetTitle("D");
    std::make_unique<TBrokerTaskCompanyAdd_OLD>(Broker.HttpThread(), "ru", added)->TaskExecute();
    EXPECT_EQ(Broker.StatusCompanyAdd().State(), TDataState::Success);
    EXPECT_EQ(Broker.StatusCompanyAdd().Id(), 4);

    // "false" in an answer of the service: still used; "TRUE": free; anything else fails.
    struct TCheck
    {
        const char *Success;
        TDataState State;
        bool IsUsed;
    } checks[] = {{"false", TDataState::Success, true}, {"TRUE", TDataState::Success, false}, {"maybe", TDataState::Failed, false}};
    for (const TCheck &c : checks) {
        Service.AddFault("GET", "/companies/entity_link_check",
                         Answer(200, std::string(R"({"success":")") + c.Success + "\"}"), 1);
        std::make_unique<TBrokerTaskCompanyCheck_OLD>(Broker.HttpThread(), "ru", std::int64_t{2})->TaskExecute();
        EXPECT_EQ(Broker.StatusCompanyCheck().State(), c.State) << c.Success;
        EXPECT_EQ(Broker.StatusCompanyCheck().IsUsed(), c.IsUsed) << c.Success;
    }
}

TEST_F(CompanyTasks, StartRoutinesCheckTheirArguments)
{
    const auto one = std::make_shared<TBrokerTaskStatus<TCompany>>();
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    const auto list = std::make_shared<TBrokerTaskStatus<TCompanies>>();
    ExpectAssertion([&] { StartCompanyAdd(&Broker, one, nullptr, QString()); }, "Empty data");
    ExpectAssertion([&] { StartCompanyUpdate(nullptr, one, nullptr, QString()); }, "Empty broker");
    ExpectAssertion([&] { StartCompanyDelete(&Broker, outcome, -1); }, "Empty id");
    ExpectAssertion([&] { StartCompaniesRetrieve(&Broker, list, nullptr); }, "Empty filter");
    ExpectAssertion([&] { StartCompaniesRetrieve(&Broker, nullptr, nullptr); }, "Empty status");
    ClearHttpQueue();
}

} // namespace
