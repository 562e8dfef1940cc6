#include "fake_service/FakeService.RoleScreens.h"
#include "fake_service/FakeService.Roles.h"

#include <algorithm>

namespace {

// "Surname Name Patronymic" of a role's "creator", read from "/users".
void NestFakeRoleCreator(const FakeService &service, FakeObject &record)
{
    const auto id = record.Integer("creator_id");
    if (!id)
        return;
    if (const auto raw = service.Record("/users", *id))
        if (const auto user = FakeObject::Parse(*raw)) {
            FakeObject creator;
            for (const char *key : {"surname", "name", "patronymic"})
                creator.Set(key, JsonQuote(user->Text(key)));
            record.Set("creator", creator.ToJson());
        }
}

std::string FakeRoleCreatorName(const FakeObject &record)
{
    const auto creator = record.Find("creator") ? FakeObject::Parse(*record.Find("creator")) : std::nullopt;
    return creator ? creator->Text("surname") + ' ' + creator->Text("name") + ' ' + creator->Text("patronymic")
                   : std::string();
}

FakeReply FakeRolesOrderedList(const FakeService &service, const FakeRequest &request)
{
    std::vector<FakeObject> records;
    for (const std::string &raw : service.Records("/roles"))
        if (auto record = FakeObject::Parse(raw); record && IsFakeRoleListed(*record, request)) {
            NestFakeRoleCreator(service, *record);
            records.push_back(std::move(*record));
        }
    const std::string key = request.Param("order_by");
    const bool isDesc = request.Param("sort_direction") == "DESC";
    const auto less = [&key](const FakeObject &a, const FakeObject &b) {
        if (key == "number")
            return a.Integer("number").value_or(-1) < b.Integer("number").value_or(-1);
        if (key == "fio_creator")
            return FakeRoleCreatorName(a) < FakeRoleCreatorName(b);
        return a.Text("name") < b.Text("name");
    };
    if (!key.empty())
        std::stable_sort(records.begin(), records.end(),
                         [&](const FakeObject &a, const FakeObject &b) { return isDesc ? less(b, a) : less(a, b); });
    std::vector<std::string> items;
    for (const FakeObject &record : records)
        items.push_back(record.ToJson());
    return FakeService::PagedList(items, request);
}

} // namespace

void AddFakeRolesOrder(FakeService &service)
{
    service.On("GET", "/roles", [&service](const FakeRequest &request) { return FakeRolesOrderedList(service, request); });
}
