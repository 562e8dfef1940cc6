#include "fake_service/FakeService.Subordinates.h"

#include <QByteArray>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

const char SubordinatesPath[] = "/subordinates";

// The "name" of a nested object ("job": {"name": ...}), "" when none.
std::string SubordinateNested(const FakeObject &record, const char *key)
{
    const std::string *raw = record.Find(key);
    const auto nested = raw ? FakeObject::Parse(*raw) : std::nullopt;
    return nested ? nested->Text("name") : std::string();
}

std::string SubordinatePerson(const FakeObject &person)
{
    return person.Text("surname") + ' ' + person.Text("name") + ' ' + person.Text("patronymic");
}

std::string SubordinateLeader(const FakeObject &record)
{
    const std::string *raw = record.Find("leader");
    const auto leader = raw ? FakeObject::Parse(*raw) : std::nullopt;
    return leader ? SubordinatePerson(*leader) : std::string();
}

// The text a filter or a sort key reads of a record.
std::string SubordinateKey(const FakeObject &record, const std::string &key)
{
    if (key == "id" || key == "last_seen" || key == "birthday" || key == "count_requests_active" ||
        key == "count_requests_overdue")
        return record.Text(key);
    if (key == "name")
        return SubordinatePerson(record);
    if (key == "leader_fio")
        return SubordinateLeader(record);
    return SubordinateNested(record, key.c_str());
}

bool IsSubordinateShown(const FakeObject &record, const FakeRequest &request)
{
    const std::string tenant = request.Param("filter_client_system");
    if (!tenant.empty() && record.Text("client_system_id") != tenant)
        return false;
    if (const std::string id = request.Param("filter_id"); !id.empty() && record.Text("id") != id)
        return false;
    for (const char *key : {"name", "job", "grade", "structure", "company", "leader_fio"}) {
        const std::string wanted = request.Param(std::string("filter_") + key);
        if (!wanted.empty() && SubordinateKey(record, key).find(wanted) == std::string::npos)
            return false;
    }
    return true;
}

// Delegations made through the stand-in, by id; they override the seed's "is_power".
struct TSubordinatePowers
{
    std::mutex Lock;
    std::map<std::int64_t, bool> Powers;
};

FakeObject SubordinateWithPower(FakeObject record, TSubordinatePowers &powers)
{
    std::lock_guard lock(powers.Lock);
    if (const auto id = record.Integer("id"))
        if (const auto found = powers.Powers.find(*id); found != powers.Powers.end())
            record.Set("is_power", found->second ? "true" : "false");
    return record;
}

FakeReply SubordinatesList(const FakeService &service, TSubordinatePowers &powers, const FakeRequest &request)
{
    std::vector<FakeObject> records;
    for (const std::string &raw : service.Records(SubordinatesPath))
        if (auto record = FakeObject::Parse(raw); record && IsSubordinateShown(*record, request))
            records.push_back(SubordinateWithPower(std::move(*record), powers));
    if (const std::string key = request.Param("order_by"); !key.empty()) {
        const bool isDesc = request.Param("sort_direction") == "DESC";
        std::stable_sort(records.begin(), records.end(), [&](const FakeObject &a, const FakeObject &b) {
            return isDesc ? SubordinateKey(b, key) < SubordinateKey(a, key)
                          : SubordinateKey(a, key) < SubordinateKey(b, key);
        });
    }
    std::vector<std::string> items;
    for (const FakeObject &record : records)
        items.push_back(record.ToJson());
    return FakeService::PagedList(items, request);
}

// "/subordinates/<id>/<action>": the id of the path.
std::int64_t SubordinatePathId(const std::string &path)
{
    const std::size_t begin = std::string(SubordinatesPath).size() + 1;
    const std::size_t end = path.find('/', begin);
    try {
        return std::stoll(path.substr(begin, end - begin));
    } catch (const std::exception &) {
        return -1;
    }
}

FakeReply SubordinatePower(const FakeService &service, TSubordinatePowers &powers, const FakeRequest &request,
                           bool isPower)
{
    const std::int64_t id = SubordinatePathId(request.Path);
    const auto raw = id < 0 ? std::nullopt : service.Record(SubordinatesPath, id);
    const auto record = raw ? FakeObject::Parse(*raw) : std::nullopt;
    if (!record)
        return FakeReply::Failure(404);
    {
        std::lock_guard lock(powers.Lock);
        powers.Powers[id] = isPower;
    }
    return FakeReply::Success(SubordinateWithPower(*record, powers).ToJson());
}

const char *const SubordinateAvatars[] = {
    "iVBORw0KGgoAAAANSUhEUgAAAGAAAABgCAIAAABt+uBvAAABGElEQVR42u3asRECMQwEQFVHYdREVySEhOQEELwlW/bOXAU7Dizp4nZ/yI8EAkCAAAECBAgQIAEECBAgQIAAARJAgACdCvR8vQF9i/zOoUB/XRaRii46s4yikc4Uo2hEM4UJ0DJAA3UqjaKpTplR9NWpMQIEaHGgVJ0CI0CAAAHaF6hAJ9vICwIECBCgk4HMYoAA2SjaSbtqADoCyGXVbV67Qz9Iw0xHERAgQIAAAfKTngLUa1K1D7JydfZRXti3vFCmk2oUe+jkGcU2OklGsZNOhlFspjPcKPbTGWsEqApoKZ2BRoBKgBbUGWUEKB9oWZ0hRoCSgRbXuW4ECNBEoBY6F40AAZoF1EjnihEgQIAAAQIECNCpQB+56cBqE8rUVAAAAABJRU5ErkJggg==",
    "iVBORw0KGgoAAAANSUhEUgAAAGAAAABgCAIAAABt+uBvAAABGUlEQVR42u3asRECMQwEQJVIJZRINYRUQEROAMFbsmXvzFWw48CSLh73m/xIIAAECBAgQIAAARJAgAABAgQIECABBAjQqUDv1xPQt8jvHAr012URqeiiM8soGulMMYpGNFOYAC0DNFCn0iia6pQZRV+dGiNAgBYHStUpMAIECBCgfYEKdLKNvCBAgAABOhnILAYIkI2inbSrBqAjgFxW3ea1O/SDNMx0FAEBAgQIECA/6SlAvSZV+yArV2cf5YV9ywtlOqlGsYdOnlFso5NkFDvpZBjFZjrDjWI/nbFGgKqAltIZaASoBGhBnVFGgPKBltUZYgQoGWhxnetGgABNBGqhc9EIEKBZQI10rhgBAgQIECBAgACdCvQBiOtnFRyOL6EAAAAASUVORK5CYII=",
    "iVBORw0KGgoAAAANSUhEUgAAAGAAAABgCAIAAABt+uBvAAABGElEQVR42u3asQ1CMQwFQM9JzUzMiBiAmp4Cih87cXLSm+CUIrZf3B53+ZFAAAgQIECAAAECJIAAAQIECBAgQAIIEKBTgZ7vF6Bvkd85FOivyyJS0UVnllE00pliFI1opjABWgZooE6lUTTVKTOKvjo1RoAALQ6UqlNgBAgQIED7AhXoZBt5QYAAAQJ0MpBZDBAgG0U7aVcNQEcAuay6zWt36AdpmOkoAgIECBAgQH7SU4B6Tar2QVauzj7KC/uWF8p0Uo1iD508o9hGJ8kodtLJMIrNdIYbxX46Y40AVQEtpTPQCFAJ0II6o4wA5QMtqzPECFAy0OI6140AAZoI1ELnohEgQLOAGulcMQIECBAgQIAAAToV6APoa0AHMmH/nAAAAABJRU5ErkJggg==",
};

} // namespace

void AddFakeSubordinates(FakeService &service)
{
    service.AddCollection(SubordinatesPath, "subordinate");
    auto powers = std::make_shared<TSubordinatePowers>();
    service.On("GET", SubordinatesPath,
               [&service, powers](const FakeRequest &request) { return SubordinatesList(service, *powers, request); });
    service.On("GET", "/subordinates/*/transfer_power", [&service, powers](const FakeRequest &request) {
        return SubordinatePower(service, *powers, request, true);
    });
    service.On("GET", "/subordinates/*/down_power", [&service, powers](const FakeRequest &request) {
        return SubordinatePower(service, *powers, request, false);
    });
}

void SeedFakeSubordinates(FakeService &service)
{
    for (int i = 0; i < 3; ++i) {
        const QByteArray png = QByteArray::fromBase64(QByteArray(SubordinateAvatars[i]));
        service.AddFile("/files/avatars/" + std::to_string(i + 1) + ".png", png.toStdString());
    }
    const std::string avatar = service.BaseUrl() + "/files/avatars/";
    const std::string leader = R"("leader":{"surname":"Администратор","name":"Демо"})";
    const std::string rows[] = {
        R"({"id":2,"surname":"Смирнова","name":"Ольга","patronymic":"Ивановна","avatar_small_url":")" + avatar +
            R"(1.png","job":{"name":"Менеджер проектов"},"grade":{"lvl":3,"name":"Старший"},)"
            R"("structure":{"name":"Событийное агентство"},"company":{"name":"ООО Корванта"},)" + leader +
            R"(,"birthday":"1990-01-20","last_seen":"2026-12-16T08:30:00Z","count_requests_active":4,)"
            R"("count_requests_overdue":1,"is_power":true})",
        R"({"id":4,"surname":"Кузнецов","name":"Андрей","patronymic":"Петрович","avatar_small_url":")" + avatar +
            R"(2.png","job":{"name":"Продюсер"},"grade":{"lvl":2,"name":"Средний"},)"
            R"("structure":{"name":"Событийное агентство"},"company":{"name":"ООО Корванта"},)" + leader +
            R"(,"birthday":"1985-12-24","last_seen":"2026-12-15T12:00:00Z","count_requests_active":2,)"
            R"("count_requests_overdue":0,"is_power":false})",
        R"({"id":5,"surname":"Орлова","name":"Мария","patronymic":"Сергеевна","avatar_small_url":")" + avatar +
            R"(3.png","job":{"name":"Бухгалтер"},"grade":{"lvl":4,"name":"Ведущий"},)"
            R"("structure":{"name":"Бэк-офис"},"company":{"name":"ООО Корванта Финанс"},)" + leader +
            R"(,"birthday":"1979-03-05","last_seen":"2026-12-17T09:10:00Z","count_requests_active":7,)"
            R"("count_requests_overdue":3,"is_power":false})",
        R"({"id":6,"surname":"Волков","name":"Илья","patronymic":"","job":{"name":"Дизайнер"},)"
            R"("grade":{"lvl":1,"name":"Младший"},"structure":{"name":"Студия"},"company":{"name":"ООО Корванта"},)" +
            leader + R"(,"birthday":"2001-06-11","count_requests_active":1,"count_requests_overdue":0})",
        R"({"id":7,"surname":"Лебедева","name":"Анна","patronymic":"Викторовна","job":{"name":"Координатор"},)"
            R"("grade":{"lvl":2,"name":"Средний"},"structure":{"name":"Студия"},"company":{"name":"ООО Корванта"},)"
            R"("leader":{"surname":"Смирнова","name":"Ольга","patronymic":"Ивановна"},"birthday":"1995-12-31",)"
            R"("last_seen":"2026-12-10T15:45:00Z","count_requests_active":0,"count_requests_overdue":0,"is_power":true})",
        R"({"id":8,"surname":"Никитин","name":"Павел","patronymic":"Олегович","job":{"name":"Водитель"},)"
            R"("structure":{"name":"Бэк-офис"},"company":{"name":"ООО Корванта Финанс"},)" + leader +
            R"(,"count_requests_active":0,"count_requests_overdue":0})",
    };
    for (const std::string &row : rows) {
        auto record = FakeObject::Parse(row);
        record->Set("client_system_id", "1");
        service.AddRecord(SubordinatesPath, record->ToJson());
    }
}
