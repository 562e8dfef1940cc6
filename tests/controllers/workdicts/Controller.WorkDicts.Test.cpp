// The work dictionaries and type properties on the entity engine's older
// generations: what every operation sends to the stand-in, the grade's level
// and amounts, the job's Base64 brief, and the sign-up lists that never ask
// for a new sign-in.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/typedicts/Controller.TypeProperty.h"
#include "controllers/workdicts/Controller.Grade.h"
#include "controllers/workdicts/Controller.Industry.h"
#include "controllers/workdicts/Controller.Job.h"
#include "controllers/workdicts/Controller.Leadsource.h"
#include "controllers/workdicts/Controller.Leadway.h"
#include "fake_service/FakeService.WorkDicts.h"
#include "support/BrokerServiceFixture.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class WorkDictTasks : public BrokerServiceFixture
{
protected:
    WorkDictTasks() { AddFakeWorkDicts(Service); }
};

// A comma as the decimal separator for the test's length.
class WorkDictCommaLocale
{
public:
    WorkDictCommaLocale() : FSaved(QLocale()) { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    ~WorkDictCommaLocale() { QLocale::setDefault(FSaved); }

private:
    QLocale FSaved;
};

TEST_F(WorkDictTasks, EveryOperationSendsItsRequest)
{
    const WorkDictCommaLocale comma;
    const std::int64_t id = 42;

    TGrade grade;
    grade.SetClientSystemId(7);
    grade.SetTitle("Ведущий & старший");
    grade.SetVisible(true);
    grade.SetLevel(3);
    grade.SetSalary(99);
    TGrade graded;
    graded.SetId(5);
    graded.SetClientSystemId(7);
    graded.SetLevel(-1);
    graded.SetTitle("Junior");
    graded.SetSalary(1234.5);
    graded.SetTravelSum(0.25);
    TFilterGrades grades;
    TFilterGrades gradeSearch;
    gradeSearch.SetClientSystemId(7);
    gradeSearch.SetPage(2);
    gradeSearch.SetCount(10);
    gradeSearch.SetLevel("-3");
    gradeSearch.SetTitle(" a b");
    gradeSearch.SetSalary("1,5");
    gradeSearch.SetTravelSum("2,25");
    gradeSearch.SetVisible(true);
    gradeSearch.SetIsSortByLevel(true);
    gradeSearch.SetIsSortByTitle(true);
    gradeSearch.SetIsSortAsc(true);

    TIndustry industry;
    industry.SetTitle("IT");
    // The same record of three dictionaries.
    const auto name = [](auto &ARecord) {
        ARecord.SetId(3);
        ARecord.SetClientSystemId(7);
        ARecord.SetTitle("Торговля");
        ARecord.SetVisible(true);
    };
    TIndustry named;
    name(named);
    TLeadsource sourceNamed;
    name(sourceNamed);
    TTypeProperty propertyNamed;
    name(propertyNamed);
    TFilterDictionaries tenantList;
    TFilterDictionaries searched;
    searched.SetClientSystemId(7);
    searched.SetTitle(" a&b ");
    searched.SetVisible(true);
    searched.SetIsSortById(true);
    searched.SetIsSortByTitle(true);
    TFilterDictionaries signUp;
    signUp.SetClientSystemId(7);
    signUp.SetRegistrationCountryId(1);
    signUp.SetVisible(true);
    signUp.SetIsSortByTitle(true);
    signUp.SetIsSortAsc(true);
    TFilterDictionaries signUpZero;
    signUpZero.SetRegistrationCountryId(0);

    TJob job;
    job.SetTitle("Бухгалтер");
    job.SetBrief("Ведёт учёт");
    job.SetIsDefault(true);
    TJob jobNamed;
    jobNamed.SetId(7);
    jobNamed.SetClientSystemId(7);
    jobNamed.SetVisible(true);
    TFilterJobs jobs;
    TFilterJobs jobSearch;
    jobSearch.SetClientSystemId(7);
    jobSearch.SetTitle("  главный бухгалтер ");
    jobSearch.SetVisible(true);
    jobSearch.SetIsSortAsc(true);
    TFilterJobs jobSorted;
    jobSorted.SetTitle("   ");
    jobSorted.SetIsSortByTitle(true);

    TLeadsource source;
    source.SetClientSystemId(12);
    source.SetTitle("a+b c");
    TLeadway wayNew;
    wayNew.SetClientSystemId(12);
    wayNew.SetTitle("a+b c");
    TLeadway way;
    way.SetId(9);
    way.SetTitle("Телефон");
    way.SetVisible(true);
    TFilterDictionaries sourcePage;
    sourcePage.SetClientSystemId(12);
    sourcePage.SetPage(2);
    sourcePage.SetCount(25);
    sourcePage.SetRegistrationCountryId(4); // no sign-up form: ignored
    TTypeProperty property;
    property.SetTitle("ООО плюс");

    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        QString Expected;
    } cases[] = {
        {"grades", Held<TBrokerTaskGradesRetrieve>(grades), "GET /grades?filter_client_system=&page=1&count=50"},
        {"grades, searched", Held<TBrokerTaskGradesRetrieve>(gradeSearch),
         "GET /grades?filter_client_system=7&page=2&count=10&filter_lvl=-3&filter_name=%20a%20b&filter_salary=1.5"
         "&filter_travel_sum=2.25&filter_visible=true&order_by=lvl&sort_direction=ASC"},
        {"grade add: no level or amounts yet", Held<TBrokerTaskGradeAdd>(grade),
         "POST /grades?grade[client_system_id]=7&grade[name]=%D0%92%D0%B5%D0%B4%D1%83%D1%89%D0%B8%D0%B9%20%26"
         "%20%D1%81%D1%82%D0%B0%D1%80%D1%88%D0%B8%D0%B9&grade[visible]=true"},
        {"grade update: level 0, amounts with a point", Held<TBrokerTaskGradeUpdate>(graded),
         "PUT /grades/5?grade[client_system_id]=7&grade[lvl]=0&grade[name]=Junior&grade[salary]=1234.5"
         "&grade[travel_sum]=0.25&grade[visible]=false"},
        {"grade delete", Held<TBrokerTaskGradeDelete>(id), "DELETE /grades/42?id=42"},
        {"grade check", Held<TBrokerTaskGradeCheck>(id), "GET /grades/entity_link_check?id=42"},
        {"industries", Held<TBrokerTaskIndustriesRetrieve>(tenantList),
         "GET /industries?filter_client_system=&page=1&count=50"},
        {"industries, searched", Held<TBrokerTaskIndustriesRetrieve>(searched),
         "GET /industries?filter_client_system=7&page=1&count=50&filter_name=%20a%26b%20&filter_visible=true"
         "&order_by=id&sort_direction=DESC"},
        {"industries, sign-up", Held<TBrokerTaskIndustriesRetrieve>(signUp),
         "GET /sign_up/industries?page=1&count=50&country_id=1&filter_visible=true&order_by=name&sort_direction=ASC"},
        {"industry add", Held<TBrokerTaskIndustryAdd>(industry),
         "POST /industries?industry[client_system_id]=-1&industry[name]=IT&industry[visible]=false"},
        {"industry update", Held<TBrokerTaskIndustryUpdate>(named),
         "PUT /industries/3?industry[client_system_id]=7&industry[name]=%D0%A2%D0%BE%D1%80%D0%B3%D0%BE%D0%B2%D0%BB"
         "%D1%8F&industry[visible]=true"},
        {"industry delete", Held<TBrokerTaskIndustryDelete>(id), "DELETE /industries/42?id=42"},
        {"industry check", Held<TBrokerTaskIndustryCheck>(id), "GET /industries/entity_link_check?id=42"},
        {"jobs", Held<TBrokerTaskJobsRetrieve>(jobs), "GET /jobs?filter_client_system=&page=1&count=50"},
        {"jobs, searched without a sort key", Held<TBrokerTaskJobsRetrieve>(jobSearch),
         "GET /jobs?filter_client_system=7&page=1&count=50&filter_visible=true"
         "&filter_name=%D0%B3%D0%BB%D0%B0%D0%B2%D0%BD%D1%8B%D0%B9%20%D0%B1%D1%83%D1%85%D0%B3%D0%B0%D0%BB%D1%82"
         "%D0%B5%D1%80"},
        {"jobs, blank title, sorted", Held<TBrokerTaskJobsRetrieve>(jobSorted),
         "GET /jobs?filter_client_system=&page=1&count=50&order_by=name&sort_direction=DESC"},
        {"job add", Held<TBrokerTaskJobAdd>(job),
         R"(POST /jobs {"job":{"client_system_id":null,"name":"Бухгалтер","brief":"0JLQtdC00ZHRgiDRg9GH0ZHRgg==",)"
         R"("brief_visible":false,"is_default":true,"visible":false}})"},
        {"job update", Held<TBrokerTaskJobUpdate>(jobNamed),
         R"(PUT /jobs/7 {"job":{"id":7,"client_system_id":7,"name":"","brief":"","brief_visible":false,)"
         R"("is_default":false,"visible":true}})"},
        {"job delete", Held<TBrokerTaskJobDelete>(id), "DELETE /jobs/42?id=42"},
        {"job check", Held<TBrokerTaskJobCheck>(id), "GET /jobs/entity_link_check?id=42"},
        {"lead sources", Held<TBrokerTaskLeadsourcesRetrieve>(sourcePage),
         "GET /leadsources?filter_client_system=12&page=2&count=25"},
        {"lead source add", Held<TBrokerTaskLeadsourceAdd>(source),
         "POST /leadsources?leadsource[client_system_id]=12&leadsource[name]=a%2bb%20c&leadsource[visible]=false"},
        {"lead source update", Held<TBrokerTaskLeadsourceUpdate>(sourceNamed),
         "PUT /leadsources/3?leadsource[client_system_id]=7&leadsource[name]=%D0%A2%D0%BE%D1%80%D0%B3%D0%BE%D0%B2%D0%BB"
         "%D1%8F&leadsource[visible]=true"},
        {"lead source delete", Held<TBrokerTaskLeadsourceDelete>(id), "DELETE /leadsources/42?id=42"},
        {"lead source check", Held<TBrokerTaskLeadsourceCheck>(id), "GET /leadsources/entity_link_check?id=42"},
        {"lead ways", Held<TBrokerTaskLeadwaysRetrieve>(searched),
         "GET /leadways?filter_client_system=7&page=1&count=50&filter_name=%20a%26b%20&filter_visible=true"
         "&order_by=id&sort_direction=DESC"},
        {"lead way add", Held<TBrokerTaskLeadwayAdd>(wayNew),
         "POST /leadways?leadway[client_system_id]=12&leadway[name]=a%2bb%20c&leadway[visible]=false"},
        {"lead way update", Held<TBrokerTaskLeadwayUpdate>(way),
         "PUT /leadways/9?leadway[client_system_id]=-1&leadway[name]=%D0%A2%D0%B5%D0%BB%D0%B5%D1%84%D0%BE%D0%BD"
         "&leadway[visible]=true"},
        {"lead way delete", Held<TBrokerTaskLeadwayDelete>(id), "DELETE /leadways/42?id=42"},
        {"lead way check", Held<TBrokerTaskLeadwayCheck>(id), "GET /leadways/entity_link_check?id=42"},
        {"type properties", Held<TBrokerTaskTypePropertiesRetrieve>(tenantList),
         "GET /type_properties?filter_client_system=&page=1&count=50"},
        {"type properties, sign-up of country 0", Held<TBrokerTaskTypePropertiesRetrieve>(signUpZero),
         "GET /sign_up/type_properties?page=1&count=50&country_id=0"},
        {"type property add", Held<TBrokerTaskTypePropertyAdd>(property),
         "POST /type_properties?type_property[client_system_id]=-1&type_property[name]=%D0%9E%D0%9E%D0%9E%20%D0%BF"
         "%D0%BB%D1%8E%D1%81&type_property[visible]=false"},
        {"type property update", Held<TBrokerTaskTypePropertyUpdate>(propertyNamed),
         "PUT /type_properties/3?type_property[client_system_id]=7&type_property[name]=%D0%A2%D0%BE%D1%80%D0%B3%D0%BE"
         "%D0%B2%D0%BB%D1%8F&type_property[visible]=true"},
        {"type property delete", Held<TBrokerTaskTypePropertyDelete>(id), "DELETE /type_properties/42?id=42"},
        {"type property check", Held<TBrokerTaskTypePropertyCheck>(id),
         "GET /type_properties/entity_link_check?id=42"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Sent(c.Make).toStdString(), c.Expected.toStdString()) << c.Name;

    // The adds reported the stand-in's new ids into the broker's objects.
    EXPECT_GT(Broker.StatusGradeAdd().Id(), 0);
    EXPECT_GT(Broker.StatusIndustryAdd().Id(), 0);
    EXPECT_GT(Broker.StatusLeadsourceAdd().Id(), 0);
    EXPECT_GT(Broker.StatusTypePropertyAdd().Id(), 0);
}

// The job travels with its brief in Base64 and comes back whole into the
// broker's add status; a page of jobs reads the briefs back too.
TEST_F(WorkDictTasks, AJobsBriefRoundTripsThroughBase64)
{
    const QString brief = QStringLiteral("Должностная инструкция: «учёт», ёЁ — 100%\nвторая строка");
    TJob job;
    job.SetClientSystemId(7);
    job.SetTitle("Кассир");
    job.SetBrief(brief);
    job.SetBriefVisible(true);
    Held<TBrokerTaskJobAdd>(job)()->TaskExecute();

    ASSERT_EQ(Broker.StatusJobAdd().State(), TDataState::Success);
    const TJob &added = Broker.StatusJobAdd().Job();
    EXPECT_GT(added.Id(), 0);
    EXPECT_EQ(added.Brief(), brief);
    EXPECT_TRUE(added.BriefVisible());
    const auto stored = FakeObject::Parse(*Service.Record("/jobs", added.Id()));
    EXPECT_EQ(Text(stored->Text("brief")), QString::fromLatin1(brief.toUtf8().toBase64()));

    TFilterJobs filter;
    filter.SetClientSystemId(7);
    Held<TBrokerTaskJobsRetrieve>(filter)()->TaskExecute();
    ASSERT_EQ(Broker.Jobs().Count(), 1);
    EXPECT_EQ(Broker.Jobs().GetItem(0).Brief(), brief);
}

// A page merges into the broker's list: known ids in place, the others
// appended, records without a usable id (or beyond 32 bits) left out; the
// text flags read as the older service writes them.
TEST_F(WorkDictTasks, APageMergesIntoTheBrokersList)
{
    for (const auto &[itemId, title] : {std::pair{5, "пять"}, std::pair{9, "девять"}}) {
        TLeadway wayNew;
    wayNew.SetClientSystemId(12);
    wayNew.SetTitle("a+b c");
    TLeadway way;
        way.SetId(itemId);
        way.SetTitle(title);
        Broker.Leadways().Add(&way);
    }
    Service.AddFault("GET", "/leadways",
                     Answer(200,
                            R"({"success":"TRUE","data":[{"id":3,"name":"три","visible":"on"},)"
                            R"({"id":-1,"name":"нет"},{"id":4294967296,"name":"большой"},)"
                            R"({"id":5,"name":"пять*","visible":"1"},{"id":6,"name":"шесть","visible":"false"}]})",
                            {{"Total-Pages", "3"}, {"Current-Page", "2"}}));
    Held<TBrokerTaskLeadwaysRetrieve>(TFilterDictionaries())()->TaskExecute();

    const TLeadways &list = Broker.Leadways();
    EXPECT_EQ(list.State(), TDataState::Success);
    QStringList items;
    for (const TLeadway *way : list.ToArray())
        items << QStringLiteral("%1:%2:%3").arg(way->Id()).arg(way->Title()).arg(way->Visible());
    EXPECT_EQ(items, QStringList({"5:пять*:1", "9:девять:0", "3:три:1", "6:шесть:0"}));
    EXPECT_EQ(list.TotalPages(), 3);
    EXPECT_EQ(list.CurrentPage(), 2);
}

// A failed list of the sign-up part asks for no new sign-in (there is no
// account yet); the same failure of the tenant's list asks for one.
TEST_F(WorkDictTasks, SignUpFailuresQueueNoSignIn)
{
    TFilterDictionaries tenant;
    tenant.SetClientSystemId(7);
    TFilterDictionaries signUp;
    signUp.SetRegistrationCountryId(7);
    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        TData &Status;
        int SignIns;
    } cases[] = {
        {"industries, sign-up", Held<TBrokerTaskIndustriesRetrieve>(signUp), Broker.Industries(), 0},
        {"type properties, sign-up", Held<TBrokerTaskTypePropertiesRetrieve>(signUp), Broker.TypeProperties(), 0},
        {"industries", Held<TBrokerTaskIndustriesRetrieve>(tenant), Broker.Industries(), 1},
        {"type properties", Held<TBrokerTaskTypePropertiesRetrieve>(tenant), Broker.TypeProperties(), 1},
    };
    for (const auto &fault : {FakeFault::Refuse(500), FakeFault::Drop(), FakeFault::Html()}) {
        for (const TCase &c : cases) {
            Service.ClearFaults();
            ClearHttpQueue();
            Service.AddFault("GET", "**", fault);
            c.Make()->TaskExecute();
            EXPECT_EQ(c.Status.State(), TDataState::Failed) << c.Name;
            EXPECT_EQ(QueuedSignIns(), c.SignIns) << c.Name;
        }
    }
    Service.ClearFaults();
    EXPECT_FALSE(Service.Requests("GET", "/sign_up/industries").empty());
}

// A check reads "success" "true" as free and "false" (any case) as in use.
TEST_F(WorkDictTasks, ACheckTellsWhetherTheRecordIsInUse)
{
    const std::int64_t id = Service.AddRecord("/grades", R"({"name":"A"})");
    for (const auto &[reply, isUsed] : {std::pair{R"({"success":"FALSE"})", true}, {R"({"success":"True"})", false}}) {
        Service.AddFault("GET", "/grades/entity_link_check", Answer(200, reply), 1);
        Held<TBrokerTaskGradeCheck>(id)()->TaskExecute();
        EXPECT_EQ(Broker.StatusGradeCheck().State(), TDataState::Success) << reply;
        EXPECT_EQ(Broker.StatusGradeCheck().IsUsed(), isUsed) << reply;
    }
    Service.AddFault("GET", "/grades/entity_link_check", Answer(200, R"({"success":"maybe"})"), 1);
    Held<TBrokerTaskGradeCheck>(id)()->TaskExecute();
    EXPECT_EQ(Broker.StatusGradeCheck().State(), TDataState::Failed);
}

} // namespace
