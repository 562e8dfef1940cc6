#include "fake_service/FakeService.Requests.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

struct FakeRequestsState
{
    struct TRequest
    {
        FakeObject Record;
        std::vector<FakeObject> Signatures;
    };

    std::mutex Lock;
    std::map<std::int64_t, TRequest> Requests;
    std::int64_t NextId = 1;
    std::int64_t NextSignatureId = 1;
    std::map<std::string, int> RefusedKinds;
    std::int64_t ApproverId = 1;
    std::int64_t ExecutorId = 1;
};

namespace {

using TState = FakeRequestsState;
using TStored = FakeRequestsState::TRequest;

std::string NowText() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(); }

std::optional<std::int64_t> ToId(const std::string &text)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    try {
        return std::stoll(text);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// The id in "/<resource>/<id>[/...]".
std::optional<std::int64_t> PathId(const std::string &path)
{
    const std::size_t begin = path.find('/', 1);
    if (begin == std::string::npos)
        return std::nullopt;
    const std::size_t end = path.find('/', begin + 1);
    return ToId(path.substr(begin + 1, end == std::string::npos ? std::string::npos : end - begin - 1));
}

std::vector<std::string> ParamValues(const FakeRequest &request, const std::string &name)
{
    std::vector<std::string> values;
    for (const auto &[key, value] : request.Query)
        if (key == name)
            values.push_back(value);
    return values;
}

// The request's status while the step of that kind waits.
std::string StatusOfStep(const std::string &kind)
{
    if (kind == "coordinator")
        return "on_approved";
    if (kind == "executor")
        return "executed";
    return "verified";
}

// The first step waiting for an action, or null.
FakeObject *ActiveStep(TStored &AStored)
{
    for (FakeObject &step : AStored.Signatures)
        if (step.Text("status_state") == "for_approval")
            return &step;
    return nullptr;
}

// Starts the route again: the first step waits for an action, the others queue.
void StartRoute(TStored &AStored)
{
    bool isFirst = true;
    for (FakeObject &step : AStored.Signatures) {
        step.Set("status_state", JsonQuote(isFirst ? "for_approval" : "waiting"));
        step.Remove("sign_id");
        step.Remove("sign");
        step.Remove("date_agreement");
        step.Remove("description");
        isFirst = false;
    }
    AStored.Record.Set("status_state",
                       JsonQuote(AStored.Signatures.empty() ? "completed"
                                                            : StatusOfStep(AStored.Signatures.front().Text("kind"))));
    AStored.Record.Set("status_at", JsonQuote(NowText()));
}

// The person object of a user of the users collection, or null.
std::string Person(const FakeService &service, std::int64_t userId)
{
    const auto raw = userId < 0 ? std::nullopt : service.Record("/users", userId);
    const auto user = raw ? FakeObject::Parse(*raw) : std::nullopt;
    if (!user)
        return "null";
    FakeObject person;
    person.Set("id", std::to_string(userId));
    for (const char *key : {"surname", "name", "patronymic", "avatar_small_url"})
        if (const std::string *value = user->Find(key))
            person.Set(key, *value);
    return person.ToJson();
}

// The request as the service answers it: with its steps (those of AKinds
// when given), the current signer of a waiting request, and, for a single
// request, without the author's and executor's names.
std::string Render(const FakeService &service, const TStored &AStored, const std::vector<std::string> &AKinds,
                   bool AIsWithNames)
{
    FakeObject record = AStored.Record;
    if (!AIsWithNames) {
        record.Remove("author");
        record.Remove("executor");
    }
    std::string steps = "[";
    for (const FakeObject &source : AStored.Signatures) {
        if (!AKinds.empty() && std::find(AKinds.begin(), AKinds.end(), source.Text("kind")) == AKinds.end())
            continue;
        FakeObject step = source;
        if (!step.Find("user"))
            step.Set("user", Person(service, step.Integer("user_id").value_or(-1)));
        if (!step.Find("sign") && step.Find("sign_id"))
            step.Set("sign", Person(service, step.Integer("sign_id").value_or(-1)));
        if (steps.size() > 1)
            steps += ',';
        steps += step.ToJson();
    }
    record.Set("signatures", steps + ']');
    record.Remove("current_signer_user");
    for (const FakeObject &step : AStored.Signatures)
        if (step.Text("status_state") == "for_approval") {
            const std::string *user = step.Find("user");
            record.Set("current_signer_user",
                       user ? *user : Person(service, step.Integer("user_id").value_or(-1)));
            break;
        }
    return record.ToJson();
}

FakeReply Refusal(int code) { return FakeReply::Failure(422, "[" + std::to_string(code) + "]"); }

FakeObject Step(std::int64_t id, const std::string &kind, std::int64_t userId)
{
    FakeObject step;
    step.Set("id", std::to_string(id));
    step.Set("kind", JsonQuote(kind));
    step.Set("user_id", std::to_string(userId));
    step.Set("status_state", JsonQuote("waiting"));
    return step;
}

// {"request": {...}} of a body (or the bare object).
std::optional<FakeObject> BodyRequest(const FakeRequest &request)
{
    auto body = FakeObject::Parse(request.Body);
    if (!body)
        return std::nullopt;
    if (const std::string *inner = body->Find("request"))
        return FakeObject::Parse(*inner);
    return body;
}

// The members a create, an update or a resend may change.
void ApplyBody(FakeObject &ARecord, const FakeObject &ABody)
{
    for (const char *key : {"name", "client_system_id", "executor_id", "times", "data", "file_attachments"})
        if (const std::string *value = ABody.Find(key))
            ARecord.Set(key, *value);
    ARecord.Set("updated_at", JsonQuote(NowText()));
}

bool IsListed(const FakeObject &record, const FakeRequest &request)
{
    const auto has = [&](const char *name, const std::string &value) {
        const std::string wanted = request.Param(name);
        return wanted.empty() || wanted == value;
    };
    if (!has("filter_client_system", record.Text("client_system_id")) || !has("filter_kind", record.Text("kind")) ||
        !has("filter_number", record.Text("number")))
        return false;
    const std::string kind = record.Text("kind"), status = record.Text("status_state");
    if (const auto kinds = ParamValues(request, "filter_kinds[]");
        !kinds.empty() && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
        return false;
    if (const auto statuses = ParamValues(request, "filter_status[]");
        !statuses.empty() && std::find(statuses.begin(), statuses.end(), status) == statuses.end())
        return false;
    const std::string type = request.Param("filter_type_task");
    const bool isProject = record.Find("project") && *record.Find("project") != "null";
    if ((type == "project" && !isProject) || (type == "system" && isProject))
        return false;
    if (const std::string name = request.Param("filter_name");
        !name.empty() && record.Text("name").find(name) == std::string::npos)
        return false;
    if (!has("filter_author_id", record.Text("author_id")))
        return false;
    if (request.Param("filter_recently_rejected") == "true" && status != "rejected")
        return false;
    const std::string activated = record.Text("activation_date").substr(0, 10);
    if (const std::string from = request.Param("filter_start_date"); !from.empty() && activated < from)
        return false;
    if (const std::string to = request.Param("filter_end_date"); !to.empty() && activated > to)
        return false;
    return true;
}

FakeReply List(const FakeService &service, TState &state, const FakeRequest &request)
{
    std::vector<std::pair<FakeObject, std::string>> rows;
    {
        std::lock_guard lock(state.Lock);
        const auto user = ToId(request.Param("filter_user"));
        for (auto &[id, stored] : state.Requests) {
            if (!IsListed(stored.Record, request))
                continue;
            if (user) {
                const FakeObject *step = ActiveStep(stored);
                if (!step || step->Integer("user_id") != *user)
                    continue;
            }
            rows.emplace_back(stored.Record, Render(service, stored, {}, true));
        }
    }
    if (const std::string key = request.Param("order_by");
        key == "number" || key == "name" || key == "activation_date") {
        const bool isDesc = request.Param("sort_direction") == "DESC";
        std::stable_sort(rows.begin(), rows.end(), [&](const auto &a, const auto &b) {
            return isDesc ? b.first.Text(key) < a.first.Text(key) : a.first.Text(key) < b.first.Text(key);
        });
    }
    std::vector<std::string> items;
    for (auto &row : rows)
        items.push_back(std::move(row.second));
    return FakeService::PagedList(items, request);
}

// Runs AChange on the request of the path under the lock and answers the
// request as it is afterwards; AChange answers a refusal itself.
template <class TChange>
FakeReply Change(const FakeService &service, TState &state, const FakeRequest &request, TChange AChange)
{
    const auto id = PathId(request.Path);
    std::lock_guard lock(state.Lock);
    const auto found = id ? state.Requests.find(*id) : state.Requests.end();
    if (found == state.Requests.end())
        return FakeReply::Failure(404);
    if (std::optional<FakeReply> refusal = AChange(found->second))
        return *refusal;
    return FakeReply::Success(Render(service, found->second, {}, false));
}

FakeReply Create(const FakeService &service, TState &state, const FakeRequest &request)
{
    const auto body = BodyRequest(request);
    if (!body)
        return FakeReply::Failure(422);
    std::lock_guard lock(state.Lock);
    const std::string kind = body->Text("kind");
    if (const auto refused = state.RefusedKinds.find(kind); refused != state.RefusedKinds.end())
        return Refusal(refused->second);
    const std::int64_t id = state.NextId++;
    TStored stored;
    stored.Record.Set("id", std::to_string(id));
    stored.Record.Set("kind", JsonQuote(kind));
    char number[16];
    std::snprintf(number, sizeof number, "%06lld", static_cast<long long>(id));
    stored.Record.Set("number", JsonQuote(number));
    stored.Record.Set("created_at", JsonQuote(NowText()));
    stored.Record.Set("activation_date", JsonQuote(NowText()));
    stored.Record.Set("author_id", std::to_string(request.AccountId >= 0 ? request.AccountId : 1));
    stored.Record.Set("current_user_rights", JsonQuote("responsible"));
    stored.Record.Set("current_user_viewed", "true");
    ApplyBody(stored.Record, *body);
    const std::int64_t executor = body->Integer("executor_id").value_or(state.ExecutorId);
    stored.Record.Set("executor_id", std::to_string(executor));
    stored.Signatures = {Step(state.NextSignatureId, "coordinator", state.ApproverId),
                         Step(state.NextSignatureId + 1, "executor", executor),
                         Step(state.NextSignatureId + 2, "checking", stored.Record.Integer("author_id").value_or(1))};
    state.NextSignatureId += 3;
    StartRoute(stored);
    const auto placed = state.Requests.emplace(id, std::move(stored)).first;
    return FakeReply::Success(Render(service, placed->second, {}, false));
}

// The request holding the step of the path, and the step.
std::pair<TStored *, FakeObject *> FindStep(TState &state, const std::string &path)
{
    const auto stepId = PathId(path);
    for (auto &[id, stored] : state.Requests)
        for (FakeObject &step : stored.Signatures)
            if (stepId && step.Integer("id") == *stepId)
                return {&stored, &step};
    return {nullptr, nullptr};
}

FakeReply Sign(const FakeService &service, TState &state, const FakeRequest &request, bool isAgreed)
{
    std::lock_guard lock(state.Lock);
    auto [stored, step] = FindStep(state, request.Path);
    if (!stored)
        return FakeReply::Failure(404);
    if (step->Text("status_state") != "for_approval")
        return Refusal(12);
    step->Set("status_state", JsonQuote(isAgreed ? "agreed" : "rejected"));
    step->Set("sign_id", std::to_string(request.AccountId >= 0 ? request.AccountId
                                                                 : step->Integer("user_id").value_or(-1)));
    step->Set("date_agreement", JsonQuote(NowText()));
    step->Set("description", JsonQuote(request.Param("comment")));
    std::string status = isAgreed ? "completed" : "rejected";
    if (isAgreed)
        for (FakeObject &next : stored->Signatures)
            if (next.Text("status_state") == "waiting") {
                next.Set("status_state", JsonQuote("for_approval"));
                status = StatusOfStep(next.Text("kind"));
                break;
            }
    stored->Record.Set("status_state", JsonQuote(status));
    stored->Record.Set("status_at", JsonQuote(NowText()));
    if (status == "completed")
        stored->Record.Set("date_execution", JsonQuote(NowText()));
    return FakeReply::Success(Render(service, *stored, {}, false));
}

} // namespace

std::int64_t FakeRequests::Add(const std::string &request, const std::vector<std::string> &signatures) const
{
    auto record = FakeObject::Parse(request);
    if (!record)
        return -1;
    std::lock_guard lock(State->Lock);
    const std::int64_t id = record->Integer("id").value_or(State->NextId);
    record->Set("id", std::to_string(id));
    State->NextId = std::max(State->NextId, id + 1);
    TStored stored{std::move(*record), {}};
    for (const std::string &raw : signatures)
        if (auto step = FakeObject::Parse(raw)) {
            const std::int64_t stepId = step->Integer("id").value_or(State->NextSignatureId);
            step->Set("id", std::to_string(stepId));
            State->NextSignatureId = std::max(State->NextSignatureId, stepId + 1);
            stored.Signatures.push_back(std::move(*step));
        }
    State->Requests[id] = std::move(stored);
    return id;
}

std::optional<std::string> FakeRequests::Get(std::int64_t id) const
{
    std::lock_guard lock(State->Lock);
    const auto found = State->Requests.find(id);
    if (found == State->Requests.end())
        return std::nullopt;
    FakeObject record = found->second.Record;
    std::string steps = "[";
    for (const FakeObject &step : found->second.Signatures)
        steps += (steps.size() > 1 ? "," : "") + step.ToJson();
    record.Set("signatures", steps + ']');
    return record.ToJson();
}

std::int64_t FakeRequests::SignatureId(std::int64_t requestId, int index) const
{
    std::lock_guard lock(State->Lock);
    const auto found = State->Requests.find(requestId);
    if (found == State->Requests.end() || index < 0 || index >= static_cast<int>(found->second.Signatures.size()))
        return -1;
    return found->second.Signatures[static_cast<std::size_t>(index)].Integer("id").value_or(-1);
}

void FakeRequests::RefuseKind(const std::string &kind, int code) const
{
    std::lock_guard lock(State->Lock);
    State->RefusedKinds[kind] = code;
}

void FakeRequests::SetRoute(std::int64_t approverId, std::int64_t executorId) const
{
    std::lock_guard lock(State->Lock);
    State->ApproverId = approverId;
    State->ExecutorId = executorId;
}

FakeFault FakeRequestRefusal(int code)
{
    return FakeFault::Refuse(422, R"({"success":false,"data":[)" + std::to_string(code) + "]}");
}

FakeRequests AddFakeRequests(FakeService &service)
{
    FakeRequests requests{std::make_shared<FakeRequestsState>()};
    const auto state = requests.State;
    service.On("GET", "/requests", [&service, state](const FakeRequest &r) { return List(service, *state, r); });
    service.On("POST", "/requests", [&service, state](const FakeRequest &r) { return Create(service, *state, r); });
    service.On("GET", "/requests/*", [&service, state](const FakeRequest &r) {
        const auto id = PathId(r.Path);
        std::lock_guard lock(state->Lock);
        const auto found = id ? state->Requests.find(*id) : state->Requests.end();
        if (found == state->Requests.end())
            return FakeReply::Failure(404);
        return FakeReply::Success(Render(service, found->second, ParamValues(r, "filter_signature_kinds[]"), false));
    });
    service.On("PUT", "/requests/*", [&service, state](const FakeRequest &r) {
        const auto body = BodyRequest(r);
        return Change(service, *state, r, [&](TStored &stored) -> std::optional<FakeReply> {
            if (!body)
                return FakeReply::Failure(422);
            ApplyBody(stored.Record, *body);
            return std::nullopt;
        });
    });
    service.On("DELETE", "/requests/*", [state](const FakeRequest &r) {
        const auto id = PathId(r.Path);
        std::lock_guard lock(state->Lock);
        const auto found = id ? state->Requests.find(*id) : state->Requests.end();
        if (found == state->Requests.end())
            return FakeReply::Failure(404);
        const std::string tenant = r.Param("client_system_id");
        if (!tenant.empty() && tenant != found->second.Record.Text("client_system_id"))
            return FakeReply::Failure(404);
        if (const std::string also = r.Param("id"); !also.empty() && also != std::to_string(*id))
            return FakeReply::Failure(404);
        state->Requests.erase(found);
        return FakeReply::Success();
    });
    service.On("POST", "/requests/*/resend", [&service, state](const FakeRequest &r) {
        const auto body = BodyRequest(r);
        return Change(service, *state, r, [&](TStored &stored) -> std::optional<FakeReply> {
            if (stored.Record.Text("status_state") != "rejected")
                return Refusal(12);
            if (body)
                ApplyBody(stored.Record, *body);
            StartRoute(stored);
            return std::nullopt;
        });
    });
    service.On("POST", "/requests/*/add_signer", [&service, state](const FakeRequest &r) {
        const auto user = ToId(r.Param("user_id"));
        return Change(service, *state, r, [&](TStored &stored) -> std::optional<FakeReply> {
            if (!user)
                return FakeReply::Failure(422);
            const FakeObject *active = ActiveStep(stored);
            if (!active)
                return Refusal(12);
            const auto at = stored.Signatures.begin() + (active - stored.Signatures.data()) + 1;
            stored.Signatures.insert(at, Step(state->NextSignatureId++, "coordinator", *user));
            return std::nullopt;
        });
    });
    service.On("GET", "/signatures/*/agreed",
               [&service, state](const FakeRequest &r) { return Sign(service, *state, r, true); });
    service.On("GET", "/signatures/*/rejected",
               [&service, state](const FakeRequest &r) { return Sign(service, *state, r, false); });
    return requests;
}

void SeedFakeRequests(const FakeRequests &requests, std::int64_t clientSystemId)
{
    const std::string tenant = std::to_string(clientSystemId);
    const auto day = [](int daysAgo) {
        return JsonQuote(QDate::currentDate().addDays(-daysAgo).toString(Qt::ISODate).toStdString() + "T09:00:00Z");
    };
    const std::string admin = R"({"surname":"Администратор","name":"Демо","patronymic":""})";
    const std::string manager = R"({"surname":"Смирнова","name":"Ольга","patronymic":"Ивановна"})";
    const auto request = [&](int id, const char *kind, const char *name, const char *status, int daysAgo,
                             const std::string &author, int authorId, const std::string &extra = {},
                             const std::string &data = "{}") {
        return R"({"id":)" + std::to_string(id) + R"(,"kind":")" + kind + R"(","number":"00010)" +
               std::to_string(id) + R"(","name":")" + name + R"(","client_system_id":)" + tenant +
               R"(,"status_state":")" + status + R"(","activation_date":)" + day(daysAgo) +
               R"(,"created_at":)" + day(daysAgo) + R"(,"status_at":)" + day(daysAgo / 2) + R"(,"author_id":)" +
               std::to_string(authorId) + R"(,"author":)" + author +
               R"(,"executor_id":1,"executor":)" + admin +
               R"(,"structure":{"name":"Событийное агентство"},"company":{"name":"ООО Корванта"},)"
               R"("current_user_rights":"responsible","current_user_viewed":true,"data":)" + data + extra + "}";
    };
    const auto step = [](const char *kind, int userId, const char *status, const std::string &more = {}) {
        return R"({"kind":")" + std::string(kind) + R"(","user_id":)" + std::to_string(userId) +
               R"(,"status_state":")" + status + '"' + more + '}';
    };
    requests.Add(request(1, "dismiss", "Увольнение Никитина П. О.", "on_approved", 3, manager, 2, {},
                         R"({"user_id":"3","user":"Никитин Павел Олегович","job_id":"2","job":"Менеджер проектов",)"
                         R"("dismissed":"2025-03-01","successor_id":"2","successor":"Смирнова Ольга Ивановна",)"
                         R"("reason":"По собственному желанию","is_vacation":true,"is_bonuses":false})"),
                 {step("coordinator", 1, "for_approval"), step("executor", 1, "waiting"),
                  step("checking", 2, "waiting")});
    requests.Add(request(2, "technical_support", "Не печатается счёт", "executed", 6, admin, 1, {},
                         R"({"type":"bug_report","description":"Счёт не уходит на печать<br>Ошибка после обновления",)"
                         R"("agree":true,"client_system_name":"Корванта Демо","tariff_plan_name":"Бизнес"})"),
                 {step("coordinator", 2, "agreed", R"(,"sign_id":2,"description":"Согласовано")"),
                  step("executor", 1, "for_approval"), step("checking", 1, "waiting")});
    requests.Add(request(3, "technical_support", "Доступ к отчётам", "completed", 20, manager, 2,
                         R"(,"date_execution":)" + day(12),
                         R"({"type":"consultation","description":"Как открыть отчёты отделу?","agree":false})"),
                 {step("coordinator", 1, "agreed", R"(,"sign_id":1)"), step("executor", 1, "agreed", R"(,"sign_id":1)"),
                  step("checking", 2, "agreed", R"(,"sign_id":2)")});
    requests.Add(request(4, "dismiss", "Увольнение Волкова И.", "rejected", 9, manager, 2, {},
                         R"({"user_id":"4","user":"Волков Игорь","job_id":null,"job":null,"dismissed":"2025-04-15",)"
                         R"("successor_id":null,"successor":null,"reason":"Переезд","is_vacation":false,)"
                         R"("is_bonuses":true})"),
                 {step("coordinator", 1, "rejected", R"(,"sign_id":1,"description":"Нет замены<br>до марта")"),
                  step("executor", 1, "waiting"), step("checking", 2, "waiting")});
    requests.Add(request(5, "technical_support", "Новый сотрудник без учётной записи", "new", 1, admin, 1, {},
                         R"({"type":"data_correcting","description":"Сотрудник добавлен без учётной записи",)"
                         R"("agree":false})"),
                 {step("coordinator", 2, "waiting"), step("executor", 1, "waiting"), step("checking", 1, "waiting")});
}
