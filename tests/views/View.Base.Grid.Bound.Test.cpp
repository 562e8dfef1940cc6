// The list-screen binding, driven like a user on the stand-in: the gadget list
// screen declares columns, filter fields and sort, and the binding does the
// retrieves, the rows and the pages.
#include "platform/Platform.Grid.h"
#include "support/GadgetFamily.h"
#include "support/ScreenFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

namespace {

// The gadget list with a box the user may tick and a button per row.
class TViewGadgetsClickable : public TViewGridOf<TGadgetEntity>
{
    CORVANTA_VIEW_CLASS(TViewGadgetsClickable)

public:
    explicit TViewGadgetsClickable(TBroker *ABroker)
        : TViewGridOf(ABroker,
                      {
                          {u"title", u"Название", 320, TGridValueKind::Text, Value(&TGadget::Title)},
                          {u"is_active", u"Активен", 100, TGridValueKind::Check, Value(&TGadget::IsActive)},
                          {u"pick", u"Выбрать", 100, TGridValueKind::Check, Value(&TGadget::IsActive), {}, {},
                           TGridColumnVisibility::Changeable,
                           [this](int ARow, bool AChecked) { Clicks << QStringLiteral("pick %1 %2").arg(ARow).arg(AChecked); }},
                          {u"open", u"Открыть", 100, TGridValueKind::Button, Value(&TGadget::Code), {}, {},
                           TGridColumnVisibility::Changeable,
                           [this](int ARow, bool) { Clicks << QStringLiteral("open %1").arg(ARow); }},
                          {u"keyed", u"Ключ", 100, TGridValueKind::Button, Value(&TGadget::Code), {}, {},
                           TGridColumnVisibility::Changeable,
                           [this](int ARow, bool) { Clicks << QStringLiteral("keyed %1").arg(List().GetItem(ARow).Id()); },
                           true},
                      })
    {
    }
    QStringList Clicks;
};
CORVANTA_VIEW_CLASS_IMPL(TViewGadgetsClickable, TViewBaseGridBound)

class GridBoundTest : public ScreenFixture
{
protected:
    GridBoundTest() { AddGadgets(FService, 60); }

    TViewGadgets *OpenList()
    {
        auto *view = Open<TViewGadgets>();
        Settle();
        FService.ClearJournal();
        return view;
    }
    // The queries of the list retrieves so far.
    QList<QUrlQuery> ListQueries() const
    {
        QList<QUrlQuery> result;
        for (const FakeJournalEntry &entry : FService.Requests("GET", "/gadgets"))
            result << QUrlQuery(QString::fromStdString(entry.QueryString));
        return result;
    }
    static QString Cell(TViewGadgets *AView, const QString &ACode, int ARow)
    {
        return AView->GridEntities->Cells(AView->GetColumnOrder(ACode), TGrid::FixedRows + ARow);
    }
};

TEST_F(GridBoundTest, ShowsTheFirstPageWithoutStoredSettings)
{
    auto *view = Open<TViewGadgets>();
    Settle();
    const QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("count")), QStringLiteral("50"));

    ASSERT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows + 50);
    EXPECT_EQ(Cell(view, QStringLiteral("title"), 0), QStringLiteral("Gadget 001"));
    EXPECT_EQ(Cell(view, QStringLiteral("code"), 1), QStringLiteral("G-002"));
    EXPECT_EQ(view->GridEntities->CellValues(view->GetColumnOrder(QStringLiteral("price")), TGrid::FixedRows),
              QVariant(100.5));
    const int active = view->GetColumnOrder(QStringLiteral("is_active"));
    EXPECT_TRUE(view->GridEntities->IsCellChecked(active, TGrid::FixedRows));
    EXPECT_FALSE(view->GridEntities->IsCellChecked(active, TGrid::FixedRows + 2)) << "every third is inactive";
    EXPECT_EQ(Cell(view, QStringLiteral("note"), 0), QStringLiteral("note 001"));
    EXPECT_EQ(view->GetTotalPages(), 2);
    EXPECT_EQ(view->LabelTotal->text(), QStringLiteral("60"));
    EXPECT_TRUE(view->Button1Page->isVisible());
    EXPECT_TRUE(FHost.Popups.isEmpty());
}

TEST_F(GridBoundTest, TypingInAHeaderFilterAsksOnceAfterThePause)
{
    auto *view = OpenList();
    QTest::mouseClick(view->Button1Page, Qt::LeftButton);
    Settle();
    ASSERT_EQ(view->GetCurrentPage(), 2);
    FService.ClearJournal();

    QLineEdit *edit = view->GetColumnHeaderEdit(QStringLiteral("title"));
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("007"));
    Step(0.5);
    EXPECT_TRUE(ListQueries().isEmpty()) << "still typing";
    Step(0.5);
    Settle();
    const QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("filter_title")), QStringLiteral("007"));
    ASSERT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows + 1);
    EXPECT_EQ(Cell(view, QStringLiteral("title"), 0), QStringLiteral("Gadget 007"));

    // Leaving the edit afterwards asks for nothing new.
    Q_EMIT edit->editingFinished();
    Step(1);
    EXPECT_EQ(ListQueries().size(), 1);
}

TEST_F(GridBoundTest, PageAndSortClicksAskOnceEach)
{
    auto *view = OpenList();
    QTest::mouseClick(view->Button1Page, Qt::LeftButton);
    Settle();
    QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
    ASSERT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows + 10);
    EXPECT_EQ(Cell(view, QStringLiteral("title"), 0), QStringLiteral("Gadget 051"));

    FService.ClearJournal();
    QWidget *header = view->GetColumn(QStringLiteral("price"))->HeaderContainer();
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    queries = ListQueries();
    ASSERT_EQ(queries.size(), 2);
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("sort_by")), QStringLiteral("price"));
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("sort_order")), QStringLiteral("asc"));
    EXPECT_EQ(queries[1].queryItemValue(QStringLiteral("sort_order")), QStringLiteral("desc"));
}

TEST_F(GridBoundTest, ARefusalShowsTheErrorAndKeepsTheRows)
{
    auto *view = OpenList();
    FService.AddFault("GET", "/gadgets", FakeFault::Refuse(500), 1);
    QTest::mouseClick(view->Button1Page, Qt::LeftButton);
    Settle();
    EXPECT_EQ(ListQueries().size(), 1);
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Не удается загрузить список (номер ошибки 500).")});
    ASSERT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows + 50);
    EXPECT_EQ(Cell(view, QStringLiteral("title"), 0), QStringLiteral("Gadget 001"));
    EXPECT_EQ(view->GetCurrentPage(), 1);

    FHost.Popups.clear();
    // Every attempt dropped.
    FService.AddFault("GET", "/gadgets", FakeFault::Drop());
    QTest::mouseClick(view->Button1Page, Qt::LeftButton);
    Settle();
    FService.ClearFaults();
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Отсутствует соединение с Интернет.")});
    EXPECT_EQ(Cell(view, QStringLiteral("title"), 0), QStringLiteral("Gadget 001"));
}

TEST_F(GridBoundTest, CheckAndButtonColumnsWithAClickHandlerTakeClicks)
{
    auto *view = Open<TViewGadgetsClickable>();
    Settle();
    TGrid *grid = view->GridEntities;
    const int row = TGrid::FixedRows + 2;
    const int pick = view->GetColumnOrder(QStringLiteral("pick"));
    const int open = view->GetColumnOrder(QStringLiteral("open"));
    const int active = view->GetColumnOrder(QStringLiteral("is_active"));
    EXPECT_EQ(grid->CellKind(open, row), TGridCellKind::Button);

    grid->ClickCellControl(pick, row);
    grid->ClickCellControl(open, row);
    EXPECT_EQ(view->Clicks, (QStringList{"pick 2 1", "open 2"}));

    // A box without a handler stays read-only, also once the screen enables its clicks again.
    view->DisableClicks();
    view->EnableClicks();
    grid->ClickCellControl(active, row);
    EXPECT_FALSE(grid->IsCellChecked(active, row));
    grid->ClickCellControl(pick, row);
    EXPECT_EQ(view->Clicks.size(), 3);
}

// A keyed control acts on its own record, wherever that record is on the
// page now, and not at all once the page no longer holds it.
TEST_F(GridBoundTest, AKeyedRowControlActsOnlyOnItsRecord)
{
    auto *view = Open<TViewGadgetsClickable>();
    Settle();
    TGrid *grid = view->GridEntities;
    const int keyed = view->GetColumnOrder(QStringLiteral("keyed"));
    const int row = TGrid::FixedRows + 2;
    const std::int64_t id = view->List().GetItem(2).Id();
    grid->ClickCellControl(keyed, row);
    ASSERT_EQ(view->Clicks, QStringList{QStringLiteral("keyed %1").arg(id)});

    // The page changed under the grid: the row's control still means its record.
    view->List().Delete(0);
    grid->ClickCellControl(keyed, row);
    EXPECT_EQ(view->Clicks.last(), QStringLiteral("keyed %1").arg(id));
    view->List().Delete(view->List().IndexOfById(id, false));
    grid->ClickCellControl(keyed, row);
    EXPECT_EQ(view->Clicks.size(), 2);
}

} // namespace
