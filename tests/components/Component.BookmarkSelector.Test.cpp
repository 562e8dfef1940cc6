#include "components/Component.BookmarkSelector.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class BookmarkSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSelector.resize(600, 40);
        FSelector.show();
        FSelector.SetCloseDelay(0);
        FSelector.SetOnItemClicked([this](int AIndex) { FClicked.push_back(AIndex); });
        FSelector.SetOnDeleteClicked([this](int AIndex, bool &AIsEnable) {
            FDeleteAsked.push_back(AIndex);
            AIsEnable = FAllow;
        });
        FSelector.SetOnClearClicked([this](bool &AIsEnable) { AIsEnable = FAllow; });
    }

    void AddCards(int ACount)
    {
        for (int i = 0; i < ACount; ++i)
            FSelector.AddCard(QStringLiteral("Card %1").arg(i));
        FClicked.clear();
    }

    // Clicks a card's close button and waits for the deferred removal.
    void Close(int AIndex)
    {
        const int before = FSelector.Count();
        QTest::mouseClick(FSelector.Card(AIndex)->ButtonClose(), Qt::LeftButton);
        if (FAllow)
            ASSERT_TRUE(QTest::qWaitFor([&] { return FSelector.Count() == before - 1; }, 2000));
    }

    QStringList Titles() const
    {
        QStringList titles;
        for (int i = 0; i < FSelector.Count(); ++i)
            titles << FSelector.CardTitle(i);
        return titles;
    }

    TBookmarkSelector FSelector;
    std::vector<int> FClicked;
    std::vector<int> FDeleteAsked;
    bool FAllow = true;
};

TEST_F(BookmarkSelectorTest, AddingACardMakesItActiveAndReportsIt)
{
    FSelector.AddCard(QStringLiteral("first"));
    FSelector.AddCard(QStringLiteral("second"));
    EXPECT_EQ(FClicked, (std::vector<int>{0, 1}));
    EXPECT_EQ(FSelector.ActiveIndex(), 1);
    EXPECT_TRUE(FSelector.Card(1)->IsActive());
    EXPECT_FALSE(FSelector.Card(0)->IsActive());
    EXPECT_FALSE(FSelector.ButtonClear()->isHidden());
}

TEST_F(BookmarkSelectorTest, CardClicksActivateOnlyInactiveCards)
{
    AddCards(2);
    QTest::mouseClick(FSelector.Card(1), Qt::LeftButton);
    EXPECT_TRUE(FClicked.empty());
    QTest::mouseClick(FSelector.Card(0), Qt::LeftButton);
    EXPECT_EQ(FClicked, (std::vector<int>{0}));
    EXPECT_EQ(FSelector.ActiveIndex(), 0);
}

struct TCloseCase
{
    const char *Name;
    int Cards;
    int Active;
    int Closed;
    int ActiveAfter;
    std::vector<int> Events;
};

class BookmarkSelectorCloseTest : public BookmarkSelectorTest, public ::testing::WithParamInterface<TCloseCase>
{
};

TEST_P(BookmarkSelectorCloseTest, ClosingACardActivatesTheRightOne)
{
    const TCloseCase &c = GetParam();
    AddCards(c.Cards);
    FSelector.SetActiveIndex(c.Active);
    FClicked.clear();
    Close(c.Closed);
    EXPECT_EQ(FSelector.ActiveIndex(), c.ActiveAfter);
    EXPECT_EQ(FClicked, c.Events);
    // The rest are renumbered: each close button carries its card's index.
    for (int i = 0; i < FSelector.Count(); ++i)
        EXPECT_EQ(FSelector.Card(i)->ButtonClose()->property("Tag").toInt(), i);
    EXPECT_EQ(FSelector.ButtonClear()->isHidden(), FSelector.Count() == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BookmarkSelectorCloseTest,
    ::testing::Values(TCloseCase{"BeforeTheActive", 3, 2, 0, 1, {1}}, TCloseCase{"TheActive", 3, 1, 1, 0, {0}},
                      TCloseCase{"AfterTheActive", 3, 0, 2, 0, {}}, TCloseCase{"TheActiveFirst", 3, 0, 0, 0, {0}},
                      TCloseCase{"TheOnlyOne", 1, 0, 0, -1, {-1}}),
    [](const auto &AInfo) { return std::string(AInfo.param.Name); });

TEST_F(BookmarkSelectorTest, ARefusedCloseOrClearKeepsEveryCard)
{
    AddCards(3);
    FAllow = false;
    Close(1);
    QTest::mouseClick(FSelector.ButtonClear(), Qt::LeftButton);
    QTest::qWait(10);
    EXPECT_EQ(FDeleteAsked, (std::vector<int>{1}));
    EXPECT_EQ(FSelector.Count(), 3);
    EXPECT_TRUE(FClicked.empty());

    FAllow = true;
    QTest::mouseClick(FSelector.ButtonClear(), Qt::LeftButton);
    EXPECT_EQ(FSelector.Count(), 0);
    EXPECT_EQ(FSelector.ActiveIndex(), -1);
    EXPECT_TRUE(FClicked.empty());
    EXPECT_TRUE(FSelector.ButtonClear()->isHidden());
}

TEST_F(BookmarkSelectorTest, ASecondCloseOfAPendingCardIsIgnored)
{
    AddCards(3);
    FSelector.SetCloseDelay(20);
    QToolButton *button = FSelector.Card(2)->ButtonClose();
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(FDeleteAsked.size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FSelector.Count() == 2; }, 2000));
    QTest::qWait(40);
    EXPECT_EQ(Titles(), (QStringList{QStringLiteral("Card 0"), QStringLiteral("Card 1")}));
}

TEST_F(BookmarkSelectorTest, LongTitlesAreCutAfter31Characters)
{
    const QString exact31 = QString(31, u'a');
    const QString long32 = QString(31, u'b') + u'c';
    FSelector.AddCard(exact31);
    FSelector.AddCard(long32);
    EXPECT_EQ(FSelector.CardTitle(0), exact31);
    EXPECT_EQ(FSelector.CardTitle(1), QString(31, u'b') + QStringLiteral("..."));
    // Wider title, wider card; widths stay even.
    EXPECT_GT(FSelector.Card(1)->width(), FSelector.Card(0)->width());
    EXPECT_EQ(FSelector.Card(0)->width() % 2, 0);
}

TEST_F(BookmarkSelectorTest, OverflowShowsArrowsThatScrollOneCardAtATime)
{
    EXPECT_TRUE(FSelector.ButtonLeft()->isHidden());
    AddCards(2);
    EXPECT_TRUE(FSelector.ButtonLeft()->isHidden());
    for (int i = 2; i < 20; ++i)
        FSelector.AddCard(QStringLiteral("A rather long title %1").arg(i));
    // The strip shows its end: the new card is visible, the left arrow on.
    ASSERT_FALSE(FSelector.ButtonLeft()->isHidden());
    ASSERT_FALSE(FSelector.ButtonRight()->isHidden());
    const int first = FSelector.FirstVisibledCardIndex();
    EXPECT_GT(first, 0);
    EXPECT_TRUE(FSelector.ButtonLeft()->isEnabled());
    EXPECT_FALSE(FSelector.ButtonRight()->isEnabled());
    const QToolButton *lastClose = FSelector.Card(19)->ButtonClose();
    EXPECT_LE(lastClose->mapTo(&FSelector, QPoint(lastClose->width(), 0)).x(), FSelector.width());

    QTest::mouseClick(FSelector.ButtonLeft(), Qt::LeftButton);
    EXPECT_EQ(FSelector.FirstVisibledCardIndex(), first - 1);
    EXPECT_TRUE(FSelector.ButtonRight()->isEnabled());
    QTest::mouseClick(FSelector.ButtonRight(), Qt::LeftButton);
    EXPECT_EQ(FSelector.FirstVisibledCardIndex(), first);
    EXPECT_EQ(FSelector.StripOffset(), -(FSelector.Card(first)->x() - FSelector.Card(0)->x()));

    // Room for all again: the arrows go.
    FSelector.resize(20000, 40);
    EXPECT_TRUE(FSelector.ButtonLeft()->isHidden());
    EXPECT_TRUE(FSelector.ButtonRight()->isHidden());
    EXPECT_EQ(FSelector.StripOffset(), 0);
}

TEST_F(BookmarkSelectorTest, ThemeAlwaysGivesArrowAndHandCursors)
{
    AddCards(2);
    FSelector.SetCursorEnabled(Qt::IBeamCursor);
    FSelector.ApplyTheme(QStringLiteral("dark"));
    EXPECT_EQ(FSelector.ButtonClear()->cursor().shape(), Qt::PointingHandCursor);
    FSelector.SetActiveIndex(0);
    EXPECT_EQ(FSelector.Card(0)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(FSelector.Card(1)->cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
