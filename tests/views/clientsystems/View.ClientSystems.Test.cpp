// The super-administrator's lists of tenants and templates on the stand-in:
// who may edit (the flag, not only the role), what the lists ask for, and
// the edits, adds and deletes of an editor.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Geography.h"
#include "forms/geography/Form.Countries.Find.h"
#include "fake_service/FakeService.Roles.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "support/ScreenFixture.h"
#include "views/clientsystems/View.ClientSystems.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>

#include <functional>

namespace {

class ClientSystemsAdminTest : public ScreenFixture
{
protected:
    ClientSystemsAdminTest()
    {
        TRoleRightsManager::Free();
        RegisterRoleRights();
        AddFakeClientSystems(FService);
        SeedFakeClientSystems(FService);
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":1,"name":"Администратор",
            "screen":{"accesses":[{"name":"client_systems","standart":true,"visible":true}]}})");
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(15);
        user.SetBaseClientSystemId(1);
        user.SetClientSystemId(1);
    }
    ~ClientSystemsAdminTest() override { TRoleRightsManager::Free(); }

    static QStringList Names(const TViewClientSystemsAdmin *AView)
    {
        QStringList names;
        for (int row = TGrid::FixedRows; row < AView->GridEntities->RowCount(); ++row)
            names << AView->GridEntities->Cells(AView->GetColumnOrder(QStringLiteral("title")), row);
        return names;
    }
    QUrlQuery LastListQuery() const
    {
        const auto sent = FService.Requests("GET", "/client_systems");
        return sent.empty() ? QUrlQuery() : QUrlQuery(QString::fromStdString(sent.back().QueryString));
    }
};

TEST_F(ClientSystemsAdminTest, OnlyASuperAdministratorEditsAndFillingSendsNothing)
{
    struct TCase
    {
        bool IsTemplates;
        bool IsSuperAdmin;
        QStringList Names;
    } cases[] = {
        {false, false, {QStringLiteral("Демо"), QStringLiteral("Демо, филиал"), QStringLiteral("Архив")}},
        {false, true, {QStringLiteral("Демо"), QStringLiteral("Демо, филиал"), QStringLiteral("Архив")}},
        {true, false, {QStringLiteral("Шаблон: торговля")}},
        {true, true, {QStringLiteral("Шаблон: торговля")}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.IsTemplates ? "templates" : "tenants") + (c.IsSuperAdmin ? ", editor" : ", viewer"));
        FBroker.Auth().User().SetIsAdmin(c.IsSuperAdmin);
        TViewClientSystemsAdmin *view = c.IsTemplates ? static_cast<TViewClientSystemsAdmin *>(Open<TViewClientSystemTemplates>())
                                                      : Open<TViewClientSystems>();
        Settle();
        QStringList names = Names(view);
        names.sort();
        QStringList expected = c.Names;
        expected.sort();
        EXPECT_EQ(names, expected);
        EXPECT_EQ(view->IsEditable(), c.IsSuperAdmin) << "the role alone grants the section";
        EXPECT_EQ(view->ButtonAdd->isVisible(), c.IsSuperAdmin);
        EXPECT_EQ(view->GetColumnOrder(QStringLiteral("delete")) >= 0, c.IsSuperAdmin);
        const int visibleCol = view->GetColumnOrder(QStringLiteral("visible"));
        EXPECT_EQ(view->GridEntities->IsCellControlEnabled(visibleCol, TGrid::FixedRows), c.IsSuperAdmin);
        EXPECT_EQ(view->GridEntities->EditCell(view->GetColumnOrder(QStringLiteral("title")), TGrid::FixedRows),
                  c.IsSuperAdmin);
        // A viewer's click on a box changes nothing on the service.
        if (!c.IsSuperAdmin)
            view->GridCheckBoxChange(0, true);
        Settle();
        EXPECT_TRUE(FService.Requests("PUT", "/client_systems/*").empty());
        const QUrlQuery query = LastListQuery();
        EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_template")), c.IsTemplates ? "true" : "false");
        EXPECT_FALSE(query.hasQueryItem(QStringLiteral("filter_visible"))) << "hidden ones are listed too";
        EXPECT_EQ(query.hasQueryItem(QStringLiteral("response_schema")), c.IsTemplates);
    }
}

TEST_F(ClientSystemsAdminTest, AnEditorRenamesSwitchesAddsAndDeletes)
{
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = Open<TViewClientSystems>();
    Settle();
    const int visibleCol = view->GetColumnOrder(QStringLiteral("visible"));
    const int archive = int(Names(view).indexOf(QStringLiteral("Архив")));
    view->GridEntities->ClickCellControl(visibleCol, TGrid::FixedRows + archive);
    Settle();
    auto updates = FService.Requests("PUT", "/client_systems/3");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_NE(updates[0].Body.find(R"("visible":true)"), std::string::npos) << updates[0].Body;

    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    const auto added = FService.Requests("POST", "/client_systems");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_NE(added[0].Body.find(R"("template":false)"), std::string::npos);
    EXPECT_EQ(Names(view).size(), 4);

    const int deleteCol = view->GetColumnOrder(QStringLiteral("delete"));
    const int demo = TGrid::FixedRows + int(Names(view).indexOf(QStringLiteral("Демо")));
    FAnswer = TModalResult(TMsgDlgBtn::No);
    view->GridEntities->ClickCellControl(deleteCol, demo);
    Settle();
    EXPECT_TRUE(FService.Requests("DELETE", "/client_systems/*").empty());
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Вы действительно желаете удалить клиента ERP?"));
    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    view->GridEntities->ClickCellControl(deleteCol, demo);
    Settle();
    EXPECT_EQ(Sent("DELETE", "/client_systems/*"), QStringList{QStringLiteral("DELETE /client_systems/1")});
    EXPECT_FALSE(Names(view).contains(QStringLiteral("Демо")));

    FService.AddFault("PUT", "/client_systems/*", FakeFault::Refuse(403), 1);
    view->GridEntities->ClickCellControl(visibleCol, TGrid::FixedRows);
    Settle();
    ASSERT_FALSE(FHost.Popups.isEmpty());
    EXPECT_TRUE(FHost.Popups.last().startsWith(QStringLiteral("Не удается обновить клиента ERP")));
}

TEST_F(ClientSystemsAdminTest, AViewerOpensATenantsProfileAndAFailedReadKeepsTheList)
{
    FBroker.Auth().User().SetIsAdmin(false);
    auto *view = Open<TViewClientSystems>();
    Settle();
    const int profileCol = view->GetColumnOrder(QStringLiteral("profile"));
    ASSERT_GE(profileCol, 0);
    const int archive = TGrid::FixedRows + int(Names(view).indexOf(QStringLiteral("Архив")));
    EXPECT_TRUE(view->GridEntities->IsCellControlEnabled(profileCol, archive)) << "viewing needs no editing right";

    FService.AddFault("GET", "/client_systems/*", FakeFault::Refuse(404), 1);
    view->GridEntities->ClickCellControl(profileCol, archive);
    EXPECT_EQ(Settle(), TViewClientSystems::StaticViewClass());
    ASSERT_FALSE(FHost.Popups.isEmpty());
    EXPECT_TRUE(FHost.Popups.last().startsWith(QStringLiteral("Не удается загрузить профиль клиента ERP")));

    view->GridEntities->ClickCellControl(profileCol, archive);
    EXPECT_EQ(Settle(), TViewClientSystem::StaticViewClass());
    EXPECT_EQ(Sent("GET", "/client_systems/*").size(), 2);
    ASSERT_NE(view->SelectedClientSystem(), nullptr);
    TViewClientSystem profile(&FBroker);
    profile.SetClientSystem(view->SelectedClientSystem());
    EXPECT_EQ(profile.ClientSystem().Title(), QStringLiteral("Архив"));
    EXPECT_EQ(profile.LabelHeaderTitle->text(), QStringLiteral("КЛИЕНТ ERP"));
    profile.SetClientSystem(nullptr);
    EXPECT_EQ(profile.ClientSystem().Id(), -1);
}

TEST_F(ClientSystemsAdminTest, AnEditorSetsATemplatesCountryAndTheCountryHeaderAsksForNoOrder)
{
    AddFakeGeography(FService);
    SeedFakeGeography(FService);
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = Open<TViewClientSystemTemplates>();
    Settle();
    const int countryCol = view->GetColumnOrder(QStringLiteral("country"));
    ASSERT_EQ(view->GridEntities->CellKind(countryCol, TGrid::FixedRows), TGridCellKind::Button);
    const auto countryOfFirstRow = [&view, countryCol] {
        const TGridCellControl *cell = view->GridEntities->CellControl(countryCol, TGrid::FixedRows);
        return cell ? cell->Caption : QString();
    };
    EXPECT_EQ(countryOfFirstRow(), QStringLiteral("Россия"));

    QTimer::singleShot(0, view, [this] {
        auto *form = dynamic_cast<TFormCountriesFind *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ServeUntil([form] { return form->View()->GetItemsCount() > 2; }));
        int row = 0;
        while (row < form->View()->GetItemsCount() && form->View()->GetItemId(row) != 3)
            ++row;
        ASSERT_LT(row, form->View()->GetItemsCount());
        form->View()->GridItems->ClickCellControl(0, TGrid::FixedRows + row);
        QTest::mouseClick(form->View()->ButtonOk, Qt::LeftButton);
    });
    view->GridEntities->ClickCellControl(countryCol, TGrid::FixedRows);
    Settle();
    const auto updates = FService.Requests("PUT", "/client_systems/4");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_NE(updates[0].Body.find(R"("country_id":3)"), std::string::npos) << updates[0].Body;
    EXPECT_EQ(countryOfFirstRow(), QStringLiteral("Chile"));

    // The arrow shows, but the service has no order by country.
    QTest::mouseClick(view->GetColumn(QStringLiteral("country"))->HeaderContainer(), Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    EXPECT_EQ(view->GetColumnHeaderSorts(QStringLiteral("country")), TGridColumnSort::Asc);
    EXPECT_FALSE(LastListQuery().hasQueryItem(QStringLiteral("order_by")));

    // A viewer's country button is there to read, not to press.
    FBroker.Auth().User().SetIsAdmin(false);
    view = Open<TViewClientSystemTemplates>();
    Settle();
    EXPECT_FALSE(view->GridEntities->IsCellControlEnabled(countryCol, TGrid::FixedRows));
}

} // namespace
