// Filling the list-screen grid: ten thousand rows of text, dates and numbers
// with a check box per row, inside one update bracket, as a screen's
// FillGrid does after a list reply.
#include "platform/Platform.Grid.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace {

void FillRows(TGrid &AGrid, int ARows)
{
    AGrid.BeginUpdate();
    AGrid.SetRowCount(TGrid::FixedRows);
    AGrid.SetRowCount(TGrid::FixedRows + ARows);
    const QDate start(2024, 1, 1);
    for (int row = TGrid::FixedRows; row <= ARows; ++row) {
        AGrid.AddCheckBox(0, row, row % 2 == 0);
        AGrid.SetCells(1, row, QStringLiteral("Item %1").arg(row));
        const QDate date = start.addDays(row % 365);
        AGrid.SetCells(2, row, date.toString(QStringLiteral("dd.MM.yyyy")));
        AGrid.SetCellValues(2, row, date);
        const double amount = 1000.0 + row * 0.25;
        AGrid.SetCells(3, row, QString::number(amount, 'f', 2));
        AGrid.SetCellValues(3, row, amount);
    }
    AGrid.EndUpdate();
}

void BM_GridFill(benchmark::State &AState)
{
    const int rows = int(AState.range(0));
    TGrid grid;
    grid.resize(900, 600);
    grid.SetColumnCount(4);
    grid.show();
    for (auto _ : AState)
        FillRows(grid, rows);
    AState.SetItemsProcessed(AState.iterations() * rows);
}
BENCHMARK(BM_GridFill)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
