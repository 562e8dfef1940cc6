// A whole users list (the pickers ask for it without paging): reading the
// reply into users, and merging a page into a list already holding it.
#include "controllers/Controller.Broker.Entity.h"
#include "controllers/user/Controller.User.Json.h"
#include "core/Core.Json.h"
#include "models/users/Model.User.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray MakeUsersReply(int ACount)
{
    QByteArray json = "[";
    for (int i = 0; i < ACount; ++i) {
        if (i > 0)
            json += ',';
        json += QStringLiteral(
                    R"({"id":%1,"client_system_id":7,"locale":"ru","phone":"+7900%1","email":"user%1@firm.test",)"
                    R"("tmp_pass":false,"role_id":%2,"role":{"name":"Роль %2"},"online":%3,)"
                    R"("last_seen":"2024-05-01T10:20:30.000Z","town_id":1,"town":{"name_ru":"Казань","name_en":"Kazan"},)"
                    R"("structure_id":2,"structure":{"name":"Север"},"company_id":3,"company":{"name":"ООО Ромашка"},)"
                    R"("department_id":4,"department":{"name":"Продажи"},"date_employment":"2020-01-15",)"
                    R"("super_admin":false,"surname":"Иванов%1","name":"Иван","patronymic":"Иванович","job_id":5,)"
                    R"("job":{"name":"Менеджер"},"leader_id":1,"leader":{"surname":"Петров","name":"Пётр"},)"
                    R"("grade_id":6,"grade":{"name":"G1"},"salary":"50000.00","staff_salary":55000,)"
                    R"("avatar_url":"/files/a%1.png","avatar_small_url":"/files/a%1_s.png"})")
                    .arg(i)
                    .arg(i % 9)
                    .arg(i % 2 ? QStringLiteral("true") : QStringLiteral("false"))
                    .toUtf8();
    }
    return json + ']';
}

void BM_ParseUsers(benchmark::State &AState)
{
    const QByteArray reply = MakeUsersReply(static_cast<int>(AState.range(0)));
    for (auto _ : AState) {
        const TJsonValue data = TJsonValue::Parse(reply);
        TUsers users;
        ParseUsers(data, &users);
        benchmark::DoNotOptimize(users.Count());
    }
    AState.SetItemsProcessed(AState.iterations() * AState.range(0));
}
BENCHMARK(BM_ParseUsers)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_MergeUsersById(benchmark::State &AState)
{
    TUsers page;
    ParseUsers(TJsonValue::Parse(MakeUsersReply(static_cast<int>(AState.range(0)))), &page);
    for (auto _ : AState) {
        TUsers target;
        target.Assign(&page);
        BrokerEntityDetail::MergeById(target, page);
        benchmark::DoNotOptimize(target.Count());
    }
    AState.SetItemsProcessed(AState.iterations() * AState.range(0));
}
BENCHMARK(BM_MergeUsersById)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
