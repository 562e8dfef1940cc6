// The stand-in's requests and their signature route, through a plain HTTP client.
#include "fake_service/FakeService.Requests.h"

#include <httplib.h>

#include <gtest/gtest.h>

namespace {

class FakeRequestsTest : public ::testing::Test
{
protected:
    FakeRequestsTest()
    {
        Client.set_url_encode(false);
        Service.AddCollection("/users", "user");
        Service.AddRecord("/users", R"({"id":1,"surname":"Иванов","name":"Иван"})");
        SeedFakeRequests(Requests, 7);
    }

    // "data" of an answer, checked to be a success.
    FakeObject Data(const httplib::Result &AResult)
    {
        EXPECT_TRUE(AResult);
        if (!AResult)
            return {};
        EXPECT_EQ(AResult->status, 200) << AResult->body;
        const auto envelope = FakeObject::Parse(AResult->body);
        const std::string *data = envelope ? envelope->Find("data") : nullptr;
        const auto object = data ? FakeObject::Parse(*data) : std::nullopt;
        return object.value_or(FakeObject());
    }

    std::string Status(std::int64_t AId) { return FakeObject::Parse(*Requests.Get(AId))->Text("status_state"); }

    FakeService Service;
    FakeRequests Requests = AddFakeRequests(Service);
    httplib::Client Client{"127.0.0.1", Service.Port()};
};

TEST_F(FakeRequestsTest, ARouteRunsFromCreateThroughRejectAndResendToCompleted)
{
    const FakeObject created = Data(Client.Post(
        "/requests", R"({"request":{"push":true,"name":"Отпуск","client_system_id":7,"kind":"dismiss","data":{}}})",
        "application/json"));
    const std::int64_t id = created.Integer("id").value_or(-1);
    ASSERT_GT(id, 5);
    EXPECT_EQ(created.Text("status_state"), "on_approved");
    EXPECT_EQ(created.Find("author"), nullptr) << "names are left for the client to fetch";
    EXPECT_EQ(created.Text("author_id"), "1");

    const std::string first = std::to_string(Requests.SignatureId(id, 0));
    const std::string second = std::to_string(Requests.SignatureId(id, 1));
    auto refused = Client.Get("/signatures/" + second + "/agreed?comment=");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 422);
    EXPECT_NE(refused->body.find(R"("data":[12])"), std::string::npos) << "a step out of turn";

    EXPECT_EQ(Data(Client.Get("/signatures/" + first + "/rejected?comment=no%2c%20later")).Text("status_state"),
              "rejected");
    EXPECT_NE(Requests.Get(id)->find(R"("description":"no, later")"), std::string::npos);
    EXPECT_EQ(Data(Client.Post("/requests/" + std::to_string(id) + "/resend", R"({"request":{"name":"Отпуск 2"}})",
                               "application/json"))
                  .Text("name"),
              "Отпуск 2");
    EXPECT_EQ(Status(id), "on_approved");

    Data(Client.Post("/requests/" + std::to_string(id) + "/add_signer?locale=ru&user_id=9", "{}", "application/json"));
    const std::string route = *Requests.Get(id);
    EXPECT_LT(route.find(R"("user_id":9)"), route.find(R"("kind":"executor")")) << "the new step follows the current one";
    const FakeObject fetched = Data(Client.Get("/requests/" + std::to_string(id)));
    ASSERT_NE(fetched.Find("current_signer_user"), nullptr);
    EXPECT_NE(fetched.Find("current_signer_user")->find("Иванов"), std::string::npos);
    int index = 0;
    for (const char *expected : {"on_approved", "executed", "verified", "completed"}) {
        SCOPED_TRACE(expected);
        Data(Client.Get("/signatures/" + std::to_string(Requests.SignatureId(id, index++)) + "/agreed?comment=ok"));
        EXPECT_EQ(Status(id), expected);
    }
    EXPECT_EQ(Status(id), "completed");
}

TEST_F(FakeRequestsTest, FetchKeepsTheStepKindsAskedForAndDeleteChecksTheTenant)
{
    const FakeObject all = Data(Client.Get("/requests/1?locale=ru"));
    const FakeObject executors = Data(Client.Get("/requests/1?locale=ru&filter_signature_kinds[]=executor"));
    EXPECT_NE(all.Find("signatures")->find("coordinator"), std::string::npos);
    EXPECT_EQ(executors.Find("signatures")->find("coordinator"), std::string::npos);
    EXPECT_NE(executors.Find("signatures")->find("executor"), std::string::npos);

    auto wrongTenant = Client.Delete("/requests/1?locale=ru&client_system_id=8");
    ASSERT_TRUE(wrongTenant);
    EXPECT_EQ(wrongTenant->status, 404);
    auto deleted = Client.Delete("/requests/1?locale=ru&client_system_id=7");
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->status, 200);
    EXPECT_FALSE(Requests.Get(1));
}

TEST_F(FakeRequestsTest, ARefusedKindIsAnsweredWithItsCode)
{
    Requests.RefuseKind("dismiss", 11);
    auto result = Client.Post("/requests", R"({"request":{"kind":"dismiss","data":{}}})", "application/json");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 422);
    EXPECT_EQ(result->body, R"({"success":false,"data":[11]})");
}

TEST_F(FakeRequestsTest, TheListIsFilteredAndPaged)
{
    struct TCase
    {
        const char *Query;
        std::string Ids;
    } cases[] = {
        {"filter_client_system=7&order_by=number&sort_direction=ASC", "1,2,3,4,5"},
        {"filter_client_system=8", ""},
        {"filter_kind=dismiss&order_by=number&sort_direction=DESC", "1,4"},
        {"filter_kinds%5b%5d=dismiss&filter_kinds%5b%5d=technical_support&filter_status%5b%5d=completed", "3"},
        {"filter_author_id=2&filter_recently_rejected=true", "4"},
        {"filter_user=1", "1,2"},
        {"filter_name=%D0%94%D0%BE%D1%81%D1%82%D1%83%D0%BF", "3"},
        {"filter_end_date=1999-01-01", ""},
        {"order_by=number&sort_direction=ASC&page=2&count=2", "3,4"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Query);
        auto result = Client.Get(std::string("/requests?locale=ru&") + c.Query);
        ASSERT_TRUE(result);
        std::string ids;
        for (int id = 1; id <= 5; ++id)
            if (result->body.find(R"({"id":)" + std::to_string(id) + R"(,"kind")") != std::string::npos)
                ids += (ids.empty() ? "" : ",") + std::to_string(id);
        if (std::string(c.Query).find("DESC") != std::string::npos) {
            EXPECT_LT(result->body.find(R"({"id":4,"kind")"), result->body.find(R"({"id":1,"kind")"));
        }
        EXPECT_EQ(ids, c.Ids);
    }
    auto paged = Client.Get("/requests?page=2&count=2");
    ASSERT_TRUE(paged);
    EXPECT_EQ(paged->get_header_value("Total-Pages"), "3");
    EXPECT_EQ(paged->get_header_value("Current-Page"), "2");
}

} // namespace
