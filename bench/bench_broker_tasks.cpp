// List retrievals: the whole road of a 1,000-row list through a running
// broker against the stand-in (start routine, queue, worker, HTTP, parse,
// status object), and the take-over of a 5 MB list reply (text to DOM to list
// model, then into a status object).
#include "controllers/Controller.Broker.Entity.h"
#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Json.h"
#include "core/Core.Strings.h"
#include "fake_service/FakeService.h"
#include "support/ThingEntity.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

QString ThingJson(int AIndex)
{
    return QStringLiteral(R"({"id":%1,"title":"Вещь №%1 «склад» \"корпус %2\"","is_active":%3,"price":"%4.50",)"
                          R"("parent_id":%5,"note":"Примечание к записи %1, ещё немного текста"})")
        .arg(AIndex)
        .arg(AIndex % 97)
        .arg(AIndex % 2 ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(AIndex * 13)
        .arg(AIndex % 50);
}

bool IsDone(const TData &AData)
{
    const TDataState state = AData.State();
    return state == TDataState::Success || state == TDataState::Failed;
}

void BM_ListRoad(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    FakeService service;
    service.AddCollection("/things", "thing");
    for (int i = 1; i <= rows; ++i)
        service.AddRecord("/things", ThingJson(i).toStdString());
    TBroker broker;
    broker.SetBaseUrl(QString::fromStdString(service.BaseUrl()));
    // A worker looks at its queue after every pause: 1 ms here (25 ms in the program).
    broker.SetPassPause(std::chrono::milliseconds(1));
    broker.HttpThread()->SetPause(std::chrono::milliseconds(1));
    broker.Start();
    TFilterThings filter;
    filter.SetCount(rows);
    for (auto _ : state) {
        const auto status = std::make_shared<TThingsStatus>();
        StartEntitiesRetrieve<TThingEntity>(&broker, status, &filter);
        while (!IsDone(*status))
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        if (status->State() != TDataState::Success || status->Entity().Count() != rows) {
            state.SkipWithError("the list did not arrive");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ListRoad)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

QString ListReply(qsizetype ATargetBytes, int &ARows)
{
    QString reply = QStringLiteral(R"({"success":true,"data":[)");
    ARows = 0;
    while (reply.toUtf8().size() < ATargetBytes) {
        QString chunk;
        for (int k = 0; k < 500; ++k) {
            if (ARows > 0 || k > 0)
                chunk += u',';
            chunk += ThingJson(++ARows);
        }
        reply += chunk;
    }
    return reply + QStringLiteral("]}");
}

const QString &BigReply(int &ARows)
{
    static int rows = 0;
    static const QString reply = ListReply(5 * 1024 * 1024, rows);
    ARows = rows;
    return reply;
}

// What the list task does with the verb's text: trim, parse, read every element into the list model.
void BM_ListReplyIntoModel(benchmark::State &state)
{
    int rows = 0;
    const QString &reply = BigReply(rows);
    for (auto _ : state) {
        const TJsonValue envelope = TJsonValue::Parse(Trim(reply).toUtf8());
        TThings list;
        if (!BrokerEntityDetail::ReadList<TThingEntity>(envelope[u"data"], list) || list.Count() != rows) {
            state.SkipWithError("the reply was not read");
            break;
        }
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(state.iterations() * reply.toUtf8().size());
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ListReplyIntoModel)->Unit(benchmark::kMillisecond);

// The last step of the take-over: the page copied into the screen's status object under its lock.
void BM_ListModelIntoStatus(benchmark::State &state)
{
    int rows = 0;
    const TJsonValue envelope = TJsonValue::Parse(BigReply(rows).toUtf8());
    TThings list;
    BrokerEntityDetail::ReadList<TThingEntity>(envelope[u"data"], list);
    const auto status = std::make_shared<TThingsStatus>();
    for (auto _ : state) {
        TObjectLock lock(*status);
        status->Entity().Assign(&list);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ListModelIntoStatus)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
