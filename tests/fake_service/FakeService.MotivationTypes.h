#pragma once
// The service's motivation types: the "/type_motivations" collection (list
// filters "filter_client_system", "filter_name", "filter_visible=true") and
// the settings records linked to their type by "type_motivation_id":
//
//   GET  /type_motivations/<id>     the type, its settings nested as "setup_motivation"
//   POST /setup_motivations         {"setup_motivation":{"type_motivation_id":..,...}}: a new settings record
//   PUT  /setup_motivations/<id>    the same body: replaces that settings record
//
// Both settings requests answer the type with the saved settings nested (they
// carry their "id"); 404 for an unknown type or settings record. The rest of
// the type is the generic collection.
#include "fake_service/FakeService.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class FakeMotivationTypeStore;
class FakeMotivationTypes
{
public:
    explicit FakeMotivationTypes(std::shared_ptr<FakeMotivationTypeStore> store) : FStore(std::move(store)) {}
    // The settings record of a type (raw JSON with its "id"); none before the first save.
    std::optional<std::string> Setup(std::int64_t typeId) const;
    // Gives a type settings (the raw object, without ids) as a first save
    // would; returns their id.
    std::int64_t AddSetup(std::int64_t typeId, const std::string &rawSetup) const;

private:
    std::shared_ptr<FakeMotivationTypeStore> FStore;
};

FakeMotivationTypes AddFakeMotivationTypes(FakeService &service);
// A few types of the tenant, visible and hidden, one of them with settings.
void SeedFakeMotivationTypes(FakeService &service, const FakeMotivationTypes &types, std::int64_t clientSystemId);
