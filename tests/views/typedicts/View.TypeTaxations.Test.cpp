// The taxation types screen on the service stand-in, driven like a user:
// the VAT rate typed in place, the delete of a last page's only row, and a
// role without the right, which still lists, filters, sorts and pages.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.TypeDicts.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "support/GridCellTyping.h"
#include "support/ScreenFixture.h"
#include "views/typedicts/View.TypeTaxations.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace {

// Role 5: the section at the view level; role 7: without it. Tenant 12 has
// eleven types, "Тип 01" … "Тип 11", the first at VAT 20.
class TypeTaxationsScreenTest : public ScreenFixture
{
protected:
    TypeTaxationsScreenTest() : FLocaleBefore(QLocale())
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        FBroker.SetLocale(QStringLiteral("ru"));
        TRoleRightsManager::Free();
        RegisterRoleRights();
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":5,"client_system_id":12,"name":"Бухгалтерия","screen":{"accesses":[)"
                                     R"({"name":"type_taxations","standart":true,"visible":true,"admin":false}]}})");
        FService.AddRecord("/roles", R"({"id":7,"client_system_id":12,"name":"Гость","screen":{"accesses":[]}})");
        AddFakeTypeDicts(FService);
        for (int i = 1; i <= 11; ++i)
            FService.AddRecord("/type_taxations", R"({"client_system_id":12,"visible":true,"name":"Тип )"
                                                      + QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')).toStdString()
                                                      + R"(","vat":)" + (i == 1 ? "20" : "0") + "}");
        TUser &user = FBroker.Auth().User();
        user.SetBaseClientSystemId(12);
        user.SetClientSystemId(12);
    }
    ~TypeTaxationsScreenTest() override
    {
        TRoleRightsManager::Free();
        QLocale::setDefault(FLocaleBefore);
    }

    TViewTypeTaxations *OpenSettled(std::int64_t ARoleId)
    {
        FBroker.Auth().User().SetRoleId(ARoleId);
        auto *view = Open<TViewTypeTaxations>();
        Settle();
        return view;
    }
    std::string LastListQuery() const { return FService.Requests("GET", "/type_taxations").back().QueryString; }

    QLocale FLocaleBefore;
};

TEST_F(TypeTaxationsScreenTest, VATTypedWithCommaOrPointSendsTheRateAndLettersKeepTheOldOne)
{
    auto *view = OpenSettled(5);
    TGrid *grid = view->GridEntities;
    ASSERT_EQ(grid->RowCount(), TGrid::FixedRows + 11);
    const int vatCol = view->GetColumnOrder(QStringLiteral("vat"));
    ASSERT_GE(vatCol, 0);
    EXPECT_EQ(grid->Cells(vatCol, 1), QStringLiteral("20"));

    struct Case
    {
        QString Typed;
        std::string Body;
    };
    // Row 2 starts at 0; each line's rate is the next line's old one.
    const Case cases[] = {
        {QStringLiteral("12,5"), R"({"type_taxation":{"vat":12.5}})"},
        {QStringLiteral("7.25"), R"({"type_taxation":{"vat":7.25}})"},
        {QStringLiteral("abc"), R"({"type_taxation":{"vat":7.25}})"},
        {QStringLiteral(" 12.5 "), R"({"type_taxation":{"vat":12.5}})"},
    };
    const std::string path = "/type_taxations/" + std::to_string(view->List().GetItem(1).Id());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        ASSERT_TRUE(grid->EditCell(vatCol, 2));
        TypeIntoEditor(grid, c.Typed);
        Settle();
        const auto puts = FService.Requests("PUT", "/type_taxations/*");
        ASSERT_FALSE(puts.empty());
        EXPECT_EQ(puts.back().Path, path);
        EXPECT_EQ(puts.back().Body, c.Body);
    }
    EXPECT_TRUE(FHost.Popups.isEmpty());

    // A refused edit is shown with the service's code; the cell keeps what was typed.
    FService.AddFault("PUT", "/type_taxations/*", FakeFault::Refuse(422), 1);
    ASSERT_TRUE(grid->EditCell(vatCol, 3));
    TypeIntoEditor(grid, QStringLiteral("18"));
    Settle();
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith(QStringLiteral("Не удается обновить тип налогообложения")))
        << FHost.Popups[0].toStdString();
    EXPECT_TRUE(FHost.Popups[0].contains(QStringLiteral("422"))) << FHost.Popups[0].toStdString();
    EXPECT_EQ(grid->Cells(vatCol, 3), QStringLiteral("18"));

    // A refused page empties the grid and says so.
    FService.AddFault("GET", "/type_taxations", FakeFault::Refuse(500), 1);
    view->ClearFilters();
    Step(1.0);
    Settle();
    EXPECT_EQ(grid->RowCount(), TGrid::FixedRows);
    ASSERT_EQ(FHost.Popups.size(), 2);
    EXPECT_TRUE(FHost.Popups[1].startsWith(QStringLiteral("Не удается загрузить список типов налогообложения")))
        << FHost.Popups[1].toStdString();
}

TEST_F(TypeTaxationsScreenTest, VATShowsRoundedInTheShortestFormWithTheLocaleSeparator)
{
    const struct
    {
        double VAT;
        const char *Text;
    } cases[] = {{20, "20"}, {12.5, "12,5"}, {0, "0"}, {10.125, "10,12"}, {2.675, "2,67"}, {7.777, "7,78"}};
    for (const auto &c : cases)
        EXPECT_EQ(TViewTypeTaxations::VATText(c.VAT), QString::fromUtf8(c.Text)) << c.VAT;
}

TEST_F(TypeTaxationsScreenTest, DeletingTheOnlyRowOfTheLastPageReloadsThatPage)
{
    AddFakeClientSystems(FService);
    FService.AddRecord("/client_systems", R"({"id":12,"name":"Двенадцатый","visible":true,"template":false})");
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = OpenSettled(7);
    TGrid *grid = view->GridEntities;
    view->MenuItemItemsPerPage10->trigger();
    Settle();
    QTest::mouseClick(view->ButtonNextPage, Qt::LeftButton);
    Settle();
    ASSERT_EQ(view->GetCurrentPage(), 2);
    ASSERT_EQ(grid->RowCount(), TGrid::FixedRows + 1);
    ASSERT_TRUE(view->IsColumnVisible(QStringLiteral("delete")));
    const std::int64_t id = view->List().GetItem(0).Id();
    const std::size_t listsBefore = FService.Requests("GET", "/type_taxations").size();

    grid->ClickCellControl(view->GetColumnOrder(QStringLiteral("delete")), TGrid::FixedRows);
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(view->GetWaitState(), TViewTypeTaxations::WaitDelete);
    Settle();
    const auto deletes = FService.Requests("DELETE", "/type_taxations/*");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].Path, "/type_taxations/" + std::to_string(id));
    EXPECT_EQ(FHost.Popups, QStringList({QStringLiteral("Тип налогообложения успешно удален")}));
    const auto lists = FService.Requests("GET", "/type_taxations");
    ASSERT_EQ(lists.size(), listsBefore + 1);
    EXPECT_EQ(lists.back().Param("page"), "2");
    EXPECT_EQ(lists.back().Param("count"), "10");
    EXPECT_EQ(grid->RowCount(), TGrid::FixedRows);
    EXPECT_EQ(view->GetWaitState(), 0);
}

TEST_F(TypeTaxationsScreenTest, WithoutTheRightNothingChangesButTheListFiltersSortsAndPages)
{
    auto *view = OpenSettled(7);
    TGrid *grid = view->GridEntities;
    ASSERT_EQ(grid->RowCount(), TGrid::FixedRows + 11);
    EXPECT_EQ(LastListQuery(), "locale=ru&filter_client_system=12&page=1&count=50");
    EXPECT_FALSE(view->ButtonAdd->isVisible());
    EXPECT_FALSE(view->IsColumnVisible(QStringLiteral("delete")));
    EXPECT_FALSE(view->IsButtonExportToExcel());
    for (const char *code : {"title", "vat"})
        EXPECT_FALSE(grid->EditCell(view->GetColumnOrder(QString::fromLatin1(code)), 1)) << code;
    grid->ClickCellControl(view->GetColumnOrder(QStringLiteral("visible")), 1);
    Settle();
    EXPECT_TRUE(FService.Requests("PUT", "/type_taxations/*").empty());

    // The VAT header filter goes as typed.
    QLineEdit *vatEdit = view->GetColumnHeaderEdit(QStringLiteral("vat"));
    ASSERT_NE(vatEdit, nullptr);
    QTest::keyClicks(vatEdit, QStringLiteral("20"));
    Step(1.0);
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/type_taxations").back().Param("filter_vat"), "20");
    ASSERT_EQ(grid->RowCount(), TGrid::FixedRows + 1);
    EXPECT_EQ(grid->Cells(view->GetColumnOrder(QStringLiteral("title")), 1), QStringLiteral("Тип 01"));
    view->ClearFilters();
    Step(1.0);
    Settle();

    // Sorting by the rate, then by the title.
    struct
    {
        const char *Column;
        const char *SortBy;
    } sorts[] = {{"vat", "vat"}, {"title", "name"}};
    for (const auto &s : sorts) {
        QTest::mouseClick(view->GetColumn(QString::fromLatin1(s.Column))->HeaderContainer(), Qt::LeftButton, {},
                          QPoint(5, 5));
        Settle();
        const auto last = FService.Requests("GET", "/type_taxations").back();
        EXPECT_EQ(last.Param("order_by"), s.SortBy) << s.Column;
        EXPECT_EQ(last.Param("sort_direction"), "ASC") << s.Column;
    }

    // Paging.
    view->MenuItemItemsPerPage10->trigger();
    Settle();
    QTest::mouseClick(view->ButtonNextPage, Qt::LeftButton);
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/type_taxations").back().Param("page"), "2");
    EXPECT_EQ(grid->RowCount(), TGrid::FixedRows + 1);
    EXPECT_TRUE(FHost.Popups.isEmpty());
}

} // namespace
