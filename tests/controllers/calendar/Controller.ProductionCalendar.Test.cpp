// The production calendar's tasks against the stand-in: what the retrieve
// asks, what the update sends, and how a reply is read month by month.
#include "controllers/calendar/Controller.ProductionCalendar.h"
#include "core/Core.Json.h"
#include "fake_service/FakeService.Calendar.h"
#include "support/BrokerQueueRun.h"
#include "support/BrokerServiceFixture.h"

namespace {

class ProductionCalendarTasksTest : public BrokerServiceFixture
{
protected:
    ProductionCalendarTasksTest() : FCalendars(AddFakeProductionCalendars(Service, "[5]")) {}

    void RunQueue() { FSignIns += RunBrokerQueue(Broker); }

    FakeCalendars FCalendars;
    std::shared_ptr<TBrokerTaskStatus<TProductionCalendar>> FStatus =
        std::make_shared<TBrokerTaskStatus<TProductionCalendar>>();
    int FSignIns = 0;
};

TEST_F(ProductionCalendarTasksTest, RetrieveAsksByTenantAndYearWithoutLocale)
{
    Broker.SetLocale(QStringLiteral("ru"));
    FCalendars.Seed(7, 2025, R"({"id":4,"client_system_id":7,"year":2025,"calendar":{)"
                             R"("1":{"weekend":[4,5],"holidays":[1,2]},"3":{"weekend":[1],"holidays":[8]}},)"
                             R"("settings":{"week_start_day":2,"weekend":[6,7]}})");
    TProductionCalendar query;
    query.SetClientSystemId(7);
    query.SetYear(2025);
    StartProductionCalendarRetrieve(&Broker, FStatus, &query);
    EXPECT_EQ(FStatus->State(), TDataState::Idle) << "the task, not the start, reports Waiting";
    RunQueue();

    const auto sent = Service.Requests("GET", "/production_calendars");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].QueryString, "client_system_id=7&year=2025");
    ASSERT_EQ(FStatus->State(), TDataState::Success);
    const TProductionCalendar &read = FStatus->Entity();
    EXPECT_EQ(read.Id(), 4);
    EXPECT_EQ(read.FirstWeekDay(), 2);
    EXPECT_EQ(read.Weekends().ToString(), QStringLiteral("6,7"));
    ASSERT_EQ(read.Months().Count(), 12);
    EXPECT_EQ(read.Months().GetItem(0).Holidays().ToString(), QStringLiteral("1,2"));
    EXPECT_EQ(read.Months().GetItem(0).Weekends().ToString(), QStringLiteral("4,5"));
    // Month 3 stays month 3 although it is the second member.
    EXPECT_EQ(read.Months().GetItem(1).Holidays().Count(), 0);
    EXPECT_EQ(read.Months().GetItem(2).Holidays().ToString(), QStringLiteral("8"));
    EXPECT_EQ(read.Months().GetItem(2).Weekends().ToString(), QStringLiteral("1"));
    for (const TProductionCalendarMonth *month : read.Months().ToArray())
        EXPECT_EQ(month->IsEditable(), month->Number() == 5) << month->Number();
}

TEST_F(ProductionCalendarTasksTest, RetrieveWithoutYearOrTenant)
{
    TProductionCalendar query;
    query.SetClientSystemId(7);
    StartProductionCalendarRetrieve(&Broker, FStatus, &query);
    RunQueue();
    EXPECT_EQ(FStatus->State(), TDataState::Failed);
    EXPECT_TRUE(Service.Journal().empty()) << "a calendar without a year asks nothing";
    EXPECT_EQ(FSignIns, 0) << "nor does it sign in again";

    query.SetClientSystemId(-1);
    query.SetYear(2024);
    StartProductionCalendarRetrieve(&Broker, FStatus, &query);
    RunQueue();
    const auto sent = Service.Requests("GET", "/production_calendars");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].QueryString, "client_system_id=&year=2024");
}

TEST_F(ProductionCalendarTasksTest, WriterNamesMonthsByTheirNumber)
{
    TProductionCalendar calendar;
    calendar.SetClientSystemId(7);
    calendar.SetYear(2025);
    EXPECT_EQ(MakeProductionCalendarBody(&calendar),
              QByteArray(R"({"production_calendar":{"client_system_id":7,"year":2025,"calendar":{)"
                         R"("1":{"weekend":[],"holidays":[]},"2":{"weekend":[],"holidays":[]},)"
                         R"("3":{"weekend":[],"holidays":[]},"4":{"weekend":[],"holidays":[]},)"
                         R"("5":{"weekend":[],"holidays":[]},"6":{"weekend":[],"holidays":[]},)"
                         R"("7":{"weekend":[],"holidays":[]},"8":{"weekend":[],"holidays":[]},)"
                         R"("9":{"weekend":[],"holidays":[]},"10":{"weekend":[],"holidays":[]},)"
                         R"("11":{"weekend":[],"holidays":[]},"12":{"weekend":[],"holidays":[]}},)"
                         R"("settings":{"week_start_day":1,"weekend":[]}}})"));

    TProductionCalendarMonths twelveAndOne;
    twelveAndOne.Add(12);
    twelveAndOne.GetItem(0).Holidays().Add(31);
    twelveAndOne.Add(1);
    twelveAndOne.GetItem(1).Holidays().Add(1);
    TProductionCalendar partial;
    partial.Months().Assign(&twelveAndOne);
    partial.SetFirstWeekDay(0);
    partial.Weekends().Add(7);
    EXPECT_EQ(MakeProductionCalendarJson(&partial).ToJson(),
              QByteArray(R"({"client_system_id":null,"year":null,"calendar":{"1":{"weekend":[],"holidays":[1]},)"
                         R"("12":{"weekend":[],"holidays":[31]}},"settings":{"week_start_day":null,"weekend":[7]}})"));
}

TEST_F(ProductionCalendarTasksTest, UpdateSendsTheCalendarAndReadsTheReply)
{
    TProductionCalendar calendar;
    calendar.SetClientSystemId(7);
    calendar.SetYear(2025);
    calendar.Months().GetItem(4).Holidays().Add(9);
    StartProductionCalendarUpdate(&Broker, FStatus, &calendar);
    RunQueue();
    auto puts = Service.Requests("PUT", "/production_calendars/**");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Path, "/production_calendars/");
    EXPECT_EQ(puts[0].Body.find("\"id\""), std::string::npos);
    EXPECT_NE(puts[0].Body.find(R"("5":{"weekend":[],"holidays":[9]})"), std::string::npos);
    ASSERT_EQ(FStatus->State(), TDataState::Success);
    EXPECT_EQ(FStatus->Entity().Id(), 1);
    EXPECT_TRUE(FStatus->Entity().Months().GetItem(4).IsEditable());

    calendar.SetId(1);
    StartProductionCalendarUpdate(&Broker, FStatus, &calendar);
    RunQueue();
    puts = Service.Requests("PUT", "/production_calendars/**");
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_EQ(puts[1].Path, "/production_calendars/1");
}

TEST_F(ProductionCalendarTasksTest, ReaderToleratesMissingPartsButNotForeignDays)
{
    const struct
    {
        const char *Json;
        bool IsRead;
    } replies[] = {
        {R"({"year":2025})", true},
        {R"({"year":2025,"settings":null,"calendar":[],"editable_months":null})", true},
        {R"({"calendar":{"2":{"holidays":[{"day":1}]}}})", false},
        {R"({"calendar":{"13":{"holidays":[1]},"x":{}}})", true},
    };
    for (const auto &reply : replies) {
        TProductionCalendar calendar;
        EXPECT_EQ(ParseProductionCalendar(TJsonValue::Parse(reply.Json), &calendar), reply.IsRead) << reply.Json;
        EXPECT_EQ(calendar.Months().Count(), 12) << reply.Json;
        EXPECT_EQ(calendar.FirstWeekDay(), 1) << reply.Json;
    }
    EXPECT_FALSE(ParseProductionCalendar(TJsonValue::Object(), nullptr));

    FCalendars.Seed(7, 2026, R"({"calendar":{"2":{"holidays":[{"day":1}]}}})");
    TProductionCalendar query;
    query.SetClientSystemId(7);
    query.SetYear(2026);
    StartProductionCalendarRetrieve(&Broker, FStatus, &query);
    RunQueue();
    EXPECT_EQ(FStatus->State(), TDataState::Failed);
}

} // namespace
