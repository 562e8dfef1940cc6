// The users screen and the invitation screen on the service stand-in, driven
// like a user: what the role shows, what a delete, the profile button and
// "+" do, and what the invitation sends.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.Users.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "support/GridCellTyping.h"
#include "support/ScreenFixture.h"
#include "views/base/View.Registrations.h"
#include "views/users/View.Users.Add.h"
#include "views/users/View.Users.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Users of tenant 12 ("Сотрудник 01" ...) and two of tenant 13.
void SeedUsersOfTenants(FakeService &AService, int ACount)
{
    for (int i = 1; i <= ACount; ++i) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", i);
        AService.AddRecord("/users", std::string(R"({"client_system_id":12,"surname":"Сотрудник","name":")") + number
                                         + R"(","email":"u)" + number + R"(@corvanta.test","phone":"+7900)" + number
                                         + R"(","role":{"name":"Менеджер"},"online":)" + (i % 2 ? "true" : "false")
                                         + "}");
    }
    for (const char *name : {"Чужой", "Другой"})
        AService.AddRecord("/users", std::string(R"({"client_system_id":13,"surname":")") + name + R"(","name":"А"})");
}

// Role 5: "users" at the view level; role 6: also the admin level (which the
// section does not offer); role 7: without it.
class UsersScreenTest : public ScreenFixture
{
protected:
    UsersScreenTest()
    {
        FBroker.SetLocale(QStringLiteral("ru"));
        TRoleRightsManager::Free();
        RegisterRoleRights();
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":5,"client_system_id":12,"name":"Кадры","screen":{"accesses":[)"
                                     R"({"name":"users","standart":true,"visible":true,"admin":false}]}})");
        FService.AddRecord("/roles", R"({"id":6,"client_system_id":12,"name":"Админ","screen":{"accesses":[)"
                                     R"({"name":"users","standart":true,"visible":true,"admin":true}]}})");
        FService.AddRecord("/roles", R"({"id":7,"client_system_id":12,"name":"Гость","screen":{"accesses":[]}})");
        AddUserEndpoints(FService);
        SeedUsersOfTenants(FService, 12);
        AddFakeClientSystems(FService);
        FService.AddRecord("/client_systems", R"({"id":12,"name":"Двенадцатый","visible":true,"template":false})");
        FService.AddRecord("/client_systems", R"({"id":13,"name":"Тринадцатый","visible":true,"template":false})");
        TUser &user = FBroker.Auth().User();
        user.SetBaseClientSystemId(12);
        user.SetClientSystemId(12);
    }
    ~UsersScreenTest() override { TRoleRightsManager::Free(); }

    TViewUsers *OpenSettled(std::int64_t ARoleId, bool AIsAdmin)
    {
        FBroker.Auth().User().SetRoleId(ARoleId);
        FBroker.Auth().User().SetIsAdmin(AIsAdmin);
        auto *view = Open<TViewUsers>();
        Settle();
        return view;
    }
    std::vector<FakeJournalEntry> Lists() const { return FService.Requests("GET", "/users"); }
};

TEST_F(UsersScreenTest, TheRoleDecidesAddExportAndDelete)
{
    struct Case
    {
        const char *Name;
        std::int64_t RoleId;
        bool IsAdmin;
        bool IsAdd;
        bool IsExportAndDelete;
    };
    // An admin level the role editor does not offer for "users" counts as the view level.
    const Case cases[] = {{"none", 7, false, false, false},
                          {"view", 5, false, true, false},
                          {"admin", 6, false, true, false},
                          {"service administrator", 7, true, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        FService.ClearJournal();
        auto *view = OpenSettled(c.RoleId, c.IsAdmin);
        EXPECT_EQ(view->ButtonAdd->isVisible(), c.IsAdd);
        EXPECT_EQ(view->IsButtonExportToExcel(), c.IsExportAndDelete);
        EXPECT_EQ(view->IsColumnVisible(QStringLiteral("delete")), c.IsExportAndDelete);
        EXPECT_EQ(view->LayoutClientSystem->isVisible(), c.IsAdmin);
        const auto lists = Lists();
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].QueryString,
                  "locale=ru&filter_client_system=12&page=1&count=50&order_by=fio&sort_direction=ASC");
        ASSERT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows + 12);
        const int title = view->GridColumnOf(QStringLiteral("title"));
        EXPECT_EQ(view->GridEntities->Cells(title, TGrid::FixedRows), QStringLiteral("Сотрудник 01"));
        EXPECT_EQ(view->GridEntities->Cells(view->GridColumnOf(QStringLiteral("status")), TGrid::FixedRows),
                  QStringLiteral("онлайн"));
        EXPECT_TRUE(FHost.Popups.isEmpty());
    }
}

TEST_F(UsersScreenTest, DeleteAsksSendsAndReloadsTheSamePage)
{
    SeedUsersOfTenants(FService, 60);
    auto *view = OpenSettled(7, true);
    QTest::mouseClick(view->Button1Page, Qt::LeftButton);
    Settle();
    ASSERT_EQ(view->GetCurrentPage(), 2);
    TGrid *grid = view->GridEntities;
    const int deleteCol = view->GridColumnOf(QStringLiteral("delete"));
    ASSERT_GE(deleteCol, 0);
    const std::int64_t id = view->List().GetItem(1).Id();
    FService.ClearJournal();

    // No: nothing is sent and the screen waits for nothing.
    FAnswer = TModalResult(TMsgDlgBtn::No);
    grid->ClickCellControl(deleteCol, TGrid::FixedRows + 1);
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Вы действительно желаете удалить пользователя?"));
    EXPECT_EQ(view->GetWaitState(), 0);
    Settle();
    EXPECT_TRUE(FService.Requests("DELETE", "/users/*").empty());

    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    grid->ClickCellControl(deleteCol, TGrid::FixedRows + 1);
    EXPECT_EQ(view->GetWaitState(), TViewUsers::WaitDelete);
    Settle();
    const auto deletes = FService.Requests("DELETE", "/users/*");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].Path + '?' + deletes[0].QueryString,
              "/users/" + std::to_string(id) + "?locale=ru&id=" + std::to_string(id) + "&client_system_id=12");
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Пользователь успешно удален")});
    ASSERT_EQ(Lists().size(), 1u);
    EXPECT_EQ(Lists()[0].Param("page"), "2");
    EXPECT_LT(view->List().IndexOfById(id, false), 0);

    // A refusal is explained, and the page is reloaded all the same.
    FService.AddFault("DELETE", "/users/*", FakeFault::Refuse(403), 1);
    grid->ClickCellControl(deleteCol, TGrid::FixedRows);
    Settle();
    ASSERT_EQ(FHost.Popups.size(), 2);
    EXPECT_EQ(FHost.Popups[1], QStringLiteral("Не удается удалить пользователя (нет прав доступа)."));
    ASSERT_EQ(Lists().size(), 2u);
    EXPECT_EQ(Lists()[1].Param("page"), "2");
    EXPECT_EQ(view->GetWaitState(), 0);
}

TEST_F(UsersScreenTest, DismissedBoxAndStatusSortAskAgainWithoutLeavingThePage)
{
    auto *view = OpenSettled(5, false);
    FService.ClearJournal();
    QTest::mouseClick(view->CheckBoxShowDismissed, Qt::LeftButton);
    Settle();
    ASSERT_EQ(Lists().size(), 1u);
    EXPECT_EQ(Lists()[0].Param("filter_dismiss"), "true");
    EXPECT_EQ(Lists()[0].Param("page"), "1");

    // The service has no order by online status: the list comes unsorted.
    QTest::mouseClick(view->GetColumn(QStringLiteral("status"))->HeaderContainer(), Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    ASSERT_EQ(Lists().size(), 2u);
    EXPECT_EQ(Lists()[1].Param("order_by"), "");
    EXPECT_EQ(view->GetColumnHeaderSorts(QStringLiteral("title")), TGridColumnSort::None);
}

TEST_F(UsersScreenTest, ProfileFetchesTheUserAndPlusOpensANewUserOfTheListsTenant)
{
    auto *view = OpenSettled(5, false);
    const TUser &row = view->List().GetItem(2);
    const std::int64_t id = row.Id();
    FService.ClearJournal();
    view->GridEntities->ClickCellControl(view->GridColumnOf(TViewUsers::ProfileColumn), TGrid::FixedRows + 2);
    EXPECT_EQ(view->GetWaitState(), TViewUsers::WaitUserRetrieve);
    Settle();
    EXPECT_EQ(Sent("GET", "/users/*"), QStringList{QStringLiteral("GET /users/") + QString::number(id)});
    ASSERT_NE(view->SelectedUser(), nullptr);
    EXPECT_EQ(view->SelectedUser()->Id(), id);
    EXPECT_EQ(view->SelectedUser()->Email(), QStringLiteral("u03@corvanta.test"));

    // A new user belongs to the tenant of the list, whatever the card showed before.
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(view->GetWaitState(), TViewUsers::WaitOpenCard);
    ASSERT_NE(view->SelectedUser(), nullptr);
    EXPECT_EQ(view->SelectedUser()->Id(), -1);
    EXPECT_EQ(view->SelectedUser()->ClientSystemId(), 12);
    Tick();
    EXPECT_EQ(view->GetWaitState(), 0);

    // A refused fetch is shown and opens nothing.
    FService.AddFault("GET", "/users/*", FakeFault::Refuse(404), 1);
    view->GridEntities->ClickCellControl(view->GridColumnOf(TViewUsers::ProfileColumn), TGrid::FixedRows);
    Settle();
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith(QStringLiteral("Не удается загрузить пользователя")));
    EXPECT_EQ(view->GetWaitState(), 0);
}

TEST_F(UsersScreenTest, QuickAddOpensTheInvitationForAServiceAdministratorAndLoadsNothing)
{
    FBroker.Auth().User().SetRoleId(7);
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = Open<TViewUsers>();
    view->SetIsAddAfterSwitchToView(true);
    EXPECT_EQ(Settle(), TViewUsersAdd::StaticViewClass());
    EXPECT_TRUE(Lists().empty());
    EXPECT_FALSE(view->IsAddAfterSwitchToView());

    // Without the right nothing opens and nothing is listed.
    FBroker.Auth().User().SetIsAdmin(false);
    view = Open<TViewUsers>();
    view->SetIsAddAfterSwitchToView(true);
    EXPECT_EQ(Settle(), TViewUsers::StaticViewClass());
    Step(1);
    EXPECT_TRUE(Lists().empty());
}

// The invitation screen, opened from a users list by the shell.
class UsersInviteTest : public UsersScreenTest
{
protected:
    // A service administrator's list shows the first tenant when the one the
    // user works in is not listed; the invitation goes to the list's.
    TViewUsersAdd *OpenFromList()
    {
        FBroker.Auth().User().SetClientSystemId(99);
        OpenSettled(7, true);
        auto *list = static_cast<TViewUsers *>(FView);
        FView = nullptr;
        FList.reset(list);
        EXPECT_EQ(list->InviteClientSystemId(), 12);
        const TViewHandOver handOver = TViewRegistrations::Production()->Switch(QStringLiteral("TViewUsersAdd"))->HandOver;
        return Open<TViewUsersAdd>(TViewUsers::StaticViewClass(),
                                   [&](TViewUsersAdd *AView) { handOver(AView, list); });
    }
    // Types a row into the grid's last row, cell by cell.
    void TypeRow(TViewUsersAdd *AView, const QStringList &ACells)
    {
        QTest::mouseClick(AView->ButtonUserAdd, Qt::LeftButton);
        const int row = AView->GridUsers->RowCount() - 1;
        for (int col = 0; col < ACells.size(); ++col) {
            if (col > 0)
                ASSERT_TRUE(AView->GridUsers->EditCell(col, row));
            TypeIntoEditor(AView->GridUsers, ACells[col]);
        }
    }
    std::unique_ptr<TViewBase> FList;
};

TEST_F(UsersInviteTest, ARowWithABlankCellStopsTheSend)
{
    auto *view = OpenFromList();
    EXPECT_FALSE(view->ButtonAdd->isEnabled());
    TypeRow(view, {QStringLiteral("Иванов"), QStringLiteral("Иван"), QStringLiteral("+79001112233"),
                   QStringLiteral("ivanov@corvanta.test")});
    TypeRow(view, {QStringLiteral("Петров"), QStringLiteral("Пётр"), QStringLiteral("   "),
                   QStringLiteral("petrov@corvanta.test")});
    ASSERT_TRUE(view->ButtonAdd->isEnabled());
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(Settle(), TViewUsersAdd::StaticViewClass());
    EXPECT_EQ(FHost.Popups,
              QStringList{QStringLiteral("Пожалуйста заполните все данные по добавляемым пользователям")});
    EXPECT_TRUE(FService.Requests("POST", "/users/mass_create").empty());

    // Cancel leaves without sending; coming back shows an empty grid.
    QTest::mouseClick(view->ButtonCancel, Qt::LeftButton);
    EXPECT_EQ(Settle(), TViewUsers::StaticViewClass());
    EXPECT_TRUE(FService.Requests("POST", "/users/mass_create").empty());
    view->ApplyDefaultValues();
    EXPECT_EQ(view->EntryRowCount(), 0);
    EXPECT_FALSE(view->ButtonAdd->isEnabled());
}

TEST_F(UsersInviteTest, ThreeRowsGoInOneInvitationIntoTheListsTenant)
{
    auto *view = OpenFromList();
    TypeRow(view, {QStringLiteral(" Иванов "), QStringLiteral("Иван"), QStringLiteral("+79001112233"),
                   QStringLiteral("ivanov@corvanta.test")});
    TypeRow(view, {QStringLiteral("Петров"), QStringLiteral("Пётр"), QStringLiteral("+79001112244"),
                   QStringLiteral("petrov@corvanta.test")});
    TypeRow(view, {QStringLiteral("Сидоров"), QStringLiteral("Сидор"), QStringLiteral("+79001112255"),
                   QStringLiteral("sidorov@corvanta.test")});

    // A refusal keeps the rows for another try.
    FService.AddFault("POST", "/users/mass_create", FakeFault::Refuse(422), 1);
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(Settle(), TViewUsersAdd::StaticViewClass());
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Не удается добавить пользователей (номер ошибки 422).")});
    EXPECT_EQ(view->EntryRowCount(), 3);
    FHost.Popups.clear();

    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(Settle(), TViewUsers::StaticViewClass());
    const auto posts = FService.Requests("POST", "/users/mass_create");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].QueryString, "locale=ru&client_system_id=12");
    EXPECT_EQ(posts[1].Body, R"({"users":[)"
                             R"({"surname":"Иванов","name":"Иван","phone":"+79001112233","email":"ivanov@corvanta.test"},)"
                             R"({"surname":"Петров","name":"Пётр","phone":"+79001112244","email":"petrov@corvanta.test"},)"
                             R"({"surname":"Сидоров","name":"Сидор","phone":"+79001112255","email":"sidorov@corvanta.test"}]})");
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Пользователи успешно добавлены.")});
}

} // namespace
