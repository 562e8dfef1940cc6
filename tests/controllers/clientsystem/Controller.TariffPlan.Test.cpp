// The tariff tasks against the stand-in: what the plan list, the tenant's
// state and the selection send, and how their replies are read.
#include "controllers/clientsystem/Controller.ClientSystem.TariffPlan.h"
#include "controllers/clientsystem/Controller.TariffPlan.h"
#include "core/Core.DateTime.h"
#include "fake_service/FakeService.Tariffs.h"
#include "support/BrokerQueueRun.h"
#include "support/BrokerServiceFixture.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

class TariffTasksTest : public BrokerServiceFixture
{
protected:
    TariffTasksTest() : FTariffs(AddFakeTariffs(Service)) { Broker.SetLocale(QStringLiteral("ru")); }

    void RunQueue() { FSignIns += RunBrokerQueue(Broker); }

    FakeTariffs FTariffs;
    TTariffPlansStatusPtr FPlans = std::make_shared<TBrokerTaskStatus<TTariffPlans>>();
    TClientSystemTariffPlanStatusPtr FState = std::make_shared<TBrokerTaskStatus<TClientSystemTariffPlan>>();
    int FSignIns = 0;
};

TEST_F(TariffTasksTest, PlanListAsksOneKindWithoutPagingAndReadsPlansWhole)
{
    FTariffs.AddPlan(R"({"id":2,"name":" Бизнес ","plan_type":"FLEXIBLE","position":3,"currency":"rub",)"
                     R"("is_visible":true,"priority_support":true,"free_storage":5,"additional_storage_price":"7,5",)"
                     R"("variants":[{"id":21,"month_count":3,"month_count_description":" 3 мес. ","price_by_user":"50"},)"
                     R"({"month_count":6},{"id":-4},{"id":99999999999},7],)"
                     R"("services_in_tariff":[{"kind":"Marked","text":" Проекты "},{"kind":"x","text":"Б"},"y"]})");
    FTariffs.AddPlan(R"({"id":4,"name":"Годовой","plan_type":"fixed"})");
    TFilterTariffPlans filter;
    filter.SetTariffPlanType(TTariffPlanType::Flexible);
    filter.SetPage(3);
    StartTariffPlansRetrieve(&Broker, FPlans, &filter);
    RunQueue();

    const auto sent = Service.Requests("GET", "/tariff_plans");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].QueryString, "locale=ru&filter_plan_type=flexible");
    ASSERT_EQ(FPlans->State(), TDataState::Success);
    ASSERT_EQ(FPlans->Entity().Count(), 1);
    const TTariffPlan &plan = FPlans->Entity().GetItem(0);
    EXPECT_EQ(plan.Id(), 2);
    EXPECT_EQ(plan.Title(), QStringLiteral(" Бизнес ")) << "a plan's title keeps its blanks";
    EXPECT_EQ(plan.TariffPlanType(), TTariffPlanType::Flexible);
    EXPECT_EQ(plan.Order(), 3);
    EXPECT_EQ(plan.CurrencyCode(), QStringLiteral("rub"));
    EXPECT_TRUE(plan.Visible());
    EXPECT_TRUE(plan.IsSupportPriority());
    EXPECT_FALSE(plan.IsSupportByPhone());
    EXPECT_EQ(plan.StorageFree(), 5);
    EXPECT_EQ(plan.StorageAdditional(), 0);
    EXPECT_DOUBLE_EQ(plan.StorageAdditionalAmount(), 7.5);
    ASSERT_EQ(plan.Options().Count(), 1) << "options without a usable id are dropped";
    const TTariffPlanOption &option = plan.Options().GetItem(0);
    EXPECT_EQ(option.Id(), 21);
    EXPECT_EQ(option.MonthsTitle(), QStringLiteral("3 мес."));
    EXPECT_EQ(option.Months(), 3);
    EXPECT_EQ(option.Users(), -1);
    EXPECT_DOUBLE_EQ(option.UserPrice(), 50);
    ASSERT_EQ(plan.Services().Count(), 2);
    EXPECT_EQ(plan.Services().GetItem(0).ServiceType(), TTariffPlanServiceType::Marked);
    EXPECT_EQ(plan.Services().GetItem(0).Title(), QStringLiteral(" Проекты "));
    EXPECT_EQ(plan.Services().GetItem(1).ServiceType(), TTariffPlanServiceType::None);
}

TEST_F(TariffTasksTest, PlanListMergesByIdAndTakesOddDataAsEmpty)
{
    for (const char *plan : {R"({"id":1,"name":"А"})", R"({"id":1,"name":"Б","plan_type":"other"})", R"({"name":"В"})",
                             R"({"name":"Г"})"})
        FTariffs.AddPlan(plan);
    TFilterTariffPlans filter;
    StartTariffPlansRetrieve(&Broker, FPlans, &filter);
    RunQueue();
    EXPECT_EQ(Service.Requests("GET", "/tariff_plans")[0].QueryString, "locale=ru&filter_plan_type=");
    ASSERT_EQ(FPlans->Entity().Count(), 2);
    EXPECT_EQ(FPlans->Entity().GetItem(0).Title(), QStringLiteral("Б")) << "the later plan of an id wins, in place";
    EXPECT_EQ(FPlans->Entity().GetItem(0).TariffPlanType(), TTariffPlanType::Unknow);
    EXPECT_EQ(FPlans->Entity().GetItem(1).Id(), -1);

    Service.AddFault("GET", "/tariff_plans", Answer(200, R"({"success":true,"data":null})"), 1);
    StartTariffPlansRetrieve(&Broker, FPlans, &filter);
    RunQueue();
    EXPECT_EQ(FPlans->State(), TDataState::Success);
    EXPECT_EQ(FPlans->Entity().Count(), 0);
    EXPECT_EQ(FPlans->Entity().TotalPages(), 0);
}

TEST_F(TariffTasksTest, StateIsReadWithTheServiceDefaults)
{
    FTariffs.SetState(7, R"({"id":7,"name":" Ромашка ","tariff_plan_id":3,"tariff_plan":{"name":"Бизнес"},)"
                         R"("tariff_plan_variant_id":31,"tariff_changed_at":"2025-03-01T09:00:00Z",)"
                         R"("current_status":"ACTIVE","balance":"1200.50","currency":"rub"})");
    StartClientSystemTariffPlanRetrieve(&Broker, FState, 7);
    RunQueue();
    const auto sent = Service.Requests("GET", "/client_systems/7/tariff_plan_info");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].QueryString, "locale=ru");
    ASSERT_EQ(FState->State(), TDataState::Success);
    const TClientSystemTariffPlan &state = FState->Entity();
    EXPECT_EQ(state.ClientSystemId(), 7);
    EXPECT_EQ(state.ClientSystem(), QStringLiteral("Ромашка"));
    EXPECT_EQ(state.TariffPlanId(), 3);
    EXPECT_EQ(state.TariffPlan(), QStringLiteral("Бизнес"));
    EXPECT_EQ(state.TariffPlanOptionId(), 31);
    EXPECT_EQ(state.TariffPlanUserCount(), 1) << "no count in the reply means one user";
    EXPECT_EQ(state.Status(), TClientSystemTariffPlanStatus::Active);
    EXPECT_DOUBLE_EQ(state.Balance(), 1200.5);
    EXPECT_EQ(DateTimeToQDateTime(state.Changed()), QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC).toLocalTime());

    FTariffs.SetState(7, R"({"tariff_plan":"Бизнес","current_status":"suspended"})");
    StartClientSystemTariffPlanRetrieve(&Broker, FState, 7);
    RunQueue();
    EXPECT_TRUE(FState->Entity().TariffPlan().isEmpty());
    EXPECT_EQ(FState->Entity().Status(), TClientSystemTariffPlanStatus::Unknow);
    EXPECT_EQ(FState->Entity().ClientSystemId(), -1);

    // A success without "data" leaves the state cleared, not the last one.
    FTariffs.SetState(7, R"({"id":7,"balance":5})");
    StartClientSystemTariffPlanRetrieve(&Broker, FState, 7);
    RunQueue();
    ASSERT_DOUBLE_EQ(FState->Entity().Balance(), 5);
    Service.AddFault("GET", "/client_systems/*/tariff_plan_info", Answer(200, R"({"success":"true"})"), 1);
    StartClientSystemTariffPlanRetrieve(&Broker, FState, 7);
    RunQueue();
    EXPECT_EQ(FState->State(), TDataState::Success);
    EXPECT_EQ(FState->Entity().ClientSystemId(), -1);
    EXPECT_DOUBLE_EQ(FState->Entity().Balance(), 0);
}

TEST_F(TariffTasksTest, StateRefusalAndMissingTenant)
{
    StartClientSystemTariffPlanRetrieve(&Broker, FState, 8);
    RunQueue();
    EXPECT_EQ(FState->State(), TDataState::Failed);
    EXPECT_EQ(FState->RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(FState->RemoteError(), QStringLiteral("404"));
    EXPECT_EQ(FSignIns, 1);

    Service.ClearJournal();
    EXPECT_THROW(StartClientSystemTariffPlanRetrieve(&Broker, FState, -1), EAssertionFailed);
    EXPECT_THROW(StartClientSystemTariffPlanSelect(&Broker, FState, 7, -1, 1, 1), EAssertionFailed);
    EXPECT_THROW(StartClientSystemTariffPlanSelect(&Broker, FState, -1, 2, 1, 1), EAssertionFailed);
    RunQueue();
    EXPECT_TRUE(Service.Journal().empty());
}

TEST_F(TariffTasksTest, SelectSendsOptionAndUsers)
{
    const struct
    {
        std::int64_t Option;
        std::int32_t Users;
        const char *Sent;
    } cases[] = {
        {22, 4, R"(POST /tariff_plans/2/select?locale=ru&client_system_id=7 {"select_tariff_plan":{"variant_id":22,"user_count":4}})"},
        {-1, 0, R"(POST /tariff_plans/2/select?locale=ru&client_system_id=7 {"select_tariff_plan":{"variant_id":null,"user_count":0}})"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Sent(Task<TBrokerClientSystemTaskTariffPlanSelect>(FState, std::int64_t(7), std::int64_t(2), c.Option,
                                                                     c.Users)),
                  QString::fromUtf8(c.Sent));
}

TEST_F(TariffTasksTest, SelectReadsTheNewState)
{
    SeedFakeTariffs(FTariffs, 7);
    StartClientSystemTariffPlanSelect(&Broker, FState, 7, 4, 41, 1);
    RunQueue();
    ASSERT_EQ(FState->State(), TDataState::Success);
    EXPECT_EQ(FState->Entity().TariffPlanId(), 4);
    EXPECT_EQ(FState->Entity().TariffPlanOptionId(), 41);
    EXPECT_DOUBLE_EQ(FState->Entity().Balance(), 950.5) << "the stand-in takes a fixed plan's price at once";

    StartClientSystemTariffPlanSelect(&Broker, FState, 7, 4, 43, 1);
    RunQueue();
    EXPECT_EQ(FState->State(), TDataState::Failed);
    EXPECT_EQ(FState->RemoteError(), QStringLiteral("422"));
}

TEST(TariffPlanModel, WireTextsIgnoreAsciiCaseOnly)
{
    EXPECT_EQ(TTariffPlanTypeHelper::Parse(QStringLiteral("FLEXIBLE")), TTariffPlanType::Flexible);
    EXPECT_EQ(TTariffPlanTypeHelper::Parse(QStringLiteral("fixed ")), TTariffPlanType::Unknow);
    EXPECT_EQ(TTariffPlanTypeHelper::Parse(QString()), TTariffPlanType::Unknow);
    EXPECT_EQ(TTariffPlanServiceTypeHelper::Parse(QStringLiteral("MARKED")), TTariffPlanServiceType::Marked);
    EXPECT_EQ(TTariffPlanServiceTypeHelper::Parse(QStringLiteral("other")), TTariffPlanServiceType::None);
    EXPECT_EQ(TClientSystemTariffPlanStatusHelper::Parse(QStringLiteral("Blocked")), TClientSystemTariffPlanStatus::Blocked);
    EXPECT_EQ(TTariffPlanTypeHelper::ToString(TTariffPlanType::Fixed), QStringLiteral("fixed"));
}

TEST(TariffPlanModel, CopiesOwnTheirListsAndClearToANewPlan)
{
    TTariffPlan plan;
    EXPECT_EQ(plan.TariffPlanType(), TTariffPlanType::Flexible);
    EXPECT_EQ(plan.Order(), -1);
    plan.SetId(3);
    plan.Options().Add(31);
    plan.Services().Add(TTariffPlanServiceType::Bold, QStringLiteral("Все"));
    TTariffPlan copy;
    ASSERT_EQ(copy.Assign(&plan), 0);
    plan.Options().GetItem(0).SetUserPrice(9);
    plan.SetOptions(nullptr);
    EXPECT_EQ(plan.Options().Count(), 0);
    ASSERT_EQ(copy.Options().Count(), 1);
    EXPECT_DOUBLE_EQ(copy.Options().GetItem(0).UserPrice(), 0);
    EXPECT_EQ(copy.Services().GetItem(0).Title(), QStringLiteral("Все"));
    copy.SetTariffPlanType(TTariffPlanType::Fixed);
    copy.Clear();
    EXPECT_EQ(copy.TariffPlanType(), TTariffPlanType::Flexible);
    EXPECT_EQ(copy.Options().Count(), 0);
    EXPECT_EQ(copy.Id(), -1);
}

} // namespace
