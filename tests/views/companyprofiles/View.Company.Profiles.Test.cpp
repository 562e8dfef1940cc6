// The company profiles screen on the stand-in: the page of the tenant with
// its columns, the header filters and the open-profile filter, the card
// opened for a row or empty, deleting after the question, and the rights.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.CompanyProfiles.h"
#include "fake_service/FakeService.Roles.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "platform/Platform.Spreadsheet.h"
#include "support/ScreenFixture.h"
#include "support/TypeText.h"
#include "views/companyprofiles/View.Company.Profile.h"
#include "views/companyprofiles/View.Company.Profiles.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

class CompanyProfilesScreenTest : public ScreenFixture
{
protected:
    CompanyProfilesScreenTest()
    {
        TRoleRightsManager::Free();
        TRoleRightsManager::Register(QStringLiteral("company_profiles"), TRoleGroup::Administration);
        AddFakeCompanyProfiles(FService);
        SeedFakeCompanyProfiles(FService, 1);
        AddFakeCompanyProfile(FService, 2, "Чужой", "ООО «Чужое»", "+7", true);
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":1,"name":"Администратор",
            "screen":{"accesses":[{"name":"company_profiles","standart":true,"visible":true}]}})");
        FService.AddRecord("/roles", R"({"id":16,"client_system_id":1,"name":"Гость",
            "screen":{"accesses":[{"name":"company_profiles","standart":false,"visible":true}]}})");
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(15);
        user.SetBaseClientSystemId(1);
        user.SetClientSystemId(1);
    }
    ~CompanyProfilesScreenTest() override { TRoleRightsManager::Free(); }

    QList<QUrlQuery> ListQueries() const
    {
        QList<QUrlQuery> queries;
        for (const FakeJournalEntry &entry : FService.Requests("GET", "/company_profiles"))
            queries << QUrlQuery(QString::fromStdString(entry.QueryString));
        return queries;
    }
    static QStringList Column(const TViewCompanyProfiles *AView, const QString &ACode)
    {
        QStringList cells;
        const int col = AView->GetColumnOrder(ACode);
        for (int row = TGrid::FixedRows; row < AView->GridEntities->RowCount(); ++row)
            cells << AView->GridEntities->Cells(col, row);
        return cells;
    }
    static int RowOf(const TViewCompanyProfiles *AView, const QString &AStructure)
    {
        return int(Column(AView, QStringLiteral("structure")).indexOf(AStructure)) + TGrid::FixedRows;
    }
};

TEST_F(CompanyProfilesScreenTest, ListsAndFiltersTheTenantsProfiles)
{
    auto *view = Open<TViewCompanyProfiles>();
    Settle();
    QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("filter_client_system_id")), QStringLiteral("1"));
    EXPECT_EQ(Column(view, QStringLiteral("structure")),
              (QStringList{QStringLiteral("Альфа"), QStringLiteral("Бета"), QStringLiteral("Гамма")}));
    EXPECT_EQ(Column(view, QStringLiteral("is_shared")),
              (QStringList{QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Да")}));
    EXPECT_EQ(Column(view, QStringLiteral("address")).value(0), QStringLiteral("Москва, ул. Ленина, 1"));
    EXPECT_EQ(Column(view, QStringLiteral("type_taxation")).value(0), QStringLiteral("УСН"));
    EXPECT_TRUE(view->ButtonAdd->isVisible());
    EXPECT_TRUE(view->IsColumnVisible(QStringLiteral("delete")));

    TypeText(view->GetColumnHeaderEdit(QStringLiteral("structure")), QStringLiteral("Бет"));
    Step(1.0);
    Settle();
    queries = ListQueries();
    EXPECT_EQ(queries.last().queryItemValue(QStringLiteral("filter_structure_name"), QUrl::FullyDecoded),
              QStringLiteral("Бет"));
    EXPECT_EQ(Column(view, QStringLiteral("structure")), QStringList{QStringLiteral("Бета")});

    view->ClearFilters();
    view->SetFilterIsShared(QString::fromLatin1(CompanyProfileSharedTrueTag));
    EXPECT_EQ(view->EditIsShared->text(), QStringLiteral("Да"));
    view->StartDataRetrieve();
    Settle();
    EXPECT_EQ(ListQueries().last().queryItemValue(QStringLiteral("filter_is_shared")), QStringLiteral("true"));
    EXPECT_EQ(Column(view, QStringLiteral("structure")),
              (QStringList{QStringLiteral("Альфа"), QStringLiteral("Гамма")}));
}

TEST_F(CompanyProfilesScreenTest, OpensTheCardForARowOrEmpty)
{
    auto *view = Open<TViewCompanyProfiles>();
    Settle();
    const int row = RowOf(view, QStringLiteral("Бета"));
    view->GridEntities->ClickCellControl(view->GetColumnOrder(QStringLiteral("detail")), row);
    EXPECT_EQ(Settle(), TViewCompanyProfile::StaticViewClass());
    ASSERT_NE(view->SelectedProfile(), nullptr);
    EXPECT_EQ(view->SelectedProfile()->Structure(), QStringLiteral("Бета"));

    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(Settle(), TViewCompanyProfile::StaticViewClass());
    EXPECT_EQ(view->SelectedProfile(), nullptr);
}

TEST_F(CompanyProfilesScreenTest, DeletesAfterTheQuestionAndReloadsEitherWay)
{
    auto *view = Open<TViewCompanyProfiles>();
    Settle();
    const int deleteCol = view->GetColumnOrder(QStringLiteral("delete"));
    FAnswer = TModalResult(TMsgDlgBtn::No);
    view->GridEntities->ClickCellControl(deleteCol, RowOf(view, QStringLiteral("Бета")));
    Settle();
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_TRUE(Sent("DELETE", "/company_profiles/*").isEmpty());

    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    view->GridEntities->ClickCellControl(deleteCol, RowOf(view, QStringLiteral("Бета")));
    Settle();
    const auto deletes = FService.Requests("DELETE", "/company_profiles/*");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].QueryString, "locale=ru&client_system_id=1");
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Карточка успешно удалена"));
    EXPECT_EQ(Column(view, QStringLiteral("structure")),
              (QStringList{QStringLiteral("Альфа"), QStringLiteral("Гамма")}));

    const int listed = ListQueries().size();
    FService.AddFault("DELETE", "/company_profiles/*", FakeFault::Refuse(422), 1);
    view->GridEntities->ClickCellControl(deleteCol, RowOf(view, QStringLiteral("Альфа")));
    Settle();
    EXPECT_TRUE(FHost.Popups.last().startsWith(QStringLiteral("Не удаётся удалить карточку")))
        << FHost.Popups.last().toStdString();
    EXPECT_EQ(ListQueries().size(), listed + 1) << "the page is asked again after a failure too";
}

TEST_F(CompanyProfilesScreenTest, WithoutTheRightNothingIsAddedOrDeleted)
{
    FBroker.Auth().User().SetRoleId(16);
    auto *view = Open<TViewCompanyProfiles>();
    Settle();
    EXPECT_EQ(Column(view, QStringLiteral("structure")).size(), 3);
    EXPECT_FALSE(view->ButtonAdd->isVisible());
    EXPECT_FALSE(view->IsColumnVisible(QStringLiteral("delete")));
    EXPECT_FALSE(view->ButtonExportToExcel->isVisible());
    view->GridEntitiesCellButtonClick(view->GetColumnOrder(QStringLiteral("delete")), TGrid::FixedRows);
    EXPECT_TRUE(FDialogs.empty());
}

TEST_F(CompanyProfilesScreenTest, AServiceAdministratorExportsTheRowsAsTheyRead)
{
    AddFakeClientSystems(FService);
    SeedFakeClientSystems(FService);
    FBroker.Auth().User().SetRoleId(16);
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = Open<TViewCompanyProfiles>();
    Settle();
    ASSERT_TRUE(view->IsButtonExportToExcel());
    TSpreadsheet sheet;
    view->ExportDataToExcel(sheet, 0, true);
    // Neither the row marks nor the card and delete buttons are written.
    EXPECT_EQ(sheet.Cell(0, 0).Text, QStringLiteral("Альфа"));
    EXPECT_EQ(sheet.Cell(0, 5).Text, QStringLiteral("Москва, ул. Ленина, 1"));
    EXPECT_EQ(sheet.Cell(1, 7).Text, QStringLiteral("Нет"));
    EXPECT_TRUE(sheet.Cell(0, 8).Text.isEmpty());
}

TEST_F(CompanyProfilesScreenTest, ANarrowWindowMovesTheTenantBoxToTheFilterRow)
{
    AddFakeClientSystems(FService);
    SeedFakeClientSystems(FService);
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = Open<TViewCompanyProfiles>();
    Settle();
    ASSERT_TRUE(view->LayoutClientSystem->isVisible());
    EXPECT_EQ(view->LayoutClientSystem->parentWidget(), view->LayoutHeaderTitle);
    FHost.resize(1024, 700);
    view->resize(760, 640);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->LayoutClientSystem->parentWidget(), view->LayoutClearFilters);
    EXPECT_TRUE(view->LayoutClientSystem->isVisible());
    EXPECT_GE(view->LayoutClientSystem->x(), view->ButtonClearFilters->x() + view->ButtonClearFilters->width());
    view->resize(1100, 740);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->LayoutClientSystem->parentWidget(), view->LayoutHeaderTitle);
    EXPECT_EQ(view->WorkingClientSystemId(), 1);
}

} // namespace
