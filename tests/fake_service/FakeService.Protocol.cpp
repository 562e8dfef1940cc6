// What the stand-in answers: sessions, sign-in, collections, custom
// endpoints, faults and the journal. No HTTP here (FakeService.cpp).
#include "fake_service/FakeService.Impl.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

bool SameAscii(std::string_view a, std::string_view b)
{
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
           });
}

std::string FindIn(const FakeParams &pairs, std::string_view name, bool *found = nullptr)
{
    for (const auto &[key, value] : pairs)
        if (key == name) {
            if (found)
                *found = true;
            return value;
        }
    return {};
}

std::string FindHeader(const FakeHeaders &headers, std::string_view name)
{
    for (const auto &[key, value] : headers)
        if (SameAscii(key, name))
            return value;
    return {};
}

std::optional<std::int64_t> ToInt64(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Segments(std::string_view path)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > start)
            out.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool PathMatches(std::string_view pattern, std::string_view path)
{
    const auto want = Segments(pattern);
    const auto have = Segments(path);
    for (std::size_t i = 0; i < want.size(); ++i) {
        if (want[i] == "**" && i + 1 == want.size())
            return true;
        if (i >= have.size() || (want[i] != "*" && want[i] != have[i]))
            return false;
    }
    return want.size() == have.size();
}

bool MethodMatches(std::string_view pattern, std::string_view method)
{
    return pattern == "*" || pattern == method || (method == "HEAD" && pattern == "GET");
}

std::string Envelope(bool success, const std::string &rawData, const std::string &rawAdditional)
{
    std::string body = success ? R"({"success":true,"data":)" : R"({"success":false,"data":)";
    body += rawData.empty() ? "null" : rawData;
    if (!rawAdditional.empty())
        body += R"(,"additional_data":)" + rawAdditional;
    body += '}';
    return body;
}

FakeReply Unauthorized()
{
    FakeReply reply;
    reply.Status = 401;
    reply.Body = R"({"success":false,"errors":["You need to sign in or sign up before continuing."]})";
    return reply;
}

// The entity a write carries: the JSON body (its wrapper member, or the bare
// object) and then every wrapper[key]=value pair of the query and the form.
FakeObject EntityFromRequest(const FakeRequest &request, const std::string &wrapper, const FakeObject *current)
{
    FakeObject entity;
    if (auto body = FakeObject::Parse(request.Body)) {
        const std::string *wrapped = wrapper.empty() ? nullptr : body->Find(wrapper);
        if (auto inner = wrapped ? FakeObject::Parse(*wrapped) : std::nullopt)
            entity = std::move(*inner);
        else if (!wrapped)
            entity = std::move(*body);
    }
    if (wrapper.empty())
        return entity;
    const std::string prefix = wrapper + "[";
    for (const FakeParams *pairs : {&request.Query, &request.Form})
        for (const auto &[key, value] : *pairs) {
            if (key.size() <= prefix.size() + 1 || key.compare(0, prefix.size(), prefix) != 0 || key.back() != ']')
                continue;
            const std::string name = key.substr(prefix.size(), key.size() - prefix.size() - 1);
            const std::string *previous = entity.Find(name);
            if (!previous && current)
                previous = current->Find(name);
            entity.Set(name, FormValueToJson(value, previous));
        }
    return entity;
}

} // namespace

// --- Request and reply helpers -----------------------------------------------

std::string FakeRequest::Header(std::string_view name) const { return FindHeader(Headers, name); }

bool FakeRequest::HasHeader(std::string_view name) const
{
    return std::any_of(Headers.begin(), Headers.end(), [&](const auto &h) { return SameAscii(h.first, name); });
}

std::string FakeRequest::Param(std::string_view name) const
{
    bool found = false;
    std::string value = FindIn(Query, name, &found);
    return found ? value : FindIn(Form, name);
}

bool FakeRequest::HasParam(std::string_view name) const
{
    bool found = false;
    FindIn(Query, name, &found);
    if (!found)
        FindIn(Form, name, &found);
    return found;
}

std::string FakeJournalEntry::ResponseHeader(std::string_view name) const { return FindHeader(ResponseHeaders, name); }

FakeReply FakeReply::Success(const std::string &rawData, const std::string &rawAdditional)
{
    FakeReply reply;
    reply.Body = Envelope(true, rawData, rawAdditional);
    return reply;
}

FakeReply FakeReply::Failure(int status, const std::string &rawData)
{
    FakeReply reply;
    reply.Status = status;
    reply.Body = Envelope(false, rawData, {});
    return reply;
}

FakeFault FakeFault::Refuse(int status, const std::string &body)
{
    FakeFault fault;
    fault.Reply.Status = status;
    fault.Reply.Body = body;
    return fault;
}

FakeFault FakeFault::Drop()
{
    FakeFault fault;
    fault.Kind = TKind::Drop;
    fault.RotatesTokens = false;
    return fault;
}

FakeFault FakeFault::Stall()
{
    FakeFault fault;
    fault.Kind = TKind::Stall;
    return fault;
}

FakeFault FakeFault::MalformedJson() { return Refuse(200, R"({"success":true,"data":[{"id":1,"name":)"); }

FakeFault FakeFault::Html(int status)
{
    FakeFault fault = Refuse(status, "<!DOCTYPE html>\n<html><head><title>Bad Gateway</title></head>"
                                     "<body><h1>Bad Gateway</h1></body></html>\n");
    fault.Reply.ContentType = "text/html; charset=utf-8";
    fault.RotatesTokens = false;
    return fault;
}

FakeFault FakeFault::UnreadableData(const std::string &rawData)
{
    FakeFault fault;
    fault.Reply = FakeReply::Success(rawData);
    return fault;
}

FakeReply FakeService::NameOrderedList(std::vector<FakeObject> records, const FakeRequest &request)
{
    if (request.Param("order_by") == "name") {
        const bool isDesc = request.Param("sort_direction") == "DESC";
        std::stable_sort(records.begin(), records.end(), [&](const FakeObject &a, const FakeObject &b) {
            return isDesc ? b.Text("name") < a.Text("name") : a.Text("name") < b.Text("name");
        });
    }
    std::vector<std::string> items;
    for (const FakeObject &record : records)
        items.push_back(record.ToJson());
    return PagedList(items, request);
}

FakeReply FakeService::PagedList(const std::vector<std::string> &rawItems, const FakeRequest &request,
                                 const std::string &rawAdditional)
{
    const std::int64_t total = static_cast<std::int64_t>(rawItems.size());
    std::int64_t page = ToInt64(request.Param("page")).value_or(1);
    std::int64_t count = ToInt64(request.Param("count")).value_or(DefaultPageSize);
    if (page < 1)
        page = 1;
    if (count < 1)
        count = DefaultPageSize;
    if (request.Param("skip_pagination") == "true") {
        page = 1;
        count = std::max<std::int64_t>(total, 1);
    }
    const std::int64_t pages = (total + count - 1) / count;
    std::string data = "[";
    const std::int64_t first = std::min(total, (page - 1) * count);
    const std::int64_t last = std::min(total, first + count);
    for (std::int64_t i = first; i < last; ++i) {
        if (i > first)
            data += ',';
        data += rawItems[static_cast<std::size_t>(i)];
    }
    data += ']';
    FakeReply reply = FakeReply::Success(data, rawAdditional);
    reply.Headers = {{"Total-Count", std::to_string(total)},
                     {"Total-Pages", std::to_string(pages)},
                     {"Current-Page", std::to_string(page)}};
    return reply;
}

// --- Dispatch ------------------------------------------------------------------

FakeService::TImpl::TOutcome FakeService::TImpl::Dispatch(FakeRequest request)
{
    std::unique_lock lock(Lock);
    TOutcome outcome;
    if (Stopping) {
        outcome.Drop = true;
        return outcome;
    }
    request.Seq = NextSeq++;
    request.Time = std::chrono::steady_clock::now();
    std::string client; // the session the request carried, when valid
    const auto session = Sessions.find(request.Header("client"));
    if (session != Sessions.end() && IsSessionOf(request, session->second)) {
        client = session->first;
        request.Login = session->second.Login;
        request.AccountId = session->second.AccountId;
    }
    FakeJournalEntry entry;
    static_cast<FakeRequest &>(entry) = request;
    Journal.push_back(std::move(entry));
    Changed.notify_all();

    std::optional<FakeFault> fault = TakeFault(request);
    if (fault && fault->Kind == FakeFault::TKind::Stall) {
        ++Stalled;
        Changed.notify_all();
        const std::uint64_t round = ReleaseRound;
        Changed.wait(lock, [&] { return Stopping || ReleaseRound != round; });
        --Stalled;
        fault.reset();
        if (Stopping)
            outcome.Drop = true;
    }

    bool rotate = !client.empty();
    if (outcome.Drop || (fault && fault->Kind == FakeFault::TKind::Drop)) {
        outcome.Drop = true;
        rotate = false;
    } else if (fault) {
        outcome.Reply = fault->Reply;
        rotate = rotate && fault->RotatesTokens;
    } else if (client.empty() && RequireSession && !IsPublic(request.Path)) {
        outcome.Reply = Unauthorized();
    } else if (const FakeHandler *route = FindRoute(request)) {
        const FakeHandler handler = *route; // the list may change while it runs
        lock.unlock();
        try {
            outcome.Reply = handler(request);
        } catch (const std::exception &e) {
            outcome.Reply = FakeReply::Failure(500, JsonQuote(e.what()));
        }
        lock.lock();
    } else {
        outcome.Reply = Answer(request);
    }
    // A reply that hands out its own session (sign-in) is not rotated again.
    if (rotate && FindHeader(outcome.Reply.Headers, "access-token").empty())
        Rotate(client, outcome.Reply);
    Finish(request.Seq, outcome);
    return outcome;
}

bool FakeService::TImpl::IsSessionOf(const FakeRequest &request, const TSession &session) const
{
    return !session.Token.empty() && request.Header("access-token") == session.Token &&
           request.Header("uid") == session.Login;
}

std::optional<FakeFault> FakeService::TImpl::TakeFault(const FakeRequest &request)
{
    for (auto it = Faults.begin(); it != Faults.end(); ++it) {
        if (!MethodMatches(it->Method, request.Method) || !PathMatches(it->Pattern, request.Path))
            continue;
        FakeFault fault = it->Fault;
        if (it->Times > 0 && --it->Times == 0)
            Faults.erase(it);
        return fault;
    }
    return std::nullopt;
}

bool FakeService::TImpl::IsPublic(const std::string &path) const
{
    return std::any_of(PublicPaths.begin(), PublicPaths.end(),
                       [&](const std::string &pattern) { return PathMatches(pattern, path); });
}

const FakeHandler *FakeService::TImpl::FindRoute(const FakeRequest &request) const
{
    for (const TRoute &route : Routes)
        if (MethodMatches(route.Method, request.Method) && PathMatches(route.Pattern, request.Path))
            return &route.Handler;
    return nullptr;
}

void FakeService::TImpl::Rotate(const std::string &client, FakeReply &reply)
{
    const auto it = Sessions.find(client);
    if (it == Sessions.end())
        return; // expired meanwhile
    it->second.Token = NewToken();
    it->second.LastUse = ++SessionUses;
    reply.Headers.emplace_back("token-type", "Bearer");
    reply.Headers.emplace_back("access-token", it->second.Token);
    reply.Headers.emplace_back("client", it->second.Client);
    reply.Headers.emplace_back("uid", it->second.Login);
}

void FakeService::TImpl::Finish(std::uint64_t seq, const TOutcome &outcome)
{
    for (auto it = Journal.rbegin(); it != Journal.rend(); ++it)
        if (it->Seq == seq) {
            if (!outcome.Drop) {
                it->Status = outcome.Reply.Status;
                it->ResponseHeaders = outcome.Reply.Headers;
                it->ResponseHeaders.emplace_back("Content-Type", outcome.Reply.ContentType);
                it->ResponseBody = outcome.Reply.Body;
            }
            break;
        }
    Changed.notify_all();
}

std::string FakeService::TImpl::NewToken()
{
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(Random()),
                  static_cast<unsigned long long>(Random()));
    return text;
}

// --- Built-in endpoints --------------------------------------------------------

FakeReply FakeService::TImpl::Answer(const FakeRequest &request)
{
    const std::string &path = request.Path;
    const bool post = request.Method == "POST";
    const bool get = request.Method == "GET" || request.Method == "HEAD";
    if (post && path == "/login/sign_in")
        return SignIn(request, true);
    if (post && path == "/auth/sign_in")
        return SignIn(request, false);
    if (get && path == "/current_user")
        return CurrentUser(request);
    if (get && path == "/login/select_user_account")
        return SelectAccount(request);
    if (auto reply = AnswerCollection(request))
        return *reply;
    if (const auto file = Files.find(path); get && file != Files.end()) {
        FakeReply reply;
        reply.Body = file->second;
        reply.ContentType = "application/octet-stream";
        return reply;
    }
    return FakeReply::Failure(404);
}

const FakeUser *FakeService::TImpl::FindUser(const std::string &login) const
{
    for (const FakeUser &user : Users)
        if (user.Login == login || (login.find('@') != std::string::npos && SameAscii(user.Login, login)))
            return &user;
    return nullptr;
}

// POST "/login/sign_in" (email, password) or "/auth/sign_in" (phone, password),
// form fields. Answers the selected account and, for an e-mail login, every
// account of the login; the headers carry the new session.
FakeReply FakeService::TImpl::SignIn(const FakeRequest &request, bool byEmail)
{
    const FakeUser *user = FindUser(request.Param(byEmail ? "email" : "phone"));
    if (!user || user->Password.empty() || request.Param("password") != user->Password) {
        FakeReply reply;
        reply.Status = 401;
        reply.Body = R"({"success":false,"errors":["Invalid login credentials. Please try again."]})";
        return reply;
    }
    std::string selected = "null";
    std::string accounts = "[";
    std::int64_t accountId = -1;
    const auto chosen = SelectedAccount.find(user->Login);
    for (const std::string &account : user->Accounts) {
        if (accounts.size() > 1)
            accounts += ',';
        accounts += account;
        const auto parsed = FakeObject::Parse(account);
        const std::int64_t id = parsed ? parsed->Integer("id").value_or(-1) : -1;
        if (accountId < 0 || (chosen != SelectedAccount.end() && chosen->second == id)) {
            accountId = id;
            selected = account;
        }
    }
    accounts += ']';

    TSession session;
    session.Login = user->Login;
    session.Client = NewToken();
    session.Token = NewToken();
    session.AccountId = accountId;
    session.LastUse = ++SessionUses;
    FakeReply reply =
        FakeReply::Success(byEmail ? R"({"selected_user":)" + selected + R"(,"users":)" + accounts + "}" : selected);
    reply.Headers = {{"token-type", "Bearer"},
                     {"access-token", session.Token},
                     {"client", session.Client},
                     {"uid", session.Login}};
    Sessions[session.Client] = std::move(session);
    return reply;
}

// GET "/current_user": the session's account with its tenant embedded as
// "client_system" (taken from the "/client_systems" collection).
FakeReply FakeService::TImpl::CurrentUser(const FakeRequest &request)
{
    const FakeUser *user = request.Login.empty() ? nullptr : FindUser(request.Login);
    if (!user)
        return Unauthorized();
    for (const std::string &account : user->Accounts) {
        auto parsed = FakeObject::Parse(account);
        if (!parsed || parsed->Integer("id").value_or(-1) != request.AccountId)
            continue;
        const auto tenants = Collections.find("/client_systems");
        const auto tenantId = parsed->Integer("client_system_id");
        if (!parsed->Find("client_system") && tenants != Collections.end() && tenantId)
            for (const auto &[id, record] : tenants->second.Items)
                if (id == *tenantId)
                    parsed->Set("client_system", record.ToJson());
        return FakeReply::Success(parsed->ToJson());
    }
    return FakeReply::Failure(404);
}

// GET "/login/select_user_account?selected_user_id=": the account the next
// sign-in of this login answers with.
FakeReply FakeService::TImpl::SelectAccount(const FakeRequest &request)
{
    const FakeUser *user = request.Login.empty() ? nullptr : FindUser(request.Login);
    if (!user)
        return Unauthorized();
    const auto wanted = ToInt64(request.Param("selected_user_id"));
    for (const std::string &account : user->Accounts) {
        const auto parsed = FakeObject::Parse(account);
        if (wanted && parsed && parsed->Integer("id") == wanted) {
            SelectedAccount[user->Login] = *wanted;
            if (const auto session = Sessions.find(request.Header("client")); session != Sessions.end())
                session->second.AccountId = *wanted;
            return FakeReply::Success();
        }
    }
    return FakeReply::Failure(422);
}

std::optional<FakeReply> FakeService::TImpl::AnswerCollection(const FakeRequest &request)
{
    const std::string &path = request.Path;
    const std::string &method = request.Method;
    const bool get = method == "GET" || method == "HEAD";
    for (auto &[base, collection] : Collections) {
        auto &items = collection.Items;
        if (path == base) {
            if (get) {
                std::vector<std::string> listed;
                for (const auto &[id, record] : items)
                    if (!collection.Filter || collection.Filter(record, request))
                        listed.push_back(record.ToJson());
                return PagedList(listed, request, collection.AdditionalData);
            }
            if (method != "POST")
                return FakeReply::Failure(405);
            FakeObject record;
            const std::int64_t id = collection.NextId++;
            record.Set("id", std::to_string(id));
            const FakeObject entity = EntityFromRequest(request, collection.Wrapper, nullptr);
            for (const auto &[key, value] : entity.Members())
                if (key != "id")
                    record.Set(key, value);
            StoreFileMember(collection, id, record);
            items.emplace_back(id, record);
            return FakeReply::Success(record.ToJson());
        }
        if (path.size() <= base.size() + 1 || path.compare(0, base.size(), base) != 0 || path[base.size()] != '/')
            continue;
        const std::string rest = path.substr(base.size() + 1);
        if (rest == "entity_link_check" && get) {
            const auto id = ToInt64(request.Param("id"));
            FakeReply reply;
            reply.Body = id && collection.InUse.count(*id) ? R"({"success":false})" : R"({"success":true})";
            return reply;
        }
        const auto id = ToInt64(rest);
        if (!id)
            continue;
        const auto item = std::find_if(items.begin(), items.end(), [&](const auto &i) { return i.first == *id; });
        if (item == items.end())
            return FakeReply::Failure(404);
        if (get)
            return FakeReply::Success(item->second.ToJson());
        if (method == "PUT" || method == "PATCH") {
            const FakeObject entity = EntityFromRequest(request, collection.Wrapper, &item->second);
            for (const auto &[key, value] : entity.Members())
                if (key != "id")
                    item->second.Set(key, value);
            StoreFileMember(collection, *id, item->second);
            return FakeReply::Success(item->second.ToJson());
        }
        if (method == "DELETE") {
            items.erase(item);
            return FakeReply::Success();
        }
        return FakeReply::Failure(405);
    }
    return std::nullopt;
}

void FakeService::TImpl::StoreFileMember(const TCollection &collection, std::int64_t id, FakeObject &record)
{
    if (collection.FileMember.empty() || !record.Find(collection.FileMember))
        return;
    const std::string data = record.Text(collection.FileMember);
    record.Remove(collection.FileMember);
    const std::size_t comma = data.find(',');
    if (data.rfind("data:", 0) != 0 || comma == std::string::npos)
        return;
    const std::string mime = data.substr(5, data.find(';') - 5);
    const std::string extension = mime.substr(mime.find('/') + 1);
    const std::string path = "/uploads/" + collection.Wrapper + "/" + std::to_string(id) + "/" +
                             std::to_string(++UploadCount) + "." + (extension.empty() ? "bin" : extension);
    Files[path] = QByteArray::fromBase64(QByteArray::fromStdString(data.substr(comma + 1))).toStdString();
    record.Set(collection.UrlMember, JsonQuote("http://127.0.0.1:" + std::to_string(Port) + path));
}

// --- Public API (state) -----------------------------------------------------------

int FakeService::Port() const { return FImpl->Port; }

std::string FakeService::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(FImpl->Port); }

void FakeService::AddUser(FakeUser user)
{
    std::lock_guard lock(FImpl->Lock);
    for (FakeUser &known : FImpl->Users)
        if (known.Login == user.Login) {
            known = std::move(user);
            return;
        }
    FImpl->Users.push_back(std::move(user));
}

void FakeService::SetRequireSession(bool on)
{
    std::lock_guard lock(FImpl->Lock);
    FImpl->RequireSession = on;
}

void FakeService::AddPublicPath(const std::string &pattern)
{
    std::lock_guard lock(FImpl->Lock);
    FImpl->PublicPaths.push_back(pattern);
}

std::optional<FakeSession> FakeService::LastSession(const std::string &login) const
{
    std::lock_guard lock(FImpl->Lock);
    const TImpl::TSession *last = nullptr;
    for (const auto &[client, session] : FImpl->Sessions)
        if (session.Login == login && (!last || session.LastUse > last->LastUse))
            last = &session;
    if (!last)
        return std::nullopt;
    return FakeSession{last->Token, last->Client, last->Login};
}

void FakeService::ExpireSessions()
{
    std::lock_guard lock(FImpl->Lock);
    FImpl->Sessions.clear();
}

void FakeService::AddCollection(const std::string &path, const std::string &wrapper)
{
    std::lock_guard lock(FImpl->Lock);
    FImpl->Collections[path].Wrapper = wrapper;
}

void FakeService::SetListFilter(const std::string &path, FakeListFilter filter)
{
    std::lock_guard lock(FImpl->Lock);
    if (const auto c = FImpl->Collections.find(path); c != FImpl->Collections.end())
        c->second.Filter = std::move(filter);
}

void FakeService::SetFileMember(const std::string &path, const std::string &fileMember, const std::string &urlMember)
{
    std::lock_guard lock(FImpl->Lock);
    if (const auto c = FImpl->Collections.find(path); c != FImpl->Collections.end()) {
        c->second.FileMember = fileMember;
        c->second.UrlMember = urlMember;
    }
}

std::optional<std::string> FakeService::ServedFile(const std::string &url) const
{
    const std::string prefix = BaseUrl();
    std::lock_guard lock(FImpl->Lock);
    if (url.rfind(prefix, 0) != 0)
        return std::nullopt;
    const auto file = FImpl->Files.find(url.substr(prefix.size()));
    return file == FImpl->Files.end() ? std::nullopt : std::optional<std::string>(file->second);
}

void FakeService::SetAdditionalData(const std::string &path, const std::string &rawJson)
{
    std::lock_guard lock(FImpl->Lock);
    if (const auto c = FImpl->Collections.find(path); c != FImpl->Collections.end())
        c->second.AdditionalData = rawJson;
}

std::int64_t FakeService::AddRecord(const std::string &path, const std::string &json)
{
    auto parsed = FakeObject::Parse(json);
    std::lock_guard lock(FImpl->Lock);
    const auto collection = FImpl->Collections.find(path);
    if (!parsed || collection == FImpl->Collections.end())
        return -1;
    TImpl::TCollection &c = collection->second;
    std::int64_t id = parsed->Integer("id").value_or(-1);
    if (id < 0) {
        id = c.NextId;
        FakeObject record;
        record.Set("id", std::to_string(id));
        for (const auto &[key, value] : parsed->Members())
            if (key != "id")
                record.Set(key, value);
        parsed = std::move(record);
    }
    c.NextId = std::max(c.NextId, id + 1);
    c.Items.emplace_back(id, std::move(*parsed));
    return id;
}

std::vector<std::string> FakeService::Records(const std::string &path) const
{
    std::lock_guard lock(FImpl->Lock);
    std::vector<std::string> out;
    if (const auto c = FImpl->Collections.find(path); c != FImpl->Collections.end())
        for (const auto &[id, record] : c->second.Items)
            out.push_back(record.ToJson());
    return out;
}

std::optional<std::string> FakeService::Record(const std::string &path, std::int64_t id) const
{
    std::lock_guard lock(FImpl->Lock);
    if (const auto c = FImpl->Collections.find(path); c != FImpl->Collections.end())
        for (const auto &[itemId, record] : c->second.Items)
            if (itemId == id)
                return record.ToJson();
    return std::nullopt;
}

std::optional<std::string> FakeService::MergeRecord(const std::string &path, std::int64_t id, const std::string &json)
{
    const auto parsed = FakeObject::Parse(json);
    std::lock_guard lock(FImpl->Lock);
    const auto c = FImpl->Collections.find(path);
    if (!parsed || c == FImpl->Collections.end())
        return std::nullopt;
    for (auto &[itemId, record] : c->second.Items)
        if (itemId == id) {
            for (const auto &[key, value] : parsed->Members())
                if (key != "id")
                    record.Set(key, value);
            return record.ToJson();
        }
    return std::nullopt;
}

void FakeService::MarkInUse(const std::string &path, std::int64_t id, bool inUse)
{
    std::lock_guard lock(FImpl->Lock);
    const auto c = FImpl->Collections.find(path);
    if (c == FImpl->Collections.end())
        return;
    if (inUse)
        c->second.InUse.insert(id);
    else
        c->second.InUse.erase(id);
}

void FakeService::On(const std::string &method, const std::string &pathPattern, FakeHandler handler)
{
    std::lock_guard lock(FImpl->Lock);
    FImpl->Routes.push_back({method, pathPattern, std::move(handler)});
}

void FakeService::AddFile(const std::string &path, std::string content)
{
    std::lock_guard lock(FImpl->Lock);
    FImpl->Files[path] = std::move(content);
}

void FakeService::AddFault(const std::string &method, const std::string &pathPattern, FakeFault fault, int times)
{
    std::lock_guard lock(FImpl->Lock);
    FImpl->Faults.push_back({method, pathPattern, std::move(fault), times});
}

void FakeService::ClearFaults()
{
    std::lock_guard lock(FImpl->Lock);
    FImpl->Faults.clear();
}

void FakeService::ReleaseStalled()
{
    std::lock_guard lock(FImpl->Lock);
    ++FImpl->ReleaseRound;
    FImpl->Changed.notify_all();
}

std::size_t FakeService::StalledCount() const
{
    std::lock_guard lock(FImpl->Lock);
    return FImpl->Stalled;
}

bool FakeService::WaitForStalled(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(FImpl->Lock);
    return FImpl->Changed.wait_for(lock, timeout, [&] { return FImpl->Stalled >= count; });
}

std::vector<FakeJournalEntry> FakeService::Journal() const
{
    std::lock_guard lock(FImpl->Lock);
    return FImpl->Journal;
}

std::vector<FakeJournalEntry> FakeService::Requests(const std::string &method, const std::string &pathPattern) const
{
    std::lock_guard lock(FImpl->Lock);
    std::vector<FakeJournalEntry> out;
    for (const FakeJournalEntry &entry : FImpl->Journal)
        if (MethodMatches(method, entry.Method) && PathMatches(pathPattern, entry.Path))
            out.push_back(entry);
    return out;
}

void FakeService::ClearJournal()
{
    std::lock_guard lock(FImpl->Lock);
    FImpl->Journal.clear();
}

bool FakeService::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(FImpl->Lock);
    return FImpl->Changed.wait_for(lock, timeout, [&] { return FImpl->Journal.size() >= count; });
}
