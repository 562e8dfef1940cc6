#include "fake_service/FakeService.Tariffs.h"

#include <QDateTime>

#include <map>
#include <mutex>
#include <optional>
#include <vector>

class FakeTariffStore
{
public:
    std::mutex Mutex;
    std::vector<std::string> Plans;
    std::map<std::string, std::string> States; // tenant id -> raw object
};

namespace {

std::optional<FakeObject> FakeFindTariffPlan(const FakeTariffStore &store, const std::string &id)
{
    for (const std::string &raw : store.Plans)
        if (auto plan = FakeObject::Parse(raw); plan && plan->Text("id") == id)
            return plan;
    return std::nullopt;
}

// The option of the plan with the id, from its "variants".
std::optional<FakeObject> FakeFindTariffOption(const FakeObject &plan, const std::string &id)
{
    const std::string *variants = plan.Find("variants");
    if (!variants)
        return std::nullopt;
    // The array's objects, found by wrapping each in turn: the stand-in keeps objects only.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < variants->size(); ++i) {
        const char c = (*variants)[i];
        if (c == '{' && depth++ == 0)
            start = i;
        else if (c == '}' && --depth == 0)
            if (auto option = FakeObject::Parse(variants->substr(start, i - start + 1)); option && option->Text("id") == id)
                return option;
    }
    return std::nullopt;
}

std::string FakeTariffLower(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

double FakeTariffNumber(const FakeObject &object, std::string_view key)
{
    try {
        return std::stod(object.Text(key));
    } catch (...) {
        return 0;
    }
}

} // namespace

FakeTariffs AddFakeTariffs(FakeService &service)
{
    auto store = std::make_shared<FakeTariffStore>();
    service.On("GET", "/tariff_plans", [store](const FakeRequest &request) {
        const std::string kind = request.Param("filter_plan_type");
        std::lock_guard lock(store->Mutex);
        std::vector<std::string> plans;
        for (const std::string &raw : store->Plans)
            if (auto plan = FakeObject::Parse(raw); plan && (kind.empty() || FakeTariffLower(plan->Text("plan_type")) == kind))
                plans.push_back(raw);
        return FakeService::PagedList(plans, request);
    });
    service.On("GET", "/client_systems/*/tariff_plan_info", [store](const FakeRequest &request) {
        const std::string tenant = request.Path.substr(std::string("/client_systems/").size(),
                                                       request.Path.rfind('/') - std::string("/client_systems/").size());
        std::lock_guard lock(store->Mutex);
        const auto found = store->States.find(tenant);
        return found == store->States.end() ? FakeReply::Failure(404) : FakeReply::Success(found->second);
    });
    service.On("POST", "/tariff_plans/*/select", [store](const FakeRequest &request) {
        const std::string planId = request.Path.substr(std::string("/tariff_plans/").size(),
                                                       request.Path.rfind('/') - std::string("/tariff_plans/").size());
        const auto body = FakeObject::Parse(request.Body);
        const std::string *inner = body ? body->Find("select_tariff_plan") : nullptr;
        const auto select = inner ? FakeObject::Parse(*inner) : std::nullopt;
        std::lock_guard lock(store->Mutex);
        const auto plan = FakeFindTariffPlan(*store, planId);
        const auto stateFound = store->States.find(request.Param("client_system_id"));
        if (!plan || stateFound == store->States.end())
            return FakeReply::Failure(404);
        if (!select)
            return FakeReply::Failure(422);
        const std::string optionId = select->Text("variant_id");
        const auto option = optionId.empty() ? std::nullopt : FakeFindTariffOption(*plan, optionId);
        if (!optionId.empty() && !option)
            return FakeReply::Failure(422);
        const double users = FakeTariffNumber(*select, "user_count");
        const bool isFixed = plan->Text("plan_type") == "fixed";
        double price = 0;
        if (option)
            price = isFixed ? FakeTariffNumber(*option, "user_count") * FakeTariffNumber(*option, "price_by_user")
                            : FakeTariffNumber(*option, "month_count") * users * FakeTariffNumber(*option, "price_by_user");
        FakeObject state = *FakeObject::Parse(stateFound->second);
        const double balance = FakeTariffNumber(state, "balance");
        if (balance < price)
            return FakeReply::Failure(422);
        if (isFixed)
            state.Set("balance", std::to_string(balance - price));
        state.Set("tariff_plan_id", planId);
        state.Set("tariff_plan", R"({"name":)" + JsonQuote(plan->Text("name")) + "}");
        state.Set("tariff_plan_variant_id", optionId.empty() ? std::string("null") : optionId);
        state.Set("tariff_plan_user_count", std::to_string(static_cast<std::int64_t>(users)));
        state.Set("tariff_changed_at",
                  JsonQuote(QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString()));
        stateFound->second = state.ToJson();
        return FakeReply::Success(stateFound->second);
    });
    return FakeTariffs(store);
}

void FakeTariffs::AddPlan(const std::string &rawPlan) const
{
    std::lock_guard lock(FStore->Mutex);
    FStore->Plans.push_back(rawPlan);
}

void FakeTariffs::SetState(std::int64_t clientSystemId, const std::string &rawState) const
{
    std::lock_guard lock(FStore->Mutex);
    FStore->States[std::to_string(clientSystemId)] = rawState;
}

std::string FakeTariffs::State(std::int64_t clientSystemId) const
{
    std::lock_guard lock(FStore->Mutex);
    const auto found = FStore->States.find(std::to_string(clientSystemId));
    return found == FStore->States.end() ? std::string() : found->second;
}

void SeedFakeTariffs(const FakeTariffs &tariffs, std::int64_t clientSystemId)
{
    const char *services =
        R"("services_in_tariff":[{"kind":"bold","text":"Все модули системы"},{"kind":"marked","text":"Проекты и задачи"},)"
        R"({"kind":"marked","text":"Документооборот"},{"kind":"none","text":"Обновления без доплаты"}])";
    tariffs.AddPlan(R"({"id":1,"name":"Старт","plan_type":"flexible","position":1,"currency":"rub","is_visible":true,)"
                    R"("variants":[{"id":11,"month_count":1,"month_count_description":"1 месяц","user_count":1,)"
                    R"("user_count_description":"до 3 пользователей","price_by_user":0}],)"
                    R"("services_in_tariff":[{"kind":"marked","text":"Проекты и задачи"},{"kind":"none","text":"Без поддержки"}]})");
    tariffs.AddPlan(std::string(R"({"id":2,"name":"Бизнес","plan_type":"flexible","position":2,"currency":"rub","is_visible":true,)"
                                R"("variants":[{"id":21,"month_count":1,"month_count_description":"1 мес.","price_by_user":60},)"
                                R"({"id":22,"month_count":3,"month_count_description":"3 мес.","price_by_user":50},)"
                                R"({"id":23,"month_count":12,"month_count_description":"12 мес.","price_by_user":40}],)")
                    + services + "}");
    tariffs.AddPlan(std::string(R"({"id":3,"name":"Корпорация","plan_type":"flexible","position":3,"currency":"rub","is_visible":true,)"
                                R"("variants":[{"id":31,"month_count":6,"month_count_description":"6 мес.","price_by_user":90},)"
                                R"({"id":32,"month_count":12,"month_count_description":"12 мес.","price_by_user":80}],)")
                    + services + "}");
    tariffs.AddPlan(std::string(R"({"id":4,"name":"Годовой","plan_type":"fixed","position":4,"currency":"rub","is_visible":true,)"
                                R"("variants":[{"id":41,"user_count":10,"user_count_description":"10","price_by_user":30},)"
                                R"({"id":42,"user_count":25,"user_count_description":"25","price_by_user":28},)"
                                R"({"id":43,"user_count":50,"user_count_description":"50","price_by_user":25}],)")
                    + services + "}");
    tariffs.SetState(clientSystemId, R"({"id":)" + std::to_string(clientSystemId)
                                         + R"(,"name":"Демо","tariff_plan_id":2,"tariff_plan":{"name":"Бизнес"},)"
                                           R"("tariff_plan_variant_id":22,"tariff_plan_user_count":4,)"
                                           R"("tariff_changed_at":"2025-03-01T09:00:00Z","current_status":"active",)"
                                           R"("balance":1250.5,"currency":"rub"})");
}
