#include "filters/Filter.Projects.h"

#include "core/Core.DateTime.h"
#include "filters/Filter.Requests.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the query of a filter for tenant 7 holds before and after the middle.
const QString ProjectsHead = QStringLiteral(
    "&filter_client_system=7&page=1&count=50&filter_data_range=start_date&completion_date=start_date");
const QString ProjectsDefaultSort = QStringLiteral("&order_by=sort_date_range&sort_direction=ASC");

TFilterProjects Tenant7()
{
    TFilterProjects filter;
    filter.SetClientSystemId(7);
    return filter;
}

} // namespace

TEST(FilterProjects, QueryFollowsTheFilter)
{
    struct TCase
    {
        const char *Name;
        std::function<void(TFilterProjects &)> Set;
        QString Query;
    } cases[] = {
        {"cleared", [](TFilterProjects &) {}, ProjectsHead + ProjectsDefaultSort},
        {"no tenant", [](TFilterProjects &F) { F.SetClientSystemId(-1); },
         "&page=1&count=50&filter_data_range=start_date&completion_date=start_date" + ProjectsDefaultSort},
        {"the whole list, by end dates, a period",
         [](TFilterProjects &F) {
             F.SetIsPages(false);
             F.SetIsShowByStart(false);
             F.SetStarted(EncodeDate(2024, 3, 1));
             F.SetFinished(EncodeDateTime(2024, 4, 30, 13, 0, 0, 0));
         },
         "&filter_client_system=7&skip_pagination=true&filter_data_range=end_date&completion_date=start_date"
         "&filter_start_date=2024-03-01&filter_end_date=2024-04-30" + ProjectsDefaultSort},
        {"ids of a client as they are, texts encoded",
         [](TFilterProjects &F) {
             F.SetClientCompanies("12,15");
             F.SetClientPeoples("3");
             F.SetStructures("12,15");
             F.SetTitle(" A&B ");
             F.SetNumber("   ");
         },
         ProjectsHead + "&filter_client_company=12,15&filter_client_person=3&filter_name=A%26B&filter_me_structure=12%2c15" +
             ProjectsDefaultSort},
        {"every header text in its order",
         [](TFilterProjects &F) {
             F.SetProfitWithVAT("p2");
             F.SetProfit("p1");
             F.SetExpensesWithVAT("e2");
             F.SetExpenses("e1");
             F.SetRevenueWithVAT("r2");
             F.SetRevenue("r1");
             F.SetCompanies("4");
             F.SetExecutor("Иванов");
             F.SetClientEmail("a@b");
             F.SetClientPhone("+7 900");
             F.SetClientPeople("Петров");
             F.SetClientCompany("ООО");
             F.SetClientStructure("cs");
             F.SetNumber("#1");
         },
         ProjectsHead + "&filter_number=%231&filter_client_structure=cs&filter_client_entity=ООО"
                "&filter_client_request_fio=Петров&filter_client_request_phone=%2b7%20900"
                "&filter_client_request_email=a%40b&filter_fio=Иванов&filter_me_entity=4&filter_total_proceeds=r1"
                "&filter_total_proceeds_with_vat=r2&filter_total_expenses=e1&filter_total_expenses_with_vat=e2"
                "&filter_total_profit=p1&filter_total_profit_with_vat=p2" +
             ProjectsDefaultSort},
        {"statuses, a blank kept inside a piece",
         [](TFilterProjects &F) { F.SetStatuses(" in_work, paid "); },
         ProjectsHead + "&filter_status%5b%5d=in_work&filter_status%5b%5d=%20paid" + ProjectsDefaultSort},
        {"the contractor chip wins, whatever its id",
         [](TFilterProjects &F) {
             F.SetFilterByContractor(true);
             F.SetFilterByFinanceIndicator(true);
             F.SetFinanceIndicatorId(5);
             F.SetFilterByUser(TFilterProjectsByUser::MyProjects);
         },
         ProjectsHead + "&filter_contractor_id=-1" + ProjectsDefaultSort},
        {"the finance indicator chip",
         [](TFilterProjects &F) {
             F.SetFilterByFinanceIndicator(true);
             F.SetFinanceIndicatorId(5);
             F.SetFilterByReportHash(true);
         },
         ProjectsHead + "&filter_finance_indicator_id=5" + ProjectsDefaultSort},
        {"the report chip, encoded",
         [](TFilterProjects &F) {
             F.SetFilterByReportHash(true);
             F.SetReportHash("a/b=c");
             F.SetFilterByUser(TFilterProjectsByUser::SubordinateProjects);
         },
         ProjectsHead + "&filter_project_report_hash=a%2fb%3dc" + ProjectsDefaultSort},
        {"my projects", [](TFilterProjects &F) { F.SetFilterByUser(TFilterProjectsByUser::MyProjects); },
         ProjectsHead + "&filter_me_projects=true" + ProjectsDefaultSort},
        {"collaborated", [](TFilterProjects &F) { F.SetFilterByUser(TFilterProjectsByUser::CollobrateProjects); },
         ProjectsHead + "&filter_colloborated=true" + ProjectsDefaultSort},
        {"subordinates'", [](TFilterProjects &F) { F.SetFilterByUser(TFilterProjectsByUser::SubordinateProjects); },
         ProjectsHead + "&filter_subordinates=true" + ProjectsDefaultSort},
        {"no sort",
         [](TFilterProjects &F) {
             F.SetIsSortByDates(false);
             F.SetIsSortByFinished(true);
             F.SetIsSortByPlan(true);
         },
         ProjectsHead},
        {"the first sort flag wins, descending",
         [](TFilterProjects &F) {
             F.SetIsSortByClientRequestFinished(true);
             F.SetIsSortByExecutor(true);
             F.SetIsSortAsc(false);
         },
         ProjectsHead + "&order_by=sort_date_range&sort_direction=DESC"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TFilterProjects filter = Tenant7();
        c.Set(filter);
        EXPECT_EQ(filter.Query(), c.Query);
    }

    const std::pair<void (TFilterProjects::*)(const bool &), const char *> sorts[] = {
        {&TFilterProjects::SetIsSortByNumber, "number"},
        {&TFilterProjects::SetIsSortByClientStructure, "client_structure"},
        {&TFilterProjects::SetIsSortByClientCompany, "client_legal_entity"},
        {&TFilterProjects::SetIsSortByTitle, "name"},
        {&TFilterProjects::SetIsSortByProfitPercentage, "profit_percentage"},
        {&TFilterProjects::SetIsSortByExecutor, "fio"},
        {&TFilterProjects::SetIsSortByClientRequestStarted, "client_request_start_date"},
        {&TFilterProjects::SetIsSortByClientRequestFinished, "client_request_end_date"},
    };
    for (const auto &[set, name] : sorts) {
        TFilterProjects filter = Tenant7();
        filter.SetIsSortByDates(false);
        (filter.*set)(true);
        EXPECT_EQ(filter.Query(), ProjectsHead + "&order_by=" + name + "&sort_direction=ASC");
    }
}

// The id lists go out as they are, so they take nothing but digits and commas.
TEST(FilterProjects, ClientIdListsTakeOnlyDigitsAndCommas)
{
    const struct
    {
        const char *Value;
        const char *Stored;
    } cases[] = {
        {" 12,15 ", "12,15"}, {"7", "7"}, {"12&filter_client_system=1", ""}, {"12, 15", ""}, {"-1", ""}, {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Value);
        TFilterProjects filter;
        filter.SetClientCompanies(c.Value);
        filter.SetClientPeoples(c.Value);
        EXPECT_EQ(filter.ClientCompanies(), c.Stored);
        EXPECT_EQ(filter.ClientPeoples(), c.Stored);
    }
}

TEST(FilterProjects, AssignCopiesEveryFieldFromItsOwnClassOnly)
{
    TFilterProjects source = Tenant7();
    source.SetPage(3);
    source.SetIsPages(false);
    source.SetClientCompanies("12");
    source.SetTitle("x");
    source.SetFilterByUser(TFilterProjectsByUser::CollobrateProjects);
    source.SetIsSortByDates(false);
    source.SetIsSortByTitle(true);
    source.SetIsSortAsc(false);

    TFilterProjects copy;
    ASSERT_EQ(copy.Assign(&source), 0);
    EXPECT_EQ(copy.Query(), source.Query());
    EXPECT_EQ(copy.Page(), 3);

    TFilterRequests other;
    other.SetPage(9);
    ASSERT_EQ(copy.Assign(&other), 0);
    EXPECT_EQ(copy.Page(), 9);
    EXPECT_EQ(copy.ClientSystemId(), -1) << "the own fields start over";
    EXPECT_EQ(copy.Title(), QString());
    EXPECT_TRUE(copy.IsSortByDates());
}
