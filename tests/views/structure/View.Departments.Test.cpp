// The departments screen on the service stand-in, driven like a user: what
// the role lets the user see and do, and what each action sends.
#include "components/Component.Controls.h"
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Departments.h"
#include "fake_service/FakeService.Roles.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "forms/clientsystems/Form.ClientSystems.Find.h"
#include "forms/structure/Form.Departments.Find.h"
#include "support/ModalRun.h"
#include "support/GridCellTyping.h"
#include "support/ScreenFixture.h"
#include "views/structure/View.Departments.Find.h"
#include "views/structure/View.Departments.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Role 5: the section at the view level; role 6: also an admin level (which the
// section does not offer); role 7: without it.
class DepartmentsScreenTest : public ScreenFixture
{
protected:
    DepartmentsScreenTest()
    {
        FBroker.SetLocale(QStringLiteral("ru"));
        TRoleRightsManager::Free();
        RegisterRoleRights();
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":5,"client_system_id":12,"name":"Кадры","screen":{"accesses":[)"
                                     R"({"name":"departments","standart":true,"visible":true,"admin":false}]}})");
        FService.AddRecord("/roles", R"({"id":6,"client_system_id":12,"name":"Админ","screen":{"accesses":[)"
                                     R"({"name":"departments","standart":true,"visible":true,"admin":true}]}})");
        FService.AddRecord("/roles", R"({"id":7,"client_system_id":12,"name":"Гость","screen":{"accesses":[]}})");
        AddFakeDepartments(FService);
        SeedFakeDepartments(FService, 12);
        SeedFakeDepartments(FService, 13);
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(5);
        user.SetBaseClientSystemId(12);
        user.SetClientSystemId(12);
    }
    ~DepartmentsScreenTest() override { TRoleRightsManager::Free(); }

    TViewDepartments *OpenSettled(std::int64_t ARoleId)
    {
        FBroker.Auth().User().SetRoleId(ARoleId);
        auto *view = Open<TViewDepartments>();
        Settle();
        return view;
    }
    // The bodies the stand-in received for AMethod under APattern, in order.
    QStringList Bodies(const std::string &AMethod, const std::string &APattern) const
    {
        QStringList bodies;
        for (const FakeJournalEntry &entry : FService.Requests(AMethod, APattern))
            bodies << QString::fromStdString(entry.Body);
        return bodies;
    }
};

TEST_F(DepartmentsScreenTest, ViewLevelRightAddsAndEditsButNeitherDeletesNorExports)
{
    auto *view = OpenSettled(5);
    TGrid *grid = view->GridEntities;
    const auto lists = FService.Requests("GET", "/departments");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].QueryString, "locale=ru&filter_client_system=12&page=1&count=50");
    EXPECT_EQ(grid->RowCount(), TGrid::FixedRows + 7);
    EXPECT_TRUE(view->ButtonAdd->isVisible());
    EXPECT_FALSE(view->IsColumnVisible(QStringLiteral("delete")));
    EXPECT_FALSE(view->IsColumnVisible(QStringLiteral("select")));
    EXPECT_FALSE(view->IsButtonExportToExcel());
    EXPECT_FALSE(view->LayoutClientSystem->isVisible());

    // "+" adds an unnamed hidden department of the tenant and opens its title for typing.
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Bodies("POST", "/departments"),
              QStringList({R"({"department":{"client_system_id":12,"name":null,"visible":false}})"}));
    const int added = TGrid::FixedRows + 7;
    ASSERT_EQ(grid->RowCount(), added + 1);
    EXPECT_EQ(grid->SelectedRow(), added);
    EXPECT_EQ(FService.Requests("GET", "/departments").size(), 1u) << "the page is not reloaded";
    TypeIntoEditor(grid, QStringLiteral("Склад"));
    Settle();
    const auto puts = FService.Requests("PUT", "/departments/*");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Path, "/departments/" + std::to_string(view->List().GetItem(7).Id()));
    EXPECT_EQ(puts[0].Body, R"({"department":{"name":"Склад"}})");

    // A visibility click is sent at once, the flag alone.
    const int visibleCol = view->GetColumnOrder(QStringLiteral("visible"));
    ASSERT_TRUE(grid->IsCellChecked(visibleCol, 1));
    grid->ClickCellControl(visibleCol, 1);
    Settle();
    EXPECT_EQ(Bodies("PUT", "/departments/*").last(), R"({"department":{"visible":false}})");
    EXPECT_TRUE(FHost.Popups.isEmpty());

    // A refused title edit is shown; the grid keeps what was typed.
    FService.AddFault("PUT", "/departments/*", FakeFault::Refuse(422), 1);
    const int titleCol = view->GetColumnOrder(QStringLiteral("title"));
    ASSERT_TRUE(grid->EditCell(titleCol, 2));
    TypeIntoEditor(grid, QString());
    Settle();
    EXPECT_EQ(Bodies("PUT", "/departments/*").last(), R"({"department":{"name":null}})");
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith(QStringLiteral("Не удается обновить отдел"))) << FHost.Popups[0].toStdString();
    EXPECT_EQ(grid->Cells(titleCol, 2), QString());
}

TEST_F(DepartmentsScreenTest, WithoutTheRightNothingCanBeChanged)
{
    auto *view = OpenSettled(7);
    TGrid *grid = view->GridEntities;
    ASSERT_EQ(grid->RowCount(), TGrid::FixedRows + 7);
    EXPECT_FALSE(view->ButtonAdd->isVisible());
    EXPECT_FALSE(grid->EditCell(view->GetColumnOrder(QStringLiteral("title")), 1));
    grid->ClickCellControl(view->GetColumnOrder(QStringLiteral("visible")), 1);
    Settle();
    EXPECT_TRUE(FService.Requests("PUT", "/departments/*").empty());
}

TEST_F(DepartmentsScreenTest, AnAdminLevelTheEditorDoesNotOfferOpensNeitherDeleteNorExport)
{
    // The role says "admin", but the section offers data access and view only.
    auto *view = OpenSettled(6);
    EXPECT_TRUE(view->ButtonAdd->isVisible());
    EXPECT_FALSE(view->IsColumnVisible(QStringLiteral("delete")));
    EXPECT_FALSE(view->IsButtonExportToExcel());
}

TEST_F(DepartmentsScreenTest, DeleteAsksThenReloadsThePage)
{
    // A service administrator, working in tenant 12.
    AddFakeClientSystems(FService);
    FService.AddRecord("/client_systems", R"({"id":12,"name":"Двенадцатый","visible":true,"template":false})");
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = OpenSettled(7);
    TGrid *grid = view->GridEntities;
    ASSERT_TRUE(view->IsColumnVisible(QStringLiteral("delete")));
    EXPECT_TRUE(view->IsButtonExportToExcel());
    EXPECT_EQ(view->EditClientSystem->text(), QStringLiteral("Двенадцатый"));
    const int deleteCol = view->GetColumnOrder(QStringLiteral("delete"));
    const std::int64_t id = view->List().GetItem(1).Id();

    // No: nothing is sent and the screen waits for nothing.
    FAnswer = TModalResult(TMsgDlgBtn::No);
    grid->ClickCellControl(deleteCol, 2);
    EXPECT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(view->GetWaitState(), 0);
    Settle();
    EXPECT_TRUE(FService.Requests("DELETE", "/departments/*").empty());

    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    grid->ClickCellControl(deleteCol, 2);
    EXPECT_EQ(view->GetWaitState(), TViewDepartments::WaitDelete);
    Settle();
    const auto deletes = FService.Requests("DELETE", "/departments/*");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].Path + '?' + deletes[0].QueryString,
              "/departments/" + std::to_string(id) + "?locale=ru&id=" + std::to_string(id) + "&client_system_id=12");
    EXPECT_EQ(FService.Requests("GET", "/departments").size(), 2u);
    EXPECT_EQ(grid->RowCount(), TGrid::FixedRows + 6);
    EXPECT_EQ(FHost.Popups, QStringList({QStringLiteral("Отдел успешно удален")}));

    // A refused delete is shown and the page is reloaded all the same.
    FService.AddFault("DELETE", "/departments/*", FakeFault::Refuse(403), 1);
    grid->ClickCellControl(deleteCol, 1);
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/departments").size(), 3u);
    ASSERT_EQ(FHost.Popups.size(), 2);
    EXPECT_TRUE(FHost.Popups[1].startsWith(QStringLiteral("Не удается удалить отдел")));
    EXPECT_EQ(grid->RowCount(), TGrid::FixedRows + 6);
}

TEST_F(DepartmentsScreenTest, ServiceAdministratorChoosesFromTheTenantsAndAFailedPageEmptiesTheGrid)
{
    AddFakeClientSystems(FService);
    SeedFakeClientSystems(FService);
    SeedFakeDepartments(FService, 2);
    FBroker.Auth().User().SetIsAdmin(true);
    FBroker.Auth().User().SetClientSystemId(2);
    auto *view = OpenSettled(7);
    EXPECT_TRUE(view->LayoutClientSystem->isVisible());
    EXPECT_EQ(view->EditClientSystem->text(), QStringLiteral("Демо, филиал"));
    EXPECT_TRUE(view->ButtonAdd->isVisible());
    EXPECT_TRUE(view->IsColumnVisible(QStringLiteral("delete")));
    const auto lists = FService.Requests("GET", "/departments");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Param("filter_client_system"), "2");

    // Another tenant chosen in the tenant picker: its departments from page 1,
    // and the user works in it from now on.
    FService.AddRecord("/client_systems", R"({"id":12,"name":"Двенадцатый","visible":true,"template":false})");
    QTimer::singleShot(0, view, [this] {
        auto *form = dynamic_cast<TFormClientSystemsFind *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ServeUntil([form] { return form->View()->GetItemsCount() > 2; }));
        int row = 0;
        while (row < form->View()->GetItemsCount() && form->View()->GetItemId(row) != 12)
            ++row;
        ASSERT_LT(row, form->View()->GetItemsCount());
        QTest::mouseClick(form->View()->GridRows().at(row).RectangleTitle, Qt::LeftButton);
        QTest::mouseClick(form->View()->ButtonOk, Qt::LeftButton);
    });
    view->ButtonClientSystem->click();
    EXPECT_EQ(view->EditClientSystem->text(), QStringLiteral("Двенадцатый"));
    Step(1.0);
    Settle();
    EXPECT_EQ(FBroker.Auth().User().ClientSystemId(), 12);
    EXPECT_EQ(FService.Requests("GET", "/departments").back().Param("filter_client_system"), "12");
    EXPECT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows + 7);

    FService.AddFault("GET", "/departments", FakeFault::Refuse(500), 1);
    view->ClearFilters();
    Step(1.0);
    Settle();
    EXPECT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows);
    ASSERT_FALSE(FHost.Popups.isEmpty());
}

} // namespace

namespace {

// The department picker on the stand-in: the caller's tenant, the search,
// the choice handed back by the form.
class DepartmentsPickerTest : public ScreenFixture
{
protected:
    DepartmentsPickerTest()
    {
        FBroker.SetLocale(QStringLiteral("ru"));
        AddFakeDepartments(FService);
        SeedFakeDepartments(FService, 12);
        SeedFakeDepartments(FService, 13);
    }
};

TEST_F(DepartmentsPickerTest, SearchesTheTenantsDepartmentsByName)
{
    TDepartmentsFindOptions options;
    options.FFilter.SetClientSystemId(12);
    options.FFilter.SetIsSortByTitle(false);
    auto *picker = OpenPicker<TViewDepartmentsFind>([&](TViewDepartmentsFind *AView) { AView->SetOptions(&options); });
    Settle();
    auto sent = FService.Requests("GET", "/departments");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].QueryString, "locale=ru&filter_client_system=12&page=1&count=50&order_by=name&sort_direction=ASC");
    EXPECT_EQ(picker->GetItemsCount(), 7);

    for (const QChar key : QStringLiteral(" Отдел ")) {
        QTest::sendKeyEvent(QTest::Press, picker->EditFilter, Qt::Key_unknown, QString(key), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, picker->EditFilter, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
    Step(1.1);
    Settle();
    sent = FService.Requests("GET", "/departments");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Param("filter_name"), "Отдел");
    ASSERT_EQ(picker->GetItemsCount(), 2);
    EXPECT_EQ(picker->GetItemTitle(0), QStringLiteral("Отдел продаж"));
    const std::int64_t id = picker->GetItemId(0);
    EXPECT_EQ(picker->AddItemToSelected(std::int64_t(999)), -5);
    EXPECT_EQ(picker->AddItemToSelected(id), 0);
    EXPECT_EQ(picker->AddItemToSelected(id), -3);
}

TEST_F(DepartmentsPickerTest, TheFormHandsTheChoiceBackToTheCaller)
{
    TFormDepartmentsFind form(nullptr, &FBroker);
    TDepartmentsFindOptions options;
    options.FTitle = QStringLiteral("Выбор");
    options.FSearchTitle = QStringLiteral("Выберите отдел:");
    options.FFilter.SetClientSystemId(13);
    TDepartment none;
    std::int64_t second = -1;
    const bool isOk = RunModal<TFormDepartmentsFind>(
        form, [&] { return form.StartModal(&options, &none); },
        [&](TFormDepartmentsFind &AOpen) {
            ASSERT_TRUE(ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() > 1; }));
            EXPECT_EQ(AOpen.windowTitle(), QStringLiteral("Выбор"));
            AOpen.View()->GridItems->ClickCellControl(0, 2);
            second = AOpen.View()->GetItemId(1);
            QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
        });
    EXPECT_TRUE(isOk);
    ASSERT_NE(form.SelectedItem(), nullptr);
    EXPECT_EQ(form.SelectedItem()->Id(), second);
    EXPECT_EQ(form.SelectedItem()->ClientSystemId(), 13);

    // Hand-built options confirm an empty choice: true, and nothing chosen.
    TFormDepartmentsFind empty(nullptr, &FBroker);
    TDepartmentsFindOptions defaults;
    EXPECT_TRUE(RunModal<TFormDepartmentsFind>(empty, [&] { return empty.StartModal(&defaults, &none); },
                                               [&](TFormDepartmentsFind &AOpen) {
                                                   ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() > 0; });
                                                   QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
                                               }));
    EXPECT_EQ(empty.SelectedItem(), nullptr);
}

} // namespace
