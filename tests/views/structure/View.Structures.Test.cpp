// The structure picker and the structures screen on the stand-in's demo
// structures: search, preselection, the choice handed back, paging; the
// screen's rights, its renames and visibility changes (each reported), adding
// and deleting.
#include "components/Component.Controls.h"
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.Structures.h"
#include "forms/clientsystems/Form.ClientSystems.Find.h"
#include "forms/structure/Form.Structures.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "support/ModalRun.h"
#include "support/ScreenFixture.h"
#include "views/structure/View.Structures.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

class StructuresTest : public ScreenFixture
{
protected:
    StructuresTest()
    {
        TRoleRightsManager::Free();
        TRoleRightsManager::Register(QStringLiteral("structures"), TRoleGroup::Administration);
        AddFakeStructures(FService);
        SeedFakeStructures(FService);
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":1,"name":"Администратор",
            "screen":{"accesses":[{"name":"structures","standart":true,"visible":true}]}})");
        FService.AddRecord("/roles", R"({"id":16,"client_system_id":1,"name":"Гость",
            "screen":{"accesses":[{"name":"structures","standart":false,"visible":true}]}})");
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(15);
        user.SetBaseClientSystemId(1);
        user.SetClientSystemId(1);
    }
    ~StructuresTest() override { TRoleRightsManager::Free(); }

    // The queries of the list requests so far.
    QList<QUrlQuery> ListQueries() const
    {
        QList<QUrlQuery> queries;
        for (const FakeJournalEntry &entry : FService.Requests("GET", "/structures"))
            queries << QUrlQuery(QString::fromStdString(entry.QueryString));
        return queries;
    }
    static QStringList Rows(const TViewBaseFindV2 *AView)
    {
        QStringList rows;
        for (int row = TGrid::FixedRows; row < AView->GridItems->RowCount(); ++row)
            rows << AView->GridItems->Cells(1, row);
        return rows;
    }
    static QStringList Names(const TViewStructures *AView)
    {
        QStringList names;
        for (int row = TGrid::FixedRows; row < AView->GridEntities->RowCount(); ++row)
            names << AView->GridEntities->Cells(AView->GetColumnOrder(QStringLiteral("title")), row);
        return names;
    }
    // The row of a structure on the screen.
    static int RowOf(const TViewStructures *AView, const QString &AName)
    {
        return int(Names(AView).indexOf(AName)) + TGrid::FixedRows;
    }
    // The editor open in the grid; null when none is.
    static QLineEdit *OpenEditor(const TViewStructures *AView)
    {
        return qobject_cast<QLineEdit *>(AView->GridEntities->indexWidget(AView->GridEntities->currentIndex()));
    }
    // Types AText into the name cell of ARow and confirms it.
    static void Rename(TViewStructures *AView, int ARow, const QString &AText)
    {
        ASSERT_TRUE(AView->GridEntities->EditCell(AView->GetColumnOrder(QStringLiteral("title")), ARow));
        auto *editor = OpenEditor(AView);
        ASSERT_NE(editor, nullptr);
        editor->setText(AText);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the editor commits from the queue
    }
};

// ---- the picker ----

TEST_F(StructuresTest, PickerListsByNameAndSearchesASecondAfterTheLastKey)
{
    auto *view = OpenPicker<TViewStructuresFind>([](TViewStructuresFind *AView) {
        TStructuresFindOptions options;
        options.FFilter.SetClientSystemId(1);
        options.FFilter.SetIsSortByTitle(false); // the picker's own order wins
        AView->SetOptions(&options);
    });
    Settle();
    QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries[0].toString().toStdString(),
              "locale=ru&filter_client_system=1&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC");
    EXPECT_EQ(Rows(view).size(), 11) << "the hidden one is left out";

    for (const QChar key : QStringLiteral(" Квант ")) {
        QTest::sendKeyEvent(QTest::Press, view->EditFilter, Qt::Key_unknown, QString(key), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, view->EditFilter, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
    Step(0.5);
    RunQueued();
    EXPECT_EQ(ListQueries().size(), 1) << "nothing before a second of quiet";
    Step(0.6);
    Settle();
    queries = ListQueries();
    ASSERT_EQ(queries.size(), 2);
    EXPECT_EQ(queries[1].queryItemValue(QStringLiteral("filter_name"), QUrl::FullyDecoded), QStringLiteral("Квант"));
    EXPECT_EQ(Rows(view), QStringList{QStringLiteral("Квант")});
}

TEST_F(StructuresTest, PickerPagesAndKeepsAChoiceFromAnotherPage)
{
    TStructures current;
    current.Add(12);
    current.GetItem(0).SetTitle(QStringLiteral("Меридиан"));
    auto *view = OpenPicker<TViewStructuresFind>([&current](TViewStructuresFind *AView) {
        TStructuresFindOptions options;
        options.FIsMultiSelect = true;
        options.FFilter.SetClientSystemId(1);
        AView->SetOptions(&options);
        AView->SetSelectedList(&current);
    });
    Settle();
    view->MenuItemItemsPerPage10->trigger();
    Settle();
    ASSERT_EQ(view->GetItemsCount(), 10);
    EXPECT_EQ(view->GetTotalPages(), 2);
    EXPECT_EQ(view->GetSelectedCount(), 1) << "a choice not on the page stays chosen";
    EXPECT_TRUE(view->ButtonOk->isEnabled());

    view->GridItems->ClickCellControl(0, 1);
    EXPECT_EQ(view->GetSelectedCount(), 2);
    QTest::mouseClick(view->ButtonNextPage, Qt::LeftButton);
    Settle();
    const QUrlQuery last = ListQueries().last();
    EXPECT_EQ(last.queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
    EXPECT_EQ(last.queryItemValue(QStringLiteral("count")), QStringLiteral("10"));
    EXPECT_EQ(last.queryItemValue(QStringLiteral("order_by")), QStringLiteral("name"));
    EXPECT_EQ(view->GetItemsCount(), 1);
    EXPECT_TRUE(view->GridItems->IsCellChecked(0, 1)) << "Меридиан is chosen on its own page";
    EXPECT_EQ(view->AddItemToSelected(view->GetItemId(0)), -3);
    EXPECT_EQ(view->AddItemToSelected(999), -5);
    EXPECT_EQ(view->DeleteItemFromSelected(999), -5);
}

TEST_F(StructuresTest, PickerFormHandsBackTheChoice)
{
    TFormStructuresFind form(nullptr, &FBroker);
    TStructure current;
    current.SetId(3);
    current.SetClientSystemId(1);
    std::int64_t second = -1;
    // The short form: a single choice that must be made, preselected.
    const bool isOk = RunModal<TFormStructuresFind>(
        form, [&] { return form.StartModal(QStringLiteral("Выберите компанию:"), 1, &current); },
        [&](TFormStructuresFind &AOpen) {
            ASSERT_TRUE(ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() > 1; }));
            EXPECT_EQ(AOpen.windowTitle(), QStringLiteral("Выбор"));
            EXPECT_EQ(AOpen.View()->GetSearchTitle(), QStringLiteral("Выберите компанию:"));
            EXPECT_EQ(AOpen.View()->GetSelectedItemId(0), 3);
            QTest::mouseClick(AOpen.View()->ButtonUnselect, Qt::LeftButton);
            EXPECT_FALSE(AOpen.View()->ButtonOk->isEnabled()) << "this form needs a choice";
            AOpen.View()->GridItems->ClickCellControl(0, 2);
            second = AOpen.View()->GetItemId(1);
            QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
        });
    EXPECT_TRUE(isOk);
    ASSERT_NE(form.SelectedItem(), nullptr);
    EXPECT_EQ(form.SelectedItem()->Id(), second);
    EXPECT_EQ(form.SelectedList()->Count(), 1);

    // Options built by hand allow confirming nothing.
    TStructuresFindOptions options;
    options.FIsMultiSelect = true;
    const bool isEmptyOk = RunModal<TFormStructuresFind>(
        form, [&] { return form.StartModal(&options, nullptr); }, [&](TFormStructuresFind &AOpen) {
            ASSERT_TRUE(ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() > 1; }));
            QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
        });
    EXPECT_TRUE(isEmptyOk);
    EXPECT_EQ(form.SelectedItem(), nullptr);
}

// ---- the screen ----

TEST_F(StructuresTest, ScreenListsEveryStructureOfTheTenantWithTheControlsOfTheRight)
{
    auto *view = Open<TViewStructures>();
    Settle();
    EXPECT_EQ(Sent("GET", "/roles/*"), QStringList{QStringLiteral("GET /roles/15")});
    QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries[0].toString().toStdString(), "filter_client_system=1&page=1&count=50");
    EXPECT_EQ(Names(view).size(), 12) << "hidden ones too";
    EXPECT_TRUE(view->ButtonAdd->isVisible());
    EXPECT_GE(view->GetColumnOrder(QStringLiteral("delete")), 0);
    const int row = RowOf(view, QStringLiteral("Гранит"));
    const int visibleCol = view->GetColumnOrder(QStringLiteral("visible"));
    EXPECT_FALSE(view->GridEntities->IsCellChecked(visibleCol, row));
    EXPECT_TRUE(view->GridEntities->IsCellControlEnabled(visibleCol, row));
    EXPECT_FALSE(view->LayoutClientSystem->isVisible()) << "the demo user is no administrator of the service";
    EXPECT_TRUE(FHost.Popups.isEmpty());
}

TEST_F(StructuresTest, ScreenWithoutTheRightOffersNoChange)
{
    FBroker.Auth().User().SetRoleId(16);
    auto *view = Open<TViewStructures>();
    Settle();
    ASSERT_EQ(Names(view).size(), 12);
    EXPECT_FALSE(view->ButtonAdd->isVisible());
    EXPECT_LT(view->GetColumnOrder(QStringLiteral("delete")), 0);
    const int visibleCol = view->GetColumnOrder(QStringLiteral("visible"));
    const int row = RowOf(view, QStringLiteral("Гранит"));
    EXPECT_FALSE(view->GridEntities->IsCellControlEnabled(visibleCol, row)) << "disabled, not clickable-but-inert";
    view->GridEntities->ClickCellControl(visibleCol, row);
    EXPECT_FALSE(view->GridEntities->IsCellChecked(visibleCol, row));
    EXPECT_FALSE(view->GridEntities->EditCell(view->GetColumnOrder(QStringLiteral("title")), row));
    Settle();
    EXPECT_TRUE(Sent("PUT", "/structures/*").isEmpty());
}

TEST_F(StructuresTest, RenamesAndVisibilityChangesEachSendAndEachFailureIsShown)
{
    auto *view = Open<TViewStructures>();
    Settle();
    const int visibleCol = view->GetColumnOrder(QStringLiteral("visible"));
    const int row = RowOf(view, QStringLiteral("Гранит"));
    const std::int64_t id = view->List().GetItem(row - TGrid::FixedRows).Id();

    view->GridEntities->ClickCellControl(visibleCol, row);
    Rename(view, row, QStringLiteral(" Гранит Плюс "));
    Settle();
    const auto puts = FService.Requests("PUT", "/structures/*");
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_EQ(puts[0].Path, "/structures/" + std::to_string(id));
    EXPECT_EQ(puts[0].Body, R"({"structure":{"id":)" + std::to_string(id) +
                                R"(,"client_system_id":1,"name":"Гранит","visible":true}})");
    EXPECT_EQ(puts[1].Body, R"({"structure":{"id":)" + std::to_string(id) +
                                R"(,"client_system_id":1,"name":"Гранит Плюс","visible":true}})");
    EXPECT_TRUE(FHost.Popups.isEmpty());

    // Both sent before either answer: the first succeeds, the second is
    // refused, and the refusal still reaches the user.
    view->GridEntities->ClickCellControl(visibleCol, row);
    Rename(view, row, QStringLiteral("Гранит М"));
    EXPECT_EQ(QueuedCount(), 2);
    // The first change runs alone and its success is taken; then the second is refused.
    {
        std::unique_ptr<TBrokerTask> first;
        {
            TLockScope lock(*FBroker.HttpThread());
            first = FBroker.HttpThread()->Tasks().TakeFirstClone();
        }
        first->TaskExecute();
    }
    Tick();
    FService.AddFault("PUT", "/structures/*", FakeFault::Refuse(422), 1);
    Settle();
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Не удается обновить бренд (номер ошибки 422).")});
    EXPECT_EQ(view->GridEntities->Cells(view->GetColumnOrder(QStringLiteral("title")), row), QStringLiteral("Гранит М"))
        << "the cell keeps what the user typed";

    // Two failures, two messages.
    FHost.Popups.clear();
    FService.AddFault("PUT", "/structures/*", FakeFault::Refuse(500), 2);
    view->GridEntities->ClickCellControl(visibleCol, row);
    view->GridEntities->ClickCellControl(visibleCol, row);
    Settle();
    EXPECT_EQ(FHost.Popups.size(), 2);
}

TEST_F(StructuresTest, AddCreatesAHiddenNamelessStructureAndOpensItsName)
{
    auto *view = Open<TViewStructures>();
    Settle();
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(view->GetWaitState(), TViewStructures::WaitAdd);
    Settle();
    const auto posts = FService.Requests("POST", "/structures");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Body, R"({"structure":{"client_system_id":1,"name":null,"visible":false}})");
    ASSERT_EQ(Names(view).size(), 13);
    EXPECT_EQ(Names(view).last(), QString());
    auto *editor = OpenEditor(view);
    ASSERT_NE(editor, nullptr) << "the new name cell is open";
    EXPECT_EQ(view->GridEntities->currentIndex().row(), 12);
    editor->setText(QStringLiteral("Новый бренд"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    const auto puts = FService.Requests("PUT", "/structures/*");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_NE(puts[0].Body.find(R"("name":"Новый бренд","visible":false)"), std::string::npos);

    FService.AddFault("POST", "/structures", FakeFault::Refuse(422), 1);
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Не удается добавить новый бренд (номер ошибки 422).")});
    EXPECT_EQ(Names(view).size(), 13);
}

TEST_F(StructuresTest, DeleteAsksOnceAndRemovesTheRow)
{
    auto *view = Open<TViewStructures>();
    Settle();
    const int deleteCol = view->GetColumnOrder(QStringLiteral("delete"));
    const int row = RowOf(view, QStringLiteral("Искра"));
    const std::int64_t id = view->List().GetItem(row - TGrid::FixedRows).Id();

    FAnswer = TModalResult(TMsgDlgBtn::No);
    view->GridEntities->ClickCellControl(deleteCol, row);
    Settle();
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Вы действительно желаете удалить компанию?"));
    EXPECT_TRUE(Sent("DELETE", "/structures/*").isEmpty());
    ASSERT_NE(view->SelectedStructure(), nullptr);
    EXPECT_EQ(view->SelectedStructure()->Id(), id);

    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    view->GridEntities->ClickCellControl(deleteCol, row);
    Settle();
    EXPECT_EQ(Sent("DELETE", "/structures/*"),
              QStringList{QStringLiteral("DELETE /structures/%1").arg(id)});
    EXPECT_FALSE(Names(view).contains(QStringLiteral("Искра")));
    EXPECT_EQ(Names(view).size(), 11);
    EXPECT_FALSE(FService.Record("/structures", id).has_value());
}

TEST_F(StructuresTest, AnAdministratorOfTheServiceChoosesTheWorkingTenant)
{
    AddFakeClientSystems(FService);
    SeedFakeClientSystems(FService);
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = Open<TViewStructures>();
    Settle();
    EXPECT_EQ(Sent("GET", "/client_systems").size(), 1);
    ASSERT_TRUE(view->LayoutClientSystem->isVisible());
    EXPECT_EQ(view->EditClientSystem->text(), QStringLiteral("Демо"));
    EXPECT_EQ(ListQueries().last().queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("1"));

    // The user picks the second tenant in the tenant picker.
    QTimer::singleShot(0, view, [this] {
        auto *form = dynamic_cast<TFormClientSystemsFind *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ServeUntil([form] { return form->View()->GetItemsCount() > 1; }));
        QTest::qWait(100);
        QTest::mouseClick(form->View()->GridRows().at(1).RectangleTitle, Qt::LeftButton);
        QTest::mouseClick(form->View()->ButtonOk, Qt::LeftButton);
    });
    QTest::mouseClick(view->ButtonClientSystem, Qt::LeftButton);
    Settle();
    EXPECT_EQ(view->EditClientSystem->text(), QStringLiteral("Демо, филиал"));
    EXPECT_EQ(FBroker.Auth().User().ClientSystemId(), 2) << "the working tenant of the whole client";
    EXPECT_EQ(ListQueries().last().queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("2"));
    EXPECT_EQ(Names(view), (QStringList{QStringLiteral("Филиал Восток"), QStringLiteral("Филиал Запад")}));
}

} // namespace
