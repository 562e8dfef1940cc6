#include "components/Component.FlowLayout.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A panel with the margins and gaps the cards use, and fixed-size items.
struct TFlowPanel
{
    explicit TFlowPanel(int AWidth)
    {
        Panel.resize(AWidth, 10);
        Flow = new TFlowLayout(&Panel, 10, 5);
        Flow->setContentsMargins(10, 5, 10, 5);
    }
    QWidget *Add(int AWidth, int AHeight = 30)
    {
        auto *item = new QWidget(&Panel);
        item->setFixedSize(AWidth, AHeight);
        Flow->addWidget(item);
        return item;
    }
    void Lay() { Flow->setGeometry(QRect(0, 0, Panel.width(), Flow->HeightAt(Panel.width()))); }

    QWidget Panel;
    TFlowLayout *Flow = nullptr;
};

} // namespace

TEST(FlowLayout, ItemsWrapAtTheRightMarginAndLinesTakeTheTallestItem)
{
    struct TCase
    {
        const char *Name;
        int PanelWidth;
        std::vector<QSize> Items;
        std::vector<QPoint> Expected;
        int Height;
    };
    const std::vector<TCase> cases = {
        {"one line fits exactly up to the margin", 200, {{50, 30}, {50, 30}, {50, 30}},
         {{10, 5}, {70, 5}, {130, 5}}, 40},
        {"the item crossing the margin opens a line", 200, {{50, 30}, {50, 30}, {50, 30}, {50, 30}},
         {{10, 5}, {70, 5}, {130, 5}, {10, 40}}, 75},
        {"a line is as tall as its tallest item", 150, {{50, 20}, {50, 40}, {50, 30}},
         {{10, 5}, {70, 5}, {10, 50}}, 85},
        {"an item wider than the panel stands alone, no empty line before it", 100, {{300, 30}, {30, 30}},
         {{10, 5}, {10, 40}}, 75},
    };
    for (const TCase &c : cases) {
        TFlowPanel flow(c.PanelWidth);
        std::vector<QWidget *> items;
        for (const QSize &size : c.Items)
            items.push_back(flow.Add(size.width(), size.height()));
        flow.Lay();
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->pos(), c.Expected[i]) << c.Name << ", item " << i;
        EXPECT_EQ(flow.Flow->heightForWidth(c.PanelWidth), c.Height) << c.Name;
    }
}

TEST(FlowLayout, HiddenAndRemovedItemsTakeNoRoom)
{
    TFlowPanel flow(200);
    QWidget *first = flow.Add(50);
    QWidget *hidden = flow.Add(50);
    QWidget *third = flow.Add(50);
    QWidget *fourth = flow.Add(50);
    hidden->hide();
    flow.Lay();
    EXPECT_EQ(third->pos(), QPoint(70, 5));
    EXPECT_EQ(fourth->pos(), QPoint(130, 5));
    EXPECT_EQ(flow.Flow->HeightAt(200), 40);

    delete first; // a widget deleted leaves the layout with it
    flow.Lay();
    EXPECT_EQ(flow.Flow->count(), 3);
    EXPECT_EQ(third->pos(), QPoint(10, 5));
}

TEST(FlowLayout, AnItemOnItsOwnLineBreaksBeforeAndAfterItselfButMakesNoEmptyLine)
{
    TFlowPanel flow(400);
    QWidget *first = flow.Add(50);
    QWidget *divider = flow.Add(20, 4);
    QWidget *chip = flow.Add(50);
    flow.Flow->SetOwnLine(divider);
    flow.Lay();
    EXPECT_EQ(first->pos(), QPoint(10, 5));
    EXPECT_EQ(divider->pos(), QPoint(10, 40));
    EXPECT_EQ(chip->pos(), QPoint(10, 49));
    EXPECT_EQ(flow.Flow->HeightAt(400), 84);

    first->hide(); // first on its line: no line break before it
    flow.Lay();
    EXPECT_EQ(divider->pos(), QPoint(10, 5));
    EXPECT_EQ(chip->pos(), QPoint(10, 14));

    divider->hide(); // hidden, it closes no line
    first->show();
    flow.Lay();
    EXPECT_EQ(chip->pos(), QPoint(70, 5));
}

TEST(FlowLayout, APanelInABoxLayoutGrowsAndShrinksWithItsLines)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(&window);
    auto *flow = new TFlowLayout(panel, 10, 5);
    flow->setContentsMargins(10, 5, 10, 5);
    column->addWidget(panel);
    column->addStretch(1);
    for (int i = 0; i < 4; ++i) {
        auto *item = new QWidget(panel);
        item->setFixedSize(50, 30);
        flow->addWidget(item);
    }
    window.resize(200, 400);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(panel->height(), 75) << "two lines";

    window.resize(400, 400);
    QApplication::processEvents();
    EXPECT_EQ(panel->height(), 40) << "one line again";
}
