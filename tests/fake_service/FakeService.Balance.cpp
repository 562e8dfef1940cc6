#include "fake_service/FakeService.Balance.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

class FakeBalanceStore
{
public:
    std::mutex Lock;
    std::optional<std::string> RawLink;
};

namespace {

const char BalanceOperationsPath[] = "/client_system_operations";
const char BalanceWriteOffsPath[] = "/client_system_write_offs";

// The tenant id of "/client_systems/<id>/...".
std::string BalanceTenantOf(const std::string &path)
{
    const std::string prefix = "/client_systems/";
    const std::size_t end = path.find('/', prefix.size());
    return path.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size());
}

FakeReply BalanceList(const FakeService &service, const char *path, const FakeRequest &request)
{
    const std::string tenant = request.Param("filter_client_system");
    std::vector<std::pair<std::string, std::string>> kept; // moment, raw record
    for (const std::string &raw : service.Records(path)) {
        const auto record = FakeObject::Parse(raw);
        if (record && (tenant.empty() || record->Text("client_system_id") == tenant))
            kept.emplace_back(record->Text("operation_datetime"), raw);
    }
    if (request.Param("order_by") == "operation_datetime") {
        const bool isAsc = request.Param("sort_direction") != "DESC";
        std::stable_sort(kept.begin(), kept.end(),
                         [isAsc](const auto &a, const auto &b) { return isAsc ? a.first < b.first : b.first < a.first; });
    }
    std::vector<std::string> items;
    for (auto &entry : kept)
        items.push_back(std::move(entry.second));
    return FakeService::PagedList(items, request);
}

} // namespace

void FakeBalance::SetPaymentLink(const std::string &rawLink) const
{
    std::lock_guard<std::mutex> guard(FStore->Lock);
    FStore->RawLink = rawLink;
}

FakeBalance AddFakeBalance(FakeService &service)
{
    auto store = std::make_shared<FakeBalanceStore>();
    service.AddCollection(BalanceOperationsPath, "client_system_operation");
    service.AddCollection(BalanceWriteOffsPath, "client_system_write_off");
    service.On("GET", "/client_system_operations", [&service](const FakeRequest &request) {
        return BalanceList(service, BalanceOperationsPath, request);
    });
    service.On("GET", "/client_system_operations/credit_details", [&service](const FakeRequest &request) {
        return BalanceList(service, BalanceWriteOffsPath, request);
    });
    service.On("POST", "/client_systems/*/alfabank_payment", [store](const FakeRequest &request) {
        const std::string tenant = BalanceTenantOf(request.Path);
        const auto body = FakeObject::Parse(request.Body);
        const std::string *payment = body ? body->Find("payment") : nullptr;
        const auto amount = payment ? FakeObject::Parse(*payment) : std::nullopt;
        if (tenant.empty() || !amount || !amount->Find("amount"))
            return FakeReply::Failure(422);
        std::lock_guard<std::mutex> guard(store->Lock);
        const std::string link =
            store->RawLink ? *store->RawLink : JsonQuote("https://pay.alfabank.test/payment?client_system=" + tenant);
        return FakeReply::Success(link == "null" ? "{}" : R"({"link":)" + link + "}");
    });
    return FakeBalance(store);
}

void SeedFakeBalance(FakeService &service, const FakeTariffs &tariffs, std::int64_t clientSystemId,
                     const std::string &tenantName)
{
    const std::string id = std::to_string(clientSystemId);
    const std::string tenant = R"("client_system_id":)" + id + ",";
    tariffs.SetState(clientSystemId, R"({"id":)" + id + R"(,"name":)" + JsonQuote(tenantName)
                                            + R"(,"tariff_plan_id":2,"tariff_plan":{"id":2,"name":"Бизнес"},)"
                                              R"("tariff_plan_variant_id":22,"tariff_plan_user_count":10,)"
                                              R"("tariff_changed_at":"2026-01-01T00:00:00.000Z",)"
                                              R"("current_status":"active","balance":12500.5,"currency":"rub"})");
    service.AddRecord(BalanceOperationsPath, "{" + tenant + R"("payment_system":"invoice","operation_type":"debit",)"
                                                 R"("operation_datetime":"2026-03-02T09:15:00.000Z","amount":15000,)"
                                                 R"("balance":15000,"currency":"rub"})");
    service.AddRecord(BalanceOperationsPath, "{" + tenant + R"("payment_system":"","operation_type":"credit",)"
                                                 R"("operation_datetime":"2026-04-01T00:00:00.000Z","amount":2499.5,)"
                                                 R"("balance":12500.5,"currency":"rub"})");
    service.AddRecord(BalanceOperationsPath, "{" + tenant + R"("payment_system":"invoice","operation_type":"debit",)"
                                                 R"("operation_datetime":"2026-02-10T12:00:00.000Z","amount":0,)"
                                                 R"("balance":0,"currency":"rub"})");
    for (const char *month : {"02", "03"})
        service.AddRecord(BalanceWriteOffsPath,
                          "{" + tenant + R"("status_state":")" + (std::string(month) == "03" ? "paid" : "partial_paid")
                              + R"(","reporting_date_begin":"2026-)" + month + R"(-01","reporting_date_end":"2026-)"
                              + month + R"(-28","operation_datetime":"2026-)" + month
                              + R"(-28T21:00:00.000Z","total_amount":2499.5,"currency":"rub",)"
                                R"("tariff_plan":{"id":2,"name":"Бизнес"},"tariff_plan_price":1990,)"
                                R"("max_user_count":10,"fact_user_count":12,"surcharge_for_users":400,)"
                                R"("used_storage_space":2048,"surcharge_for_storage":109.5,)"
                                R"("additional_services_sum":0})");
}
