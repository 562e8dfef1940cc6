#include "views/base/View.Base.Select.h"

#include "helpers/Helper.Align.h"
#include "support/LogCapture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

struct TEntry
{
    std::int64_t Id;
    const char *Title;
    bool IsSelected;
    bool IsPermanent;
};

TSelectItems MakeItems(std::initializer_list<TEntry> AEntries)
{
    TSelectItems items;
    for (const TEntry &entry : AEntries)
        items.Add(entry.Id, QString::fromUtf8(entry.Title), entry.IsSelected, entry.IsPermanent);
    return items;
}

TSelectItems Numbered(int ACount)
{
    TSelectItems items;
    for (int i = 0; i < ACount; ++i)
        items.Add(i + 1, QStringLiteral("Entry %1").arg(i + 1), false, false);
    return items;
}

std::vector<std::int64_t> Ids(const TSelectItems &AItems)
{
    std::vector<std::int64_t> ids;
    for (const TSelectItem &item : AItems)
        ids.push_back(item.Id);
    return ids;
}

std::vector<bool> Marks(const TSelectItems &AItems)
{
    std::vector<bool> marks;
    for (const TSelectItem &item : AItems)
        marks.push_back(item.IsSelected);
    return marks;
}

// What an arrow cell shows: "down", "up", "left", "right", or "" for nothing.
std::string ArrowKind(const TViewBaseSelect &AView, int ACol, int ARow)
{
    const QPushButton *arrow = AView.ArrowAt(ACol, ARow);
    if (!arrow || arrow->isHidden())
        return {};
    const bool isTurned = arrow->property("RotationAngle").toInt() == 90;
    const QString style = arrow->property("StyleName").toString();
    if (style == u"downbuttonstyle")
        return isTurned ? "left" : "down";
    if (style == u"upbuttonstyle")
        return isTurned ? "right" : "up";
    return "?";
}

class ViewBaseSelectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FView.reset(static_cast<TViewBaseSelect *>(TViewBaseSelect::StaticViewClass()->Create(nullptr, nullptr)));
        FView->InitializeView();
        FView->SetMoveDelay(0);
        FView->resize(460, 560);
        FView->show();
    }

    // The view as a host sets it up before showing it.
    void Open(const TSelectItems &AItems, bool AIsMultiSelect, bool AIsSelectOrder = false,
              bool AIsUpDownButtons = true, bool AIsUnselect = false)
    {
        FView->SetTitle(QStringLiteral("Columns"));
        FView->SetIsMultiSelect(AIsMultiSelect);
        FView->SetIsUnselect(AIsUnselect);
        FView->SetIsSelectOrder(AIsSelectOrder);
        FView->SetIsUpDownButtons(AIsUpDownButtons);
        FView->SetItems(&AItems);
        FView->SetOnChange([this](QObject *ASender) {
            EXPECT_EQ(ASender, FView.get());
            ++FChanges;
        });
        FView->EnableClicks();
        FView->BeforeSwitchToView();
        FView->AfterSwitchToView();
    }

    void ClickMark(int ARow) { QTest::mouseClick(FView->MarkAt(ARow), Qt::LeftButton); }

    void ClickTitle(int ARow)
    {
        QTableWidget *grid = FView->GridItems;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(ARow, 1)).center());
    }

    // The move runs after the click returns.
    void ClickArrow(int ACol, int ARow)
    {
        QPushButton *arrow = FView->ArrowAt(ACol, ARow);
        ASSERT_NE(arrow, nullptr) << ACol << "," << ARow;
        QTest::mouseClick(arrow, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TViewBaseSelect> FView;
    int FChanges = 0;
};

TEST_F(ViewBaseSelectTest, MultiSelectMarksByBoxAndTitleButNeverUnmarksAPermanentEntry)
{
    Open(MakeItems({{10, "Name", true, false}, {20, "Date", false, false}, {30, "Id", true, true}}), true);
    EXPECT_FALSE(FView->LayoutButtons1->isHidden());
    ASSERT_NE(qobject_cast<QCheckBox *>(FView->MarkAt(0)), nullptr);
    EXPECT_FALSE(FView->MarkAt(2)->isEnabled()) << "permanent";
    EXPECT_EQ(Ids(FView->SelectedItems()), (std::vector<std::int64_t>{10, 30}));

    ClickMark(1);
    EXPECT_EQ(Ids(FView->SelectedItems()), (std::vector<std::int64_t>{10, 20, 30}));
    EXPECT_EQ(FChanges, 1);

    ClickTitle(0);
    EXPECT_EQ(Ids(FView->SelectedItems()), (std::vector<std::int64_t>{20, 30}));
    EXPECT_EQ(Marks(FView->OrderedItems()), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(FChanges, 2);

    ClickTitle(2);
    ClickMark(2);
    EXPECT_EQ(Ids(FView->SelectedItems()), (std::vector<std::int64_t>{20, 30}));
    EXPECT_EQ(FChanges, 2) << "a permanent entry changes nothing";
}

TEST_F(ViewBaseSelectTest, BulkButtonsKeepPermanentEntriesAndGateOk)
{
    // The permanent entry comes in unmarked: unselect all marks it.
    Open(MakeItems({{1, "A", true, false}, {2, "B", false, true}, {3, "C", true, false}}), true);
    QTest::mouseClick(FView->ButtonUnselectAll, Qt::LeftButton);
    EXPECT_EQ(Marks(FView->OrderedItems()), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Ids(FView->SelectedItems()), std::vector<std::int64_t>{2});
    QTest::mouseClick(FView->ButtonSelectAll, Qt::LeftButton);
    EXPECT_EQ(Marks(FView->OrderedItems()), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(FChanges, 2);

    // Nothing marked: OK is off unless unselecting is allowed.
    Open(MakeItems({{1, "A", true, false}, {2, "B", false, false}}), true);
    QTest::mouseClick(FView->ButtonUnselectAll, Qt::LeftButton);
    EXPECT_TRUE(FView->SelectedItems().isEmpty());
    EXPECT_FALSE(FView->ButtonOk->isEnabled());
    FView->ButtonOkClick();
    bool isOk = true, isCancel = true;
    FView->ScreenTasks(isOk, isCancel);
    EXPECT_FALSE(isOk);
    EXPECT_FALSE(isCancel);
    FView->SetIsUnselect(true);
    EXPECT_TRUE(FView->ButtonOk->isEnabled());
}

TEST_F(ViewBaseSelectTest, SingleSelectHoldsAtMostTheFirstMarkedEntry)
{
    Open(MakeItems({{1, "A", false, false}, {2, "B", true, false}, {3, "C", true, false}, {4, "D", false, true}}),
         false);
    EXPECT_TRUE(FView->LayoutButtons1->isHidden());
    ASSERT_NE(qobject_cast<QRadioButton *>(FView->MarkAt(0)), nullptr);
    EXPECT_EQ(Ids(FView->SelectedItems()), std::vector<std::int64_t>{2});
    EXPECT_EQ(Marks(FView->OrderedItems()), (std::vector<bool>{false, true, false, false}));

    ClickTitle(0);
    EXPECT_EQ(Marks(FView->OrderedItems()), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(FChanges, 1);
    ClickMark(2);
    EXPECT_EQ(Ids(FView->SelectedItems()), std::vector<std::int64_t>{3});
    ClickTitle(3);
    EXPECT_EQ(Ids(FView->SelectedItems()), std::vector<std::int64_t>{3}) << "permanent row";
    EXPECT_EQ(FChanges, 2);
}

TEST_F(ViewBaseSelectTest, ArrowsFollowTheRowAndTheDirection)
{
    struct TCase
    {
        int Count;
        bool IsUpDown;
        std::vector<std::string> Column2, Column3;
    };
    const TCase cases[] = {
        {1, true, {""}, {""}},
        {2, true, {"down", "up"}, {"", ""}},
        {2, false, {"right", "left"}, {"", ""}},
        {4, true, {"down", "down", "down", "up"}, {"", "up", "up", ""}},
        {3, false, {"right", "left", "left"}, {"", "right", ""}},
    };
    for (const TCase &c : cases) {
        Open(Numbered(c.Count), true, true, c.IsUpDown);
        ASSERT_EQ(FView->GridItems->columnCount(), 4);
        for (int row = 0; row < c.Count; ++row) {
            EXPECT_EQ(ArrowKind(*FView, 2, row), c.Column2[row]) << c.Count << " rows, row " << row;
            EXPECT_EQ(ArrowKind(*FView, 3, row), c.Column3[row]) << c.Count << " rows, row " << row;
        }
    }
    Open(Numbered(3), true, false);
    EXPECT_EQ(FView->GridItems->columnCount(), 2);
}

TEST_F(ViewBaseSelectTest, MovesCarryTheMarkAndTheSelectionWithTheEntry)
{
    Open(MakeItems({{1, "A", true, false}, {2, "B", false, true}, {3, "C", false, false}}), true, true, true);

    ClickArrow(2, 0); // A down
    EXPECT_EQ(Ids(FView->OrderedItems()), (std::vector<std::int64_t>{2, 1, 3}));
    EXPECT_EQ(Marks(FView->OrderedItems()), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(FView->GridItems->item(1, 1)->text(), QStringLiteral("A"));
    EXPECT_EQ(FView->GridItems->currentRow(), 1);
    // The permanent entry's disabled mark moved with it.
    EXPECT_FALSE(FView->MarkAt(0)->isEnabled());
    EXPECT_TRUE(FView->MarkAt(1)->isEnabled());
    EXPECT_EQ(FChanges, 1);

    ClickArrow(2, 2); // last row: C up
    EXPECT_EQ(Ids(FView->OrderedItems()), (std::vector<std::int64_t>{2, 3, 1}));
    ClickArrow(3, 1); // middle row up
    EXPECT_EQ(Ids(FView->OrderedItems()), (std::vector<std::int64_t>{3, 2, 1}));
    EXPECT_EQ(FView->GridItems->currentRow(), 0);
    EXPECT_EQ(Ids(FView->SelectedItems()), std::vector<std::int64_t>{1});

    // Nothing moves the first row up.
    FView->GridItemsCellButtonClick(3, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Ids(FView->OrderedItems()), (std::vector<std::int64_t>{3, 2, 1}));
    EXPECT_EQ(FChanges, 3);

    // Two quick clicks queue two moves, each from the row of its click.
    FView->GridItemsCellButtonClick(2, 0);
    FView->GridItemsCellButtonClick(2, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Ids(FView->OrderedItems()), (std::vector<std::int64_t>{2, 1, 3}));
}

TEST_F(ViewBaseSelectTest, LeftRightArrowsMoveTheSameWay)
{
    Open(Numbered(3), false, true, false);
    ClickArrow(2, 0); // right: later
    EXPECT_EQ(Ids(FView->OrderedItems()), (std::vector<std::int64_t>{2, 1, 3}));
    ClickArrow(3, 1); // right: later
    EXPECT_EQ(Ids(FView->OrderedItems()), (std::vector<std::int64_t>{2, 3, 1}));
    ClickArrow(2, 2); // left: earlier
    EXPECT_EQ(Ids(FView->OrderedItems()), (std::vector<std::int64_t>{2, 1, 3}));
}

TEST_F(ViewBaseSelectTest, TheCallersListIsCopiedAndTheTitleShowsOnlyWhenNotBlank)
{
    TSelectItems items = Numbered(2);
    Open(items, true);
    items[0].Title = QStringLiteral("changed");
    items.Add(9, QStringLiteral("new"), true, false);
    EXPECT_EQ(FView->Items().size(), 2);
    EXPECT_EQ(FView->GridItems->item(0, 1)->text(), QStringLiteral("Entry 1"));

    EXPECT_FALSE(FView->LabelTitle->isHidden());
    EXPECT_GT(FView->GridItems->y(), FView->LabelTitle->y() + FView->LabelTitle->height());
    for (const QString &blank : {QString(), QStringLiteral("   "), QStringLiteral("\t ")}) {
        FView->SetTitle(blank);
        EXPECT_TRUE(FView->LabelTitle->isHidden());
        EXPECT_EQ(FView->GridItems->y(), MarginsOf(FView->GridItems).top());
    }
    FView->SetItems(nullptr);
    EXPECT_TRUE(FView->OrderedItems().isEmpty());
}

TEST_F(ViewBaseSelectTest, TenRowsShowAndMoreScroll)
{
    Open(Numbered(10), true);
    EXPECT_EQ(FView->GridItems->height(), 300);
    const double ten = FView->RetrieveContentWidth();
    Open(Numbered(11), true);
    EXPECT_EQ(FView->GridItems->height(), 300);
    EXPECT_DOUBLE_EQ(FView->RetrieveContentWidth(), ten + 20) << "same longest title, plus the scroll bar";
    FView->SetIsSelectOrder(true);
    EXPECT_DOUBLE_EQ(FView->RetrieveContentWidth(), ten + 20 + 52);

    Open(TSelectItems(), true);
    EXPECT_EQ(FView->GridItems->height(), 0);
    EXPECT_EQ(FView->RetrieveContentWidth(), 0);
    EXPECT_FALSE(FView->ButtonOk->isEnabled());

    // Height: title, grid, bulk row, button row with their margins, made even plus 2.
    FView->UpdateHeight();
    const int label = FView->LabelTitle->height() + 5;
    const int sum = label + (4 + 0 + 10) + (30 + 10) + (10 + 30 + 10);
    EXPECT_EQ(FView->height(), sum / 2 * 2 + 2);
    FView->SetIsMultiSelect(false);
    FView->UpdateHeight();
    EXPECT_EQ(FView->height(), (sum - 40) / 2 * 2 + 2);
}

TEST_F(ViewBaseSelectTest, ClicksOffKeepPermanentMarksOffWhenBackOn)
{
    Open(MakeItems({{1, "A", true, false}, {2, "B", true, true}}), true, true);
    FView->DisableClicks();
    EXPECT_FALSE(FView->MarkAt(0)->isEnabled());
    EXPECT_FALSE(FView->ArrowAt(2, 0)->isEnabled());
    EXPECT_FALSE(FView->ButtonCancel->isEnabled());
    FView->EnableClicks();
    EXPECT_TRUE(FView->MarkAt(0)->isEnabled());
    EXPECT_FALSE(FView->MarkAt(1)->isEnabled());
    EXPECT_TRUE(FView->ArrowAt(2, 1)->isEnabled());
    EXPECT_TRUE(FView->ButtonCancel->isEnabled());
}

TEST_F(ViewBaseSelectTest, AFailingChangeHandlerIsLoggedAndTheChangeStays)
{
    TLogCapture log;
    Open(Numbered(2), true);
    FView->SetOnChange([](QObject *) { throw std::runtime_error("boom"); });
    ClickMark(0);
    EXPECT_EQ(Ids(FView->SelectedItems()), std::vector<std::int64_t>{1});
    ASSERT_FALSE(log.Lines().isEmpty());
    EXPECT_TRUE(log.Lines().last().startsWith(QStringLiteral("[TViewBaseSelect.NotifyChange] exception: ")))
        << log.Lines().last().toStdString();
}

} // namespace
