#include "platform/Platform.Grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A grid of AColumns × (1 + ADataRows) with "c,r" texts, shown in a window.
struct TShownGrid
{
    TShownGrid(int AColumns, int ADataRows)
    {
        Window.resize(600, 400);
        Grid = new TGrid(&Window);
        Grid->setGeometry(0, 0, 600, 400);
        Grid->BeginUpdate();
        Grid->SetColumnCount(AColumns);
        Grid->SetRowCount(TGrid::FixedRows + ADataRows);
        for (int col = 0; col < AColumns; ++col)
            for (int row = 1; row <= ADataRows; ++row)
                Grid->SetCells(col, row, QStringLiteral("%1,%2").arg(col).arg(row));
        Grid->EndUpdate();
        Window.show();
        QApplication::processEvents();
    }

    QPoint CellCenter(int ACol, int ARow) const
    {
        return Grid->visualRect(Grid->model()->index(ARow - TGrid::FixedRows, ACol)).center();
    }

    // A wheel turn over the grid; true when the grid left it (ignored) for
    // the enclosing page, which Qt then offers it to.
    bool WheelReachesPage(int ADelta)
    {
        const QPoint at = CellCenter(0, 1);
        QWheelEvent event(at, Grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, ADelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Grid->viewport(), &event);
        return !event.isAccepted();
    }

    QWidget Window;
    TGrid *Grid = nullptr;
};

} // namespace

TEST(Grid, RowZeroIsTheHeaderAndDataRowsStartAtOne)
{
    TGrid grid;
    EXPECT_EQ(grid.RowCount(), 1);
    grid.SetColumnCount(3);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    grid.SetCells(1, 0, QStringLiteral("Head"));
    grid.SetCells(1, 1, QStringLiteral("first"));
    grid.SetCells(2, 3, QStringLiteral("last"));
    grid.SetCells(3, 1, QStringLiteral("outside"));
    grid.SetCells(0, 4, QStringLiteral("outside"));
    EXPECT_EQ(grid.Cells(1, 0), u"Head");
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Head")));
    EXPECT_EQ(grid.model()->index(0, 1).data(), QVariant(QStringLiteral("first")));
    EXPECT_EQ(grid.Cells(2, 3), u"last");
    EXPECT_EQ(grid.Cells(3, 1), QString());
    EXPECT_EQ(grid.Cells(0, 4), QString());
    grid.SetCellValues(2, 3, 1234.5);
    EXPECT_EQ(grid.CellValues(2, 3), QVariant(1234.5));
    // Rows never go below the fixed one; shrinking drops the data.
    grid.SetRowCount(0);
    EXPECT_EQ(grid.RowCount(), 1);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.Cells(1, 1), QString());
    EXPECT_EQ(grid.Cells(1, 0), u"Head");
}

TEST(Grid, AnUpdateBracketResetsTheViewOnceAndKeepsColumnGeometry)
{
    TShownGrid shown(4, 3);
    TGrid &grid = *shown.Grid;
    grid.SetColumnWidths(1, 123);
    grid.SuppressColumn(2);
    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
    grid.BeginUpdate();
    grid.BeginUpdate();
    grid.SetRowCount(50);
    for (int row = 1; row < 50; ++row)
        grid.SetCells(0, row, QString::number(row));
    grid.EndUpdate();
    EXPECT_EQ(resets.count(), 0);
    grid.EndUpdate();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), 123);
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_TRUE(grid.IsColumnSuppressed(2));
    EXPECT_EQ(grid.Cells(0, 49), u"49");
    grid.UnSuppressColumn(2);
    EXPECT_FALSE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(2), 70);
    // A column the user widens reports its new width.
    QSignalSpy resized(&grid, &TGrid::ColumnResized);
    grid.horizontalHeader()->resizeSection(3, 90);
    EXPECT_EQ(grid.ColumnWidths(3), 90);
    EXPECT_EQ(resized.count(), 1);
}

TEST(Grid, HeaderControlsFollowTheirSectionAndGoBackToTheirOwner)
{
    TShownGrid shown(3, 2);
    TGrid &grid = *shown.Grid;
    grid.SetRowHeights(0, 60);
    grid.SetHeaderControlMargins(QMargins(5, 5, 5, 5));
    QWidget owner;
    auto *control = new QWidget(&owner);
    grid.SetHeaderControl(1, control);
    QApplication::processEvents();
    EXPECT_EQ(grid.HeaderControl(1), control);
    EXPECT_EQ(grid.HeaderRow()->height(), 60);
    EXPECT_EQ(control->geometry(), QRect(70 + 5, 5, 70 - 10, 60 - 10));
    grid.SetColumnWidths(0, 100);
    EXPECT_EQ(control->x(), 100 + 5);
    grid.SetColumnWidths(1, 200);
    EXPECT_EQ(control->width(), 190);
    // A rebuild keeps it in place.
    grid.BeginUpdate();
    grid.SetRowCount(1);
    grid.EndUpdate();
    EXPECT_EQ(grid.HeaderControl(1), control);
    EXPECT_EQ(control->x(), 105);
    // Deleting a column before it moves it left with its section.
    grid.DeleteColumn(0);
    EXPECT_EQ(grid.HeaderControl(0), control);
    EXPECT_EQ(control->x(), 5);
    grid.RemoveHeaderControl(0);
    EXPECT_EQ(grid.HeaderControl(0), nullptr);
    EXPECT_EQ(control->parentWidget(), &owner);
    // The grid never frees a control it hosts.
    QPointer<QWidget> guard = control;
    {
        TGrid other;
        other.SetColumnCount(1);
        other.SetHeaderControl(0, control);
    }
    EXPECT_FALSE(guard.isNull());
    EXPECT_EQ(control->parentWidget(), &owner);
}

TEST(Grid, MergedCellsAndStylesSurviveRebuildsAndShrinking)
{
    TShownGrid shown(4, 5);
    TGrid &grid = *shown.Grid;
    grid.MergeCells(1, 2, 2, 3);
    EXPECT_EQ(grid.columnSpan(1, 1), 2);
    EXPECT_EQ(grid.rowSpan(1, 1), 3);
    EXPECT_EQ(grid.CellSpan(1, 2), QSize(2, 3));
    EXPECT_TRUE(grid.IsMergedCovered(2, 4));
    EXPECT_FALSE(grid.IsMergedCovered(1, 2));
    EXPECT_FALSE(grid.IsMergedCovered(3, 2));
    // Spans are clipped to the grid.
    grid.MergeCells(3, 5, 9, 9);
    EXPECT_EQ(grid.CellSpan(3, 5), QSize(1, 1));

    TGridCellStyle style;
    style.Bold = true;
    style.FontColor = Qt::red;
    style.Alignment = Qt::AlignRight;
    grid.SetCellStyle(0, 1, style);
    grid.BeginUpdate();
    grid.EndUpdate();
    EXPECT_EQ(grid.rowSpan(1, 1), 3);
    const QModelIndex styled = grid.model()->index(0, 0);
    EXPECT_TRUE(styled.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(styled.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(styled.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));

    grid.SetRowCount(2);
    EXPECT_EQ(grid.CellSpan(1, 2), QSize(1, 1));
    EXPECT_EQ(grid.rowSpan(1, 1), 1);
    grid.SplitCell(1, 2);
    EXPECT_EQ(grid.CellStyle(0, 1), style);
}

TEST(Grid, CellControlsAnswerClicksOnlyWhenEnabled)
{
    TShownGrid shown(3, 3);
    TGrid &grid = *shown.Grid;
    QList<TGridCellKind> made;
    grid.SetOnGetCellProperties([&](int, int, TGridCellControl &ACell) {
        made.append(ACell.Kind);
        ACell.Size = QSize(18, 18);
    });
    grid.AddCheckBox(0, 1, false);
    grid.AddCheckBox(0, 2, true);
    grid.AddButton(1, 1, QStringLiteral("Go"));
    grid.AddRadioButton(2, 1, true);
    grid.AddRadioButton(2, 2, false);
    EXPECT_EQ(made.size(), 5);
    EXPECT_EQ(grid.CellControl(0, 1)->Size, QSize(18, 18));
    QSignalSpy checked(&grid, &TGrid::CellCheckedChanged);
    QSignalSpy clicked(&grid, &TGrid::CellControlClicked);

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, shown.CellCenter(0, 1));
    EXPECT_TRUE(grid.IsCellChecked(0, 1));
    ASSERT_EQ(checked.count(), 1);
    EXPECT_EQ(checked.at(0), (QList<QVariant>{0, 1, true}));

    // Beside the box (the cell is wider than it) nothing happens.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, shown.CellCenter(0, 2) + QPoint(30, 0));
    EXPECT_TRUE(grid.IsCellChecked(0, 2));

    grid.SetCellControlEnabled(0, 2, false);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, shown.CellCenter(0, 2));
    EXPECT_TRUE(grid.IsCellChecked(0, 2));

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, shown.CellCenter(1, 1));
    EXPECT_EQ(clicked.last(), (QList<QVariant>{1, 1}));
    EXPECT_EQ(grid.model()->index(0, 1).data(), QVariant());

    // The radio buttons of a column exclude each other.
    grid.ClickCellControl(2, 2);
    EXPECT_TRUE(grid.IsCellChecked(2, 2));
    EXPECT_FALSE(grid.IsCellChecked(2, 1));

    grid.RemoveCellControl(0, 1);
    EXPECT_EQ(grid.CellKind(0, 1), TGridCellKind::Text);
    EXPECT_EQ(grid.model()->index(0, 0).data(), QVariant(QStringLiteral("0,1")));
}

TEST(Grid, PicturesAnswerClicksWhereTheyStandOnlyWhenClickable)
{
    TShownGrid shown(2, 2);
    TGrid &grid = *shown.Grid;
    // Column 0: a picture before the text; column 1: a centred, clickable one.
    grid.SetOnGetCellProperties([](int ACol, int, TGridCellControl &ACell) {
        ACell.Alignment = ACol == 0 ? Qt::AlignLeft : Qt::AlignCenter;
        ACell.IsClickable = ACol == 1;
    });
    QPixmap picture(20, 20);
    picture.fill(Qt::blue);
    for (int col : {0, 1})
        grid.AddBitmap(col, 1, picture);
    QSignalSpy clicked(&grid, &TGrid::CellControlClicked);

    const QRect first = grid.visualRect(grid.model()->index(0, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(first.left() + 10, first.center().y()));
    EXPECT_EQ(clicked.count(), 0) << "a plain picture does nothing";
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, shown.CellCenter(1, 1) + QPoint(20, 0));
    EXPECT_EQ(clicked.count(), 0) << "beside the picture";
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, shown.CellCenter(1, 1));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0), (QList<QVariant>{1, 1}));

    // The leading picture is drawn at the cell's left edge, its text after it.
    const QImage drawn = grid.viewport()->grab(first).toImage();
    EXPECT_EQ(drawn.pixelColor(10, first.height() / 2), QColor(Qt::blue));
    EXPECT_NE(drawn.pixelColor(first.width() / 2, first.height() / 2), QColor(Qt::blue));
}

TEST(Grid, ADoubleClickOpensTheEditorOfAnEditableCellOnly)
{
    TShownGrid shown(3, 2);
    TGrid &grid = *shown.Grid;
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, shown.CellCenter(0, 2));
    EXPECT_EQ(grid.CellEditor(), nullptr) << "read only without a hook";

    grid.SetOnGetCellReadOnly([](int ACol, int) { return ACol != 0; });
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, shown.CellCenter(0, 2));
    auto *editor = qobject_cast<QLineEdit *>(grid.CellEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("0,2"));
}

TEST(Grid, WheelModesDecideBetweenGridAndPage)
{
    TShownGrid shown(2, 30);
    TGrid &grid = *shown.Grid;
    // A new grid has no mode: the page scrolls.
    EXPECT_TRUE(grid.TagString().isEmpty());
    grid.SelectRow(5);
    EXPECT_TRUE(shown.WheelReachesPage(-120));
    EXPECT_EQ(grid.SelectedRow(), 5);

    grid.EnableMouseWheel();
    EXPECT_FALSE(shown.WheelReachesPage(-120));
    EXPECT_EQ(grid.SelectedRow(), 6);
    EXPECT_FALSE(shown.WheelReachesPage(240));
    EXPECT_EQ(grid.SelectedRow(), 4);

    grid.SmartMouseWheel();
    EXPECT_EQ(grid.TagString(), u"#mouse_wheel:smart#");
    grid.SelectRow(1);
    EXPECT_TRUE(shown.WheelReachesPage(120));
    EXPECT_FALSE(shown.WheelReachesPage(-120));
    EXPECT_EQ(grid.SelectedRow(), 2);
    grid.SelectRow(30);
    EXPECT_TRUE(shown.WheelReachesPage(-120));
    EXPECT_EQ(grid.SelectedRow(), 30);

    grid.DisableMouseWheel();
    EXPECT_TRUE(shown.WheelReachesPage(120));
}

TEST(Grid, FrozenColumnsStayInAnOverlayOverTheScrollingPart)
{
    TShownGrid shown(10, 5);
    TGrid &grid = *shown.Grid;
    grid.SetColumnWidths(0, 80);
    grid.SetFrozenColumns(1);
    auto *overlay = grid.findChild<QTableView *>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->width(), 80);
    EXPECT_FALSE(overlay->isColumnHidden(0));
    EXPECT_TRUE(overlay->isColumnHidden(1));
    EXPECT_EQ(overlay->selectionModel(), grid.selectionModel());
    grid.SetFrozenColumns(0);
    EXPECT_FALSE(overlay->isVisible());
}

TEST(Grid, SelectionIsWholeRows)
{
    TShownGrid shown(3, 4);
    TGrid &grid = *shown.Grid;
    EXPECT_EQ(grid.SelectedRow(), -1);
    EXPECT_EQ(grid.SelectionStartRow(), -1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, shown.CellCenter(2, 3));
    EXPECT_EQ(grid.SelectedRow(), 3);
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 3);
    grid.SelectRow(0);
    EXPECT_EQ(grid.SelectedRow(), 3);
    grid.SelectRow(4);
    EXPECT_EQ(grid.SelectionStartRow(), 4);
    EXPECT_EQ(grid.SelectionEndRow(), 4);
}

TEST(Grid, ARebuildKeepsTheSelectedRowWhileItExists)
{
    TShownGrid shown(2, 10);
    TGrid &grid = *shown.Grid;
    grid.SelectRow(7);
    grid.BeginUpdate();
    grid.SetRowCount(TGrid::FixedRows + 8);
    grid.EndUpdate();
    EXPECT_EQ(grid.SelectedRow(), 7);
    grid.BeginUpdate();
    grid.SetRowCount(TGrid::FixedRows + 3);
    grid.EndUpdate();
    EXPECT_EQ(grid.SelectedRow(), -1);
}

TEST(Grid, CellsTheHookOpensAreEditedInPlace)
{
    TShownGrid shown(3, 3);
    TGrid &grid = *shown.Grid;
    grid.AddCheckBox(1, 2, false);
    QSignalSpy done(&grid, &TGrid::CellEditDone);
    // Without a hook every cell is read only.
    EXPECT_FALSE(grid.EditCell(0, 1));

    // Column 0 and 1 of data rows; a cell with a control never.
    grid.SetOnGetCellReadOnly([](int ACol, int ARow) { return ACol > 1 || ARow < TGrid::FixedRows; });
    EXPECT_FALSE(grid.EditCell(2, 1));
    EXPECT_FALSE(grid.EditCell(1, 2));
    ASSERT_TRUE(grid.EditCell(0, 1));
    auto *editor = qobject_cast<QLineEdit *>(grid.CellEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("0,1"));
    editor->setText(QStringLiteral("Склад"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits and closes on its next turn of the event loop.
    QApplication::processEvents();
    EXPECT_EQ(grid.CellEditor(), nullptr);
    EXPECT_EQ(grid.Cells(0, 1), QStringLiteral("Склад"));
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.at(0), (QList<QVariant>{0, 1, QStringLiteral("Склад")}));

    // Escape keeps the text and tells nobody; an unchanged text closed with Enter is told.
    ASSERT_TRUE(grid.EditCell(0, 2));
    QTest::keyClicks(grid.CellEditor(), QStringLiteral("x"));
    QTest::keyClick(grid.CellEditor(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(grid.Cells(0, 2), QStringLiteral("0,2"));
    EXPECT_EQ(done.count(), 1);
    ASSERT_TRUE(grid.EditCell(0, 2));
    QTest::keyClick(grid.CellEditor(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(done.count(), 2);
    EXPECT_EQ(done.at(1), (QList<QVariant>{0, 2, QStringLiteral("0,2")}));
}
