#include "views/base/View.Base.h"

#include "helpers/Helper.Align.h"
#include "support/LogCapture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
QColor FillOf(const QFrame *ACell) { return ACell->property("FillColor").value<QColor>(); }
QString ArrowOf(const QLabel *AImage) { return AImage->property("ResourceName").toString(); }
} // namespace

TEST(ViewBaseCells, CellsStackByTheirPositionAndCentreTheirButtons)
{
    TViewBase view(nullptr);
    auto *column = new QWidget(view.Container());
    column->resize(120, 200);
    auto *second = new QFrame(column);
    auto *first = new QFrame(column);
    auto *details = new QPushButton(second);
    auto *remove = new QPushButton(first);
    view.InitializeGridCellDetails(second, details, 31);
    view.InitializeGridCellDelete(first, remove, 0);

    EXPECT_EQ(first->geometry(), QRect(0, 0, 120, 30));
    EXPECT_EQ(second->geometry(), QRect(0, 30, 120, 30)) << "ordered by position, created later or not";
    EXPECT_EQ(remove->size(), QSize(18, 18));
    EXPECT_EQ(details->size(), QSize(22, 18)) << "18 x 1.3 = 23.4, rounded to 23, then down to even";
    EXPECT_EQ(remove->geometry().center(), first->rect().center());
    EXPECT_EQ(remove->property("StyleName").toString(), QStringLiteral("deletetoolbutton"));
    EXPECT_EQ(PaddingOf(first), QMargins(2, 2, 2, 2));

    auto *third = new QFrame(column);
    auto *rect = new QFrame(third);
    auto *image = new QLabel(rect);
    view.InitializeGridCellButton(third, rect, image, 62);
    EXPECT_EQ(rect->size(), QSize(20, 20)) << "30 minus the template's 5 and 5";
    EXPECT_EQ(image->geometry(), QRect(4, 4, 12, 12));

    auto *fourth = new QFrame(column);
    auto *picture = new QLabel(fourth);
    view.InitializeGridCellImage(fourth, picture, int(TAlignLayout::Center), 93);
    EXPECT_EQ(picture->size(), QSize(26, 26));

    // Nothing is asked of missing parts.
    view.InitializeGridCellEdit(nullptr, nullptr, 0);
}

TEST(ViewBaseCells, EditAndCheckBoxCells)
{
    TViewBase view(nullptr);
    auto *column = new QWidget(view.Container());
    column->resize(200, 100);
    auto *cell = new QFrame(column);
    auto *edit = new QLineEdit(cell);
    view.InitializeGridCellEdit(cell, edit, 0);
    EXPECT_EQ(edit->geometry(), QRect(12, 2, 176, 26)) << "padding 2 plus the edit's margins of 10";
    EXPECT_EQ(edit->property("StyleName").toString(), QStringLiteral("transparentedit"));

    auto *checkCell = new QFrame(column);
    auto *check = new QCheckBox(checkCell);
    auto *caption = new QLabel(checkCell);
    view.InitializeGridCellCheckBox(checkCell, check, caption, QStringLiteral("Показывать"), 31);
    EXPECT_EQ(check->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(check->width(), check->height());
    EXPECT_GT(caption->x(), check->geometry().right()) << "the caption follows its check box";
    EXPECT_EQ(caption->text(), QStringLiteral("Показывать"));
}

TEST(ViewBaseCells, RecolouringPrefersSelectionOverZebra)
{
    struct TCase
    {
        bool Selected, Even;
        QRgb Fill;
    };
    const TCase cases[] = {
        {false, false, 0xFFFFFFFF},
        {false, true, 0xFFF1F3F6},
        {true, false, 0xFFCFE9F7},
        {true, true, 0xFFCFE9F7},
    };
    TViewBase view(nullptr);
    auto *cell = new QFrame(view.Container());
    view.InitializeGridCell(cell, 0);
    EXPECT_EQ(FillOf(cell), QColor(Qt::white));
    for (const auto &c : cases) {
        TViewBase::UpdateGridCell(cell, c.Selected, c.Even);
        EXPECT_EQ(FillOf(cell), QColor::fromRgba(c.Fill)) << c.Selected << c.Even;
    }
}

TEST(ViewBaseCells, SortArrowCyclesOnItsHeaderAndStartsAscendingOnAnother)
{
    TViewBase view(nullptr);
    auto *arrowA = new QLabel(view.Container());
    auto *arrowB = new QLabel(view.Container());
    arrowA->hide();
    arrowB->hide();
    QObject headerA, headerB;
    SetTag(&headerA, 3);
    SetTag(&headerB, -5);
    SetTagString(arrowA, QStringLiteral("keep"));

    const auto clickA = [&] {
        TViewBase::UpdateGridSortImage(false, arrowB, &headerB);
        TViewBase::UpdateGridSortImage(true, arrowA, &headerA);
    };
    const std::pair<int, const char *> expected[] = {
        {3, "res_sort_asc_black_48x48"}, {-3, "res_sort_desc_black_48x48"}, {3, "res_sort_asc_black_48x48"}};
    for (const auto &[tag, arrow] : expected) {
        clickA();
        EXPECT_EQ(TagOf(&headerA), tag);
        EXPECT_EQ(ArrowOf(arrowA), QString::fromLatin1(arrow));
        EXPECT_FALSE(arrowA->isHidden());
    }
    EXPECT_EQ(TagStringOf(arrowA), QStringLiteral("keep"));

    // Another header: its arrow shows ascending, whatever sign it had.
    TViewBase::UpdateGridSortImage(false, arrowA, &headerA);
    TViewBase::UpdateGridSortImage(true, arrowB, &headerB);
    EXPECT_TRUE(arrowA->isHidden());
    EXPECT_EQ(TagOf(&headerB), 5);
    EXPECT_EQ(ArrowOf(arrowB), QStringLiteral("res_sort_asc_black_48x48"));

    TViewBase::UpdateGridSortImage(true, arrowB, nullptr);
    EXPECT_TRUE(arrowB->isHidden()) << "no sort component hides the arrow";
}

TEST(ViewBaseCells, RemovingCellControlsSparesFixedRowsAndTakesOnePerCell)
{
    TViewBase view(nullptr);
    QTableWidget grid(3, 2);
    grid.setProperty("FixedRows", 1);
    grid.setCellWidget(0, 0, new QPushButton(QStringLiteral("header")));
    // A cell holding a check box and a radio button: the check box goes first.
    auto *holder = new QWidget;
    auto *check = new QCheckBox(holder);
    new QRadioButton(holder);
    grid.setCellWidget(1, 0, holder);
    grid.setCellWidget(2, 1, new QPushButton(QStringLiteral("delete")));
    QPointer<QCheckBox> checkGuard(check);

    view.RemoveGridCellControls(&grid);
    EXPECT_NE(grid.cellWidget(0, 0), nullptr) << "header row untouched";
    EXPECT_EQ(grid.cellWidget(2, 1), nullptr);
    ASSERT_EQ(grid.cellWidget(1, 0), holder);
    EXPECT_TRUE(checkGuard.isNull());
    EXPECT_EQ(holder->findChildren<QRadioButton *>().size(), 1) << "one control per cell per call";

    view.RemoveGridCellControls(&grid);
    EXPECT_TRUE(holder->findChildren<QRadioButton *>().isEmpty());
}
