// The legal entities screen on the service stand-in, driven like a user: what
// the role lets the user see and do, and what each action sends.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Companies.h"
#include "fake_service/FakeService.CompanyProfiles.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.TypeDicts.h"
#include "forms/companyprofiles/Form.Company.Profiles.Find.h"
#include "forms/typedicts/Form.TypeDicts.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "platform/Platform.Spreadsheet.h"
#include "support/GridCellTyping.h"
#include "support/ScreenFixture.h"
#include "views/base/grid/View.Base.Grid.Model.h"
#include "views/companies/View.Companies.h"
#include "views/companyprofiles/View.Company.Profile.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Role 5: the section at its data-access and view levels; role 7: without
// it; role 8: the view level alone. The section offers no admin level, so
// the view level carries it: a viewer may export.
class CompaniesScreenTest : public ScreenFixture
{
protected:
    CompaniesScreenTest()
    {
        FBroker.SetLocale(QStringLiteral("ru"));
        TRoleRightsManager::Free();
        RegisterRoleRights();
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":5,"client_system_id":12,"name":"Бухгалтер","screen":{"accesses":[)"
                                     R"({"name":"companies","standart":true,"visible":true,"admin":false}]}})");
        FService.AddRecord("/roles", R"({"id":7,"client_system_id":12,"name":"Гость","screen":{"accesses":[]}})");
        FService.AddRecord("/roles", R"({"id":8,"client_system_id":12,"name":"Аудитор","screen":{"accesses":[)"
                                     R"({"name":"companies","standart":false,"visible":true,"admin":false}]}})");
        AddFakeTypeDicts(FService);
        AddFakeCompanies(FService);
        SeedFakeCompanies(FService, 12);
        SeedFakeCompanies(FService, 13);
        FTaxationId = FService.AddRecord("/type_taxations", R"({"client_system_id":12,"name":"ОСН","vat":20,"visible":true})");
        TUser &user = FBroker.Auth().User();
        user.SetBaseClientSystemId(12);
        user.SetClientSystemId(12);
    }
    ~CompaniesScreenTest() override { TRoleRightsManager::Free(); }

    TViewCompanies *OpenSettled(std::int64_t ARoleId)
    {
        FBroker.Auth().User().SetRoleId(ARoleId);
        auto *view = Open<TViewCompanies>();
        Settle();
        return view;
    }
    QStringList Bodies(const std::string &AMethod, const std::string &APattern) const
    {
        QStringList bodies;
        for (const FakeJournalEntry &entry : FService.Requests(AMethod, APattern))
            bodies << QString::fromStdString(entry.Body);
        return bodies;
    }

    std::int64_t FTaxationId = -1;
};

TEST_F(CompaniesScreenTest, AnEditorAddsNamesAndChoosesTheTaxationType)
{
    auto *view = OpenSettled(5);
    TGrid *grid = view->GridEntities;
    const auto lists = FService.Requests("GET", "/companies");
    ASSERT_EQ(lists.size(), 1u);
    // Hidden companies are listed too, by name.
    EXPECT_EQ(lists[0].QueryString, "filter_client_system_id=12&page=1&count=50&order_by=name&sort_direction=ASC");
    ASSERT_EQ(grid->RowCount(), TGrid::FixedRows + 4);
    EXPECT_TRUE(view->ButtonAdd->isVisible());
    EXPECT_TRUE(view->IsColumnVisible(QStringLiteral("delete")));
    EXPECT_TRUE(view->IsButtonExportToExcel());
    const int taxationCol = view->GetColumnOrder(TViewCompanies::TypeTaxationColumn);
    EXPECT_EQ(grid->Cells(taxationCol, 1), QStringLiteral("УСН 6%"));

    // "+" adds an unnamed hidden company of the tenant and opens its name for typing.
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Bodies("POST", "/companies"),
              QStringList({R"({"company":{"client_system_id":12,"name":null,"visible":false,"type_taxation_id":null}})"}));
    const int added = TGrid::FixedRows + 4;
    ASSERT_EQ(grid->RowCount(), added + 1);
    EXPECT_EQ(grid->SelectedRow(), added);
    EXPECT_EQ(view->GetTotalItems(), 5);
    EXPECT_EQ(FHost.Popups, QStringList({QStringLiteral("Юридическое лицо успешно добавлено")}));
    TypeIntoEditor(grid, QStringLiteral("ООО Ромашка"));
    Settle();
    const std::int64_t newId = view->List().GetItem(4).Id();
    EXPECT_EQ(Bodies("PUT", "/companies/*").value(0).toStdString(),
              R"({"company":{"id":)" + std::to_string(newId)
                  + R"(,"client_system_id":12,"name":"ООО Ромашка","visible":false,"type_taxation_id":null}})");

    // The taxation type's button shows in the selected row only; its choice
    // sends the whole company with the type's id.
    grid->SelectRow(1);
    EXPECT_EQ(grid->CellKind(taxationCol, 1), TGridCellKind::Button);
    EXPECT_EQ(grid->CellKind(taxationCol, 2), TGridCellKind::Text);
    // The row under the mouse shows its button too, until the mouse moves on.
    Q_EMIT grid->entered(grid->model()->index(3 - TGrid::FixedRows, taxationCol));
    EXPECT_EQ(grid->CellKind(taxationCol, 3), TGridCellKind::Button);
    EXPECT_EQ(grid->CellKind(taxationCol, 1), TGridCellKind::Button);
    Q_EMIT grid->entered(grid->model()->index(2 - TGrid::FixedRows, 0));
    EXPECT_EQ(grid->CellKind(taxationCol, 3), TGridCellKind::Text);
    EXPECT_EQ(grid->CellKind(taxationCol, 2), TGridCellKind::Button);
    Q_EMIT grid->entered(grid->model()->index(1 - TGrid::FixedRows, 0));
    TCompany first;
    first.Assign(&view->List().GetItem(0));
    QTimer::singleShot(0, view, [this] {
        auto *form = dynamic_cast<TFormTypeTaxationsFind *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ServeUntil([form] { return form->View()->GetItemsCount() > 1; }));
        int row = 0;
        while (row < form->View()->GetItemsCount() && form->View()->GetItemId(row) != FTaxationId)
            ++row;
        ASSERT_LT(row, form->View()->GetItemsCount());
        QTest::mouseDClick(form->View()->GridRows().at(row).RectangleTitle, Qt::LeftButton);
    });
    grid->ClickCellControl(taxationCol, 1);
    Settle();
    EXPECT_EQ(grid->Cells(taxationCol, 1), QStringLiteral("ОСН"));
    EXPECT_EQ(Bodies("PUT", "/companies/*").value(1).toStdString(),
              R"({"company":{"id":)" + std::to_string(first.Id()) + R"(,"client_system_id":12,"name":)"
                  + JsonQuote(first.Title().toStdString()) + R"(,"visible":true,"type_taxation_id":)"
                  + std::to_string(FTaxationId) + "}}");
    EXPECT_EQ(view->List().GetItem(0).TypeTaxation().Title(), QStringLiteral("ОСН"));
}

TEST_F(CompaniesScreenTest, WithoutTheRightNothingCanBeChangedOrDeleted)
{
    for (const std::int64_t role : {7, 8}) {
        auto *view = OpenSettled(role);
        TGrid *grid = view->GridEntities;
        ASSERT_EQ(grid->RowCount(), TGrid::FixedRows + 4) << role;
        EXPECT_FALSE(view->ButtonAdd->isVisible()) << role;
        // No delete column, not even through the column chooser.
        EXPECT_FALSE(view->IsColumnVisible(QStringLiteral("delete"))) << role;
        ASSERT_NE(view->GetColumn(QStringLiteral("delete")), nullptr);
        EXPECT_EQ(view->GetColumn(QStringLiteral("delete"))->Visibility(), TGridColumnVisibility::AlwaysInvisible);
        EXPECT_FALSE(grid->EditCell(view->GetColumnOrder(QStringLiteral("title")), 1)) << role;
        // No taxation button in the selected row, nor under the mouse.
        grid->SelectRow(2);
        const int taxationCol = view->GetColumnOrder(TViewCompanies::TypeTaxationColumn);
        Q_EMIT grid->entered(grid->model()->index(1 - TGrid::FixedRows, taxationCol));
        EXPECT_EQ(grid->CellKind(taxationCol, 2), TGridCellKind::Text);
        EXPECT_EQ(grid->CellKind(taxationCol, 1), TGridCellKind::Text);
        grid->ClickCellControl(view->GetColumnOrder(QStringLiteral("visible")), 1);
        Settle();
        EXPECT_TRUE(FService.Requests("PUT", "/companies/*").empty()) << role;
        // The export follows the section's (view-carried) admin level.
        EXPECT_EQ(view->IsButtonExportToExcel(), role == 8);
    }
}

TEST_F(CompaniesScreenTest, DeleteAsksThenReloadsAndTheExportWritesTheTaxationType)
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

    FAnswer = TModalResult(TMsgDlgBtn::No);
    grid->ClickCellControl(deleteCol, 2);
    Settle();
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_TRUE(FService.Requests("DELETE", "/companies/*").empty());

    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    grid->ClickCellControl(deleteCol, 2);
    Settle();
    const auto deletes = FService.Requests("DELETE", "/companies/*");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].Path + '?' + deletes[0].QueryString, "/companies/" + std::to_string(id) + "?");
    EXPECT_EQ(FService.Requests("GET", "/companies").size(), 2u);
    EXPECT_EQ(grid->RowCount(), TGrid::FixedRows + 3);
    EXPECT_EQ(FHost.Popups, QStringList({QStringLiteral("Юридическое лицо успешно удалено")}));

    // The marked rows' export writes the taxation type's title, as the export of all does.
    TSpreadsheet sheet;
    view->ExportDataToExcel(sheet, 0, true);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(sheet.Cell(row, 0).Text, view->List().GetItem(row).Title()) << row;
        EXPECT_EQ(sheet.Cell(row, 2).Text, QStringLiteral("УСН 6%")) << row;
    }
}

TEST_F(CompaniesScreenTest, TheNewProfileRowOpensTheCardWithTheCompany)
{
    AddFakeCompanyProfiles(FService);
    auto *view = OpenSettled(5);
    TGrid *grid = view->GridEntities;
    const std::int64_t companyId = view->List().GetItem(1).Id();
    const QString companyTitle = view->List().GetItem(1).Title();
    QTimer::singleShot(0, view, [this] {
        auto *form = dynamic_cast<TFormCompanyProfilesFind *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ServeUntil([form] { return form->View()->GetItemsCount() > 0; }));
        ASSERT_EQ(form->View()->GetItemId(0), 0) << "the editor is offered a new profile first";
        form->View()->GridItems->ClickCellControl(0, 1);
        QTest::mouseClick(form->View()->ButtonOk, Qt::LeftButton);
    });
    grid->ClickCellControl(view->GetColumnOrder(TViewCompanies::ProfileColumn), 2);
    const auto lists = FService.Requests("GET", "/company_profiles");
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists[0].Param("filter_company_id"), std::to_string(companyId));
    EXPECT_EQ(Settle(), TViewCompanyProfile::StaticViewClass());
    const TCompanyProfile *profile = view->SelectedProfile();
    EXPECT_EQ(profile->Id(), -1);
    EXPECT_EQ(profile->ClientSystemId(), 12);
    EXPECT_EQ(profile->CompanyId(), companyId);
    EXPECT_EQ(profile->Company(), companyTitle);
}

} // namespace
