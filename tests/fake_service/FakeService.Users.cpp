#include "fake_service/FakeService.Users.h"

#include "fake_service/FakeService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

bool Matches(const FakeObject &user, const FakeRequest &request)
{
    const std::string clientSystem = request.Param("filter_client_system");
    if (!clientSystem.empty() && user.Text("client_system_id") != clientSystem)
        return false;
    const std::string fio = request.Param("filter_fio");
    const std::string name = user.Text("surname") + ' ' + user.Text("name") + ' ' + user.Text("patronymic");
    return fio.empty() || name.find(fio) != std::string::npos;
}

std::vector<std::string> Listed(const FakeService &service, const FakeRequest &request,
                                const std::function<bool(const FakeObject &)> &keep)
{
    std::vector<std::string> listed;
    for (const std::string &record : service.Records("/users"))
        if (const auto user = FakeObject::Parse(record); user && Matches(*user, request) && keep(*user))
            listed.push_back(record);
    return listed;
}

} // namespace

void AddUserEndpoints(FakeService &service)
{
    service.AddCollection("/users", "user");
    service.SetListFilter("/users", Matches);
    service.On("POST", "/users/mass_create", [&service](const FakeRequest &request) {
        const QJsonArray invited =
            QJsonDocument::fromJson(QByteArray::fromStdString(request.Body)).object().value("users").toArray();
        if (invited.isEmpty())
            return FakeReply::Failure(422);
        std::string created = "[";
        for (const QJsonValue &item : invited) {
            QJsonObject user = item.toObject();
            user.insert("client_system_id", QString::fromStdString(request.Param("client_system_id")).toLongLong());
            const std::int64_t id =
                service.AddRecord("/users", QJsonDocument(user).toJson(QJsonDocument::Compact).toStdString());
            created += (created.size() > 1 ? "," : "") + service.Record("/users", id).value_or("null");
        }
        return FakeReply::Success(created + "]");
    });
    service.On("GET", "/users/*/select_leader_list", [&service](const FakeRequest &request) {
        const std::string path = request.Path.substr(std::string("/users/").size());
        const std::string userId = path.substr(0, path.find('/'));
        std::string clientSystem;
        for (const std::string &record : service.Records("/users"))
            if (const auto user = FakeObject::Parse(record); user && user->Text("id") == userId)
                clientSystem = user->Text("client_system_id");
        return FakeService::PagedList(Listed(service, request,
                                             [&](const FakeObject &user) {
                                                 return user.Text("id") != userId &&
                                                        user.Text("client_system_id") == clientSystem;
                                             }),
                                      request);
    });
    service.On("GET", "/projects/users_for_transfer", [&service](const FakeRequest &request) {
        return FakeService::PagedList(Listed(service, request, [](const FakeObject &) { return true; }), request);
    });
}
