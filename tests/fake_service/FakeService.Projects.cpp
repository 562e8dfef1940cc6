#include "fake_service/FakeService.Projects.h"

#include "fake_service/FakeService.Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>
#include <vector>

namespace {

constexpr char FakeProjectsPath[] = "/projects";

QJsonObject JsonObjectOf(const std::string &raw)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(raw)).object();
}

std::optional<std::int64_t> FakeId(const std::string &text)
{
    try {
        std::size_t used = 0;
        const std::int64_t id = std::stoll(text, &used);
        return used == text.size() ? std::optional(id) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

// The id of the project the path "/projects/<id>/..." names.
std::optional<std::int64_t> PathProjectId(const FakeRequest &request)
{
    const std::string rest = request.Path.substr(std::string(FakeProjectsPath).size() + 1);
    return FakeId(rest.substr(0, rest.find('/')));
}

bool IsMember(const std::string &rawProject, std::int64_t userId)
{
    for (const QJsonValue member : JsonObjectOf(rawProject).value(QStringLiteral("members")).toArray())
        if (member.toObject().value(QStringLiteral("id")).toInteger(-1) == userId)
            return true;
    return false;
}

// The leader of each user the stand-in knows.
std::vector<std::pair<std::int64_t, std::int64_t>> Leaders(const FakeService &service)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> leaders;
    for (const std::string &raw : service.Records("/users")) {
        const QJsonObject user = JsonObjectOf(raw);
        leaders.emplace_back(user.value(QStringLiteral("id")).toInteger(-1),
                             user.value(QStringLiteral("leader_id")).toInteger(-1));
    }
    return leaders;
}

// Whose projects: the signed-in user's own, those they work on, those of the people they lead.
struct TFakeProjectsOf
{
    std::int64_t UserId = -1;
    std::vector<std::pair<std::int64_t, std::int64_t>> Leaders;

    bool IsOwn(const FakeObject &project) const { return project.Integer("responsible_id") == UserId; }
    bool IsCollaborated(const FakeObject &project) const { return IsMember(project.ToJson(), UserId); }
    bool IsSubordinates(const FakeObject &project) const
    {
        const auto responsible = project.Integer("responsible_id");
        return responsible && std::any_of(Leaders.begin(), Leaders.end(), [&](const auto &user) {
                   return user.first == *responsible && user.second == UserId && UserId >= 0;
               });
    }
};

bool Contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

bool IsListed(const FakeObject &project, const FakeRequest &request, const TFakeProjectsOf &of)
{
    const std::string tenant = request.Param("filter_client_system");
    if (!tenant.empty() && project.Text("client_system_id") != tenant)
        return false;
    if (!Contains(project.Text("name"), request.Param("filter_name")) ||
        !Contains(project.Text("number"), request.Param("filter_number")))
        return false;
    bool isStatusAsked = false;
    bool isStatusMet = false;
    for (const auto &[key, value] : request.Query)
        if (key == "filter_status[]") {
            isStatusAsked = true;
            isStatusMet = isStatusMet || project.Text("status") == value;
        }
    if (isStatusAsked && !isStatusMet)
        return false;
    if (request.Param("filter_me_projects") == "true")
        return of.IsOwn(project);
    if (request.Param("filter_colloborated") == "true")
        return of.IsCollaborated(project);
    if (request.Param("filter_subordinates") == "true")
        return of.IsSubordinates(project);
    return true;
}

std::string Sum(const std::vector<FakeObject> &projects, const char *key)
{
    double sum = 0;
    for (const FakeObject &project : projects)
        sum += std::atof(project.Text(key).c_str());
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", sum);
    return text;
}

FakeReply ProjectsList(const FakeService &service, const FakeRequest &request)
{
    const TFakeProjectsOf of{request.AccountId, Leaders(service)};
    std::vector<FakeObject> projects;
    for (const std::string &raw : service.Records(FakeProjectsPath))
        if (auto project = FakeObject::Parse(raw); project && IsListed(*project, request, of))
            projects.push_back(std::move(*project));
    const std::string order = request.Param("order_by");
    const std::string key = order == "sort_date_range" ? "start_date" : order;
    if (key == "start_date" || key == "name" || key == "number") {
        const bool isDesc = request.Param("sort_direction") == "DESC";
        std::stable_sort(projects.begin(), projects.end(), [&](const FakeObject &a, const FakeObject &b) {
            return isDesc ? b.Text(key) < a.Text(key) : a.Text(key) < b.Text(key);
        });
    }
    std::vector<std::string> items;
    for (const FakeObject &project : projects)
        items.push_back(project.ToJson());
    const std::string totals = R"({"total_proceeds_sum":)" + Sum(projects, "total_proceeds") +
                               R"(,"total_expenses_sum":)" + Sum(projects, "total_expenses") +
                               R"(,"total_profit_sum":)" + Sum(projects, "total_profit") + "}";
    return FakeService::PagedList(items, request, totals);
}

// The raw member of a project, or an empty array.
std::string RawArray(const FakeObject &project, const char *key)
{
    const std::string *raw = project.Find(key);
    return raw && !raw->empty() && raw->front() == '[' ? *raw : "[]";
}

FakeReply Teams(const FakeService &service, const FakeRequest &request)
{
    const auto id = PathProjectId(request);
    const auto raw = id ? service.Record(FakeProjectsPath, *id) : std::nullopt;
    const auto project = raw ? FakeObject::Parse(*raw) : std::nullopt;
    if (!project)
        return FakeReply::Failure(404);
    return FakeReply::Success(R"({"client_members":)" + RawArray(*project, "client_members") + R"(,"members":)" +
                              RawArray(*project, "members") + "}");
}

// {"new_project":{"name":..,"copy_blocks":[..]}}: a new record with the
// name; the parts not chosen ("members", "estimates", "tenders",
// "freelancers") are left out of the copy.
FakeReply Duplicate(FakeService &service, const FakeRequest &request)
{
    const auto id = PathProjectId(request);
    const auto raw = id ? service.Record(FakeProjectsPath, *id) : std::nullopt;
    auto project = raw ? FakeObject::Parse(*raw) : std::nullopt;
    if (!project)
        return FakeReply::Failure(404);
    const QJsonObject wanted = JsonObjectOf(request.Body).value(QStringLiteral("new_project")).toObject();
    const QJsonArray parts = wanted.value(QStringLiteral("copy_blocks")).toArray();
    project->Remove("id");
    project->Set("name", JsonQuote(wanted.value(QStringLiteral("name")).toString().toStdString()));
    for (const auto &[part, key] : {std::pair{"members", "members"}, std::pair{"estimates", "estimates"},
                                    std::pair{"tenders", "tenders"}, std::pair{"freelancers", "freelancers"}})
        if (!parts.contains(QJsonValue(QString::fromLatin1(part))))
            project->Remove(key);
    const std::int64_t newId = service.AddRecord(FakeProjectsPath, project->ToJson());
    return FakeReply::Success(*service.Record(FakeProjectsPath, newId));
}

// {"project":{"customer_satisfaction":4}}; "success" as a JSON Boolean.
FakeReply Satisfaction(FakeService &service, const FakeRequest &request)
{
    const auto id = PathProjectId(request);
    const auto body = FakeObject::Parse(request.Body);
    const std::string *wrapped = body ? body->Find("project") : nullptr;
    const auto fields = wrapped ? FakeObject::Parse(*wrapped) : std::nullopt;
    const std::string *mark = fields ? fields->Find("customer_satisfaction") : nullptr;
    if (!id || !mark)
        return FakeReply::Failure(422);
    const auto merged =
        service.MergeRecord(FakeProjectsPath, *id, std::string(R"({"customer_satisfaction":)") + *mark + "}");
    return merged ? FakeReply::Success(*merged) : FakeReply::Failure(404);
}

FakeReply ProjectInfo(const FakeService &service, const FakeRequest &request)
{
    const TFakeProjectsOf of{request.AccountId, Leaders(service)};
    int own = 0, collaborated = 0, subordinates = 0;
    for (const std::string &raw : service.Records(FakeProjectsPath))
        if (const auto project = FakeObject::Parse(raw)) {
            own += of.IsOwn(*project);
            collaborated += of.IsCollaborated(*project);
            subordinates += of.IsSubordinates(*project);
        }
    return FakeReply::Success(R"({"projects":)" + std::to_string(own) + R"(,"projects_colloborated":)" +
                              std::to_string(collaborated) + R"(,"projects_subordinates":)" +
                              std::to_string(subordinates) + "}");
}

} // namespace

std::string FakeProjectBlocks()
{
    static const char *const types[] = {"client_request", "inquirer", "estimate", "teams",   "freelancers",
                                        "schedule",       "documents", "tenders", "staff",   "charges",
                                        "finance",        "bonuses",  "finish"};
    std::string config;
    int order = 0;
    for (const char *type : types)
        config += std::string(config.empty() ? "" : ",") + R"({"type":")" + type + R"(","is_visible":true,"order":)" +
                  std::to_string(order++) + "}";
    return R"({"config":[)" + config + "]}";
}

void AddFakeProjects(FakeService &service)
{
    service.AddCollection(FakeProjectsPath, "project");
    service.AddCollection("/client_requests", "client_request");
    service.AddCollection("/estimates", "estimate");
    service.SetListFilter("/estimates", [](const FakeObject &record, const FakeRequest &request) {
        return record.Text("project_id") == request.Param("project_id");
    });
    service.On("GET", FakeProjectsPath,
               [&service](const FakeRequest &request) { return ProjectsList(service, request); });
    service.On("GET", "/projects/*/member_project",
               [&service](const FakeRequest &request) { return Teams(service, request); });
    service.On("POST", "/projects/*/duplicate",
               [&service](const FakeRequest &request) { return Duplicate(service, request); });
    service.On("PUT", "/projects/*/update_customer_satisfaction",
               [&service](const FakeRequest &request) { return Satisfaction(service, request); });
    service.On("GET", "/main/project_info",
               [&service](const FakeRequest &request) { return ProjectInfo(service, request); });
}

void SeedFakeProjects(FakeService &service, std::int64_t clientSystemId)
{
    const std::string tenant = std::to_string(clientSystemId);
    for (const auto &[number, name, status, start, end, revenue, expenses, responsible] :
         {std::tuple{"П-001", "Выставка «Город мастеров»", "in_work", "2024-03-01", "2024-05-31", "1500000.00",
                     "950000.00", 1},
          {"П-002", "Корпоратив банка", "implemented", "2024-02-10", "2024-02-12", "820000.00", "610000.50", 2},
          {"П-003", "Фестиваль уличной еды", "request", "2024-06-01", "2024-06-30", "0.00", "0.00", 2},
          {"П-004", "Запуск продукта", "paid", "2024-01-15", "2024-04-01", "2300000.00", "1700000.00", 1},
          {"П-005", "Городской марафон", "completed", "2023-09-01", "2023-09-30", "640000.00", "655000.00", 1}}) {
        const double profit = std::atof(revenue) - std::atof(expenses);
        char profitText[64];
        std::snprintf(profitText, sizeof profitText, "%.2f", profit);
        service.AddRecord(FakeProjectsPath,
                          R"({"client_system_id":)" + tenant + R"(,"number":")" + number + R"(","name":)" +
                              JsonQuote(name) + R"(,"status":")" + status + R"(","start_date":")" + start +
                              R"(","end_date":")" + end + R"(","total_proceeds":)" + revenue +
                              R"(,"total_expenses":)" + expenses + R"(,"total_profit":)" + profitText +
                              R"(,"percentage_readiness":50,"responsible_id":)" + std::to_string(responsible) +
                              R"(,"client_company_id":1,"client_company":{"client_entity_name":"ООО «Заказчик»",)"
                              R"("client_structure_name":"Маркетинг"},"members":[],"client_members":[],"blocks":)" +
                              FakeProjectBlocks() + "}");
    }
}
