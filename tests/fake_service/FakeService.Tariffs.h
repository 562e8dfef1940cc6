#pragma once
// The service's tariff plans and the tenants' tariff states.
//
//   GET  /tariff_plans?filter_plan_type=<flexible|fixed|>      the catalogue (all kinds when empty)
//   GET  /client_systems/<tenant>/tariff_plan_info             the tenant's state (404 when none is seeded)
//   POST /tariff_plans/<plan>/select?client_system_id=<tenant> {"select_tariff_plan":{"variant_id","user_count"}}
//        404 for an unknown plan or tenant, 422 for an option the plan does not have or a
//        balance below the price; otherwise the tenant's state moves to the plan (a fixed
//        plan's price is taken from the balance at once) and is answered.
#include "fake_service/FakeService.h"

#include <cstdint>
#include <memory>
#include <string>

class FakeTariffStore;
class FakeTariffs
{
public:
    explicit FakeTariffs(std::shared_ptr<FakeTariffStore> store) : FStore(std::move(store)) {}
    // A plan of the catalogue as it is answered (raw JSON of the object, with its "id").
    void AddPlan(const std::string &rawPlan) const;
    // The state answered for a tenant (raw JSON of the object).
    void SetState(std::int64_t clientSystemId, const std::string &rawState) const;
    std::string State(std::int64_t clientSystemId) const;

private:
    std::shared_ptr<FakeTariffStore> FStore;
};

FakeTariffs AddFakeTariffs(FakeService &service);
// Demo plans of both kinds and the tenant's state on a flexible plan with a balance in roubles.
void SeedFakeTariffs(const FakeTariffs &tariffs, std::int64_t clientSystemId);
