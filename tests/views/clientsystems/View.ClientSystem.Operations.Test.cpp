// The balance screen on the stand-in, driven like a user: the top-up and the
// bank's link, the cells of the two grids, the column dialog and the
// screen's configuration, and who may do what.
#include "core/Core.LocaleManager.h"
#include "fake_service/FakeService.Balance.h"
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Roles.h"
#include "forms/Form.Base.Select.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Desktop.h"
#include "platform/Platform.Grid.h"
#include "support/ScreenFixture.h"
#include "views/clientsystems/View.ClientSystem.Operations.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// Role 5 holds the view right of the balance; role 6 does not. Tenant 7 is
// the user's; the interface speaks Russian with a decimal comma.
class ClientSystemOperationsTest : public ScreenFixture
{
protected:
    ClientSystemOperationsTest() : FLocaleBefore(QLocale()), FTariffs(AddFakeTariffs(FService)), FBalance(AddFakeBalance(FService))
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        TLocaleManager::SetLocale(QStringLiteral("ru"));
        FBroker.SetLocale(QStringLiteral("ru"));
        TRoleRightsManager::Free();
        RegisterRoleRights();
        AddFakeRoles(FService);
        AddFakeClientSystems(FService);
        FService.AddRecord("/roles", R"({"id":5,"client_system_id":7,"name":"Бухгалтер","screen":{"accesses":[)"
                                     R"({"name":"client_system_operations","standart":true,"visible":true}]}})");
        FService.AddRecord("/roles", R"({"id":6,"client_system_id":7,"name":"Кадры","screen":{"accesses":[]}})");
        SeedFakeBalance(FService, FTariffs, 7, "Фирма");
        TUser &user = FBroker.Auth().User();
        user.SetBaseClientSystemId(7);
        user.SetClientSystemId(7);
        FOpenerBefore = SetDocumentOpener([this](const QUrl &AUrl) {
            FOpened << AUrl.toString();
            return true;
        });
    }
    ~ClientSystemOperationsTest() override
    {
        SetDocumentOpener(std::move(FOpenerBefore));
        TRoleRightsManager::Free();
        TLocaleManager::SetLocale(QString());
        QLocale::setDefault(FLocaleBefore);
    }

    TViewClientSystemOperations *OpenSettled(std::int64_t ARoleId, const QString &AConfig = {})
    {
        FBroker.Auth().User().SetRoleId(ARoleId);
        auto *view = Open<TViewClientSystemOperations>(
            nullptr, [&AConfig](TViewClientSystemOperations *AView) {
                if (!AConfig.isEmpty())
                    AView->SetConfig(AConfig);
            });
        Settle();
        return view;
    }
    // Types the amount into a freshly opened entry and pays.
    void Pay(TViewClientSystemOperations *AView, const QString &AAmount)
    {
        FHost.Popups.clear();
        if (AView->ButtonBalanceReplenish->isVisible())
            QTest::mouseClick(AView->ButtonBalanceReplenish, Qt::LeftButton);
        AView->EditPayment->clear();
        QTest::keyClicks(AView->EditPayment, AAmount);
        QTest::mouseClick(AView->ButtonPaymentStart, Qt::LeftButton);
        Settle();
    }
    // The texts of a data row of the grid shown.
    static QStringList Row(const TClientSystemOperationsGrid &AGrid, int ARow)
    {
        QStringList cells;
        for (int col = 0; col < AGrid.Grid()->ColumnCount(); ++col)
            cells << AGrid.Grid()->Cells(col, ARow);
        return cells;
    }
    // Opens the column dialog and lets AUser act in it.
    void RunColumnDialog(TViewClientSystemOperations *AView, const std::function<void(TFormBaseSelect &)> &AUser)
    {
        QTimer::singleShot(0, AView, [&AUser] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *form = qobject_cast<TFormBaseSelect *>(widget); form && form->isVisible()) {
                    form->View()->SetMoveDelay(0);
                    AUser(*form);
                    form->TimerTasksTimer();
                    return;
                }
            ADD_FAILURE() << "no column dialog open";
        });
        AView->MenuItemGridColumnsClick();
    }

    QLocale FLocaleBefore;
    FakeTariffs FTariffs;
    FakeBalance FBalance;
    TDocumentOpener FOpenerBefore;
    QStringList FOpened;
};

} // namespace

TEST_F(ClientSystemOperationsTest, TopUpPostsTheAmountAndOpensOnlyAWebPageOfTheBank)
{
    auto *view = OpenSettled(5);
    EXPECT_EQ(view->LabelClientSystemId->text(), "7");
    EXPECT_EQ(view->LabelClientSystem->text(), "Фирма");
    EXPECT_EQ(view->LabelBalance->text(), "12500,5 ₽");
    EXPECT_EQ(view->LabelStatus->text(), "Активен");
    ASSERT_TRUE(view->ButtonBalanceReplenish->isEnabled());
    EXPECT_FALSE(view->LayoutClientSystem->isVisible());

    Pay(view, QStringLiteral(" 1500 "));
    auto posts = FService.Requests("POST", "/client_systems/7/alfabank_payment");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Body, R"({"payment":{"amount":1500}})");
    EXPECT_EQ(FOpened, QStringList{"https://pay.alfabank.test/payment?client_system=7"});
    EXPECT_TRUE(FHost.Popups.isEmpty());
    EXPECT_TRUE(view->LayoutPayment->isVisible()); // the entry stays open

    // Nothing is sent for an amount that is not above 0.
    for (const char *wrong : {"0", "abc", "-5", "12x"}) {
        SCOPED_TRACE(wrong);
        Pay(view, QString::fromLatin1(wrong));
        EXPECT_EQ(FHost.Popups, QStringList{"Пожалуйста укажите правильную сумму пополнения."});
    }
    Pay(view, QString());
    EXPECT_EQ(FHost.Popups, QStringList{"Пожалуйста укажите сумму пополнения."});
    EXPECT_EQ(FService.Requests("POST", "/client_systems/7/alfabank_payment").size(), 1u);

    // A link that is no page of the web is never handed on.
    for (const char *link : {R"("")", R"("file:///etc/passwd")", R"("httpx://a")", "null"}) {
        SCOPED_TRACE(link);
        FBalance.SetPaymentLink(link);
        Pay(view, QStringLiteral("1500,50"));
        EXPECT_EQ(FHost.Popups, QStringList{"Не удается открыть страницу сайта банка для оплаты."});
    }
    EXPECT_EQ(FOpened.size(), 1);
    posts = FService.Requests("POST", "/client_systems/7/alfabank_payment");
    EXPECT_EQ(posts.back().Body, R"({"payment":{"amount":1500.5}})");

    FService.AddFault("POST", "/client_systems/*/alfabank_payment", FakeFault::Refuse(403), 1);
    Pay(view, QStringLiteral("10"));
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith(u"Не удается пополнить баланс")) << FHost.Popups[0].toStdString();

    QTest::mouseClick(view->ButtonPaymentCancel, Qt::LeftButton);
    EXPECT_FALSE(view->LayoutPayment->isVisible());
    EXPECT_TRUE(view->ButtonBalanceReplenish->isVisible());

    // Enter in the amount pays; Escape closes the entry.
    QTest::mouseClick(view->ButtonBalanceReplenish, Qt::LeftButton);
    ASSERT_TRUE(view->LayoutPayment->isVisible());
    view->EditPayment->setFocus();
    view->EditPayment->clear();
    QTest::keyClicks(view->EditPayment, QStringLiteral("20"));
    QTest::keyClick(view->EditPayment, Qt::Key_Return);
    Settle();
    EXPECT_EQ(FService.Requests("POST", "/client_systems/7/alfabank_payment").back().Body,
              R"({"payment":{"amount":20}})");
    QTest::keyClick(view->EditPayment, Qt::Key_Escape);
    EXPECT_FALSE(view->LayoutPayment->isVisible());
}

TEST_F(ClientSystemOperationsTest, WithoutTheRightTheBalanceShowsButCannotBeToppedUp)
{
    auto *view = OpenSettled(6);
    EXPECT_EQ(view->LabelBalance->text(), "12500,5 ₽");
    EXPECT_FALSE(view->ButtonBalanceReplenish->isEnabled());
    EXPECT_FALSE(view->LayoutClientSystem->isVisible());
    EXPECT_EQ(view->WriteOffsGrid().RowCount(), 2);
}

TEST_F(ClientSystemOperationsTest, ATopUpAskedByAnotherScreenOpensTheEntryOnceTheTenantIsShown)
{
    FBroker.Auth().User().SetRoleId(5);
    auto *view = Open<TViewClientSystemOperations>(nullptr, [](TViewClientSystemOperations *AView) { AView->StartTopUp(); });
    EXPECT_FALSE(view->LayoutPayment->isVisible());
    Settle();
    EXPECT_TRUE(view->LayoutPayment->isVisible());
    EXPECT_TRUE(view->EditPayment->text().isEmpty());
}

TEST_F(ClientSystemOperationsTest, CellsShowAmountsWithTheirCurrencyRoundedHalfToEven)
{
    const char *rows[] = {
        R"({"id":101,"client_system_id":7,"operation_type":"debit","operation_datetime":"2026-05-04T10:00:00.000Z","amount":1500.5,"balance":0.125,"currency":"rub","payment_system":"invoice"})",
        R"({"id":102,"client_system_id":7,"operation_type":"credit","operation_datetime":"2026-05-03T10:00:00.000Z","amount":0.375,"balance":12.10,"currency":"usd"})",
        R"({"id":103,"client_system_id":7,"operation_type":"debit","operation_datetime":"2026-05-02T10:00:00.000Z","amount":1500.5,"balance":1500.00,"currency":"chf"})",
    };
    for (const char *row : rows)
        FService.AddRecord("/client_system_operations", row);
    auto *view = OpenSettled(5);
    QTest::mouseClick(view->ButtonPayments, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(view->LayoutPayments->isVisible());
    const TClientSystemOperationsGrid &grid = view->PaymentsGrid();
    ASSERT_GE(grid.RowCount(), 3);
    EXPECT_EQ(Row(grid, 1), (QStringList{"04.05.2026", "1500,5 ₽", "", "0,12 ₽", "Оплата счета"}));
    EXPECT_EQ(Row(grid, 2), (QStringList{"03.05.2026", "", "$ 0,38", "$ 12,1", ""}));
    // A currency the tables do not know keeps its amount.
    EXPECT_EQ(Row(grid, 3), (QStringList{"02.05.2026", "1500,5 chf", "", "1500 chf", ""}));

    // Write-offs: the period, the plan and the state.
    QTest::mouseClick(view->ButtonWriteOffs, Qt::LeftButton);
    Settle();
    const QStringList writeOff = Row(view->WriteOffsGrid(), 1);
    ASSERT_EQ(writeOff.size(), 12);
    EXPECT_EQ(writeOff[2], "Бизнес");
    EXPECT_EQ(writeOff[10], "2499,5 ₽");
    EXPECT_EQ(writeOff[11], "Оплачено полностью");
    EXPECT_TRUE(writeOff[1].contains(u" - "));
    EXPECT_EQ(view->LabelCurrentPage->text(), "1 / 1");
    EXPECT_FALSE(view->ButtonNextPage->isEnabled());
}

TEST_F(ClientSystemOperationsTest, TheColumnDialogHidesAColumnKeepsWidthsAndTheConfigurationStoresIt)
{
    auto *view = OpenSettled(5);
    QTest::mouseClick(view->ButtonPayments, Qt::LeftButton);
    Settle();
    TClientSystemOperationsGrid &grid = view->PaymentsGrid();
    ASSERT_EQ(grid.Grid()->ColumnCount(), 5);
    const double dateWidth = grid.Grid()->ColumnWidths(0);
    EXPECT_EQ(dateWidth, 103);

    RunColumnDialog(view, [](TFormBaseSelect &AForm) {
        QTest::mouseClick(AForm.View()->MarkAt(3), Qt::LeftButton); // "Баланс" off
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    ASSERT_EQ(grid.Grid()->ColumnCount(), 4);
    EXPECT_EQ(grid.ColumnIndex(TViewClientSystemOperations::PaymentsBalance), -1);
    EXPECT_EQ(grid.ColumnIndex(TViewClientSystemOperations::PaymentsPaymentSystem), 3);
    EXPECT_EQ(grid.Grid()->Cells(3, 2), "Оплата счета"); // moved one column to the left
    for (int i = 0; i < 3; ++i)
        RunColumnDialog(view, [](TFormBaseSelect &AForm) { QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton); });
    EXPECT_EQ(grid.Grid()->ColumnWidths(0), dateWidth);

    const QString config = view->Config();
    EXPECT_TRUE(config.contains(u"\"Payments_BalanceVisible\":false")) << config.toStdString();
    EXPECT_TRUE(config.contains(u"\"Payments_DateTimeWidth\":103")) << config.toStdString();
    EXPECT_TRUE(config.startsWith(u"{\"Config\":{\"ItemsPerPage\":50,\"Payments_DateTimeWidth\""));

    // The stored choice comes back with the screen; a page size of 0 is 1.
    QString stored = config;
    stored.replace(QStringLiteral("\"ItemsPerPage\":50"), QStringLiteral("\"ItemsPerPage\":0"));
    auto *again = OpenSettled(5, stored);
    EXPECT_EQ(again->PaymentsGrid().Grid()->ColumnCount(), 4);
    EXPECT_EQ(again->ItemsPerPage(), 1);
    EXPECT_EQ(again->Config(), stored.replace(QStringLiteral("\"ItemsPerPage\":0"), QStringLiteral("\"ItemsPerPage\":1")));
}

TEST_F(ClientSystemOperationsTest, AnAdministratorPicksTheTenantAndGetsAMessageWhenThereIsNone)
{
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = OpenSettled(5);
    EXPECT_FALSE(view->LayoutClientSystem->isVisible());
    EXPECT_EQ(FHost.Popups, QStringList{"Нет клиентов ERP, баланс которых можно показать."});
    EXPECT_TRUE(FService.Requests("GET", "/client_systems/*/tariff_plan_info").empty());

    FService.AddRecord("/client_systems", R"({"id":7,"name":"Фирма","visible":true,"template":false})");
    FService.AddRecord("/client_systems", R"({"id":8,"name":"Альфа","visible":true,"template":false})");
    SeedFakeBalance(FService, FTariffs, 8, "Альфа");
    FHost.Popups.clear();
    view = OpenSettled(5);
    EXPECT_TRUE(view->LayoutClientSystem->isVisible());
    EXPECT_EQ(view->EditClientSystem->text(), "Фирма");
    EXPECT_EQ(view->RetrieveClientSystemId(), 7);
    EXPECT_EQ(view->LabelClientSystem->text(), "Фирма");
    EXPECT_TRUE(FHost.Popups.isEmpty());
}
