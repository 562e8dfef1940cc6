// The role picker on the stand-in's roles: only visible roles of the tenant,
// by name; the search; the short form's preselection and the choice handed
// back; Cancel.
#include "fake_service/FakeService.RoleScreens.h"
#include "fake_service/FakeService.Roles.h"
#include "forms/roles/Form.Roles.Find.h"
#include "support/ModalRun.h"
#include "support/PickerRows.h"
#include "support/ScreenFixture.h"
#include "support/TypeText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

class RolesFindTest : public ScreenFixture
{
protected:
    RolesFindTest()
    {
        AddFakeRoles(FService);
        AddFakeRolesOrder(FService);
        for (const auto &[id, tenant, name, visible] :
             {std::tuple{21, 1, "Менеджер", true}, {22, 1, "Бухгалтер", true}, {23, 1, "Архивная", false},
              {24, 1, "Директор", true}, {25, 2, "Чужая", true}})
            FService.AddRecord("/roles", R"({"id":)" + std::to_string(id) + R"(,"client_system_id":)"
                                             + std::to_string(tenant) + R"(,"name":)" + JsonQuote(name)
                                             + R"(,"visible":)" + (visible ? "true" : "false") + "}");
    }
    QList<QUrlQuery> ListQueries() const
    {
        QList<QUrlQuery> queries;
        for (const FakeJournalEntry &entry : FService.Requests("GET", "/roles"))
            queries << QUrlQuery(QString::fromStdString(entry.QueryString));
        return queries;
    }
};

TEST_F(RolesFindTest, ListsVisibleRolesOfTheTenantByNameAndSearches)
{
    auto *view = OpenPicker<TViewRolesFind>([](TViewRolesFind *AView) {
        TViewRolesFind::TOptions options;
        options.FFilter.SetClientSystemId(1);
        options.FFilter.SetIsSortByNumber(true); // the picker's own order wins
        AView->SetOptions(&options);
    });
    Settle();
    QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("filter_client_system_id")), QStringLiteral("1"));
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("filter_visible")), QStringLiteral("true"));
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("order_by")), QStringLiteral("name"));
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("sort_direction")), QStringLiteral("ASC"));
    EXPECT_EQ(PickerRows(view), (QStringList{QStringLiteral("Бухгалтер"), QStringLiteral("Директор"),
                                             QStringLiteral("Менеджер")}));

    TypeText(view->EditFilter, QStringLiteral(" Дир "));
    Step(1.1);
    Settle();
    queries = ListQueries();
    ASSERT_EQ(queries.size(), 2);
    EXPECT_EQ(queries[1].queryItemValue(QStringLiteral("filter_name"), QUrl::FullyDecoded), QStringLiteral("Дир"));
    EXPECT_EQ(PickerRows(view), QStringList{QStringLiteral("Директор")});
}

TEST_F(RolesFindTest, WithoutATenantTheTenantFilterGoesEmpty)
{
    OpenPicker<TViewRolesFind>();
    Settle();
    const QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 1);
    EXPECT_TRUE(queries[0].hasQueryItem(QStringLiteral("filter_client_system_id")));
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("filter_client_system_id")), QString());
}

TEST_F(RolesFindTest, FormPreselectsTheCurrentRoleAndHandsBackTheChoice)
{
    TFormRolesFind form(nullptr, &FBroker);
    TRole current;
    current.SetId(24);
    current.SetClientSystemId(1);
    // OK without touching the list returns the preselected role.
    bool isOk = RunModal<TFormRolesFind>(
        form, [&] { return form.StartModal(QStringLiteral("Выберите роль:"), 1, &current); },
        [&](TFormRolesFind &AOpen) {
            ASSERT_TRUE(ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() == 3; }));
            EXPECT_EQ(AOpen.View()->GetSearchTitle(), QStringLiteral("Выберите роль:"));
            EXPECT_TRUE(AOpen.View()->IsSelected(24));
            EXPECT_TRUE(AOpen.View()->GridItems->IsCellChecked(0, 2)) << "Директор is the second row";
            QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
        });
    ASSERT_TRUE(isOk);
    ASSERT_NE(form.SelectedItem(), nullptr);
    EXPECT_EQ(form.SelectedItem()->Id(), 24);
    EXPECT_EQ(form.SelectedItem()->Title(), QStringLiteral("Директор"));

    // Another row chosen, then Cancel: the caller learns nothing changed.
    isOk = RunModal<TFormRolesFind>(
        form, [&] { return form.StartModal(QStringLiteral("Выберите роль:"), 1, &current); },
        [&](TFormRolesFind &AOpen) {
            ASSERT_TRUE(ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() == 3; }));
            AOpen.View()->GridItems->ClickCellControl(0, 1);
            QTest::mouseClick(AOpen.View()->ButtonCancel, Qt::LeftButton);
        });
    EXPECT_FALSE(isOk);
}

} // namespace
