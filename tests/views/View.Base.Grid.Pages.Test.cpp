#include "views/base/grid/View.Base.Grid.Pages.h"
#include "support/FakeGridView.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// "<" and ">" with the page they select (or "-" when disabled), the page
// buttons in between, "_" for a gap: "<- 1 2 _ 10 >2".
QString Render(const TPagesBarState &AState)
{
    QStringList parts;
    if (AState.IsPrevVisible)
        parts << (AState.IsPrevEnabled ? QStringLiteral("<%1").arg(AState.PrevTag) : QStringLiteral("<-"));
    for (const int page : AState.Pages)
        parts << (page == TPagesBarState::Gap ? QStringLiteral("_") : QString::number(page));
    if (AState.IsNextVisible)
        parts << (AState.IsNextEnabled ? QStringLiteral(">%1").arg(AState.NextTag) : QStringLiteral(">-"));
    return parts.join(u' ');
}

} // namespace

TEST(PagesBarTest, ButtonsForPageCountAndCurrentPage)
{
    const struct
    {
        int Total;
        int Current;
        const char *Shown;
    } cases[] = {
        {0, 0, ""},
        {-3, 1, ""},
        {1, 1, "<- 1 >-"},
        {9, 1, "<- 1 2 3 4 5 6 7 8 9 >2"},
        {9, 9, "<8 1 2 3 4 5 6 7 8 9 >-"},
        {10, 1, "<- 1 2 3 4 5 6 7 _ 10 >2"},
        {10, 8, "<7 1 _ 4 5 6 7 8 9 10 >9"},
        {20, 7, "<6 1 2 3 4 5 6 7 _ 20 >8"},
        {20, 8, "<7 1 _ 6 7 8 9 10 _ 20 >9"},
        {20, 13, "<12 1 _ 11 12 13 14 15 _ 20 >14"},
        {20, 14, "<13 1 _ 14 15 16 17 18 19 20 >15"},
        {20, 20, "<19 1 _ 14 15 16 17 18 19 20 >-"},
        {100, 50, "<49 1 _ 48 49 50 51 52 _ 100 >51"},
    };
    for (const auto &c : cases) {
        const TPagesBarState state = ComputePagesBar(c.Total, c.Current);
        EXPECT_EQ(Render(state), QString::fromLatin1(c.Shown)) << c.Total << "/" << c.Current;
        EXPECT_LE(state.Pages.size(), TPagesBarState::PageButtonCount);
    }
}

// ---- the bar on a list screen ----

namespace {

// The bar as the user sees it: "<" / ">" with "-" when disabled, the page
// buttons' captions, "_" for a gap and "[n]" for the current page.
QString ShownBar(const TViewBaseGrid &AView)
{
    QStringList parts;
    const auto arrow = [&parts](const QPushButton *AButton, const QString &ACaption) {
        if (!AButton->isHidden())
            parts << ACaption + (AButton->isEnabled() ? QString() : QStringLiteral("-"));
    };
    arrow(AView.ButtonPrevPage, QStringLiteral("<"));
    for (const QPushButton *button : AView.PageButtons()) {
        if (button->isHidden())
            continue;
        if (button->text().isEmpty()) {
            EXPECT_FALSE(button->isEnabled()) << "a gap is never clickable";
            parts << QStringLiteral("_");
        } else if (button->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            parts << QStringLiteral("[%1]").arg(button->text());
        } else {
            parts << button->text();
        }
    }
    arrow(AView.ButtonNextPage, QStringLiteral(">"));
    return parts.join(u' ');
}

// Clicks the page button showing APage.
void ClickPage(TViewBaseGrid &AView, int APage)
{
    for (QPushButton *button : AView.PageButtons())
        if (!button->isHidden() && button->text() == QString::number(APage)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button for page " << APage << ": " << ShownBar(AView).toStdString();
}

std::unique_ptr<TFakeGridView> ListOf(int AItems, int APerPage)
{
    auto view = TFakeGridView::Make(QString(), TFakeGridView::SampleItems(AItems));
    view->SetItemsPerPage(APerPage);
    view->show();
    view->StartDataRetrieve();
    return view;
}

} // namespace

TEST(PagesBarViewTest, UserPagesThroughALongList)
{
    auto view = ListOf(200, 10);
    EXPECT_EQ(ShownBar(*view), QStringLiteral("<- [1] 2 3 4 5 6 7 _ 20 >"));
    EXPECT_EQ(view->LabelTotal->text(), QStringLiteral("200"));

    ClickPage(*view, 20);
    EXPECT_EQ(ShownBar(*view), QStringLiteral("< 1 _ 14 15 16 17 18 19 [20] >-"));
    ClickPage(*view, 14);
    EXPECT_EQ(ShownBar(*view), QStringLiteral("< 1 _ [14] 15 16 17 18 19 20 >"));
    QTest::mouseClick(view->ButtonPrevPage, Qt::LeftButton);
    EXPECT_EQ(ShownBar(*view), QStringLiteral("< 1 _ 11 12 [13] 14 15 _ 20 >"));
    ClickPage(*view, 11);
    ClickPage(*view, 9);
    ClickPage(*view, 8);
    EXPECT_EQ(ShownBar(*view), QStringLiteral("< 1 _ 6 7 [8] 9 10 _ 20 >"));

    QStringList asked;
    for (const auto &request : view->Requests)
        asked << QString::number(request.Page);
    EXPECT_EQ(asked.join(u' '), QStringLiteral("1 20 14 13 11 9 8"));

    // The current page's button does nothing.
    QPushButton *current = nullptr;
    for (QPushButton *button : view->PageButtons())
        if (button->text() == u"8")
            current = button;
    ASSERT_NE(current, nullptr);
    QTest::mouseClick(current, Qt::LeftButton);
    EXPECT_EQ(view->Requests.size(), 7);
}

TEST(PagesBarViewTest, NewPageSizeGoesBackToPageOneWithOneRetrieve)
{
    auto view = ListOf(200, 10);
    ClickPage(*view, 3);
    const qsizetype before = view->Requests.size();
    QTest::mouseClick(view->ButtonItemsPerPage, Qt::LeftButton);
    EXPECT_TRUE(view->MenuItemItemsPerPage10->isChecked());
    view->PopupMenuItemsPerPage->hide();
    view->MenuItemItemsPerPage100->trigger();

    ASSERT_EQ(view->Requests.size(), before + 1);
    EXPECT_EQ(view->Requests.last().Page, 1);
    EXPECT_EQ(view->Requests.last().ItemsPerPage, 100);
    EXPECT_TRUE(view->MenuItemItemsPerPage100->isChecked());
    EXPECT_FALSE(view->MenuItemItemsPerPage10->isChecked());
    EXPECT_EQ(view->ButtonItemsPerPage->text(), QStringLiteral("На стр. 100"));
    EXPECT_EQ(ShownBar(*view), QStringLiteral("<- [1] 2 >"));
}

TEST(PagesBarViewTest, EmptyListAndPagingOff)
{
    auto view = ListOf(0, 10);
    EXPECT_EQ(ShownBar(*view), QString());
    EXPECT_FALSE(view->ButtonItemsPerPage->isHidden());
    EXPECT_TRUE(view->LabelTotalTitle->isHidden());
    EXPECT_EQ(view->LabelTotal->text(), QStringLiteral("0"));
    EXPECT_FALSE(view->LayoutPages->isHidden());

    view->SetIsPagesEnabled(false);
    EXPECT_TRUE(view->LayoutPages->isHidden()) << "nothing left to show";
    view->SetIsButtonExportToExcel(true);
    EXPECT_FALSE(view->LayoutPages->isHidden()) << "the export button keeps the bar";
    EXPECT_TRUE(view->ButtonItemsPerPage->isHidden());

    view->SetItemsPerPage(0);
    EXPECT_EQ(view->ItemsPerPage(), TViewBaseGrid::DefaultItemsPerPage);
}

TEST(PagesBarViewTest, TotalCaptionShowsWithItsCountAndFooterStacksAboveTheBar)
{
    auto view = ListOf(30, 10);
    view->SetTotalTitle(QStringLiteral("Всего:"));
    view->UpdatePages();
    EXPECT_FALSE(view->LabelTotalTitle->isHidden());
    EXPECT_FALSE(view->LabelTotal->isHidden());
    EXPECT_EQ(view->LabelTotal->text(), QStringLiteral("30"));
    EXPECT_LT(view->LabelTotalTitle->x(), view->LabelTotal->x());

    view->SetIsFooterVisible(true);
    EXPECT_TRUE(view->IsFooterVisible());
    EXPECT_LE(view->LayoutFooter->geometry().bottom(), view->LayoutPages->geometry().top());
}
