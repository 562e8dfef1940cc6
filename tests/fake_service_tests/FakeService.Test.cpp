// The service stand-in itself, driven through a plain HTTP client.
#include "fake_service/FakeService.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto WaitLimit = 5s; // only reached when something hangs

std::string TextOf(const std::string &json, const std::string &key)
{
    const auto object = FakeObject::Parse(json);
    return object ? object->Text(key) : "<not an object>";
}

std::string RawOf(const std::string &json, const std::string &key)
{
    const auto object = FakeObject::Parse(json);
    const std::string *raw = object ? object->Find(key) : nullptr;
    return raw ? *raw : "<absent>";
}

httplib::Headers SessionHeaders(const FakeSession &s)
{
    return {{"token-type", "Bearer"}, {"access-token", s.AccessToken}, {"client", s.Client}, {"uid", s.Uid}};
}

FakeSession SessionOf(const httplib::Response &r)
{
    return {r.get_header_value("access-token"), r.get_header_value("client"), r.get_header_value("uid")};
}

class FakeServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Client.set_url_encode(false); // send paths as written, like the program does
        Service.AddCollection("/client_systems", "client_system");
        Service.AddRecord("/client_systems", R"({"id":7,"time_plan_id":3,"country":{"id":1,"code":"RU"}})");
        Service.AddUser({"boss@firm.test",
                         "secret",
                         {R"({"id":10,"client_system_id":7,"role_id":2,"email":"boss@firm.test"})",
                          R"({"id":11,"client_system_id":8,"role_id":5,"email":"boss@firm.test"})"}});
        Service.AddUser({"+79990001122", "pin", {R"({"id":20,"client_system_id":7,"phone":"+79990001122"})"}});
        Service.AddCollection("/roles", "role");
    }

    httplib::Result SignInByEmail(const std::string &login, const std::string &password)
    {
        return Client.Post("/login/sign_in", "email=" + login + "&password=" + password,
                           "application/x-www-form-urlencoded");
    }

    FakeSession SignedIn()
    {
        auto r = SignInByEmail("boss@firm.test", "secret");
        EXPECT_TRUE(r && r->status == 200);
        return r ? SessionOf(*r) : FakeSession{};
    }

    FakeService Service;
    httplib::Client Client{"127.0.0.1", Service.Port()};
};

// --- Sign-in and sessions -------------------------------------------------------

TEST_F(FakeServiceTest, EmailSignInIssuesSessionAndListsAccounts)
{
    auto r = SignInByEmail("BOSS@firm.test", "secret");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->get_header_value("token-type"), "Bearer");
    EXPECT_FALSE(r->get_header_value("access-token").empty());
    EXPECT_FALSE(r->get_header_value("client").empty());
    EXPECT_EQ(r->get_header_value("uid"), "boss@firm.test");
    EXPECT_EQ(TextOf(r->body, "success"), "true");
    const std::string data = RawOf(r->body, "data");
    EXPECT_EQ(TextOf(RawOf(data, "selected_user"), "id"), "10");
    EXPECT_EQ(RawOf(data, "users"), R"([{"id":10,"client_system_id":7,"role_id":2,"email":"boss@firm.test"},)"
                                    R"({"id":11,"client_system_id":8,"role_id":5,"email":"boss@firm.test"}])");
    EXPECT_EQ(Service.LastSession("boss@firm.test")->AccessToken, r->get_header_value("access-token"));
}

TEST_F(FakeServiceTest, PhoneSignInAnswersTheUserItself)
{
    auto r = Client.Post("/auth/sign_in", "phone=%2B79990001122&password=pin", "application/x-www-form-urlencoded");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(TextOf(RawOf(r->body, "data"), "id"), "20");
    EXPECT_EQ(r->get_header_value("uid"), "+79990001122");
}

TEST_F(FakeServiceTest, RefusedSignInsCarryNoSession)
{
    struct Case
    {
        const char *path;
        std::string form;
    } cases[] = {
        {"/login/sign_in", "email=boss@firm.test&password=wrong"},
        {"/login/sign_in", "email=nobody@firm.test&password=secret"},
        {"/login/sign_in", "email=boss@firm.test"},
        {"/auth/sign_in", "phone=%2B79990001122&password=secret"},
    };
    for (const Case &c : cases) {
        auto r = Client.Post(c.path, c.form, "application/x-www-form-urlencoded");
        ASSERT_TRUE(r) << c.form;
        EXPECT_EQ(r->status, 401) << c.form;
        EXPECT_EQ(TextOf(r->body, "success"), "false") << c.form;
        EXPECT_FALSE(r->has_header("access-token")) << c.form;
    }
    EXPECT_FALSE(Service.LastSession("boss@firm.test"));
}

TEST_F(FakeServiceTest, EveryAuthenticatedAnswerRotatesTheToken)
{
    const FakeSession first = SignedIn();
    auto r = Client.Get("/current_user?locale=ru", SessionHeaders(first));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    const FakeSession second = SessionOf(*r);
    EXPECT_NE(second.AccessToken, first.AccessToken);
    EXPECT_EQ(second.Client, first.Client);
    EXPECT_EQ(second.Uid, first.Uid);
    EXPECT_EQ(r->get_header_value("token-type"), "Bearer");

    // The rotated token works; what went out is in the journal.
    auto next = Client.Get("/roles", SessionHeaders(second));
    ASSERT_TRUE(next);
    const auto roles = Service.Requests("GET", "/roles");
    ASSERT_EQ(roles.size(), 1u);
    EXPECT_EQ(roles[0].Header("access-token"), second.AccessToken);
    EXPECT_EQ(roles[0].Login, "boss@firm.test");
    EXPECT_EQ(roles[0].AccountId, 10);
    EXPECT_EQ(roles[0].ResponseHeader("access-token"), next->get_header_value("access-token"));
    EXPECT_EQ(Service.LastSession("boss@firm.test")->AccessToken, next->get_header_value("access-token"));

    // A stale token is served without a session unless sessions are required.
    auto stale = Client.Get("/roles", SessionHeaders(first));
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->status, 200);
    EXPECT_FALSE(stale->has_header("access-token"));
    Service.SetRequireSession(true);
    stale = Client.Get("/roles", SessionHeaders(first));
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->status, 401);
    EXPECT_FALSE(stale->has_header("access-token"));
    auto fresh = Client.Get("/roles", SessionHeaders(*Service.LastSession("boss@firm.test")));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->status, 200);
}

TEST_F(FakeServiceTest, RequiredSessionSparesSignInAndPublicPaths)
{
    Service.SetRequireSession(true);
    Service.AddPublicPath("/sign_up/**");
    Service.On("GET", "/sign_up/cities", [](const FakeRequest &) { return FakeReply::Success("[]"); });
    EXPECT_EQ(Client.Get("/sign_up/cities")->status, 200);
    EXPECT_EQ(Client.Get("/roles")->status, 401);
    EXPECT_EQ(Client.Get("/roles", SessionHeaders(SignedIn()))->status, 200);
    const FakeSession last = *Service.LastSession("boss@firm.test");
    Service.ExpireSessions();
    EXPECT_EQ(Client.Get("/roles", SessionHeaders(last))->status, 401);
}

TEST_F(FakeServiceTest, CurrentUserEmbedsTheTenant)
{
    auto r = Client.Get("/current_user", SessionHeaders(SignedIn()));
    ASSERT_TRUE(r);
    const std::string data = RawOf(r->body, "data");
    EXPECT_EQ(TextOf(data, "id"), "10");
    EXPECT_EQ(RawOf(data, "client_system"), R"({"id":7,"time_plan_id":3,"country":{"id":1,"code":"RU"}})");

    EXPECT_EQ(Client.Get("/current_user")->status, 401);
}

TEST_F(FakeServiceTest, ChosenAccountAnswersTheNextSignIn)
{
    const FakeSession s = SignedIn();
    auto refused = Client.Get("/login/select_user_account?locale=ru&selected_user_id=20", SessionHeaders(s));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 422);

    auto chosen = Client.Get("/login/select_user_account?locale=ru&selected_user_id=11",
                             SessionHeaders(*Service.LastSession("boss@firm.test")));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(TextOf(chosen->body, "success"), "true");

    auto again = SignInByEmail("boss@firm.test", "secret");
    ASSERT_TRUE(again);
    EXPECT_EQ(TextOf(RawOf(RawOf(again->body, "data"), "selected_user"), "id"), "11");
    auto user = Client.Get("/current_user", SessionHeaders(SessionOf(*again)));
    EXPECT_EQ(TextOf(RawOf(user->body, "data"), "id"), "11");
}

// --- Collections ------------------------------------------------------------------

TEST_F(FakeServiceTest, ListsArePagedWithHeaders)
{
    for (int i = 0; i < 7; ++i)
        Service.AddRecord("/roles", R"({"name":"r)" + std::to_string(i) + R"("})");
    struct Case
    {
        const char *query;
        const char *totalPages;
        const char *currentPage;
        const char *data; // ids
    } cases[] = {
        {"page=1&count=3", "3", "1", "[1,2,3]"},
        {"page=3&count=3", "3", "3", "[7]"},
        {"page=4&count=3", "3", "4", "[]"},
        {"page=2&count=5&locale=ru", "2", "2", "[6,7]"},
        {"skip_pagination=true&page=2&count=2", "1", "1", "[1,2,3,4,5,6,7]"},
        {"", "1", "1", "[1,2,3,4,5,6,7]"}, // default page size 25
        {"page=0&count=x", "1", "1", "[1,2,3,4,5,6,7]"},
    };
    for (const Case &c : cases) {
        auto r = Client.Get(std::string("/roles?") + c.query);
        ASSERT_TRUE(r) << c.query;
        EXPECT_EQ(r->get_header_value("Total-Count"), "7") << c.query;
        EXPECT_EQ(r->get_header_value("Total-Pages"), c.totalPages) << c.query;
        EXPECT_EQ(r->get_header_value("Current-Page"), c.currentPage) << c.query;
        std::string ids = "[";
        const std::string data = RawOf(r->body, "data");
        for (std::size_t at = data.find("\"id\":"); at != std::string::npos; at = data.find("\"id\":", at + 1))
            ids += (ids.size() > 1 ? "," : "") + data.substr(at + 5, data.find(',', at) - at - 5);
        EXPECT_EQ(ids + "]", c.data) << c.query;
    }
}

TEST_F(FakeServiceTest, EmptyListHasNoPages)
{
    auto r = Client.Get("/roles?page=1&count=10");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, R"({"success":true,"data":[]})");
    EXPECT_EQ(r->get_header_value("Total-Count"), "0");
    EXPECT_EQ(r->get_header_value("Total-Pages"), "0");
}

TEST_F(FakeServiceTest, CollectionKeepsNumbersAsWritten)
{
    auto created = Client.Post("/roles?locale=ru", R"({"role":{"id":99,"name":"Склад","rate":12.50,"big":1e3}})",
                               "application/json");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->body,
              R"({"success":true,"data":{"id":1,"name":"Склад","rate":12.50,"big":1e3}})");
    auto read = Client.Get("/roles/1?client_system_id=7");
    ASSERT_TRUE(read);
    EXPECT_EQ(RawOf(RawOf(read->body, "data"), "rate"), "12.50");
    EXPECT_EQ(Service.Record("/roles", 1), R"({"id":1,"name":"Склад","rate":12.50,"big":1e3})");
}

TEST_F(FakeServiceTest, CollectionTakesWrappedQueryAndFormPairs)
{
    // The older writes: entity[key]=value in the query (percent-encoded text)
    // or in a form body; values keep the kind of what they replace.
    auto created = Client.Post("/roles?role[client_system_id]=7&role[name]=%D0%90+%D0%91&role[visible]=true&locale=ru",
                               "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(created);
    EXPECT_EQ(RawOf(created->body, "data"), R"({"id":1,"client_system_id":7,"name":"А Б","visible":true})");

    auto updated = Client.Put("/roles/1", "role[name]=007&role[visible]=false&role[salary]=7.10&other=1",
                              "application/x-www-form-urlencoded");
    ASSERT_TRUE(updated);
    EXPECT_EQ(RawOf(updated->body, "data"),
              R"({"id":1,"client_system_id":7,"name":"007","visible":false,"salary":7.10})");

    auto patched = Client.Patch("/roles/1", R"({"name":"bare object"})", "application/json");
    ASSERT_TRUE(patched);
    EXPECT_EQ(TextOf(RawOf(patched->body, "data"), "name"), "bare object");
}

TEST_F(FakeServiceTest, MergeRecordSetsMembersLikeAnUpdate)
{
    const std::int64_t id = Service.AddRecord("/roles", R"({"name":"a","rate":1})");
    EXPECT_EQ(Service.MergeRecord("/roles", id, R"({"id":99,"rate":2.50,"visible":true})"),
              R"({"id":1,"name":"a","rate":2.50,"visible":true})");
    EXPECT_EQ(Service.MergeRecord("/roles", 5, R"({"rate":3})"), std::nullopt);
    EXPECT_EQ(Service.MergeRecord("/roles", id, "[1]"), std::nullopt);
}

TEST_F(FakeServiceTest, CollectionReadsDeletesAndChecks)
{
    const std::int64_t id = Service.AddRecord("/roles", R"({"name":"a"})");
    const std::int64_t used = Service.AddRecord("/roles", R"({"id":40,"name":"b"})");
    EXPECT_EQ(id, 1);
    EXPECT_EQ(used, 40);
    EXPECT_EQ(Service.AddRecord("/roles", R"({"name":"c"})"), 41);
    EXPECT_EQ(Service.AddRecord("/nowhere", R"({"name":"c"})"), -1);
    EXPECT_EQ(Service.AddRecord("/roles", "[1]"), -1);
    Service.MarkInUse("/roles", used);

    EXPECT_EQ(TextOf(Client.Get("/roles/entity_link_check?id=1")->body, "success"), "true");
    EXPECT_EQ(TextOf(Client.Get("/roles/entity_link_check?id=40")->body, "success"), "false");

    auto removed = Client.Delete("/roles/1?id=1");
    ASSERT_TRUE(removed);
    EXPECT_EQ(TextOf(removed->body, "success"), "true");
    EXPECT_EQ(Service.Records("/roles").size(), 2u);
    const std::function<httplib::Result()> onMissing[] = {
        [&] { return Client.Get("/roles/1"); },
        [&] { return Client.Put("/roles/1", "{}", "application/json"); },
        [&] { return Client.Delete("/roles/1"); },
    };
    for (const auto &call : onMissing) {
        auto missing = call();
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->status, 404);
        EXPECT_EQ(TextOf(missing->body, "success"), "false");
    }
    EXPECT_EQ(Client.Get("/unknown")->status, 404);
}

TEST_F(FakeServiceTest, ListFilterAndAdditionalData)
{
    Service.AddRecord("/roles", R"({"client_system_id":7})");
    Service.AddRecord("/roles", R"({"client_system_id":8})");
    Service.SetListFilter("/roles", [](const FakeObject &record, const FakeRequest &request) {
        return record.Text("client_system_id") == request.Param("filter_client_system_id");
    });
    Service.SetAdditionalData("/roles", R"({"total":1.50})");
    auto r = Client.Get("/roles?filter_client_system_id=8&page=1&count=10");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, R"({"success":true,"data":[{"id":2,"client_system_id":8}],"additional_data":{"total":1.50}})");
    EXPECT_EQ(r->get_header_value("Total-Count"), "1");
}

// --- Custom endpoints ------------------------------------------------------------------

TEST_F(FakeServiceTest, CustomHandlersComeFirstAndRotateTokens)
{
    Service.On("GET", "/projects/*/payments", [](const FakeRequest &request) {
        return FakeService::PagedList({R"({"id":1})", R"({"id":2})"}, request, R"({"planned_sum":10.00})");
    });
    Service.On("*", "/roles/**", [](const FakeRequest &request) {
        FakeReply reply = FakeReply::Failure(409, JsonQuote(request.Method + " " + request.Path));
        reply.Headers.emplace_back("X-Seen", request.Login);
        return reply;
    });
    Service.On("POST", "/boom", [](const FakeRequest &) -> FakeReply { throw std::runtime_error("handler failed"); });

    auto payments = Client.Get("/projects/5/payments?page=2&count=1");
    ASSERT_TRUE(payments);
    EXPECT_EQ(payments->body, R"({"success":true,"data":[{"id":2}],"additional_data":{"planned_sum":10.00}})");
    EXPECT_EQ(payments->get_header_value("Total-Pages"), "2");

    const FakeSession s = SignedIn();
    auto role = Client.Delete("/roles/3", SessionHeaders(s));
    ASSERT_TRUE(role);
    EXPECT_EQ(role->status, 409);
    EXPECT_EQ(role->body, R"({"success":false,"data":"DELETE /roles/3"})");
    EXPECT_EQ(role->get_header_value("X-Seen"), "boss@firm.test");
    EXPECT_NE(role->get_header_value("access-token"), s.AccessToken);
    EXPECT_FALSE(role->get_header_value("access-token").empty());

    auto boom = Client.Post("/boom", "", "application/json");
    ASSERT_TRUE(boom);
    EXPECT_EQ(boom->status, 500);
    EXPECT_EQ(RawOf(boom->body, "data"), R"("handler failed")");
}

// --- Journal ---------------------------------------------------------------------------

TEST_F(FakeServiceTest, JournalRecordsEveryRequestInOrder)
{
    Client.Get("/roles?filter_name=%D0%98%D0%B2%D0%B0%D0%BD&page=1", {{"Accept", "application/json"}});
    Client.Post("/roles", R"({"role":{"name":"x"}})", "application/json");
    Client.Post("/login/sign_in", "email=boss%40firm.test&password=secret", "application/x-www-form-urlencoded");

    const auto journal = Service.Journal();
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_LT(journal[0].Seq, journal[1].Seq);
    EXPECT_LE(journal[0].Time, journal[1].Time);

    EXPECT_EQ(journal[0].Method, "GET");
    EXPECT_EQ(journal[0].Path, "/roles");
    EXPECT_EQ(journal[0].QueryString, "filter_name=%D0%98%D0%B2%D0%B0%D0%BD&page=1");
    EXPECT_EQ(journal[0].Query, (FakeParams{{"filter_name", "Иван"}, {"page", "1"}}));
    EXPECT_EQ(journal[0].Header("ACCEPT"), "application/json");
    EXPECT_EQ(journal[0].Status, 200);
    EXPECT_EQ(journal[0].ResponseHeader("Total-Count"), "0");

    EXPECT_EQ(journal[1].Body, R"({"role":{"name":"x"}})");
    EXPECT_TRUE(journal[1].Form.empty());
    EXPECT_EQ(journal[2].Form, (FakeParams{{"email", "boss@firm.test"}, {"password", "secret"}}));
    EXPECT_EQ(journal[2].Param("email"), "boss@firm.test");
    EXPECT_FALSE(journal[2].HasParam("phone"));
    EXPECT_EQ(journal[2].Login, ""); // it carried no session

    EXPECT_EQ(Service.Requests("POST", "/**").size(), 2u);
    Service.ClearJournal();
    EXPECT_TRUE(Service.Journal().empty());
    Client.Get("/roles");
    EXPECT_TRUE(Service.WaitForRequests(1, 0ms));
}

// --- Faults ----------------------------------------------------------------------------

TEST_F(FakeServiceTest, AnsweringFaultsReplaceTheAnswer)
{
    struct Case
    {
        const char *name;
        FakeFault fault;
        int status;
        std::string body;
        std::string contentType;
        bool tokens;
    } cases[] = {
        {"refuse", FakeFault::Refuse(422, R"({"success":false,"data":[10]})"), 422, R"({"success":false,"data":[10]})",
         "application/json; charset=utf-8", true},
        {"malformed", FakeFault::MalformedJson(), 200, R"({"success":true,"data":[{"id":1,"name":)",
         "application/json; charset=utf-8", true},
        {"html", FakeFault::Html(502), 502, "", "text/html; charset=utf-8", false},
        {"unreadable", FakeFault::UnreadableData(), 200, R"({"success":true,"data":"unreadable"})",
         "application/json; charset=utf-8", true},
    };
    for (const Case &c : cases) {
        Service.ClearFaults();
        Service.AddFault("GET", "/roles", c.fault);
        auto r = Client.Get("/roles", SessionHeaders(SignedIn()));
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->status, c.status) << c.name;
        if (!c.body.empty()) {
            EXPECT_EQ(r->body, c.body) << c.name;
        }
        EXPECT_EQ(r->get_header_value("Content-Type"), c.contentType) << c.name;
        EXPECT_EQ(r->has_header("access-token"), c.tokens) << c.name;
    }
    EXPECT_FALSE(FakeObject::Parse(FakeFault::MalformedJson().Reply.Body));
    EXPECT_NE(FakeFault::Html().Reply.Body.find("<html>"), std::string::npos);
}

TEST_F(FakeServiceTest, FaultsMatchMethodPathAndCount)
{
    Service.AddFault("POST", "/roles", FakeFault::Refuse(500), 2);
    Service.AddFault("*", "/projects/*/files/**", FakeFault::Refuse(503));
    Service.AddFault("DELETE", "/roles/*", FakeFault::Refuse(403), 1);

    EXPECT_EQ(Client.Get("/roles")->status, 200);
    EXPECT_EQ(Client.Post("/roles", "{}", "application/json")->status, 500);
    EXPECT_EQ(Client.Post("/roles", "{}", "application/json")->status, 500);
    EXPECT_EQ(Client.Post("/roles", "{}", "application/json")->status, 200);
    EXPECT_EQ(Client.Put("/projects/1/files", "{}", "application/json")->status, 503);
    EXPECT_EQ(Client.Get("/projects/1/files/2/3")->status, 503);
    EXPECT_EQ(Client.Get("/projects/1")->status, 404);
    EXPECT_EQ(Client.Delete("/roles/1")->status, 403);
    EXPECT_EQ(Client.Delete("/roles/1")->status, 200);
    Service.ClearFaults();
    EXPECT_EQ(Client.Get("/projects/1/files/2")->status, 404);
}

TEST_F(FakeServiceTest, DroppedConnectionGetsNoAnswer)
{
    Service.AddFault("GET", "/roles", FakeFault::Drop(), 1);
    auto dropped = Client.Get("/roles");
    EXPECT_FALSE(dropped);
    const auto journal = Service.Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].Status, 0);
    auto next = Client.Get("/roles");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->status, 200);
}

TEST_F(FakeServiceTest, StalledRequestGoesOnWhenReleased)
{
    Service.AddFault("GET", "/roles", FakeFault::Stall(), 1);
    auto pending = std::async(std::launch::async, [this] { return Client.Get("/roles"); });
    ASSERT_TRUE(Service.WaitForStalled(1, WaitLimit));
    EXPECT_EQ(Service.StalledCount(), 1u);
    EXPECT_EQ(pending.wait_for(0ms), std::future_status::timeout);
    EXPECT_EQ(Service.Journal().at(0).Status, 0); // journalled while it waits

    httplib::Client other("127.0.0.1", Service.Port());
    EXPECT_EQ(other.Get("/roles")->status, 200); // others are served meanwhile

    Service.ReleaseStalled();
    ASSERT_EQ(pending.wait_for(WaitLimit), std::future_status::ready);
    auto r = pending.get();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(Service.StalledCount(), 0u);
}

// Stopping must neither wait for a stalled request nor for an idle
// keep-alive connection (the server would otherwise linger for seconds).
TEST(FakeServiceLifetime, StopsPromptlyWhileRequestsWait)
{
    auto service = std::make_unique<FakeService>();
    service->AddFault("GET", "/stalled", FakeFault::Stall());
    const int port = service->Port();
    httplib::Client idle("127.0.0.1", port);
    idle.set_keep_alive(true);
    ASSERT_TRUE(idle.Get("/warm-up"));

    auto pending = std::async(std::launch::async, [port] {
        httplib::Client client("127.0.0.1", port);
        return client.Get("/stalled");
    });
    ASSERT_TRUE(service->WaitForStalled(1, WaitLimit));

    auto stopped = std::async(std::launch::async, [&service] { service.reset(); });
    ASSERT_EQ(stopped.wait_for(2s), std::future_status::ready);
    ASSERT_EQ(pending.wait_for(WaitLimit), std::future_status::ready);
    EXPECT_FALSE(pending.get()); // dropped, not answered

    httplib::Client late("127.0.0.1", port);
    EXPECT_FALSE(late.Get("/roles"));
}

TEST(FakeServiceLifetime, FixedPortAndBaseUrl)
{
    int port = 0;
    {
        FakeService chosen;
        port = chosen.Port();
        EXPECT_GT(port, 0);
        EXPECT_EQ(chosen.BaseUrl(), "http://127.0.0.1:" + std::to_string(port));
        EXPECT_THROW(FakeService{port}, std::runtime_error); // taken
    }
    FakeService fixed(port);
    EXPECT_EQ(fixed.Port(), port);
}

} // namespace
