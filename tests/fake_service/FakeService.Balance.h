#pragma once
// A tenant's account on the stand-in: the balance operations, the
// write-offs and the bank top-up. The tariff state with the balance is the
// tariff stand-in's (FakeService.Tariffs.h).
//
//   GET  /client_system_operations                          "/client_system_operations" records
//   GET  /client_system_operations/credit_details           "/client_system_write_offs" records
//        both lists honour "filter_client_system" and "order_by=operation_datetime" with
//        "sort_direction" (by the text of "operation_datetime")
//   POST /client_systems/<id>/alfabank_payment              {"payment":{"amount":..}} answered
//        with {"link": <the link set, else a https page of the bank for the tenant>}
#include "fake_service/FakeService.Tariffs.h"
#include "fake_service/FakeService.h"

#include <cstdint>
#include <memory>
#include <string>

class FakeBalanceStore;
class FakeBalance
{
public:
    explicit FakeBalance(std::shared_ptr<FakeBalanceStore> store) : FStore(std::move(store)) {}
    // The "link" every top-up is answered with from now on (raw JSON: "null"
    // leaves the member out of "data").
    void SetPaymentLink(const std::string &rawLink) const;

private:
    std::shared_ptr<FakeBalanceStore> FStore;
};

FakeBalance AddFakeBalance(FakeService &service);
// For a tenant: its tariff state in ATariffs (balance, currency "rub"), three
// operations and two write-offs.
void SeedFakeBalance(FakeService &service, const FakeTariffs &tariffs, std::int64_t clientSystemId,
                     const std::string &tenantName);
