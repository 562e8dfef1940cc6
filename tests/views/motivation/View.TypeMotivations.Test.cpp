// The motivation types screen and picker on the service stand-in, driven
// like a user: an administrator holding the right (tenant box, filter, sort,
// add, rename, visibility), a role without it (reading and the card only),
// the delete without a reload, and the picker's list.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.MotivationTypes.h"
#include "fake_service/FakeService.Roles.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "support/GridCellTyping.h"
#include "support/PickerRows.h"
#include "support/ScreenFixture.h"
#include "views/base/Core.ViewFactory.h"
#include "views/motivation/View.TypeMotivations.Find.h"
#include "views/motivation/View.TypeMotivations.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

namespace {

// Role 5 holds "type_motivations" at data access and view; role 7 does not.
// Tenant 12 has "Базовая" (with settings), "Менеджер" and the hidden "Директор".
class TypeMotivationsScreenTest : public ScreenFixture
{
protected:
    TypeMotivationsScreenTest() : FTypes(AddFakeMotivationTypes(FService))
    {
        FBroker.SetLocale(QStringLiteral("ru"));
        TRoleRightsManager::Free();
        RegisterRoleRights();
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":5,"client_system_id":12,"name":"Кадры","screen":{"accesses":[)"
                                     R"({"name":"type_motivations","standart":true,"visible":true,"admin":false}]}})");
        FService.AddRecord("/roles", R"({"id":7,"client_system_id":12,"name":"Гость","screen":{"accesses":[]}})");
        AddFakeClientSystems(FService);
        FService.AddRecord("/client_systems", R"({"id":3,"name":"Третий","visible":true,"template":false})");
        FService.AddRecord("/client_systems", R"({"id":12,"name":"Двенадцатый","visible":true,"template":false})");
        FBaseId = FService.AddRecord("/type_motivations", R"({"client_system_id":12,"name":"Базовая","visible":true})");
        FTypes.AddSetup(FBaseId, R"({"data":{"monthly_kpi":true}})");
        FService.AddRecord("/type_motivations", R"({"client_system_id":12,"name":"Менеджер","visible":true})");
        FService.AddRecord("/type_motivations", R"({"client_system_id":12,"name":"Директор","visible":false})");
        TUser &user = FBroker.Auth().User();
        user.SetBaseClientSystemId(12);
        user.SetClientSystemId(12);
    }
    ~TypeMotivationsScreenTest() override { TRoleRightsManager::Free(); }

    TViewTypeMotivations *OpenSettled(std::int64_t ARoleId, bool AIsAdmin)
    {
        FBroker.Auth().User().SetRoleId(ARoleId);
        FBroker.Auth().User().SetIsAdmin(AIsAdmin);
        auto *view = Open<TViewTypeMotivations>();
        Settle();
        return view;
    }
    // "METHOD path?query" of every request to APattern.
    QStringList Targets(const std::string &AMethod, const std::string &APattern) const
    {
        QStringList result;
        for (const FakeJournalEntry &entry : FService.Requests(AMethod, APattern))
            result << QString::fromStdString(entry.Method + ' ' + entry.Path + '?' + entry.QueryString);
        return result;
    }
    static int Column(TViewTypeMotivations *AView, const char *ACode)
    {
        return AView->GetColumnOrder(QString::fromLatin1(ACode));
    }
    static QStringList Titles(TViewTypeMotivations *AView)
    {
        QStringList titles;
        for (int row = TGrid::FixedRows; row < AView->GridEntities->RowCount(); ++row)
            titles << AView->GridEntities->Cells(Column(AView, "title"), row);
        return titles;
    }

    FakeMotivationTypes FTypes;
    std::int64_t FBaseId = -1;
};

TEST_F(TypeMotivationsScreenTest, AnAdministratorWithTheRightPicksTheTenantFiltersSortsAddsAndRenames)
{
    auto *view = OpenSettled(5, true);
    TGrid *grid = view->GridEntities;
    const QStringList tenants = Targets("GET", "/client_systems");
    ASSERT_EQ(tenants.size(), 1);
    const QUrlQuery tenantQuery(tenants[0].section(u'?', 1));
    for (const auto &[key, value] : {std::pair{"page", "1"}, {"count", "1000"}, {"filter_visible", "true"},
                                     {"order_by", "name"}, {"sort_direction", "ASC"}})
        EXPECT_EQ(tenantQuery.queryItemValue(QString::fromLatin1(key)), QString::fromLatin1(value)) << key;
    EXPECT_EQ(Targets("GET", "/type_motivations"),
              QStringList{"GET /type_motivations?locale=ru&filter_client_system=12&page=1&count=50"});
    EXPECT_TRUE(view->LayoutClientSystem->isVisible());
    EXPECT_EQ(view->EditClientSystem->text(), QStringLiteral("Двенадцатый"));
    EXPECT_EQ(Titles(view), QStringList({"Базовая", "Менеджер", "Директор"}));
    EXPECT_TRUE(view->ButtonAdd->isVisible());
    for (const char *code : {"title", "options", "visible", "delete"})
        EXPECT_GE(Column(view, code), 0) << code;
    EXPECT_FALSE(view->IsButtonExportToExcel());

    // Two header clicks, then the name typed: one request, a second after the last key.
    QWidget *header = view->GetColumn(QStringLiteral("title"))->HeaderContainer();
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(5, 5));
        Settle();
    }
    FService.ClearJournal();
    QTest::keyClicks(view->GetColumnHeaderEdit(QStringLiteral("title")), QStringLiteral(" a b "));
    Step(0.9);
    EXPECT_EQ(QueuedCount(), 0) << "still typing";
    Step(0.2);
    Settle();
    EXPECT_EQ(Targets("GET", "/type_motivations"),
              QStringList{"GET /type_motivations?locale=ru&filter_client_system=12&page=1&count=50"
                          "&filter_name=a%20b&order_by=name&sort_direction=DESC"});
    view->ClearFilters();
    Step(1.1);
    Settle();

    // "+" adds an unnamed hidden type of the tenant and opens its name for typing.
    FService.ClearJournal();
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    const auto posts = FService.Requests("POST", "/type_motivations");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].QueryString, "locale=ru");
    EXPECT_EQ(posts[0].Body, R"({"type_motivation":{"client_system_id":12,"name":null,"visible":false}})");
    const int added = grid->RowCount() - 1;
    const std::int64_t id = view->List().GetItem(added - TGrid::FixedRows).Id();
    TypeIntoEditor(grid, QStringLiteral("Базовая 2"));
    Settle();
    const auto puts = FService.Requests("PUT", "/type_motivations/*");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Path + '?' + puts[0].QueryString,
              "/type_motivations/" + std::to_string(id) + "?locale=ru&filter_client_system=12");
    EXPECT_NE(puts[0].Body.find(R"("name":"Базовая 2")"), std::string::npos) << puts[0].Body;
    EXPECT_TRUE(Targets("POST", "/setup_motivations").isEmpty()) << "the list changes the type only";

    // The visibility box shows the type at once.
    grid->ClickCellControl(Column(view, "visible"), added);
    Settle();
    const auto shown = FService.Requests("PUT", "/type_motivations/*");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].Body.find(R"("visible":true)"), std::string::npos) << shown[1].Body;
    EXPECT_TRUE(FHost.Popups.isEmpty()) << FHost.Popups.join(u'|').toStdString();
}

// An add the service answers without an id gives no row to rename.
TEST_F(TypeMotivationsScreenTest, AnAddAnsweredWithoutAnIdFailsAndAddsNoRow)
{
    auto *view = OpenSettled(5, false);
    FService.AddFault("POST", "/type_motivations", FakeFault::UnreadableData(R"({"client_system_id":12})"), 1);
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    EXPECT_EQ(view->List().Count(), 3);
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Не удается добавить новый тип мотивации.")});
    EXPECT_EQ(view->GridEntities->CellEditor(), nullptr);
}

TEST_F(TypeMotivationsScreenTest, WithoutTheRightTheListReadsAndTheCardStillOpens)
{
    // An administrator without the right chooses no tenant either.
    auto *view = OpenSettled(7, true);
    TGrid *grid = view->GridEntities;
    EXPECT_TRUE(Targets("GET", "/client_systems").isEmpty());
    EXPECT_FALSE(view->LayoutClientSystem->isVisible());
    EXPECT_FALSE(view->ButtonAdd->isVisible());
    EXPECT_LT(Column(view, "delete"), 0);
    int shown = 0;
    for (const TGridColumn *column : view->Columns()->ToArray())
        shown += view->IsColumnVisible(column);
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(grid->EditCell(Column(view, "title"), 1));
    grid->ClickCellControl(Column(view, "visible"), 1);
    Settle();
    EXPECT_TRUE(FService.Requests("PUT", "/type_motivations/*").empty());

    // The settings button reads the type with its settings and opens the
    // card, where the window (or the factory) knows one.
    const RViewBase card = TViewFactory::GetClass(QString::fromLatin1(TViewTypeMotivations::CardClassName));
    FService.ClearJournal();
    grid->ClickCellControl(Column(view, "options"), 1);
    EXPECT_EQ(view->GetWaitState(), 7);
    EXPECT_EQ(Settle(), card ? card : view->ViewClass());
    EXPECT_EQ(Targets("GET", "/type_motivations/*"),
              QStringList{QStringLiteral("GET /type_motivations/%1?locale=ru&client_system_id=12").arg(FBaseId)});
    const TTypeMotivation *chosen = view->SelectedTypeMotivation();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Id(), FBaseId);
    EXPECT_GE(chosen->ExtendedId(), 0);
    EXPECT_TRUE(chosen->IsMonthlyKPI());

    // A refused read opens nothing and says why.
    FService.AddFault("GET", "/type_motivations/*", FakeFault::Refuse(403), 1);
    grid->ClickCellControl(Column(view, "options"), 2);
    EXPECT_EQ(Settle(), view->ViewClass());
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Не удается загрузить тип мотивации (нет прав доступа)."));
}

TEST_F(TypeMotivationsScreenTest, ADeleteAsksThenTakesTheRowOffWithoutAReload)
{
    auto *view = OpenSettled(5, false);
    TGrid *grid = view->GridEntities;
    const int deleteColumn = Column(view, "delete");
    ASSERT_GE(deleteColumn, 0);
    const std::size_t lists = FService.Requests("GET", "/type_motivations").size();

    FAnswer = TModalResult(TMsgDlgBtn::No);
    grid->ClickCellControl(deleteColumn, 2);
    Settle();
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Вы действительно желаете удалить тип мотивации?"));
    EXPECT_TRUE(FService.Requests("DELETE", "/type_motivations/*").empty());

    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    const std::int64_t id = view->List().GetItem(1).Id();
    grid->ClickCellControl(deleteColumn, 2);
    Settle();
    EXPECT_EQ(Targets("DELETE", "/type_motivations/*"),
              QStringList{QStringLiteral("DELETE /type_motivations/%1?locale=ru&client_system_id=12").arg(id)});
    EXPECT_EQ(Titles(view), QStringList({"Базовая", "Директор"}));
    EXPECT_EQ(FService.Requests("GET", "/type_motivations").size(), lists) << "no reload";

    FService.AddFault("DELETE", "/type_motivations/*", FakeFault::Refuse(403), 1);
    grid->ClickCellControl(deleteColumn, 1);
    Settle();
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Не удается удалить тип мотивации (нет прав доступа).")});
    EXPECT_EQ(Titles(view), QStringList({"Базовая", "Директор"}));
    EXPECT_EQ(view->GetWaitState(), 0);
}

TEST_F(TypeMotivationsScreenTest, ThePickerListsTheTenantsTypesByNameHiddenOnesToo)
{
    FService.AddRecord("/type_motivations", R"({"client_system_id":7,"name":"Седьмая","visible":false})");
    auto *picker = OpenPicker<TViewTypeMotivationsFind>([](TViewTypeMotivationsFind *AView) {
        AView->Filter().SetClientSystemId(7);
        AView->Filter().SetIsSortAsc(false);
    });
    Settle();
    EXPECT_EQ(Targets("GET", "/type_motivations"),
              QStringList{"GET /type_motivations?locale=ru&filter_client_system=7&page=1&count=50"
                          "&order_by=name&sort_direction=ASC"});
    EXPECT_EQ(PickerRows(picker), QStringList{QStringLiteral("Седьмая")});
}

} // namespace
