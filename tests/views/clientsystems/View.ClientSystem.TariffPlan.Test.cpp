// The tariff screen on the stand-in, driven like a user: the prices its cards
// show, the balance check before a change, what a confirmed change sends and
// reads again, and the tenant chooser of a super administrator.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.Tariffs.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "support/ScreenFixture.h"
#include "views/base/View.Registrations.h"
#include "views/clientsystems/View.ClientSystem.Operations.h"
#include "views/clientsystems/View.ClientSystem.TariffPlan.Card.h"
#include "views/clientsystems/View.ClientSystem.TariffPlan.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

namespace {

// Role 5 sees "tariff_plans"; the user works in tenant 7.
class TariffPlanScreenTest : public ScreenFixture
{
protected:
    TariffPlanScreenTest() : FTariffs(AddFakeTariffs(FService))
    {
        TLocaleManager::SetLocale(QStringLiteral("ru"));
        FBroker.SetLocale(QStringLiteral("ru"));
        TRoleRightsManager::Free();
        RegisterRoleRights();
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":5,"client_system_id":7,"name":"Админ","screen":{"accesses":[)"
                                     R"({"name":"tariff_plans","standart":true,"visible":true,"admin":false}]}})");
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(5);
        user.SetBaseClientSystemId(7);
        user.SetClientSystemId(7);
        FTariffs.AddPlan(R"({"id":1,"name":"Старт","plan_type":"flexible","currency":"rub",)"
                         R"("variants":[{"id":11,"month_count":1,"month_count_description":"1 месяц",)"
                         R"("user_count_description":"до 3 пользователей","price_by_user":5}]})");
        FTariffs.AddPlan(R"({"id":2,"name":"Бизнес","plan_type":"flexible","currency":"rub",)"
                         R"("variants":[{"id":21,"month_count":1,"month_count_description":"1 мес.","price_by_user":60},)"
                         R"({"id":22,"month_count":3,"month_count_description":"3 мес.","price_by_user":50}],)"
                         R"("services_in_tariff":[{"kind":"bold","text":"Все модули"},{"kind":"marked","text":"Проекты"}]})");
        FTariffs.AddPlan(R"({"id":3,"name":"Мини","plan_type":"flexible","currency":"rub",)"
                         R"("variants":[{"id":31,"month_count":1,"month_count_description":"1 мес.","price_by_user":0.4},)"
                         R"({"id":32,"month_count":2,"month_count_description":"2 мес.","price_by_user":0.4}]})");
        FTariffs.AddPlan(R"({"id":4,"name":"Годовой","plan_type":"fixed","currency":"rub",)"
                         R"("variants":[{"id":41,"user_count":10,"user_count_description":"10","price_by_user":30},)"
                         R"({"id":42,"user_count":25,"user_count_description":"25","price_by_user":28}]})");
        SetBalance("1250.5", "rub");
    }
    ~TariffPlanScreenTest() override { TRoleRightsManager::Free(); }

    void SetBalance(const std::string &ABalance, const std::string &ACurrency)
    {
        FTariffs.SetState(7, R"({"id":7,"name":"Ромашка","tariff_plan_id":2,"tariff_plan":{"name":"Бизнес"},)"
                             R"("tariff_plan_variant_id":22,"tariff_plan_user_count":4,)"
                             R"("tariff_changed_at":"2025-03-01T09:00:00Z","current_status":"active",)"
                             R"("balance":)" + ABalance + R"(,"currency":")" + ACurrency + R"("})");
    }
    TViewClientSystemTariffPlan *OpenSettled()
    {
        auto *view = Open<TViewClientSystemTariffPlan>();
        Settle();
        return view;
    }
    static TViewClientSystemTariffPlanCard *Card(TViewClientSystemTariffPlan *AView, std::int64_t APlanId)
    {
        for (TViewClientSystemTariffPlanCard *card : AView->Cards())
            if (card->TariffPlan().Id() == APlanId)
                return card;
        return nullptr;
    }

    FakeTariffs FTariffs;
};

TEST_F(TariffPlanScreenTest, CardsShowPricesAndTheCurrentPlan)
{
    auto *view = OpenSettled();
    EXPECT_FALSE(view->LayoutClientSystem->isVisible()) << "no chooser for a user who is no super administrator";
    EXPECT_EQ(view->LabelDetail->text(), QStringLiteral("1250.5 ₽"));
    ASSERT_EQ(view->Cards().size(), 3u);
    EXPECT_EQ(FService.Requests("GET", "/tariff_plans")[0].QueryString, "locale=ru&filter_plan_type=flexible");

    // The current plan: its option and user count pressed, 3 months × 4 users × 50.
    TViewClientSystemTariffPlanCard *business = Card(view, 2);
    ASSERT_TRUE(business);
    EXPECT_EQ(business->ButtonSelect->text(), QStringLiteral("ТЕКУЩИЙ ТАРИФ"));
    EXPECT_EQ(business->LabelChanged->text(),
              QStringLiteral("действует с ") + QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC).toLocalTime().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(business->EditUserCount->text(), QStringLiteral("4"));
    EXPECT_EQ(business->LabelUserPrice->text(), QStringLiteral("50 ₽"));
    EXPECT_EQ(business->LabelTotalPrice->text(), QStringLiteral("600 ₽/мес."));
    EXPECT_DOUBLE_EQ(business->RequiredBalance(), 600);
    EXPECT_EQ(business->ServiceTexts(), QStringList({QStringLiteral("Все модули"), QStringLiteral("Проекты")}));
    QTest::mouseClick(business->MonthButtons().at(0), Qt::LeftButton);
    EXPECT_EQ(business->LabelTotalPrice->text(), QStringLiteral("240 ₽/мес."));
    QTest::mouseClick(business->SpeedButtonUserInc, Qt::LeftButton);
    EXPECT_EQ(business->LabelTotalPrice->text(), QStringLiteral("300 ₽/мес."));
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(business->SpeedButtonUserDec, Qt::LeftButton);
    EXPECT_EQ(business->EditUserCount->text(), QStringLiteral("1"));

    // One option: shown as text, nothing to pay; a total of 0.4 is free, a user price of 0.4 is not.
    TViewClientSystemTariffPlanCard *start = Card(view, 1);
    EXPECT_EQ(start->ButtonSelect->text(), QStringLiteral("ВЫБРАТЬ"));
    EXPECT_TRUE(start->LabelChanged->text().isEmpty());
    EXPECT_TRUE(start->MonthButtons().empty());
    EXPECT_EQ(start->LabelMonths->text(), QStringLiteral("1 месяц"));
    EXPECT_EQ(start->LabelTotalPrice->text(), QStringLiteral("бесплатно"));
    TViewClientSystemTariffPlanCard *mini = Card(view, 3);
    EXPECT_EQ(mini->EditUserCount->text(), QStringLiteral("1"));
    EXPECT_EQ(mini->LabelUserPrice->text(), QStringLiteral("0.4 ₽"));
    EXPECT_EQ(mini->LabelTotalPrice->text(), QStringLiteral("бесплатно"));

    // The annual subscription: 10 users × 30 a year.
    QTest::mouseClick(view->ButtonFixed, Qt::LeftButton);
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/tariff_plans").back().QueryString, "locale=ru&filter_plan_type=fixed");
    EXPECT_FALSE(view->ButtonFlexible->isChecked());
    ASSERT_EQ(view->Cards().size(), 1u);
    TViewClientSystemTariffPlanCard *annual = view->Cards()[0];
    EXPECT_EQ(annual->TariffPlan().Id(), 4);
    EXPECT_EQ(annual->LabelTotalPrice->text(), QStringLiteral("300 ₽/год"));
    EXPECT_EQ(annual->RequiredUserCount(), 10);
    QTest::mouseClick(annual->UserButtons().at(1), Qt::LeftButton);
    EXPECT_EQ(annual->LabelTotalPrice->text(), QStringLiteral("700 ₽/год"));
}

TEST_F(TariffPlanScreenTest, TheBalanceDecidesBetweenShortageAndConfirmation)
{
    SetBalance("599.99", "rub");
    auto *view = OpenSettled();
    FAnswer = TModalResult(TMsgDlgBtn::No);
    QTest::mouseClick(Card(view, 2)->ButtonSelect, Qt::LeftButton);
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_TRUE(FDialogs[0].Content.contains(QStringLiteral("недостаточно средств")));
    EXPECT_TRUE(FDialogs[0].Content.contains(QStringLiteral("аккаунта: 599.99 ₽.\n")));
    EXPECT_TRUE(FDialogs[0].Content.contains(QStringLiteral("не менее: 600 ₽.")));
    Settle();
    EXPECT_TRUE(FService.Requests("POST", "/tariff_plans/**").empty());
    EXPECT_EQ(view->GetWaitState(), 0);

    // Exactly the price is enough.
    SetBalance("600", "rub");
    view = OpenSettled();
    FDialogs.clear();
    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    QTest::mouseClick(Card(view, 2)->ButtonSelect, Qt::LeftButton);
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_TRUE(FDialogs[0].Content.startsWith(QStringLiteral("Вы действительно желаете изменить тариф?")));
    EXPECT_TRUE(FDialogs[0].Content.contains(QStringLiteral("фиксация выбранного тарифа")));
    EXPECT_TRUE(FDialogs[0].Content.endsWith(QStringLiteral("\n\n600 ₽")));
    const std::size_t reads = FService.Requests("GET", "/client_systems/7/tariff_plan_info").size();
    Settle();
    const auto posts = FService.Requests("POST", "/tariff_plans/2/select");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].QueryString, "locale=ru&client_system_id=7");
    EXPECT_EQ(posts[0].Body, R"({"select_tariff_plan":{"variant_id":22,"user_count":4}})");
    EXPECT_TRUE(FHost.Popups.contains(QStringLiteral("Тариф успешно изменен.")));
    EXPECT_EQ(FService.Requests("GET", "/client_systems/7/tariff_plan_info").size(), reads + 1) << "the state is read again";
    EXPECT_EQ(Card(view, 2)->ButtonSelect->text(), QStringLiteral("ТЕКУЩИЙ ТАРИФ"));
}

TEST_F(TariffPlanScreenTest, ARefusedChangeIsShownAndChangesNothing)
{
    auto *view = OpenSettled();
    FService.AddFault("POST", "/tariff_plans/*/select", FakeFault::Refuse(422), 1);
    QTest::mouseClick(Card(view, 3)->ButtonSelect, Qt::LeftButton);
    Settle();
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith(QStringLiteral("Не удается выбрать новый тариф"))) << FHost.Popups[0].toStdString();
    EXPECT_EQ(FService.Requests("GET", "/client_systems/7/tariff_plan_info").size(), 1u);
    EXPECT_EQ(view->Cards().size(), 3u);
}

TEST_F(TariffPlanScreenTest, AWrongUserCountStaysOnTheCard)
{
    auto *view = OpenSettled();
    TViewClientSystemTariffPlanCard *business = Card(view, 2);
    const struct
    {
        const char *Typed;
        QString Message;
    } cases[] = {
        {"", QStringLiteral("Пожалуйста укажите количество пользователей.")},
        {"0", QStringLiteral("Пожалуйста укажите корректное значение количества пользователей.")},
        {"x", QStringLiteral("Пожалуйста укажите корректное значение количества пользователей.")},
    };
    for (const auto &c : cases) {
        FHost.Popups.clear();
        business->EditUserCount->clear();
        QTest::keyClicks(business->EditUserCount, c.Typed);
        QTest::mouseClick(business->ButtonSelect, Qt::LeftButton);
        EXPECT_EQ(FHost.Popups, QStringList{c.Message}) << c.Typed;
    }
    EXPECT_TRUE(FDialogs.empty());
}

TEST_F(TariffPlanScreenTest, TopUpLeadsToTheBalanceScreenAskingForATopUp)
{
    SetBalance("10", "rub");
    auto *view = OpenSettled();
    EXPECT_TRUE(view->ButtonBalanceReplenish->isEnabled());
    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    QTest::mouseClick(Card(view, 2)->ButtonSelect, Qt::LeftButton);
    ASSERT_EQ(FDialogs.size(), 1u);
    const RViewBase balance = view->FindViewClass(QStringLiteral("TViewClientSystemOperations"));
    const RViewBase next = Settle();
    EXPECT_TRUE(view->IsReplenishAsked());
    EXPECT_EQ(view->GetWaitState(), 0);
    if (balance) {
        EXPECT_EQ(next, balance);
    }
    EXPECT_TRUE(FService.Requests("POST", "/tariff_plans/**").empty());

    // The history goes there without asking for one.
    QTest::mouseClick(view->ButtonBalanceHistory, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(view->IsReplenishAsked());
}

TEST_F(TariffPlanScreenTest, TheBalanceScreenStartsATopUpOnlyWhenTheTariffScreenAskedForOne)
{
    const auto table = TViewRegistrations::Production();
    const TViewSwitchProc *proc = table->Switch(QStringLiteral("TViewClientSystemOperations"));
    ASSERT_TRUE(proc && proc->HandOver);
    const auto handOver = [&](TViewBase *APrevView) {
        std::unique_ptr<TViewBase> balance(CreateHostedView(TViewClientSystemOperations::StaticViewClass(), &FHost,
                                                            &FBroker, TViewLook(), QString()));
        proc->HandOver(balance.get(), APrevView);
        return static_cast<TViewClientSystemOperations *>(balance.get())->IsTopUpAsked();
    };

    SetBalance("10", "rub");
    auto *view = OpenSettled();
    QTest::mouseClick(view->ButtonBalanceReplenish, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(view->IsReplenishAsked());
    EXPECT_TRUE(handOver(view));

    QTest::mouseClick(view->ButtonBalanceHistory, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(handOver(view));
    EXPECT_FALSE(handOver(nullptr));
}

TEST_F(TariffPlanScreenTest, ACurrencyTheTablesDoNotKnowShowsItsCode)
{
    SetBalance("1250.5", "kzt");
    auto *view = OpenSettled();
    EXPECT_EQ(view->LabelDetail->text(), QStringLiteral("1250.5 kzt"));
}

TEST_F(TariffPlanScreenTest, AFailedPlanListClearsTheCards)
{
    FService.AddFault("GET", "/tariff_plans", FakeFault::Refuse(500), 1);
    auto *view = OpenSettled();
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith(QStringLiteral("Не удается загрузить список тарифных планов")));
    EXPECT_TRUE(view->Cards().empty());
    EXPECT_FALSE(view->LayoutTariffPlan->isVisible());
}

class TariffPlanAdminTest : public TariffPlanScreenTest
{
protected:
    TariffPlanAdminTest()
    {
        AddFakeClientSystems(FService);
        FBroker.Auth().User().SetIsAdmin(true);
    }
};

TEST_F(TariffPlanAdminTest, ASuperAdministratorPicksTheTenant)
{
    FService.AddRecord("/client_systems", R"({"id":7,"name":"Ромашка","visible":true})");
    FService.AddRecord("/client_systems", R"({"id":9,"name":"Астра","visible":true})");
    auto *view = OpenSettled();
    EXPECT_TRUE(view->LayoutClientSystem->isVisible());
    EXPECT_EQ(view->EditClientSystem->text(), QStringLiteral("Ромашка"));
    EXPECT_EQ(view->RetrieveClientSystemId(), 7);
    EXPECT_EQ(view->Cards().size(), 3u);
}

TEST_F(TariffPlanAdminTest, AnEmptyTenantListIsSaidNotAsserted)
{
    auto *view = OpenSettled();
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Нет доступных клиентов ERP.")});
    EXPECT_TRUE(FService.Requests("GET", "/client_systems/*/tariff_plan_info").empty());
    EXPECT_TRUE(view->Cards().empty());
    EXPECT_EQ(view->GetWaitState(), 0);
}

} // namespace
