#include "views/base/View.Base.FindV2.h"

#include "components/Component.Controls.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Json.h"
#include "helpers/Helper.Align.h"
#include "platform/Platform.Grid.h"
#include "views/base/grid/View.Base.Grid.Pages.h"
#include "support/FindV2Things.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

CORVANTA_VIEW_CLASS_IMPL(TViewThingsFind, TViewBaseFindV2)

namespace {
// The same things identified by code only (ids below 0); the codes read as numbers.
struct TCodedThingsFindDecl : TThingsFindDecl
{
    static QString ItemCode(const TThing &AItem) { return AItem.Note(); }
    static void StartListRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TThings>> &AStatus,
                                  const TFilterThings *AFilter)
    {
        TThingsFindDecl::StartListRetrieve(ABroker, AStatus, AFilter);
        for (TThing *thing : AStatus->Entity().ToArray()) {
            thing->SetNote(QString::number(thing->Id() + 739));
            thing->SetId(-1);
        }
    }
};

class TViewCodedThingsFind : public TViewFindV2Of<TCodedThingsFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewCodedThingsFind)
public:
    using TViewFindV2Of::TViewFindV2Of;
};
} // namespace

CORVANTA_VIEW_CLASS_IMPL(TViewCodedThingsFind, TViewBaseFindV2)

namespace {

constexpr double FindSecond = 1.0 / (24 * 60 * 60);

// The pages bar as text: "<" and ">" with their state ("-" disabled), the
// page buttons ("." a gap, "[n]" the current page).
QString PagesBarText(const TPagesBarState &AState, int ACurrentPage)
{
    if (!AState.IsPrevVisible)
        return {};
    QStringList parts;
    parts << (AState.IsPrevEnabled ? QStringLiteral("<") : QStringLiteral("-<"));
    for (int page : AState.Pages)
        parts << (page == TPagesBarState::Gap  ? QStringLiteral(".")
                  : page == ACurrentPage        ? QStringLiteral("[%1]").arg(page)
                                                : QString::number(page));
    parts << (AState.IsNextEnabled ? QStringLiteral(">") : QStringLiteral("->"));
    return parts.join(u' ');
}

TEST(FindV2PagesBarTest, FollowsTheTableOfSevenButtons)
{
    struct TCase
    {
        int Total;
        int Current;
        const char *Expected;
    };
    const TCase cases[] = {
        {0, 0, ""},
        {1, 1, "-< [1] ->"},
        {7, 7, "< 1 2 3 4 5 6 [7] ->"},
        {8, 1, "-< [1] 2 3 4 5 . 8 >"},
        {8, 5, "< 1 2 3 4 [5] . 8 >"},
        {8, 6, "< 1 . 4 5 [6] 7 8 >"},
        {8, 8, "< 1 . 4 5 6 7 [8] ->"},
        {11, 6, "< 1 . 5 [6] 7 . 11 >"},
        {11, 7, "< 1 . [7] 8 9 10 11 >"},
        {20, 1, "-< [1] 2 3 4 5 . 20 >"},
        {20, 6, "< 1 . 5 [6] 7 . 20 >"},
        {20, 15, "< 1 . 14 [15] 16 . 20 >"},
        {20, 16, "< 1 . [16] 17 18 19 20 >"},
        {20, 20, "< 1 . 16 17 18 19 [20] ->"},
    };
    for (const TCase &c : cases) {
        const TPagesBarState state = ComputeFindPagesBar(c.Total, c.Current);
        EXPECT_EQ(PagesBarText(state, c.Current), QString::fromLatin1(c.Expected))
            << "T=" << c.Total << " P=" << c.Current;
        EXPECT_EQ(state.PrevTag, state.IsPrevEnabled ? c.Current - 1 : 0);
        EXPECT_EQ(state.NextTag, state.IsNextEnabled ? c.Current + 1 : 0);
    }
}

// A things picker shown in a host window, driven as the host form would,
// with the view clock stepped by hand.
class ViewBaseFindV2Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TViewBase::SetClock([this] { return FNow; });
        TFindThingsCatalogue::Fill(95);
        FHost.resize(491, 570);
        FView = static_cast<TViewThingsFind *>(TViewThingsFind::StaticViewClass()->Create(&FHost, &FBroker));
        FView->setGeometry(0, 0, 491, 570);
        FView->InitializeView();
        FHost.show();
    }
    void TearDown() override { TViewBase::SetClock(nullptr); }

    // The host form's start; the first page is in the grid afterwards.
    void Start(bool AIsMultiSelect, bool AIsUnselect, const TThings *ASelected = nullptr)
    {
        TViewThingsFind::TOptions options;
        options.FIsMultiSelect = AIsMultiSelect;
        options.FIsUnselect = AIsUnselect;
        options.FSearchTitle = QStringLiteral("Find a thing");
        FView->SetOptions(&options);
        FView->SetSelectedList(ASelected);
        FView->SetIsInitialized(true);
        FView->ApplyScreenOptions();
        FView->ApplyDefaultValues();
        FView->ResizeView();
        FView->BeforeSwitchToView();
        FView->AfterSwitchToView();
        Tick();
    }

    // One 50 ms tick of the host's timer; true when OK or Cancel was pressed.
    bool Tick(bool *AIsCancel = nullptr)
    {
        FNow += 0.05 * FindSecond;
        bool isOk = false;
        bool isCancel = false;
        FView->ScreenTasks(isOk, isCancel);
        if (AIsCancel)
            *AIsCancel = isCancel;
        return isOk;
    }
    void Wait(double ASeconds) { FNow += ASeconds * FindSecond; }

    // Clicks the centre of a grid cell (data rows from 1) like a user.
    void ClickCell(int ACol, int ARow)
    {
        TGrid *grid = FView->GridItems;
        const QRect rect = grid->visualRect(grid->model()->index(ARow - TGrid::FixedRows, ACol));
        ASSERT_TRUE(rect.isValid()) << "row " << ARow << " is not on screen";
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
    }

    QStringList GridTitles() const
    {
        QStringList titles;
        for (int row = TGrid::FixedRows; row < FView->GridItems->RowCount(); ++row)
            titles << FView->GridItems->Cells(1, row);
        return titles;
    }
    QList<int> CheckedRows() const
    {
        QList<int> rows;
        for (int row = TGrid::FixedRows; row < FView->GridItems->RowCount(); ++row)
            if (FView->GridItems->IsCellChecked(0, row))
                rows << row;
        return rows;
    }
    QStringList CardTitles() const
    {
        QStringList titles;
        for (const auto &card : FView->SelectedItemCards())
            titles << card.LabelTitle->text() + u'#' + QString::number(TagOf(card.PanelCard));
        return titles;
    }
    QList<std::int64_t> SelectedIds() const
    {
        QList<std::int64_t> ids;
        for (int i = 0; i < FView->GetSelectedCount(); ++i)
            ids << FView->GetSelectedItemId(i);
        return ids;
    }
    // The visible pages bar: page button texts ("." a gap, "[n]" the current page).
    QString PagesOnScreen() const
    {
        QStringList parts;
        for (QPushButton *button : FView->PageButtons()) {
            if (button->isHidden())
                continue;
            if (button->text().isEmpty())
                parts << QStringLiteral(".");
            else if (!HitTestOf(button))
                parts << u'[' + button->text() + u']';
            else
                parts << button->text();
        }
        return parts.join(u' ');
    }
    QPushButton *PageButton(const QString &AText) const
    {
        for (QPushButton *button : FView->PageButtons())
            if (!button->isHidden() && button->text() == AText)
                return button;
        return nullptr;
    }

    TDateTime FNow = 46000.5;
    TBroker FBroker;
    TFindHost FHost;
    TViewThingsFind *FView = nullptr;
};

TEST_F(ViewBaseFindV2Test, KeystrokesWithinASecondStartOneRetrieveASecondAfterTheLast)
{
    Start(false, false);
    auto &starts = TFindThingsCatalogue::Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].Page, 1);
    EXPECT_EQ(starts[0].Count, 50);
    EXPECT_EQ(FView->LabelSearchTitle->text(), QStringLiteral("Find a thing"));
    EXPECT_EQ(FView->GetItemsCount(), 50);
    // The search edit takes the focus a moment after the show.
    EXPECT_TRUE(FView->TimerAutoFocus->isActive());
    FView->TimerAutoFocusTimer();
    EXPECT_FALSE(FView->TimerAutoFocus->isActive());

    // From page 2 a search starts again at page 1.
    QTest::mouseClick(PageButton(QStringLiteral("2")), Qt::LeftButton);
    Tick();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].Page, 2);
    EXPECT_EQ(FView->GetCurrentPage(), 2);

    for (const char *key : {"0", "0", "7"}) {
        QTest::keyClicks(FView->EditFilter, QString::fromLatin1(key));
        Wait(0.2);
        Tick();
        Wait(0.2);
        Tick();
        EXPECT_EQ(starts.size(), 2u) << "nothing starts while the user keeps typing";
    }
    EXPECT_TRUE(FView->ButtonFilterClear->isVisible());
    Wait(0.35);
    Tick();
    EXPECT_EQ(starts.size(), 2u) << "not yet a second after the last keystroke";
    Wait(0.1);
    Tick();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[2].Page, 1);
    EXPECT_EQ(starts[2].Title, QStringLiteral("007"));
    for (int i = 0; i < 40; ++i)
        Tick();
    EXPECT_EQ(starts.size(), 3u);
    EXPECT_EQ(GridTitles(), QStringList({QStringLiteral("Thing 007")}));

    // The clear button empties the search, which counts as typing.
    QTest::mouseClick(FView->ButtonFilterClear, Qt::LeftButton);
    EXPECT_TRUE(FView->EditFilter->text().isEmpty());
    EXPECT_FALSE(FView->ButtonFilterClear->isVisible());
    Wait(1.1);
    Tick();
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(starts[3].Title, QString());
}

TEST_F(ViewBaseFindV2Test, PagesBarAndPageSizeDriveTheRetrieve)
{
    Start(false, false);
    auto &starts = TFindThingsCatalogue::Starts();
    FView->MenuItemItemsPerPageClick(FView->MenuItemItemsPerPage10);
    Tick();
    EXPECT_EQ(starts.back().Count, 10);
    EXPECT_EQ(FView->ItemsPerPage(), 10);
    EXPECT_EQ(PagesOnScreen(), QStringLiteral("[1] 2 3 4 5 . 10"));
    EXPECT_FALSE(FView->ButtonPrevPage->isEnabled());
    EXPECT_TRUE(FView->ButtonNextPage->isEnabled());
    EXPECT_FALSE(PageButton(QString())->isEnabled()) << "a gap never reacts";

    // The current page's button does not react.
    const size_t before = starts.size();
    QTest::mouseClick(PageButton(QStringLiteral("1")), Qt::LeftButton);
    EXPECT_EQ(starts.size(), before);

    QTest::mouseClick(PageButton(QStringLiteral("10")), Qt::LeftButton);
    Tick();
    EXPECT_EQ(starts.back().Page, 10);
    EXPECT_EQ(PagesOnScreen(), QStringLiteral("1 . 6 7 8 9 [10]"));
    EXPECT_FALSE(FView->ButtonNextPage->isEnabled());
    QTest::mouseClick(FView->ButtonPrevPage, Qt::LeftButton);
    Tick();
    EXPECT_EQ(starts.back().Page, 9);
    EXPECT_EQ(GridTitles().first(), QStringLiteral("Thing 081"));
    QTest::mouseClick(PageButton(QStringLiteral("6")), Qt::LeftButton);
    Tick();
    EXPECT_EQ(PagesOnScreen(), QStringLiteral("1 . [6] 7 8 9 10"));

    // A size of 25: the caption, one checked menu item, page 1 again.
    FView->MenuItemItemsPerPageClick(FView->MenuItemItemsPerPage25);
    EXPECT_EQ(FView->ButtonItemsPerPage->text(), QStringLiteral("На стр. 25"));
    for (QAction *item : FView->PopupMenuItemsPerPage->actions())
        EXPECT_EQ(item->isChecked(), item == FView->MenuItemItemsPerPage25) << item->text().toStdString();
    EXPECT_EQ(starts.back().Page, 1);
    EXPECT_EQ(starts.back().Count, 25);
    Tick();
    EXPECT_EQ(PagesOnScreen(), QStringLiteral("[1] 2 3 4"));

    // No pages at all: only the page-size button is left.
    QTest::keyClicks(FView->EditFilter, QStringLiteral("nothing like it"));
    Wait(1.1);
    Tick();
    Tick();
    EXPECT_EQ(FView->GetTotalPages(), 0);
    EXPECT_EQ(PagesOnScreen(), QString());
    EXPECT_TRUE(FView->ButtonPrevPage->isHidden());
    EXPECT_TRUE(FView->ButtonNextPage->isHidden());
    EXPECT_FALSE(FView->ButtonItemsPerPage->isHidden());
}

TEST_F(ViewBaseFindV2Test, CardsFollowTheChecksAcrossPages)
{
    Start(true, false);
    FView->MenuItemItemsPerPageClick(FView->MenuItemItemsPerPage10);
    Tick();
    EXPECT_FALSE(FView->VertScrollBoxSelected->isHidden());
    EXPECT_FALSE(FView->ButtonOk->isEnabled());
    EXPECT_FALSE(FView->ButtonUnselect->isEnabled());
    // The bands under the grid: cards, pages bar, buttons.
    EXPECT_LT(FView->GridItems->geometry().bottom(), FView->VertScrollBoxSelected->y());
    EXPECT_LT(FView->VertScrollBoxSelected->geometry().bottom(), FView->LayoutPages->y());
    EXPECT_LT(FView->LayoutPages->geometry().bottom(), FView->LayoutButtons->y());

    ClickCell(0, 1);
    ClickCell(0, 2);
    ClickCell(1, 3); // the title works the check box too
    EXPECT_EQ(CheckedRows(), QList<int>({1, 2, 3}));
    EXPECT_EQ(CardTitles(), QStringList({"Thing 001#1", "Thing 002#2", "Thing 003#3"}));
    EXPECT_EQ(SelectedIds(), QList<std::int64_t>({101, 102, 103}));
    EXPECT_TRUE(FView->ButtonOk->isEnabled());
    EXPECT_TRUE(FView->ButtonUnselect->isEnabled());

    // Closing the middle card unchecks its row.
    QTest::mouseClick(FView->FindSelectedItemCard(QStringLiteral("102"))->ButtonClose, Qt::LeftButton);
    EXPECT_EQ(CheckedRows(), QList<int>({1, 3}));
    EXPECT_EQ(CardTitles(), QStringList({"Thing 001#1", "Thing 003#3"}));
    EXPECT_EQ(SelectedIds(), QList<std::int64_t>({101, 103}));
    // Unchecking a row drops its card.
    ClickCell(0, 3);
    EXPECT_EQ(CardTitles(), QStringList({"Thing 001#1"}));

    // Another page: the grid changes, the card stays, and new choices add to it.
    QTest::mouseClick(FView->ButtonNextPage, Qt::LeftButton);
    Tick();
    EXPECT_EQ(GridTitles().first(), QStringLiteral("Thing 011"));
    EXPECT_TRUE(CheckedRows().isEmpty());
    EXPECT_EQ(CardTitles(), QStringList({"Thing 001#1"}));
    ClickCell(0, 2);
    EXPECT_EQ(CardTitles(), QStringList({"Thing 001#1", "Thing 012#2"}));
    // A card of an item not on this page can be closed too.
    QTest::mouseClick(FView->FindSelectedItemCard(QStringLiteral("101"))->ButtonClose, Qt::LeftButton);
    EXPECT_EQ(SelectedIds(), QList<std::int64_t>({112}));
    ClickCell(0, 5);
    // Back on page 1 the rows show what is selected.
    QTest::mouseClick(FView->ButtonPrevPage, Qt::LeftButton);
    Tick();
    EXPECT_TRUE(CheckedRows().isEmpty());
    ClickCell(0, 4);
    EXPECT_EQ(SelectedIds(), QList<std::int64_t>({112, 115, 104}));

    // "СНЯТЬ ВЫБОР" empties everything.
    EXPECT_EQ(FView->ButtonUnselect->text(), QStringLiteral("СНЯТЬ ВЫБОР"));
    QTest::mouseClick(FView->ButtonUnselect, Qt::LeftButton);
    EXPECT_TRUE(SelectedIds().isEmpty());
    EXPECT_TRUE(CheckedRows().isEmpty());
    EXPECT_TRUE(FView->SelectedItemCards().empty());
    EXPECT_FALSE(FView->ButtonUnselect->isEnabled());
    EXPECT_FALSE(FView->ButtonOk->isEnabled());
    FView->ButtonOkClick();
    EXPECT_FALSE(Tick()) << "OK needs a choice without the unselect option";
}

TEST_F(ViewBaseFindV2Test, CardBoxGrowsWithItsCardsThenScrolls)
{
    Start(true, false);
    const int empty = FView->VertScrollBoxSelected->height();
    ClickCell(0, 1);
    const int oneRow = FView->VertScrollBoxSelected->height();
    EXPECT_GT(oneRow, empty);
    for (int row = 2; row <= 40; ++row)
        FView->GridItems->ClickCellControl(0, row);
    EXPECT_EQ(FView->SelectedItemCards().size(), 40u);
    const QMargins padding = FView->VertScrollBoxSelected->contentsMargins();
    EXPECT_EQ(FView->VertScrollBoxSelected->height(),
              TViewBaseFindV2::MaxCardsHeight + padding.top() + padding.bottom());
    EXPECT_GT(FView->LayoutSelected->height(), TViewBaseFindV2::MaxCardsHeight);
}

TEST_F(ViewBaseFindV2Test, SingleChoiceReplacesTheSelectionAndOkFollowsTheUnselectOption)
{
    TThings current;
    TThing chosen;
    chosen.SetId(102);
    chosen.SetTitle(QStringLiteral("Thing 002"));
    current.Add(&chosen);
    Start(false, false, &current);
    EXPECT_TRUE(FView->VertScrollBoxSelected->isHidden()) << "no cards in a single choice";
    EXPECT_EQ(CheckedRows(), QList<int>({2})) << "the caller's choice shows";
    EXPECT_TRUE(FView->ButtonOk->isEnabled());

    ClickCell(1, 4);
    EXPECT_EQ(CheckedRows(), QList<int>({4}));
    ClickCell(0, 3);
    EXPECT_EQ(CheckedRows(), QList<int>({3}));
    EXPECT_EQ(SelectedIds(), QList<std::int64_t>({103}));
    ASSERT_NE(FView->SelectedItem(), nullptr);
    EXPECT_EQ(FView->SelectedItem()->Title(), QStringLiteral("Thing 003"));

    QTest::mouseClick(FView->ButtonUnselect, Qt::LeftButton);
    EXPECT_TRUE(CheckedRows().isEmpty());
    EXPECT_FALSE(FView->ButtonOk->isEnabled());
    FView->ButtonOkClick();
    EXPECT_FALSE(Tick());

    // With the unselect option an empty choice may be confirmed.
    Start(false, true);
    EXPECT_TRUE(FView->ButtonOk->isEnabled());
    QTest::mouseClick(FView->ButtonOk, Qt::LeftButton);
    EXPECT_TRUE(Tick());

    bool isCancel = false;
    Start(false, false);
    QTest::mouseClick(FView->ButtonCancel, Qt::LeftButton);
    EXPECT_FALSE(Tick(&isCancel));
    EXPECT_TRUE(isCancel);
}

TEST_F(ViewBaseFindV2Test, ItemsWithoutIdAreKeptByTheirCode)
{
    auto *view = static_cast<TViewCodedThingsFind *>(TViewCodedThingsFind::StaticViewClass()->Create(&FHost, &FBroker));
    view->setGeometry(0, 0, 491, 570);
    view->InitializeView();
    view->show();
    TViewCodedThingsFind::TOptions options;
    options.FIsMultiSelect = true;
    view->SetOptions(&options);
    view->ApplyDefaultValues();
    view->BeforeSwitchToView();
    view->AfterSwitchToView();
    ASSERT_EQ(view->GetItemCode(0), QStringLiteral("840"));
    EXPECT_EQ(view->GetItemId(0), -1);

    view->GridItems->ClickCellControl(0, 1);
    view->GridItems->ClickCellControl(0, 3);
    EXPECT_TRUE(view->IsSelected(QStringLiteral("840")));
    ASSERT_NE(view->FindSelectedItemCard(QStringLiteral("842")), nullptr);
    EXPECT_EQ(view->AddItemToSelected(QStringLiteral("842")), -3) << "already chosen";
    EXPECT_EQ(view->AddItemToSelected(QStringLiteral("999")), -5) << "not on the page";

    QTest::mouseClick(view->FindSelectedItemCard(QStringLiteral("840"))->ButtonClose, Qt::LeftButton);
    EXPECT_FALSE(view->GridItems->IsCellChecked(0, 1));
    EXPECT_TRUE(view->GridItems->IsCellChecked(0, 3));
    ASSERT_EQ(view->GetSelectedCount(), 1);
    EXPECT_EQ(view->GetSelectedItemCode(0), QStringLiteral("842"));
    EXPECT_EQ(view->SelectedItemCards().size(), 1u);
    EXPECT_EQ(view->DeleteItemFromSelected(QStringLiteral("840")), -5);
    delete view;
}

TEST_F(ViewBaseFindV2Test, ClicksWaitForThePageAskedForAtTheShow)
{
    TFindThingsCatalogue::IsDeferred() = true;
    Start(true, false);
    EXPECT_TRUE(FView->IsWaitShown());
    EXPECT_FALSE(FView->EditFilter->isEnabled());
    EXPECT_FALSE(FView->ButtonCancel->isEnabled());
    EXPECT_FALSE(FView->ButtonItemsPerPage->isEnabled());
    Tick();
    EXPECT_TRUE(FView->IsWaitShown()) << "still waiting";

    TFindThingsCatalogue::Answer();
    Tick();
    EXPECT_FALSE(FView->IsWaitShown());
    EXPECT_TRUE(FView->EditFilter->isEnabled());
    EXPECT_TRUE(FView->ButtonCancel->isEnabled());
    EXPECT_TRUE(FView->ButtonItemsPerPage->isEnabled());
    EXPECT_EQ(FView->GetItemsCount(), 50);
    EXPECT_TRUE(FView->GridItems->IsCellControlEnabled(0, 1));
}

TEST_F(ViewBaseFindV2Test, PageSizeSettingIsTakenOnlyFromAChangedLayout)
{
    struct TCase
    {
        const char *Json;
        int Expected;
    };
    const TCase cases[] = {
        {R"({"items_per_page":100})", 50},
        {R"({"config_is_default":true,"items_per_page":100})", 50},
        {R"({"config_is_default":false,"items_per_page":25})", 25},
        {R"({"config_is_default":false,"items_per_page":0})", 1},
        {R"({"config_is_default":false,"items_per_page":"x"})", 50},
        {R"({"config_is_default":false})", 50},
    };
    for (const TCase &c : cases) {
        FView->SetItemsPerPage(50);
        const TJsonValue config = TJsonValue::Parse(QByteArray(c.Json));
        FView->SetJsonConfig(&config);
        EXPECT_EQ(FView->ItemsPerPage(), c.Expected) << c.Json;
        EXPECT_EQ(FView->ButtonItemsPerPage->text(), QStringLiteral("На стр. %1").arg(c.Expected));
    }
    FView->SetItemsPerPage(25);
    const TJsonValue written = FView->JsonConfig();
    ASSERT_TRUE(written.IsObject());
    EXPECT_EQ(SafeJsonBoolean(written, u"config_is_default", true), false);
    EXPECT_EQ(SafeJsonInteger(written, u"items_per_page", 0), 25);
}

} // namespace
