// Loading RTF into a document: long lists and runs of bare paragraph marks,
// at growing lengths, so a cost that grows faster than the input shows as a
// per-item time that grows with the length. "heap_per_input" is the memory
// the loaded document holds per byte of RTF read.
#include "platform/Platform.Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

const QString ListTables = QStringLiteral(
    "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid1}"
    "{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid2}}"
    "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}{\\listoverride\\listid2\\ls2}}\n");

QString ListDocument(int AItems, int ALs)
{
    QString rtf = ListTables;
    for (int i = 0; i < AItems; ++i)
        rtf += QStringLiteral("\\pard\\ls%1 item %2\\par\n").arg(ALs).arg(i);
    return rtf + u'}';
}

QString EmptyParagraphs(int AMarks)
{
    return QStringLiteral("{\\rtf1 ") + QStringLiteral("\\\n").repeated(AMarks) + u'}';
}

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void Load(benchmark::State &AState, const QString &ARtf, int AItems)
{
    double heap = 0;
    for (auto _ : AState) {
        const std::size_t before = HeapInUse();
        QTextDocument document;
        RtfToDocument(ARtf, document);
        heap = double(HeapInUse()) - double(before);
        benchmark::DoNotOptimize(document.blockCount());
    }
    AState.SetItemsProcessed(AState.iterations() * AItems);
    AState.counters["heap_per_input"] = heap / double(ARtf.toLatin1().size());
}

void BM_RtfBulletList(benchmark::State &AState)
{
    const int items = int(AState.range(0));
    Load(AState, ListDocument(items, 1), items);
}
BENCHMARK(BM_RtfBulletList)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// Numbers count through the whole list, which Qt keeps as one list: this row
// shows the cost Qt's list adds per item as the list grows.
void BM_RtfNumberedList(benchmark::State &AState)
{
    const int items = int(AState.range(0));
    Load(AState, ListDocument(items, 2), items);
}
BENCHMARK(BM_RtfNumberedList)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_RtfEmptyParagraphs(benchmark::State &AState)
{
    const int marks = int(AState.range(0));
    Load(AState, EmptyParagraphs(marks), marks);
}
BENCHMARK(BM_RtfEmptyParagraphs)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
