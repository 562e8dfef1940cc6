// The motivation type card's grids on their own: the boxes each row has, the
// exclusion of the percent modes (clicks only), the rules that open the
// sections below, the edit right, the numbers typed into value cells, and
// the widths kept in the configuration and fitted to the room.
#include "core/Core.Json.h"
#include "support/GridCellTyping.h"
#include "views/motivation/View.TypeMotivation.Grids.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <vector>

namespace {

using G = TTypeMotivationComponentsGrid;

struct TBox
{
    int Col;
    int Row;
};

std::vector<bool> States(const G &AGrid, const std::vector<TBox> &ABoxes)
{
    std::vector<bool> states;
    for (const TBox &box : ABoxes)
        states.push_back(AGrid.IsBoxChecked(box.Col, box.Row));
    return states;
}

class ComponentsGridTest : public ::testing::Test
{
protected:
    ComponentsGridTest()
    {
        FGrid.resize(900, 600);
        FGrid.show();
        FGrid.SetIsEditAllowed(true);
        FGrid.SetOnBoxClicked([this](int ACol, int ARow) { FClicked.push_back({ACol, ARow}); });
    }
    G FGrid;
    std::vector<TBox> FClicked;
};

TEST_F(ComponentsGridTest, RowsHaveTheBoxesOfTheirKind)
{
    EXPECT_EQ(FGrid.RowCount(), 16);
    EXPECT_EQ(FGrid.ColumnCount(), 7);
    EXPECT_EQ(FGrid.Cells(0, 6), QStringLiteral("% от фактического оборота без НДС за привлеченного клиента"));
    EXPECT_EQ(FGrid.Cells(0, 8), QStringLiteral("Директорский бонус. % от  плановой проектной прибыли компании/отдела"));
    const auto boxes = [this](int ARow) {
        QString columns;
        for (int col = 1; col < G::Columns; ++col)
            columns += FGrid.CellKind(col, ARow) == TGridCellKind::CheckBox ? QChar(u'0' + col) : QChar(u'.');
        return columns;
    };
    for (int row : {1, 2, 7})
        EXPECT_EQ(boxes(row), QStringLiteral("1.3456")) << "row " << row;
    for (int row : {3, 4, 5, 6, 8, 9, 10, 11})
        EXPECT_EQ(boxes(row), QStringLiteral("1...56")) << "row " << row;
    for (int row : {12, 13, 14, 15})
        EXPECT_EQ(boxes(row), QStringLiteral("1.....")) << "row " << row;
    EXPECT_EQ(FGrid.CellSpan(G::ColumnLeader, 3), QSize(2, 1));
    EXPECT_EQ(FGrid.CellSpan(G::ColumnLeader, 11), QSize(2, 1));
    EXPECT_EQ(FGrid.CellSpan(G::ColumnPercent, 12), QSize(5, 1));
    EXPECT_EQ(FGrid.CellSpan(G::ColumnLeader, 1), QSize(1, 1));
}

TEST_F(ComponentsGridTest, TickingAPercentModeUnticksTheOtherTwoOfItsRowOnly)
{
    struct TCase
    {
        const char *Name;
        TBox Click;
        bool Expected[3]; // fixed, leader, floating of the clicked row after the click
    };
    const std::vector<TCase> cases = {
        {"fixed on row 1", {1, 1}, {true, false, false}},
        {"leader on row 2", {3, 2}, {false, true, false}},
        {"floating on row 7", {4, 7}, {false, false, true}},
        {"satisfaction leaves the modes", {5, 1}, {true, true, true}},
    };
    for (const TCase &c : cases) {
        G grid;
        grid.SetIsEditAllowed(true);
        // Loaded values keep several modes at once, on the clicked row and on row 2.
        for (int row : {c.Click.Row, 2})
            for (int col : {1, 3, 4})
                grid.SetBoxChecked(col, row, true);
        if (c.Click.Col != 5)
            grid.SetBoxChecked(c.Click.Col, c.Click.Row, false);
        grid.ClickCellControl(c.Click.Col, c.Click.Row);
        EXPECT_EQ(States(grid, {{1, c.Click.Row}, {3, c.Click.Row}, {4, c.Click.Row}}),
                  (std::vector<bool>{c.Expected[0], c.Expected[1], c.Expected[2]}))
            << c.Name;
        if (c.Click.Row != 2) {
            EXPECT_EQ(States(grid, {{1, 2}, {3, 2}, {4, 2}}), (std::vector<bool>{true, true, true}))
                << c.Name << ": another row keeps its modes";
        }
    }
}

TEST_F(ComponentsGridTest, UntickingAModeUnticksNothingAndRowsWithoutModesDoNotExclude)
{
    FGrid.SetBoxChecked(1, 1, true);
    FGrid.SetBoxChecked(3, 1, true);
    FGrid.ClickCellControl(1, 1); // unticked
    EXPECT_EQ(States(FGrid, {{1, 1}, {3, 1}}), (std::vector<bool>{false, true}));

    FGrid.SetBoxChecked(5, 3, true);
    FGrid.ClickCellControl(1, 3);
    EXPECT_EQ(States(FGrid, {{1, 3}, {5, 3}}), (std::vector<bool>{true, true}));
    FGrid.ClickCellControl(3, 3); // no box there
    ASSERT_EQ(FClicked.size(), 2u) << "only clicks on boxes are told";
    EXPECT_EQ(FClicked[1].Col, 1);
    EXPECT_EQ(FClicked[1].Row, 3);
}

TEST_F(ComponentsGridTest, SectionsOpenFromTheirRowsOnly)
{
    struct TCase
    {
        TBox Box;
        bool Satisfaction, Delay, Tenure, LeaderBonus;
    };
    const std::vector<TCase> cases = {
        {{5, 1}, true, false, false, false},  {{5, 8}, true, false, false, true},
        {{5, 9}, false, false, false, true},  {{5, 10}, false, false, false, true},
        {{5, 11}, false, false, false, true}, {{6, 8}, false, true, false, true},
        {{6, 9}, false, false, false, true},  {{6, 2}, false, true, false, false},
        {{1, 3}, false, false, true, false},  {{6, 6}, false, true, true, false},
        {{1, 7}, false, false, false, false}, {{1, 8}, false, false, false, true},
        {{1, 12}, false, false, false, false}, {{1, 15}, false, false, false, false},
    };
    for (const TCase &c : cases) {
        G grid;
        grid.SetBoxChecked(c.Box.Col, c.Box.Row, true);
        EXPECT_EQ(grid.IsSatisfactionScaleUsed(), c.Satisfaction) << c.Box.Col << "," << c.Box.Row;
        EXPECT_EQ(grid.IsDelayScaleUsed(), c.Delay) << c.Box.Col << "," << c.Box.Row;
        EXPECT_EQ(grid.IsTenureScaleUsed(), c.Tenure) << c.Box.Col << "," << c.Box.Row;
        EXPECT_EQ(grid.IsLeaderBonusUsed(), c.LeaderBonus) << c.Box.Col << "," << c.Box.Row;
    }
}

TEST_F(ComponentsGridTest, WithoutTheEditRightNothingTogglesOrOpens)
{
    FGrid.SetIsEditAllowed(false);
    FGrid.ClickCellControl(1, 1);
    EXPECT_FALSE(FGrid.IsBoxChecked(1, 1));
    EXPECT_FALSE(FGrid.EditCell(G::ColumnPercent, 1));
    EXPECT_TRUE(FClicked.empty());

    FGrid.SetIsEditAllowed(true);
    FGrid.ClickCellControl(1, 1);
    EXPECT_TRUE(FGrid.IsBoxChecked(1, 1));
    EXPECT_TRUE(FGrid.EditCell(G::ColumnPercent, 11));
    FGrid.CommitEditor();
    for (const TBox &cell : std::vector<TBox>{{0, 1}, {G::ColumnPercent, 12}, {G::ColumnLeader, 3}})
        EXPECT_FALSE(FGrid.EditCell(cell.Col, cell.Row)) << cell.Col << "," << cell.Row;
}

TEST_F(ComponentsGridTest, ValueCellsReadEitherSeparatorAndShowNegativesEmpty)
{
    struct TCase
    {
        const char *Typed;
        double Read;
    };
    for (const TCase &c : std::vector<TCase>{
             {"12,5", 12.5}, {"12.5", 12.5}, {" 7 ", 7}, {"12,5,0", -1}, {"12.5,0", -1}, {"", -1}, {"abc", -1},
             {"-3", -3}, {"150", 150}}) {
        ASSERT_TRUE(FGrid.EditCell(G::ColumnPercent, 1));
        TypeIntoEditor(&FGrid, QString::fromUtf8(c.Typed));
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(FGrid.CellNumber(G::ColumnPercent, 1), c.Read) << c.Typed;
    }
    FGrid.SetCellNumber(G::ColumnPercent, 2, -3);
    EXPECT_EQ(FGrid.Cells(G::ColumnPercent, 2), QString());
    FGrid.SetCellNumber(G::ColumnPercent, 2, 0);
    EXPECT_EQ(FGrid.Cells(G::ColumnPercent, 2), QStringLiteral("0"));
    FGrid.SetCellNumber(G::ColumnPercent, 2, 12.5);
    EXPECT_EQ(FGrid.Cells(G::ColumnPercent, 2), QStringLiteral("12.5"));
}

TEST(TypeMotivationScaleGrid, OneRowOfTenValuesEditableWithTheRight)
{
    TTypeMotivationScaleGrid grid(nullptr, "GridData3", TTypeMotivationScale::Delay,
                                  {"G3_PeriodWidth", "G3_1Month", "G3_2Months", "G3_3Months", "G3_4Months",
                                   "G3_5Months", "G3_6Months", "G3_7Months", "G3_8Months", "G3_9Months",
                                   "G3_10Months"});
    grid.resize(800, 200);
    grid.show();
    EXPECT_EQ(grid.ColumnCount(), 11);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(0, 1), QStringLiteral("% от расчётного бонуса"));
    EXPECT_EQ(grid.HeaderCaption(0)->text(), QStringLiteral("Просрочка завершения проекта не по вине менеджера (мес)"));
    EXPECT_EQ(grid.HeaderCaption(10)->text(), QStringLiteral("10"));
    grid.SetValue(9, 80);
    EXPECT_EQ(grid.Cells(10, 1), QStringLiteral("80"));
    EXPECT_FALSE(grid.EditCell(1, 1)) << "no right yet";
    grid.SetIsEditAllowed(true);
    EXPECT_FALSE(grid.EditCell(0, 1));
    ASSERT_TRUE(grid.EditCell(1, 1));
    TypeIntoEditor(&grid, QStringLiteral("95,5"));
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(grid.Value(0), 95.5);
}

TEST_F(ComponentsGridTest, WidthsRoundTripAsTextAndFillTheRoom)
{
    TJsonValue values = TJsonValue::Object();
    FGrid.WriteWidths(values);
    EXPECT_EQ(values.Find(u"G1_TypeWidth")->Text(), QStringLiteral("200"));
    EXPECT_EQ(values.Find(u"G1_DeadlineWidth")->Text(), QStringLiteral("120"));

    TJsonValue stored = TJsonValue::Object();
    stored.Add(QStringLiteral("G1_FixedPercentWidth"), TJsonValue::String(QStringLiteral(" 90 ")));
    stored.Add(QStringLiteral("G1_PercentWidth"), TJsonValue::Integer(70));
    FGrid.ReadWidths(stored);
    EXPECT_EQ(FGrid.ChosenWidth(1), 90);
    EXPECT_EQ(FGrid.ChosenWidth(2), 70);
    EXPECT_EQ(FGrid.ChosenWidth(3), 130) << "missing keys keep theirs";

    // Room to spare goes to the captions; too little narrows the columns down to their longest words.
    const auto total = [this] {
        double sum = 0;
        for (int col = 0; col < G::Columns; ++col)
            sum += FGrid.ColumnWidths(col);
        return int(sum);
    };
    FGrid.resize(1200, 600);
    EXPECT_EQ(total(), FGrid.width() - 2 * FGrid.frameWidth());
    EXPECT_EQ(int(FGrid.ColumnWidths(3)), 130);
    EXPECT_GT(FGrid.ColumnWidths(0), 200);
    FGrid.resize(FGrid.minimumWidth() + 40, 600);
    EXPECT_EQ(total(), FGrid.width() - 2 * FGrid.frameWidth());
    EXPECT_LT(FGrid.ColumnWidths(3), 130);
    EXPECT_EQ(FGrid.ChosenWidth(3), 130) << "the chosen width stays for a wider window";
    for (int col = 0; col < G::Columns; ++col) {
        const QLabel *caption = FGrid.HeaderCaption(col);
        for (const QString &word : caption->text().split(u' '))
            EXPECT_GE(FGrid.ColumnWidths(col), caption->fontMetrics().horizontalAdvance(word)) << word.toStdString();
    }
    double rows = 0;
    for (int row = 0; row < FGrid.RowCount(); ++row)
        rows += FGrid.RowHeights(row);
    EXPECT_EQ(FGrid.height(), int(rows) + 2 * FGrid.frameWidth()) << "the grid shows every row";
}

} // namespace
