// The subordinates screen on the stand-in's demo subordinates: what it lists
// and asks for, the transfer and withdrawal of powers from the row's box, and
// the tenant box of a service administrator.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.Subordinates.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "forms/clientsystems/Form.ClientSystems.Find.h"
#include "support/ModalRun.h"
#include "support/ScreenFixture.h"
#include "views/subordinate/View.Subordinates.h"

#include <QApplication>
#include <QPushButton>
#include <QLineEdit>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SubordinatesScreen : public ScreenFixture
{
protected:
    SubordinatesScreen()
    {
        RegisterRoleRights();
        AddFakeRoles(FService);
        SeedFakeRoles(FService, 1);
        AddFakeClientSystems(FService);
        SeedFakeClientSystems(FService);
        AddFakeSubordinates(FService);
        SeedFakeSubordinates(FService);
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(2); // a manager: no administrator level of the section
        user.SetBaseClientSystemId(1);
        user.SetClientSystemId(1);
    }

    // The row of the subordinate with AId on screen, as the grid counts it.
    int RowOf(TViewSubordinates *AView, std::int64_t AId) const
    {
        return TViewSubordinates::GridRowOf(AView->List().IndexOfById(AId, false));
    }
    // A click on the row's delegation box, as the mouse gives it.
    void ClickDelegate(TViewSubordinates *AView, std::int64_t AId)
    {
        AView->GridEntities->ClickCellControl(AView->GridColumnOf(QStringLiteral("delegate")), RowOf(AView, AId));
    }
    bool IsDelegateTicked(TViewSubordinates *AView, std::int64_t AId) const
    {
        return AView->GridEntities->IsCellChecked(AView->GridColumnOf(QStringLiteral("delegate")), RowOf(AView, AId));
    }
};

TEST_F(SubordinatesScreen, ListsTheUsersTenantByNameWithoutTheTenantBox)
{
    auto *view = Open<TViewSubordinates>();
    Settle();
    EXPECT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows + 6);
    EXPECT_TRUE(view->LayoutClientSystem->isHidden());
    const auto lists = FService.Requests("GET", "/subordinates");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].QueryString, "filter_client_system=1&page=1&count=50&order_by=name&sort_direction=ASC");
    EXPECT_TRUE(FService.Requests("GET", "/client_systems").empty());
    const int row = RowOf(view, 5);
    EXPECT_EQ(view->GridEntities->Cells(view->GridColumnOf(QStringLiteral("title")), row), "Орлова Мария Сергеевна");
    EXPECT_EQ(view->GridEntities->Cells(view->GridColumnOf(QStringLiteral("grade")), row), "Ведущий");
    EXPECT_EQ(view->GridEntities->Cells(view->GridColumnOf(QStringLiteral("expired")), row), "3");
    EXPECT_TRUE(IsDelegateTicked(view, 2));
    EXPECT_FALSE(IsDelegateTicked(view, 4));
    EXPECT_TRUE(FHost.Popups.isEmpty());

    // A typed filter asks again, from page 1, with the text trimmed.
    QTest::keyClicks(view->GetColumnHeaderEdit(QStringLiteral("number")), " 5");
    Step(1.0);
    Settle();
    const auto filtered = FService.Requests("GET", "/subordinates");
    ASSERT_EQ(filtered.size(), 2u);
    EXPECT_EQ(filtered[1].Param("filter_id"), "5");
    EXPECT_EQ(filtered[1].Param("page"), "1");
    EXPECT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows + 1);
}

TEST_F(SubordinatesScreen, ARefusedWithdrawalTicksTheBoxAgainAndSaysWhy)
{
    auto *view = Open<TViewSubordinates>();
    Settle();
    FService.AddFault("GET", "/subordinates/*/down_power", FakeFault::Refuse(403), 1);

    ClickDelegate(view, 2);
    EXPECT_EQ(view->GetWaitState(), 5);
    Settle();
    EXPECT_EQ(Sent("GET", "/subordinates/*/down_power"), QStringList{"GET /subordinates/2/down_power"});
    EXPECT_TRUE(IsDelegateTicked(view, 2));
    EXPECT_TRUE(view->SelectedSubordinate()->IsDelegate());
    EXPECT_EQ(FHost.Popups, QStringList{"Не удается изъять полномочия у подчиненного (нет прав доступа)."});
    EXPECT_EQ(view->GetWaitState(), 0);
}

TEST_F(SubordinatesScreen, TickingABoxTransfersThePowers)
{
    auto *view = Open<TViewSubordinates>();
    Settle();

    ClickDelegate(view, 4);
    EXPECT_EQ(view->GetWaitState(), 4);
    Settle();
    EXPECT_EQ(Sent("GET", "/subordinates/*/*"), QStringList{"GET /subordinates/4/transfer_power"});
    EXPECT_TRUE(IsDelegateTicked(view, 4));
    EXPECT_TRUE(view->SelectedSubordinate()->IsDelegate());
    EXPECT_TRUE(FHost.Popups.isEmpty());

    // A connection lost on the way back: the box goes back and the message says so.
    FService.AddFault("GET", "/subordinates/*/transfer_power", FakeFault::Drop());
    ClickDelegate(view, 6);
    Settle();
    EXPECT_FALSE(IsDelegateTicked(view, 6));
    EXPECT_EQ(FHost.Popups, QStringList{"Отсутствует соединение с Интернет."});
}

TEST_F(SubordinatesScreen, AServiceAdministratorChoosesTheTenantFirst)
{
    TUser &user = FBroker.Auth().User();
    user.SetRoleId(1);
    user.SetIsAdmin(true);
    user.SetClientSystemId(2);
    auto *view = Open<TViewSubordinates>();
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/client_systems").size(), 1u);
    EXPECT_FALSE(view->LayoutClientSystem->isHidden());
    EXPECT_EQ(view->EditClientSystem->text(), "Демо, филиал");
    EXPECT_EQ(view->ClientSystemInForce(), 2);
    const auto lists = FService.Requests("GET", "/subordinates");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Param("filter_client_system"), "2");
    // The demo subordinates all belong to tenant 1.
    EXPECT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows);

    // Choosing tenant 1 in the picker lists its subordinates and makes it the user's tenant.
    QTimer::singleShot(0, view, [this] {
        auto *form = dynamic_cast<TFormClientSystemsFind *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                RunQueued();
                return form->View()->GetItemsCount() > 1;
            },
            4000));
        QTest::qWait(100);
        QTest::mouseClick(form->View()->GridRows().at(0).RectangleTitle, Qt::LeftButton);
        QTest::mouseClick(form->View()->ButtonOk, Qt::LeftButton);
    });
    view->ButtonClientSystemClick();
    Settle();
    EXPECT_EQ(view->EditClientSystem->text(), "Демо");
    EXPECT_EQ(FBroker.Auth().User().ClientSystemId(), 1);
    EXPECT_EQ(FService.Requests("GET", "/subordinates").back().Param("filter_client_system"), "1");
    EXPECT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows + 6);
}

TEST_F(SubordinatesScreen, TheProfileButtonOpensTheEmployeeCardOfTheRow)
{
    auto *view = Open<TViewSubordinates>();
    Settle();
    view->GridEntities->ClickCellControl(view->GridColumnOf(QStringLiteral("profile")), RowOf(view, 7));
    EXPECT_EQ(view->SelectedSubordinate()->Id(), 7);
    EXPECT_EQ(view->GetWaitState(), 3);
    Tick();
    EXPECT_EQ(view->GetWaitState(), 0);
}

} // namespace
