#include "fake_service/FakeService.MotivationTypes.h"

#include "fake_service/FakeService.TypeDicts.h"

#include <map>
#include <mutex>

namespace {

constexpr char TypesPath[] = "/type_motivations";

} // namespace

class FakeMotivationTypeStore
{
public:
    std::mutex Mutex;
    std::int64_t NextId = 1;
    // Settings id -> the record (with "id" and "type_motivation_id").
    std::map<std::int64_t, FakeObject> Setups;

    // Stores the settings of ATypeId under AId (below 0: a new id); the id,
    // or -1 for an unknown AId. The caller holds the mutex.
    std::int64_t Put(std::int64_t AId, std::int64_t ATypeId, const FakeObject &ASetup)
    {
        if (AId < 0)
            AId = NextId++;
        else if (!Setups.count(AId))
            return -1;
        FakeObject record;
        record.Set("id", std::to_string(AId));
        record.Set("type_motivation_id", std::to_string(ATypeId));
        for (const auto &[key, value] : ASetup.Members())
            if (key != "id" && key != "type_motivation_id")
                record.Set(key, value);
        Setups[AId] = std::move(record);
        return AId;
    }
    // The settings of a type; null for none. The caller holds the mutex.
    const FakeObject *ForType(std::int64_t typeId) const
    {
        for (const auto &[id, setup] : Setups)
            if (setup.Integer("type_motivation_id") == typeId)
                return &setup;
        return nullptr;
    }
};

namespace {

// The type with its settings nested, or 404.
FakeReply FakeMotivationTypeReply(const FakeService &service, FakeMotivationTypeStore &store, std::int64_t typeId)
{
    const std::optional<std::string> raw = service.Record(TypesPath, typeId);
    std::optional<FakeObject> type = raw ? FakeObject::Parse(*raw) : std::nullopt;
    if (!type)
        return FakeReply::Failure(404);
    std::lock_guard lock(store.Mutex);
    if (const FakeObject *setup = store.ForType(typeId))
        type->Set("setup_motivation", setup->ToJson());
    return FakeReply::Success(type->ToJson());
}

// A settings save: AId below 0 creates a record, else replaces that one.
FakeReply FakeSaveSetup(const FakeService &service, FakeMotivationTypeStore &store, const FakeRequest &request,
                        std::int64_t id)
{
    const std::optional<FakeObject> body = FakeObject::Parse(request.Body);
    const std::string *wrapped = body ? body->Find("setup_motivation") : nullptr;
    std::optional<FakeObject> setup = wrapped ? FakeObject::Parse(*wrapped) : std::nullopt;
    if (!setup)
        return FakeReply::Failure(422);
    const std::int64_t typeId = setup->Integer("type_motivation_id").value_or(-1);
    if (!service.Record(TypesPath, typeId))
        return FakeReply::Failure(404);
    {
        std::lock_guard lock(store.Mutex);
        if (store.Put(id, typeId, *setup) < 0)
            return FakeReply::Failure(404);
    }
    return FakeMotivationTypeReply(service, store, typeId);
}

std::int64_t FakeLastSegment(const std::string &path)
{
    try {
        return std::stoll(path.substr(path.rfind('/') + 1));
    } catch (...) {
        return -1;
    }
}

} // namespace

std::optional<std::string> FakeMotivationTypes::Setup(std::int64_t typeId) const
{
    std::lock_guard lock(FStore->Mutex);
    const FakeObject *setup = FStore->ForType(typeId);
    return setup ? std::optional<std::string>(setup->ToJson()) : std::nullopt;
}

FakeMotivationTypes AddFakeMotivationTypes(FakeService &service)
{
    auto store = std::make_shared<FakeMotivationTypeStore>();
    service.AddCollection(TypesPath, "type_motivation");
    service.SetListFilter(TypesPath, &PassesFakeTypeFilters);
    service.On("GET", "/type_motivations/*", [&service, store](const FakeRequest &request) {
        return FakeMotivationTypeReply(service, *store, FakeLastSegment(request.Path));
    });
    service.On("POST", "/setup_motivations", [&service, store](const FakeRequest &request) {
        return FakeSaveSetup(service, *store, request, -1);
    });
    service.On("PUT", "/setup_motivations/*", [&service, store](const FakeRequest &request) {
        const std::int64_t id = FakeLastSegment(request.Path);
        return id < 0 ? FakeReply::Failure(404) : FakeSaveSetup(service, *store, request, id);
    });
    return FakeMotivationTypes(store);
}

std::int64_t FakeMotivationTypes::AddSetup(std::int64_t typeId, const std::string &rawSetup) const
{
    const std::optional<FakeObject> setup = FakeObject::Parse(rawSetup);
    std::lock_guard lock(FStore->Mutex);
    return setup ? FStore->Put(-1, typeId, *setup) : -1;
}

void SeedFakeMotivationTypes(FakeService &service, const FakeMotivationTypes &types, std::int64_t clientSystemId)
{
    const std::string tenant = R"({"client_system_id":)" + std::to_string(clientSystemId);
    const std::int64_t base = service.AddRecord(TypesPath, tenant + R"(,"name":"Базовая","visible":true})");
    service.AddRecord(TypesPath, tenant + R"(,"name":"Менеджер проектов","visible":true})");
    service.AddRecord(TypesPath, tenant + R"(,"name":"Директор","visible":false})");
    types.AddSetup(base, R"({"structures":[],"companies":[],"data":{"type_motivations":[)"
                         R"({"name":"percent_project_profit_of_implemented_project","fixed_precent":true,)"
                         R"("precent":10.0,"customer_satisfaction":true}],)"
                         R"("percent_customer_satisfaction":[{"percent":"100","percent_settlement_bonus":100.0}],)"
                         R"("monthly_kpi":true}})");
}
