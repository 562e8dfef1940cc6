#pragma once
// The in-process stand-in of the service: an HTTP server on 127.0.0.1 that
// speaks the service's protocol (the {"success","data","additional_data"}
// envelope, session tokens rotated in every answer, paging headers), keeps
// users and generic entity collections in memory, journals every request and
// injects faults keyed by method and path. Network tests and tools/run talk to
// it through the client's ordinary base URL.
//
// Path patterns (custom endpoints, faults, public paths) are compared segment
// by segment: "*" matches one segment, a trailing "**" any rest (also none).
//
//   FakeService service;                      // 127.0.0.1, a free port
//   service.AddUser({"boss@firm.test", "pw", {R"({"id":10,"client_system_id":7})"}});
//   service.AddCollection("/grades", "grade");
//   service.AddFault("DELETE", "/grades/*", FakeFault::Refuse(422), 1);
//   ... point the client at service.BaseUrl(), run the task ...
//   auto sent = service.Requests("POST", "/grades");  // what the client sent
#include "fake_service/FakeService.Json.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using FakeHeaders = std::vector<std::pair<std::string, std::string>>;
using FakeParams = std::vector<std::pair<std::string, std::string>>;

// One request as the stand-in received it.
struct FakeRequest
{
    std::uint64_t Seq = 0; // arrival order, from 1
    std::chrono::steady_clock::time_point Time;
    std::string Method;      // "GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"
    std::string Path;        // percent-decoded, without the query
    std::string QueryString; // as sent, after "?"
    FakeParams Query;        // decoded pairs, in order
    FakeParams Form;         // decoded pairs of a form body (not for JSON bodies)
    FakeHeaders Headers;
    std::string Body;
    std::string Login;           // login of the valid session the request carried, else ""
    std::int64_t AccountId = -1; // that session's account

    std::string Header(std::string_view name) const; // any case; "" when absent
    bool HasHeader(std::string_view name) const;
    std::string Param(std::string_view name) const; // query first, then form; "" when absent
    bool HasParam(std::string_view name) const;
};

// A journal line: the request and what went back.
struct FakeJournalEntry : FakeRequest
{
    int Status = 0; // 0 while the request is pending, or when it was dropped
    FakeHeaders ResponseHeaders;
    std::string ResponseBody;

    std::string ResponseHeader(std::string_view name) const;
};

struct FakeReply
{
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json; charset=utf-8";
    FakeHeaders Headers;

    // {"success":true,"data":<rawData>} plus "additional_data" when given.
    static FakeReply Success(const std::string &rawData = "null", const std::string &rawAdditional = {});
    // {"success":false,"data":<rawData>} with the status.
    static FakeReply Failure(int status, const std::string &rawData = "null");
};

using FakeHandler = std::function<FakeReply(const FakeRequest &)>;
// Keeps a record in a list reply.
using FakeListFilter = std::function<bool(const FakeObject &record, const FakeRequest &request)>;

// What a fault switch does to a matching request.
struct FakeFault
{
    enum class TKind { Answer, Drop, Stall };
    TKind Kind = TKind::Answer;
    FakeReply Reply;          // for Answer
    bool RotatesTokens = true; // an answer of the service itself carries new tokens

    static FakeFault Refuse(int status, const std::string &body = R"({"success":false})");
    // Closes the connection without a byte of answer.
    static FakeFault Drop();
    // Holds the request until ReleaseStalled (then it is served normally) or
    // until the stand-in stops (then it is dropped).
    static FakeFault Stall();
    static FakeFault MalformedJson();
    // An HTML page, as a proxy in front of the service would send: no tokens.
    static FakeFault Html(int status = 200);
    // "success" true with a "data" that no reader can take.
    static FakeFault UnreadableData(const std::string &rawData = R"("unreadable")");
};

// A person who can sign in. Every account is a user object as the service
// sends it ("id", "client_system_id", "role_id", "email", ...); the first is
// selected until the person chooses another.
struct FakeUser
{
    std::string Login; // an e-mail address (signs in by "email") or a phone number
    std::string Password;
    std::vector<std::string> Accounts;
};

struct FakeSession
{
    std::string AccessToken;
    std::string Client;
    std::string Uid;
};

class FakeService
{
public:
    static constexpr int Always = -1;
    static constexpr int DefaultPageSize = 25;

    // Listens on 127.0.0.1 at the given port, 0 for one the system picks.
    // Throws std::runtime_error when the port cannot be bound.
    explicit FakeService(int port = 0);
    // Stops promptly: stalled requests are dropped, open connections closed.
    ~FakeService();
    FakeService(const FakeService &) = delete;
    FakeService &operator=(const FakeService &) = delete;

    int Port() const;
    std::string BaseUrl() const; // "http://127.0.0.1:<port>", no trailing "/"

    // --- Sign-in and sessions ---------------------------------------------
    // Adds a person, or replaces the one with the same login.
    void AddUser(FakeUser user);
    // On: a request without the current token of a session gets 401, except
    // on the sign-in paths and the public ones. Off (default): it is served,
    // without token headers in the answer.
    void SetRequireSession(bool on);
    void AddPublicPath(const std::string &pattern);
    // The newest session of a login, as its last answer handed it out.
    std::optional<FakeSession> LastSession(const std::string &login) const;
    // Forgets every session, as when the service expired them.
    void ExpireSessions();

    // --- Generic collections -------------------------------------------------
    // path "/roles", wrapper "role": GET list (paged), POST create,
    // GET/PUT/PATCH/DELETE "/roles/<id>", GET "/roles/entity_link_check?id=".
    // Bodies are {"role":{...}} (or the bare object) and/or role[key]=value
    // pairs in the query or a form body.
    void AddCollection(const std::string &path, const std::string &wrapper);
    // For a collection added before. The filter runs under the stand-in's
    // lock: it must not call back into the FakeService.
    void SetListFilter(const std::string &path, FakeListFilter filter);
    // "additional_data" of the collection's list replies (raw JSON).
    void SetAdditionalData(const std::string &path, const std::string &rawJson);
    // Seeds a record (a JSON object); keeps its "id" or assigns the next one.
    // Returns the id, -1 when json is not an object or the path is unknown.
    std::int64_t AddRecord(const std::string &path, const std::string &json);
    std::vector<std::string> Records(const std::string &path) const;
    std::optional<std::string> Record(const std::string &path, std::int64_t id) const;
    // Sets the members of json (an object; "id" ignored) on the record, as an
    // update does; the record afterwards, nullopt for an unknown record or bad json.
    std::optional<std::string> MergeRecord(const std::string &path, std::int64_t id, const std::string &json);
    // Records of the collection take files as data URLs in the member
    // fileMember ("file"): the stand-in keeps the bytes, serves them at a
    // path of its own and answers the record with their URL in urlMember
    // ("file_url") instead of the data URL.
    void SetFileMember(const std::string &path, const std::string &fileMember, const std::string &urlMember);
    // The bytes of a served file, by its URL; nullopt for none.
    std::optional<std::string> ServedFile(const std::string &url) const;
    // The check answers "success" false (in use) for a marked record.
    void MarkInUse(const std::string &path, std::int64_t id, bool inUse = true);

    // --- Custom endpoints (checked before everything else) -------------------
    // Method "*" matches any method; HEAD requests match "GET" handlers.
    // Session tokens are rotated on the handler's answer as on any other.
    void On(const std::string &method, const std::string &pathPattern, FakeHandler handler);

    // A page of a list reply: honours "page", "count" and
    // "skip_pagination=true" and sets "Total-Count", "Total-Pages" and
    // "Current-Page".
    static FakeReply PagedList(const std::vector<std::string> &rawItems, const FakeRequest &request,
                               const std::string &rawAdditional = {});
    // The same of records, first ordered by "name" when the request's
    // "order_by" asks for it ("sort_direction=DESC" reverses; stable).
    static FakeReply NameOrderedList(std::vector<FakeObject> records, const FakeRequest &request);

    // --- Plain files (the update server) ------------------------------------
    // GET and HEAD of the path answer the bytes as application/octet-stream,
    // 200; a second call replaces them. Checked after custom endpoints.
    void AddFile(const std::string &path, std::string content);

    // --- Faults ------------------------------------------------------------
    // Applies to the next `times` matching requests, or to all (Always). The
    // first switch that matches wins.
    void AddFault(const std::string &method, const std::string &pathPattern, FakeFault fault, int times = Always);
    void ClearFaults();
    // Lets every request stalled so far go on.
    void ReleaseStalled();
    std::size_t StalledCount() const;
    bool WaitForStalled(std::size_t count, std::chrono::milliseconds timeout) const;

    // --- Journal -------------------------------------------------------------
    std::vector<FakeJournalEntry> Journal() const;
    std::vector<FakeJournalEntry> Requests(const std::string &method, const std::string &pathPattern) const;
    void ClearJournal();
    // Waits until at least `count` requests are in the journal.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};
