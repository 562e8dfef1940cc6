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

void SeedFakeUsers(FakeService &service, std::int64_t clientSystemId)
{
    struct Person
    {
        const char *Surname, *Name, *Patronymic, *Phone, *Email, *Role, *Job, *Structure, *Company, *Hired,
            *LastSeen, *Dismissed;
        bool IsOnline;
    };
    const Person people[] = {
        {"Кузнецов", "Андрей", "Петрович", "+79000000011", "kuznetsov@corvanta.test", "Менеджер проектов",
         "Руководитель проектов", "Вектор Строй", "ООО «Вектор»", "2021-03-15", "2026-12-16T09:30:00Z", "", true},
        {"Соколова", "Мария", "Андреевна", "+79000000012", "sokolova@corvanta.test", "Менеджер проектов",
         "Менеджер", "Вектор Строй", "ООО «Вектор»", "2022-09-01", "2026-12-15T14:05:00Z", "", false},
        {"Попов", "Игорь", "Сергеевич", "+79000000013", "popov@corvanta.test", "Администратор", "Бухгалтер",
         "Вектор Сервис", "ООО «Вектор Сервис»", "2020-01-20", "2026-11-30T08:00:00Z", "", false},
        {"Лебедева", "Анна", "Викторовна", "+79000000014", "lebedeva@corvanta.test", "Менеджер проектов",
         "Дизайнер", "Вектор Строй", "ООО «Вектор»", "2019-06-10", "", "2025-08-31", false},
    };
    const std::string tenant = std::to_string(clientSystemId);
    for (const Person &p : people) {
        std::string user = R"({"client_system_id":)" + tenant + R"(,"surname":")" + p.Surname + R"(","name":")"
                           + p.Name + R"(","patronymic":")" + p.Patronymic + R"(","phone":")" + p.Phone
                           + R"(","email":")" + p.Email + R"(","role":{"name":")" + p.Role + R"("},"job":{"name":")"
                           + p.Job + R"("},"structure":{"name":")" + p.Structure + R"("},"company":{"name":")"
                           + p.Company + R"("},"date_employment":")" + p.Hired + R"(","online":)"
                           + (p.IsOnline ? "true" : "false");
        if (*p.LastSeen)
            user += R"(,"last_seen":")" + std::string(p.LastSeen) + '"';
        if (*p.Dismissed)
            user += R"(,"dismiss":")" + std::string(p.Dismissed) + '"';
        service.AddRecord("/users", user + "}");
    }
}
