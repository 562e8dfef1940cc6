// Reading a large list reply: parse about 5 MB of JSON into the DOM, then read
// every member of every item the way list models do. The parse runs beside
// RapidJSON's own DOM (the parser ours builds on) and Qt's QJsonDocument.
#include "BenchSideBySide.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Json.h"

#include <QJsonDocument>
#include <malloc.h>
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

namespace {

QByteArray MakeListReply(qsizetype ATargetBytes)
{
    QByteArray json = R"({"success":true,"data":[)";
    for (int i = 0; json.size() < ATargetBytes; ++i) {
        if (i > 0)
            json += ',';
        json += QStringLiteral(
                    R"({"id":%1,"title":"Проект №%1 «Реконструкция склада» \"корпус %2\"","code":"PRJ-%1",)"
                    R"("amount":"%3.50","price":%4.25,"rate":12.50,"is_active":%5,"archived":false,)"
                    R"("comment":null,"created_at":"2024-03-15T08:30:00.000Z","color":"#FF8000",)"
                    R"("client_system":{"id":%6,"title":"Клиентская система %6"},)"
                    R"("structure":{"id":%7,"title":"Отдел продаж","number":"1,5"},)"
                    R"("tags":["alpha","бета",%2],"manager":{"id":%2,"name":"Иванов Иван Иванович","email":"ivanov@example.org"}})")
                    .arg(i)
                    .arg(i % 97)
                    .arg(i * 13)
                    .arg(i % 1000)
                    .arg(i % 2 ? QStringLiteral("true") : QStringLiteral("false"))
                    .arg(i % 50)
                    .arg(i % 20)
                    .toUtf8();
    }
    json += R"(],"additional_data":{"total":0}})";
    return json;
}

const QByteArray &Reply()
{
    static const QByteArray reply = MakeListReply(5 * 1024 * 1024);
    return reply;
}

struct TItemSink
{
    std::int64_t Ids = 0;
    double Amounts = 0;
    qsizetype Chars = 0;
    int Flags = 0;
};

void ReadItem(const TJsonValue &AItem, TItemSink &ASink)
{
    ASink.Ids += SafeJsonInteger(AItem, u"id", std::int64_t(-1));
    ASink.Chars += SafeJsonString(AItem, u"title").size();
    ASink.Chars += SafeJsonString(AItem, u"code").size();
    ASink.Amounts += SafeJsonNumber(AItem, u"amount", 0.0);
    ASink.Amounts += SafeJsonNumber(AItem, u"price", 0.0);
    ASink.Amounts += SafeJsonNumber(AItem, u"rate", 0.0);
    ASink.Flags += SafeJsonBoolean(AItem, u"is_active", false);
    ASink.Flags += SafeJsonBoolean(AItem, u"archived", false);
    ASink.Chars += SafeJsonString(AItem, u"comment").size();
    ASink.Chars += SafeJsonString(AItem, u"created_at").size();
    ASink.Flags += SafeJsonColor(AItem, u"color", 0);
    ASink.Ids += RetrieveEntityId(AItem.Find(u"client_system"), QStringLiteral("id"));
    ASink.Chars += RetrieveEntityTitle(AItem.Find(u"client_system"), QStringLiteral("title")).size();
    ASink.Ids += RetrieveEntityId(AItem.Find(u"structure"), QStringLiteral("id"));
    ASink.Amounts += RetrieveEntityNumber(AItem.Find(u"structure"), QStringLiteral("number"));
    for (const TJsonValue &tag : AItem[u"tags"].Items())
        ASink.Chars += SafeJsonString(&tag).size();
    const TJsonValue &manager = AItem[u"manager"];
    ASink.Ids += SafeJsonInteger(manager, u"id", -1);
    ASink.Chars += SafeJsonString(manager, u"name").size() + SafeJsonString(manager, u"email").size();
}

// One parse of the reply per iteration, the tree built and freed inside it.
// AParse answers a flag, not the tree: GCC's DoNotOptimize would copy a tree.
template <typename Parse>
void RunParse(benchmark::State &state, Parse AParse)
{
    const QByteArray &reply = Reply();
    for (auto _ : state)
        benchmark::DoNotOptimize(AParse(reply));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * reply.size());
}

void BM_ParseListReply(benchmark::State &state)
{
    RunParse(state, [](const QByteArray &AReply) { return TJsonValue::Parse(AReply).IsObject(); });
}
BENCHMARK(BM_ParseListReply)->Unit(benchmark::kMillisecond);

// The peers, with their default flags.
void BM_ParseListReply_RapidJsonDom(benchmark::State &state)
{
    RunParse(state, [](const QByteArray &AReply) {
        rapidjson::Document document;
        document.Parse(AReply.constData(), std::size_t(AReply.size()));
        return document.IsObject();
    });
}
BENCHMARK(BM_ParseListReply_RapidJsonDom)->Unit(benchmark::kMillisecond);

void BM_ParseListReply_QJsonDocument(benchmark::State &state)
{
    RunParse(state, [](const QByteArray &AReply) { return QJsonDocument::fromJson(AReply).isObject(); });
}
BENCHMARK(BM_ParseListReply_QJsonDocument)->Unit(benchmark::kMillisecond);

void BM_ParseAndReadListReply(benchmark::State &state)
{
    const QByteArray &reply = Reply();
    qsizetype items = 0;
    for (auto _ : state) {
        const TJsonValue value = TJsonValue::Parse(reply);
        TItemSink sink;
        const auto data = value[u"data"].Items();
        for (const TJsonValue &item : data)
            ReadItem(item, sink);
        items = qsizetype(data.size());
        benchmark::DoNotOptimize(sink);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * reply.size());
    state.counters["items"] = double(items);
    state.counters["MB"] = double(reply.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ParseAndReadListReply)->Unit(benchmark::kMillisecond);

void BM_ReadListReply(benchmark::State &state)
{
    const TJsonValue value = TJsonValue::Parse(Reply());
    for (auto _ : state) {
        TItemSink sink;
        for (const TJsonValue &item : value[u"data"].Items())
            ReadItem(item, sink);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_ReadListReply)->Unit(benchmark::kMillisecond);

// Look-up by name alone: every member of every item found, nothing converted.
void BM_FindMembers(benchmark::State &state)
{
    static constexpr QStringView Names[] = {u"id", u"title", u"code", u"amount", u"price", u"rate",
                                                u"is_active", u"archived", u"comment", u"created_at",
                                                u"color", u"client_system", u"structure", u"tags", u"manager"};
    const TJsonValue value = TJsonValue::Parse(Reply());
    for (auto _ : state) {
        std::size_t found = 0;
        for (const TJsonValue &item : value[u"data"].Items())
            for (const QStringView name : Names)
                found += item.Find(name) != nullptr;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindMembers)->Unit(benchmark::kMillisecond);

void BM_WriteListReply(benchmark::State &state)
{
    const TJsonValue value = TJsonValue::Parse(Reply());
    for (auto _ : state) {
        QByteArray json = value.ToJson();
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_WriteListReply)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Keep freed memory in the process: otherwise the C library hands large
    // frees back to the system and every iteration faults its pages in anew,
    // which on some virtual machines costs more than the parse itself and
    // depends on which row ran before. Each row then measures its own work.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return RunSideBySide(argc, argv,
                         {{"ours / RapidJSON DOM", "BM_ParseListReply", "BM_ParseListReply_RapidJsonDom"},
                          {"ours / QJsonDocument", "BM_ParseListReply", "BM_ParseListReply_QJsonDocument"}});
}
