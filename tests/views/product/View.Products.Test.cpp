// The products register on the stand-in, driven like a user: the page of
// the user's client system, saving every keystroke, adding, deleting with
// the in-use check, and failures shown rather than swallowed.
#include "controllers/Controller.Broker.Status.h"
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Products.h"
#include "forms/Form.List.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.User.h"
#include "support/ScreenFixture.h"
#include "views/product/View.Products.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ProductsTest : public ScreenFixture
{
protected:
    ProductsTest()
    {
        AddFakeProducts(FService);
        for (const char *record : {R"({"client_system_id":7,"name":"Доставка","visible":true})",
                                   R"({"client_system_id":7,"name":"Montage","visible":false})",
                                   R"({"client_system_id":8,"name":"Чужой","visible":true})"})
            FIds.push_back(FService.AddRecord("/products", record));
        FBroker.Auth().User().SetClientSystemId(7);
    }

    TViewProducts *OpenSettled()
    {
        auto *view = Open<TViewProducts>();
        Settle();
        return view;
    }
    static QStringList Titles(const TViewProducts *AView)
    {
        QStringList titles;
        for (int row = 0; row < AView->RowCount(); ++row)
            titles << AView->RowTitleEdit(row)->text();
        return titles;
    }
    // The "product[name]" of every update sent, in order.
    QStringList SentNames() const
    {
        QStringList names;
        for (const FakeJournalEntry &entry : FService.Requests("PUT", "/products/*"))
            names << QString::fromStdString(entry.Param("product[name]"));
        return names;
    }

    std::vector<std::int64_t> FIds;
};

TEST_F(ProductsTest, ShowsThePageOfTheUsersClientSystemAndSavesEveryKeystroke)
{
    TViewProducts *view = OpenSettled();
    ASSERT_EQ(Titles(view), QStringList({"Доставка", "Montage"}));
    EXPECT_TRUE(view->RowCheckBox(0, 0)->isChecked());
    EXPECT_FALSE(view->RowCheckBox(1, 0)->isChecked());
    const auto lists = FService.Requests("GET", "/products");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].QueryString, "filter_client_system=7&page=1&count=50&order_by=name&sort_direction=ASC");
    EXPECT_TRUE(FService.Requests("PUT", "/products/*").empty()) << "filling the rows saves nothing";
    EXPECT_FALSE(view->LayoutClientSystem->isVisible()) << "only an administrator chooses the tenant";
    EXPECT_TRUE(FService.Requests("GET", "/client_systems").empty());

    QLineEdit *edit = view->RowTitleEdit(1);
    edit->clear();
    QTest::keyClicks(edit, "Stage");
    Settle();
    EXPECT_EQ(SentNames(), QStringList({"S", "St", "Sta", "Stag", "Stage"}));
    EXPECT_NE(FService.Record("/products", FIds[1]).value_or("").find("\"Stage\""), std::string::npos);

    // A tick of the box saves the flag with the title.
    QTest::mouseClick(view->RowCheckBox(1, 0), Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    const auto updates = FService.Requests("PUT", "/products/*");
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back().Param("product[visible]"), "true");
    EXPECT_EQ(updates.back().Param("product[name]"), "Stage");
    EXPECT_TRUE(FHost.Popups.isEmpty()) << FHost.Popups.join(u'|').toStdString();
}

TEST_F(ProductsTest, DeleteAsksChecksTheUseAndRefusesOrRemoves)
{
    FService.MarkInUse("/products", FIds[0]);
    TViewProducts *view = OpenSettled();

    FAnswer = TModalResult(TMsgDlgBtn::No);
    QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton);
    Settle();
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, "Вы действительно желаете удалить строку?");
    EXPECT_TRUE(Sent("GET", "/products/entity_link_check").isEmpty()) << "No sends nothing";

    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton);
    Settle();
    EXPECT_EQ(FHost.Popups, QStringList({"Товар/услуга используется, удаление невозможно"}))
        << FHost.Popups.join(u'|').toStdString();
    EXPECT_TRUE(Sent("DELETE", "/products/*").isEmpty());
    EXPECT_EQ(Titles(view), QStringList({"Доставка", "Montage"}));

    QTest::mouseClick(view->RowDeleteButton(1), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Sent("DELETE", "/products/*"), QStringList({QStringLiteral("DELETE /products/%1").arg(FIds[1])}));
    EXPECT_EQ(Titles(view), QStringList({"Доставка"}));
    EXPECT_FALSE(FService.Record("/products", FIds[1]).has_value());
    EXPECT_EQ(FService.Requests("GET", "/products").size(), 1u) << "the page is not asked for again";
    EXPECT_EQ(FHost.Popups.size(), 1);
}

TEST_F(ProductsTest, AddAppendsAnEmptyRowWithTheFocus)
{
    TViewProducts *view = OpenSettled();
    FHost.activateWindow();
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    ASSERT_EQ(Titles(view), QStringList({"Доставка", "Montage", ""}));
    EXPECT_TRUE(view->RowTitleEdit(2)->hasFocus());
    EXPECT_TRUE(view->RowCheckBox(2, 0)->isChecked());
    const auto adds = FService.Requests("POST", "/products");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].QueryString, "product[client_system_id]=7&product[name]=&product[visible]=true");

    // The new product is saved under the id the service gave it.
    QTest::keyClicks(view->RowTitleEdit(2), "X");
    Settle();
    const auto updates = FService.Requests("PUT", "/products/*");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].Path, "/products/" + std::to_string(view->Items().GetItem(2).Id()));
}

// The older screen dropped these silently, so a user believed an edit was saved.
TEST_F(ProductsTest, FailuresAreShown)
{
    FService.AddFault("GET", "/products", FakeFault::Refuse(500), 1);
    TViewProducts *view = OpenSettled();
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith("Не удается загрузить список")) << FHost.Popups[0].toStdString();

    FHost.Popups.clear();
    QTest::mouseClick(view->ButtonSort, Qt::LeftButton); // the list again, now descending
    Settle();
    ASSERT_EQ(Titles(view), QStringList({"Доставка", "Montage"}));
    EXPECT_TRUE(FHost.Popups.isEmpty());

    FService.AddFault("PUT", "/products/*", FakeFault::Refuse(422), 1);
    QTest::keyClicks(view->RowTitleEdit(0), "!");
    Settle();
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith("Не удается сохранить товар/услугу")) << FHost.Popups[0].toStdString();
    EXPECT_EQ(view->RowTitleEdit(0)->text(), "Доставка!") << "the typing stays to be tried again";

    FHost.Popups.clear();
    FService.AddFault("POST", "/products", FakeFault::Refuse(422), 1);
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith("Не удается добавить новый товар/услугу"));
    EXPECT_EQ(view->RowCount(), 2);
}

TEST_F(ProductsTest, TheFilterAsksOnceAfterASecondOfQuiet)
{
    TViewProducts *view = OpenSettled();
    QTest::keyClicks(view->EditFilter, "Mon");
    Step(0.5);
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/products").size(), 1u);
    Step(0.6);
    Settle();
    const auto lists = FService.Requests("GET", "/products");
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[1].Param("filter_name"), "Mon");
    EXPECT_EQ(Titles(view), QStringList({"Montage"}));
}

} // namespace

namespace {

TEST_F(ProductsTest, KeepsItsPageSizeInItsConfiguration)
{
    TViewProducts *view = OpenSettled();
    const struct
    {
        const char *Config;
        int Expected;
    } cases[] = {
        {R"({"Config":{"ItemsPerPage":"25"}})", 25}, {R"({"Config":{"ItemsPerPage":"many"}})", 25},
        {R"({"Config":{}})", 25},                     {"not json", 25},
        {R"({"Config":{"ItemsPerPage":10}})", 10},   {R"({"Config":{"ItemsPerPage":"0"}})", 1},
    };
    for (const auto &c : cases) {
        view->SetConfig(QString::fromUtf8(c.Config));
        EXPECT_EQ(view->ItemsPerPage(), c.Expected) << c.Config;
    }
    view->ApplyItemsPerPage(100);
    EXPECT_EQ(view->Config(),
              R"({"Config":{"ItemsPerPage":"100","TitleWidth":"350","VisibleWidth":"140","DeleteWidth":"88"}})");
    EXPECT_EQ(view->ButtonItemsPerPage->text(), "На стр. 100");
}

} // namespace

namespace {

TEST_F(ProductsTest, AnAdministratorStartsOnTheFirstTenantAndSwitchesInTheList)
{
    AddFakeClientSystems(FService);
    // The service answers by title; the user's own tenant (7) is the second.
    FService.AddRecord("/client_systems", R"({"id":8,"name":"Альфа","visible":true,"template":false})");
    FService.AddRecord("/client_systems", R"({"id":7,"name":"Бета","visible":true,"template":false})");
    FBroker.Auth().User().SetIsAdmin(true);
    TViewProducts *view = OpenSettled();
    const auto tenants = FService.Requests("GET", "/client_systems");
    ASSERT_EQ(tenants.size(), 1u);
    EXPECT_EQ(tenants[0].QueryString, "page=1&count=1000&filter_visible=true&order_by=name&sort_direction=ASC");
    ASSERT_TRUE(view->LayoutClientSystem->isVisible());
    EXPECT_EQ(view->EditClientSystem->text(), "Альфа");
    EXPECT_EQ(FService.Requests("GET", "/products").back().Param("filter_client_system"), "8");
    EXPECT_EQ(Titles(view), QStringList{"Чужой"});

    QTimer::singleShot(0, view, [] {
        auto *form = qobject_cast<TFormList *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), "Выберите компанию");
        EXPECT_EQ(form->SelectedIndex(), 0) << "the tenant shown";
        QTableWidget *grid = form->GridItems;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(1, 0)).center());
        QTest::mouseClick(form->RectangleButtonOk, Qt::LeftButton);
    });
    QTest::mouseClick(view->ButtonClientSystem, Qt::LeftButton);
    Settle();
    EXPECT_EQ(view->EditClientSystem->text(), "Бета");
    EXPECT_EQ(FService.Requests("GET", "/products").back().Param("filter_client_system"), "7");
    EXPECT_EQ(Titles(view), QStringList({"Доставка", "Montage"}));

    // An add goes to the tenant chosen.
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    EXPECT_EQ(FService.Requests("POST", "/products").back().Param("product[client_system_id]"), "7");
}

// Drags the handle right of a header by ADelta pixels, as the mouse would.
void DragProductsHandle(QWidget *AHandle, int ADelta)
{
    const QPoint from(1, 5);
    QTest::mousePress(AHandle, Qt::LeftButton, {}, from);
    const QPoint to = from + QPoint(ADelta, 0);
    QMouseEvent move(QEvent::MouseMove, to, AHandle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(AHandle, &move);
    QTest::mouseRelease(AHandle, Qt::LeftButton, {}, to);
}

TEST_F(ProductsTest, DraggedColumnWidthsSurviveAReopen)
{
    TViewProducts *view = OpenSettled();
    DragProductsHandle(view->HeaderSplitter(0), 50);
    DragProductsHandle(view->HeaderSplitter(1), -500);
    EXPECT_EQ(view->ColumnWidth(0), 400);
    EXPECT_EQ(view->ColumnWidth(1), TViewBaseRegister::MinColumnWidth);
    QApplication::processEvents();
    EXPECT_EQ(view->RowTitleEdit(0)->parentWidget()->width(), 403) << "the rows follow the header";
    const QString saved = view->Config();
    EXPECT_TRUE(saved.contains(R"("TitleWidth":"400")")) << saved.toStdString();

    auto *again = Open<TViewProducts>(nullptr, [&saved](TViewProducts *AView) { AView->SetConfig(saved); });
    Settle();
    EXPECT_EQ(again->ColumnWidth(0), 400);
    EXPECT_EQ(again->ColumnWidth(1), TViewBaseRegister::MinColumnWidth);
    EXPECT_EQ(again->ColumnWidth(2), 88);
    QApplication::processEvents();
    EXPECT_EQ(again->RowTitleEdit(0)->parentWidget()->width(), 403);
}

} // namespace
