// The department declaration on the entity engine: what each operation sends
// to the stand-in, and what the status objects hold afterwards.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/department/Controller.Department.h"
#include "fake_service/FakeService.Departments.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

class DepartmentTasks : public BrokerServiceFixture
{
protected:
    DepartmentTasks()
    {
        AddFakeDepartments(Service);
        Broker.SetLocale(QStringLiteral("ru"));
    }

    std::shared_ptr<TBrokerTaskStatus<TDepartments>> FList = std::make_shared<TBrokerTaskStatus<TDepartments>>();
    std::shared_ptr<TBrokerTaskStatus<TDepartment>> FOne = std::make_shared<TBrokerTaskStatus<TDepartment>>();
    std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FOutcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
};

TEST_F(DepartmentTasks, EveryOperationSendsItsRequest)
{
    TFilterDepartments cleared;
    TFilterDepartments tenantPage;
    tenantPage.SetClientSystemId(12);
    tenantPage.SetPage(2);
    tenantPage.SetCount(25);
    tenantPage.SetTitle(QStringLiteral(" Отдел продаж "));
    tenantPage.SetIsSortByTitle(false);
    TFilterDepartments everything;
    everything.SetIsPages(false);
    everything.SetTitle(QStringLiteral("a&b"));
    everything.SetVisible(true);
    everything.SetIsSortAsc(false);
    TFilterDepartments blank;
    blank.SetTitle(QStringLiteral("   "));
    blank.SetIsSortByTitle(false);
    blank.SetIsSortAsc(false);

    TDepartment fresh;
    fresh.SetClientSystemId(12);
    TDepartment homeless;
    TDepartment sales;
    sales.SetId(7);
    sales.SetClientSystemId(12);
    sales.SetTitle(QStringLiteral("Sales"));
    sales.SetVisible(true);
    TDepartment unnamed;
    unnamed.Assign(&sales);
    unnamed.SetTitle(QString());
    TDepartment noTenant;
    noTenant.Assign(&sales);
    noTenant.SetClientSystemId(-1);

    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        QString Expected;
    } cases[] = {
        {"list, cleared filter", Task<TBrokerTaskDepartmentsRetrieve>(FList, &cleared),
         "GET /departments?locale=ru&page=1&count=50&order_by=name&sort_direction=ASC"},
        {"list, tenant and page", Task<TBrokerTaskDepartmentsRetrieve>(FList, &tenantPage),
         "GET /departments?locale=ru&filter_client_system=12&page=2&count=25"
         "&filter_name=%D0%9E%D1%82%D0%B4%D0%B5%D0%BB%20%D0%BF%D1%80%D0%BE%D0%B4%D0%B0%D0%B6"},
        {"list, whole and visible", Task<TBrokerTaskDepartmentsRetrieve>(FList, &everything),
         "GET /departments?locale=ru&skip_pagination=true&filter_name=a%26b&filter_visible=true"
         "&order_by=name&sort_direction=DESC"},
        {"list, blank title, unsorted", Task<TBrokerTaskDepartmentsRetrieve>(FList, &blank),
         "GET /departments?locale=ru&page=1&count=50"},
        {"add with the screen's mask",
         Task<TBrokerTaskDepartmentAdd>(FOne, &fresh, QString::fromLatin1(DepartmentAddMask)),
         R"(POST /departments?locale=ru {"department":{"client_system_id":12,"name":null,"visible":false}})"},
        {"add without a tenant", Task<TBrokerTaskDepartmentAdd>(FOne, &homeless, QString::fromLatin1(DepartmentAddMask)),
         R"(POST /departments?locale=ru {"department":{"name":null,"visible":false}})"},
        {"update, title", Task<TBrokerTaskDepartmentUpdate>(FOne, &sales, QString::fromLatin1(DepartmentTitleMask)),
         R"(PUT /departments/7?locale=ru {"department":{"name":"Sales"}})"},
        {"update, title cleared",
         Task<TBrokerTaskDepartmentUpdate>(FOne, &unnamed, QString::fromLatin1(DepartmentTitleMask)),
         R"(PUT /departments/7?locale=ru {"department":{"name":null}})"},
        {"update, visibility",
         Task<TBrokerTaskDepartmentUpdate>(FOne, &sales, QString::fromLatin1(DepartmentVisibleMask)),
         R"(PUT /departments/7?locale=ru {"department":{"visible":true}})"},
        {"update, empty mask", Task<TBrokerTaskDepartmentUpdate>(FOne, &sales, QString()),
         R"(PUT /departments/7?locale=ru {"department":{"id":7,"client_system_id":12,"name":"Sales","visible":true}})"},
        {"delete", Task<TBrokerTaskDepartmentDelete>(FOutcome, sales.Id(), TDepartmentEntity::DeleteQuery(sales)),
         "DELETE /departments/7?locale=ru&id=7&client_system_id=12"},
        {"delete without a tenant", Task<TBrokerTaskDepartmentDelete>(FOutcome, noTenant.Id(), TDepartmentEntity::DeleteQuery(noTenant)),
         "DELETE /departments/7?locale=ru&id=7"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Sent(c.Make).toStdString(), c.Expected.toStdString()) << c.Name;
}

TEST_F(DepartmentTasks, RepliesAreReadIntoTheStatusObjects)
{
    // Text ids are read, ids beyond 32 bits are none, a missing flag is false, a null name empty.
    Service.On("POST", "/departments", [](const FakeRequest &) {
        return FakeReply::Success(R"({"id":"12","client_system_id":3000000000,"name":null,)"
                                  R"("created_at":"2024-03-01T09:00:00.000Z"})");
    });
    TDepartment fresh;
    Sent(Task<TBrokerTaskDepartmentAdd>(FOne, &fresh, QString::fromLatin1(DepartmentAddMask)));
    ASSERT_EQ(FOne->State(), TDataState::Success);
    EXPECT_EQ(FOne->Entity().Id(), 12);
    EXPECT_EQ(FOne->Entity().ClientSystemId(), -1);
    EXPECT_EQ(FOne->Entity().Title(), QString());
    EXPECT_FALSE(FOne->Entity().Visible());
    EXPECT_GT(FOne->Entity().Created(), 0);

    // Elements that are no objects are skipped; an empty page has no page counters.
    Service.On("GET", "/departments", [](const FakeRequest &ARequest) {
        FakeReply reply = FakeReply::Success(ARequest.Param("page") == "1" ? R"([{"id":1,"name":"A"},5,{"id":2,"name":"B"}])"
                                                                            : "[]");
        reply.Headers = {{"Total-Pages", "3"}, {"Current-Page", ARequest.Param("page")}};
        return reply;
    });
    TFilterDepartments filter;
    Sent(Task<TBrokerTaskDepartmentsRetrieve>(FList, &filter));
    ASSERT_EQ(FList->State(), TDataState::Success);
    EXPECT_EQ(FList->Entity().Count(), 2);
    EXPECT_EQ(FList->Entity().TotalPages(), 3);
    EXPECT_EQ(FList->Entity().CurrentPage(), 1);
    filter.SetPage(2);
    Sent(Task<TBrokerTaskDepartmentsRetrieve>(FList, &filter));
    EXPECT_EQ(FList->Entity().Count(), 0);
    EXPECT_EQ(FList->Entity().TotalPages(), 0);
    EXPECT_EQ(FList->Entity().CurrentPage(), 0);

    // A refusal: failed, the service answered, the code as the text.
    Service.AddFault("DELETE", "/departments/*", FakeFault::Refuse(422), 1);
    TDepartment sales;
    sales.SetId(7);
    Sent(Task<TBrokerTaskDepartmentDelete>(FOutcome, sales.Id(), TDepartmentEntity::DeleteQuery(sales)));
    EXPECT_EQ(FOutcome->State(), TDataState::Failed);
    EXPECT_EQ(FOutcome->RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(FOutcome->RemoteError(), "422");
}

} // namespace
