#include "views/base/grid/View.Base.Grid.h"

#include "core/Core.Config.h"
#include "core/Core.Json.h"
#include "forms/main/Form.Main.Bookmarks.h"
#include "models/common/Model.Translate.h"
#include "platform/Platform.Grid.h"
#include "support/FakeGridView.h"
#include "support/FormMainHelpers.h"

#include <QDir>
#include <QPointer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QStringList GridCodes(const TFakeGridView &AView)
{
    QStringList codes;
    for (int col = 0; col < AView.GridEntities->ColumnCount(); ++col) {
        const TGridColumn *column = AView.GetColumnByOrder(col);
        codes << (column ? column->Code() : QStringLiteral("?"));
    }
    return codes;
}

QStringList HiddenCodes(const TFakeGridView &AView)
{
    QStringList codes;
    for (int col = 0; col < AView.GridEntities->ColumnCount(); ++col)
        if (AView.GridEntities->IsColumnSuppressed(col))
            codes << AView.GetColumnByOrder(col)->Code();
    return codes;
}

QList<int> GridWidths(const TFakeGridView &AView)
{
    QList<int> widths;
    for (int col = 0; col < AView.GridEntities->ColumnCount(); ++col)
        widths << int(AView.GridEntities->ColumnWidths(col));
    return widths;
}

} // namespace

TEST(ViewBaseGrid, TheStoredLayoutIsAppliedOnlyWhereItSaysSo)
{
    const QStringList registered{"check", "title", "date", "amount"};
    const QList<int> registeredWidths{40, 200, 120, 120};
    const struct
    {
        const char *Name;
        const char *Config;
        QStringList Codes;
        QStringList Hidden;
        QList<int> Widths;
        int ItemsPerPage;
        int HeaderHeight; // 0: the one computed from the headers
    } cases[] = {
        {"nothing stored", "", registered, {}, registeredWidths, 50, 0},
        {"not an object", "[1,2]", registered, {}, registeredWidths, 50, 0},
        {"a default layout applies nothing, not even the page size",
         R"({"config_is_default":true,"columns":[{"code":"amount","order":0}],"items_per_page":10})", registered, {},
         registeredWidths, 50, 0},
        {"a missing flag counts as default", R"({"columns":[{"code":"amount","order":0}],"items_per_page":10})",
         registered, {}, registeredWidths, 50, 0},
        {"a full layout; the non-customizable column goes after its predecessor (first)",
         R"({"config_is_default":false,"columns":[{"code":"title","order":0,"visible":true,"width":250},)"
         R"({"code":"amount","order":1,"visible":false,"width":5},{"code":"date","order":2,"visible":true,"width":90}],)"
         R"("header_height":90,"items_per_page":25})",
         {"check", "title", "amount", "date"}, {"amount"}, {40, 250, 10, 90}, 25, 90},
        {"an older layout without a column: it follows the column registered before it",
         R"({"config_is_default":false,"columns":[{"code":"amount","order":0},{"code":"title","order":1}]})",
         {"check", "amount", "title", "date"}, {}, {40, 120, 200, 120}, 50, 0},
        {"unknown codes and non-objects are skipped; widths of 10 or less become 10",
         R"({"config_is_default":false,"columns":[1,"x",null,{"code":"gone","order":0},)"
         R"({"code":" DATE ","order":0,"width":-3,"visible":false}]})",
         {"check", "title", "date", "amount"}, {"date"}, {40, 200, 10, 120}, 50, 0},
        {"members of the wrong type keep the current values",
         R"({"config_is_default":false,"columns":[{"code":"date","order":"x","visible":1,"width":"wide"}],)"
         R"("header_height":"high","items_per_page":"many"})",
         registered, {}, registeredWidths, 50, 0},
        {"no columns array: the rest still applies; a page size of 0 becomes 50",
         R"({"config_is_default":false,"columns":{},"items_per_page":0,"header_height":120})", registered, {},
         registeredWidths, 50, 120},
        {"a stored header lower than the headers need is raised", R"({"config_is_default":false,"header_height":3})",
         registered, {}, registeredWidths, 50, 0},
    };
    const auto defaults = TFakeGridView::Make();
    const int computedHeader = int(defaults->GridEntities->RowHeights(0));
    EXPECT_GE(computedHeader, int(defaults->Columns()->HeaderDefaultHeight()) + 12);
    EXPECT_GE(computedHeader, 56 + 12);
    for (const auto &c : cases) {
        const auto view = TFakeGridView::Make(QString::fromUtf8(c.Config));
        EXPECT_EQ(GridCodes(*view), c.Codes) << c.Name;
        EXPECT_EQ(HiddenCodes(*view), c.Hidden) << c.Name;
        EXPECT_EQ(GridWidths(*view), c.Widths) << c.Name;
        EXPECT_EQ(view->ItemsPerPage(), c.ItemsPerPage) << c.Name;
        EXPECT_EQ(int(view->GridEntities->RowHeights(0)), c.HeaderHeight ? c.HeaderHeight : computedHeader) << c.Name;
        // Every column sits in the grid column of its order, with its header.
        for (int col = 0; col < view->GridEntities->ColumnCount(); ++col) {
            const TGridColumn *column = view->GetColumnByOrder(col);
            ASSERT_NE(column, nullptr) << c.Name;
            EXPECT_EQ(view->GridEntities->HeaderControl(col),
                      view->IsColumnVisible(column) ? column->HeaderContainer() : nullptr)
                << c.Name << " " << col;
        }
    }
}

TEST(ViewBaseGrid, TheLayoutIsWrittenAsTheUserLeftItAndReadsBackTheSame)
{
    const auto view = TFakeGridView::Make();
    view->HideGridColumn(QStringLiteral("date"), true);
    view->GridEntities->horizontalHeader()->resizeSection(view->GetColumnOrder(QStringLiteral("title")), 260);
    view->SetItemsPerPage(100);
    const QString expected = QStringLiteral(
        R"({"config_is_default":false,"columns":[{"code":"title","order":1,"visible":true,"width":260},)"
        R"({"code":"date","order":2,"visible":false,"width":120},{"code":"amount","order":3,"visible":true,"width":120}],)"
        R"("header_height":%1,"items_per_page":100})")
                                 .arg(int(view->GridEntities->RowHeights(0)));
    EXPECT_EQ(view->Config(), expected);

    const auto again = TFakeGridView::Make(view->Config());
    EXPECT_EQ(again->Config(), expected);
    EXPECT_EQ(HiddenCodes(*again), QStringList{QStringLiteral("date")});
    // A null header height keeps the one the headers need.
    const auto nullHeader =
        TFakeGridView::Make(QStringLiteral(R"({"config_is_default":false,"header_height":null})"));
    EXPECT_EQ(nullHeader->GridEntities->RowHeights(0), again->GridEntities->RowHeights(0));
}

TEST(ViewBaseGrid, ColumnRegistrationShowAndHide)
{
    const auto view = TFakeGridView::Make();
    const int count = view->GetColumnsCount();
    TGridColumn *again = view->RegisterGridColumn(QStringLiteral("AMOUNT"), TValueType::vaString,
                                                   TGridColumnVisibility::Changeable, false, nullptr, -1);
    EXPECT_EQ(view->GetColumnsCount(), count);
    EXPECT_EQ(again, view->GetColumn(QStringLiteral("amount")));
    // Only visibility, Visible and width change; the type stays.
    EXPECT_EQ(again->ValueType(), TValueType::vaDouble);
    EXPECT_FALSE(again->Visible());
    EXPECT_EQ(again->Width(), 70);
    again->SetVisible(true);

    // An always-visible column cannot be hidden, nor an always-invisible one shown.
    view->HideGridColumn(QStringLiteral("title"), true);
    EXPECT_TRUE(view->IsColumnVisible(QStringLiteral("title")));
    EXPECT_FALSE(view->GridEntities->IsColumnSuppressed(1));
    TGridColumn *secret = view->RegisterGridColumn(QStringLiteral("secret"), TGridColumnVisibility::AlwaysInvisible,
                                                    true, nullptr, 50);
    EXPECT_FALSE(secret->Visible());
    EXPECT_EQ(secret->ValueType(), TValueType::vaNull);
    view->ApplyColumnsToGrid(0);
    view->ShowGridColumn(QStringLiteral("secret"), true);
    EXPECT_FALSE(view->IsColumnVisible(QStringLiteral("secret")));
    EXPECT_TRUE(view->GridEntities->IsColumnSuppressed(4));
    EXPECT_EQ(view->GetColumnOrder(QStringLiteral("secret")), -1);

    view->HideGridColumn(QStringLiteral("date"), true);
    EXPECT_EQ(view->GetColumnOrder(QStringLiteral("date")), -1);
    EXPECT_TRUE(view->GridEntities->IsColumnSuppressed(2));
    EXPECT_EQ(view->GridEntities->HeaderControl(2), nullptr);
    EXPECT_TRUE(view->GetColumn(QStringLiteral("date"))->HeaderContainer()->isHidden());
    view->ShowGridColumn(QStringLiteral("date"), true);
    EXPECT_EQ(view->GetColumnOrder(QStringLiteral("date")), 2);
    EXPECT_EQ(view->GridEntities->HeaderControl(2), view->GetColumn(QStringLiteral("date"))->HeaderContainer());
    EXPECT_FALSE(view->GridEntities->IsColumnSuppressed(2));
}

TEST(ViewBaseGrid, TheGridIsBuiltFromTheColumnsAndFilledByTheScreen)
{
    const auto view = TFakeGridView::Make(QString(), TFakeGridView::SampleItems(3));
    TGrid *grid = view->GridEntities;
    EXPECT_EQ(grid->ColumnCount(), 4);
    EXPECT_EQ(grid->FrozenColumns(), 1);
    EXPECT_EQ(view->GetColumnHeaderTitle(QStringLiteral("title"))->text(), u"Title");
    EXPECT_TRUE(view->GetColumnHeaderTitle(QStringLiteral("check"))->isHidden());
    EXPECT_EQ(view->GetColumnHeaderEdit(QStringLiteral("title"))->height(), 30);
    EXPECT_EQ(view->GetColumnHeaderEdit(QStringLiteral("date")), nullptr);
    EXPECT_EQ(view->GetColumnHeaderSorts(QStringLiteral("title")), TGridColumnSort::Asc);
    EXPECT_EQ(view->GetColumnHeaderSorts(QStringLiteral("check")), TGridColumnSort::None);
    EXPECT_TRUE(grid->TagString().contains(u"#mouse_wheel:on#"));

    view->StartDataRetrieve();
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->CellKind(0, 1), TGridCellKind::CheckBox);
    EXPECT_EQ(grid->CellControl(0, 1)->Size, QSize(18, 18));
    EXPECT_EQ(grid->Cells(1, 1), u"Item 001");
    EXPECT_EQ(grid->Cells(3, 1), u"1 234,50");
    EXPECT_EQ(grid->CellValues(3, 1), QVariant(1234.5));

    view->DisableClicks();
    EXPECT_FALSE(grid->IsCellControlEnabled(0, 1));
    view->EnableClicks();
    EXPECT_TRUE(grid->IsCellControlEnabled(0, 1));

    // Deleting a column renumbers the rest and drops its grid column.
    view->DeleteGridColumn(QStringLiteral("date"), true);
    EXPECT_EQ(view->GetColumnsCount(), 3);
    EXPECT_EQ(grid->ColumnCount(), 3);
    EXPECT_EQ(view->GetColumnOrder(QStringLiteral("amount")), 2);
    EXPECT_EQ(grid->Cells(2, 1), u"1 234,50");

    view->ClearGrid(true);
    EXPECT_EQ(grid->RowCount(), 1);
}

TEST(ViewBaseGrid, SetColumnHeaderTitleKeepsTheEditBelowTheTitle)
{
    const auto view = TFakeGridView::Make();
    view->SetColumnHeaderTitle(QStringLiteral("title"), QStringLiteral("Name"));
    QLabel *title = view->GetColumnHeaderTitle(QStringLiteral("title"));
    EXPECT_EQ(title->text(), u"Name");
    EXPECT_EQ(view->GetColumnHeaderEdit(QStringLiteral("title"))->y(), title->y() + title->height() + 2);
}

// The main window keeps a list screen's layout in the settings file under the
// screen's class name: applied when the screen is made, written when the
// window closes.
namespace {
class ViewBaseGridSettingsTest : public ::testing::Test, public TestFormMainFixture
{
};
} // namespace

TEST_F(ViewBaseGridSettingsTest, TheSettingsFileHoldsTheScreensLayoutAfterClose)
{
    QDir(FHome.Path()).mkpath(QStringLiteral("Corvanta"));
    {
        TApplicationConfig seed;
        seed.SetViewConfig(QStringLiteral("TFakeGridView"),
                           QStringLiteral(R"({"config_is_default":false,"columns":[{"code":"amount","order":0},)"
                                          R"({"code":"title","order":1},{"code":"date","order":2,"width":150}],)"
                                          R"("items_per_page":25})"));
        ASSERT_EQ(seed.SaveToFile(TFormMain::SettingsFileName()), 0);
    }
    QString expected;
    {
        auto table = TViewRegistrations::Production();
        table->Add(TFakeGridView::StaticViewClass());
        const auto form = MakeForm(table);
        form->resize(1200, 800);
        form->show();
        form->SetCurrentRView(TFakeGridView::StaticViewClass());
        auto *view = static_cast<TFakeGridView *>(form->Bookmarks().GetView(TFakeGridView::StaticViewClass()));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(GridCodes(*view), (QStringList{"check", "amount", "title", "date"}));
        EXPECT_EQ(view->ItemsPerPage(), 25);
        EXPECT_EQ(view->GridEntities->ColumnWidths(3), 150);
        view->HideGridColumn(QStringLiteral("amount"), true);
        expected = view->Config();
        EXPECT_TRUE(expected.contains(QStringLiteral(R"({"code":"amount","order":1,"visible":false,"width":120})")))
            << expected.toStdString();
        form->close();
    }
    TApplicationConfig saved;
    ASSERT_EQ(saved.LoadFromFile(TFormMain::SettingsFileName()), 0);
    EXPECT_EQ(saved.GetViewConfig(QStringLiteral("TFakeGridView")), expected);
}

TEST(ViewBaseGrid, TheSharedTranslationGroupIsRegisteredForTheBaseOnly)
{
    TTranslatesManager::Free();
    TFakeGridView::LazyRegisterView(TFakeGridView::StaticViewClass());
    EXPECT_FALSE(TTranslatesManager::GetGroups().contains(QStringLiteral("base_grid")));
    TViewBaseGrid::LazyRegisterView(TViewBaseGrid::StaticViewClass());
    EXPECT_EQ(TTranslatesManager::GetGroups(), QStringList{QStringLiteral("base_grid")});
    EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("base_grid_items_per_page")),
              QStringLiteral("На стр. #count"));
    EXPECT_EQ(TFakeGridView::StaticViewClass()->RetrieveTranslateGroup(), QStringLiteral("base_grid"));
    TTranslatesManager::Free();
}

TEST(ViewBaseGrid, UnregisteringFreesOnlyTheHeadersTheBaseMade)
{
    QWidget screenOwned;
    auto *custom = new QWidget(&screenOwned);
    QPointer<QWidget> autoHeader;
    {
        const auto view = TFakeGridView::Make();
        view->RegisterGridColumn(QStringLiteral("own"), TGridColumnVisibility::Changeable, true, custom, 80);
        view->ApplyColumnsToGrid(0);
        EXPECT_EQ(view->GetColumn(QStringLiteral("own"))->HeaderType(), TGridColumnHeaderType::Custom);
        EXPECT_EQ(TagStringOf(custom), u"own");
        EXPECT_EQ(view->GridEntities->HeaderControl(4), custom);
        autoHeader = view->GetColumn(QStringLiteral("date"))->HeaderContainer();
        ASSERT_FALSE(autoHeader.isNull());
        view->DeleteGridColumn(QStringLiteral("date"), true);
        EXPECT_TRUE(autoHeader.isNull());
        autoHeader = view->GetColumn(QStringLiteral("amount"))->HeaderContainer();
    }
    // The view is gone: its own headers with it, the screen's stays with the screen.
    EXPECT_TRUE(autoHeader.isNull());
    EXPECT_EQ(custom->parentWidget(), &screenOwned);
}

TEST(ViewBaseGrid, ShowingTheScreenSelectsTheFirstRowAndRetrieves)
{
    const auto view = TFakeGridView::Make(QString(), TFakeGridView::SampleItems(5));
    view->AfterSwitchToView();
    ASSERT_EQ(view->Requests.size(), 1);
    EXPECT_EQ(view->Requests[0].Page, 1);
    EXPECT_EQ(view->Requests[0].ItemsPerPage, 50);
    EXPECT_EQ(view->Requests[0].SortCode, u"title");
    view->GridEntities->SelectRow(4);
    // Rows are there now: the next show selects the first one.
    view->AfterSwitchToView();
    EXPECT_EQ(view->GridEntities->SelectedRow(), 1);
    EXPECT_EQ(view->Requests.size(), 2);
}
