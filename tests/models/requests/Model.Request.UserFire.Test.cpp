// The dismissal's members of "data": ids as text, names null with their id,
// the day without a time, the flags read from text; copying keeps the kind.
#include "core/Core.DateTime.h"
#include "models/requests/Model.Request.UserFire.h"
#include "support/JsonHelpers.h"

#include "support/RequestPayload.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestUserFireTest, ThePayloadSendsIdsAsTextAndNamesOnlyBesideAnId)
{
    TRequestUserFire fire;
    fire.SetUser(QStringLiteral("Никитин Павел"));
    fire.SetDismissed(1.0);
    EXPECT_EQ(RequestPayloadJson(fire), QStringLiteral(R"({"user_id":null,"user":null,"job_id":null,"job":null,)"
                                            R"("dismissed":null,"successor_id":null,"successor":null,"reason":null,)"
                                            R"("is_vacation":false,"is_bonuses":false})"));
    fire.SetUserId(15);
    fire.SetJobId(0);
    fire.SetJob(QStringLiteral("Менеджер"));
    fire.SetDismissed(EncodeDate(2025, 3, 1) + 0.75);
    fire.SetSuccessorId(16);
    fire.SetSuccessor(QStringLiteral("Смирнова Ольга"));
    fire.SetReason(QStringLiteral(" Переезд "));
    fire.SetIsBonuses(true);
    fire.SetDocumentFileName(QStringLiteral("/tmp/statement.pdf"));
    EXPECT_EQ(RequestPayloadJson(fire), QStringLiteral(R"({"user_id":"15","user":"Никитин Павел","job_id":"0","job":"Менеджер",)"
                                            R"("dismissed":"2025-03-01","successor_id":"16",)"
                                            R"("successor":"Смирнова Ольга","reason":" Переезд ",)"
                                            R"("is_vacation":false,"is_bonuses":true})"));
    fire.SetRequestType(QStringLiteral("technical_support"));
    EXPECT_EQ(fire.RequestType(), QStringLiteral("dismiss"));
}

TEST(RequestUserFireTest, ThePayloadIsReadWithDefaultsForWhatIsMissingOrUnusable)
{
    const struct
    {
        const char *Json;
        std::int64_t UserId;
        TDateTime Dismissed;
        bool IsVacation;
    } cases[] = {
        {R"({"user_id":"15","dismissed":"2025-03-01","is_vacation":"1"})", 15, EncodeDate(2025, 3, 1), true},
        {R"({"user_id":15,"dismissed":"01.03.2025","is_vacation":true})", 15, EncodeDate(2025, 3, 1), true},
        {R"({"user_id":"x","dismissed":"soon","is_vacation":"ON"})", -1, 0, true},
        {R"({"user_id":null,"is_vacation":"yes"})", -1, 0, false},
        {R"({})", -1, 0, false},
    };
    for (const auto &c : cases) {
        TRequestUserFire fire;
        fire.SetReason(QStringLiteral("old"));
        const TJsonValue data = Json(c.Json);
        fire.SetData(&data);
        EXPECT_EQ(fire.UserId(), c.UserId) << c.Json;
        EXPECT_EQ(fire.Dismissed(), c.Dismissed) << c.Json;
        EXPECT_EQ(fire.IsVacation(), c.IsVacation) << c.Json;
        EXPECT_EQ(fire.Reason(), QString()) << c.Json;
    }
}

TEST(RequestUserFireTest, AssignReadsAPlainRequestsPayloadAndCopiesTheStoredName)
{
    TRequest plain;
    plain.SetRequestType(QStringLiteral("dismiss"));
    const TJsonValue data = Json(R"({"user_id":"3","user":"Никитин","successor_id":"2","successor":"Смирнова",)"
                                 R"("reason":"Переезд","is_bonuses":"true"})");
    plain.SetData(&data);
    TRequestUserFire fire;
    ASSERT_EQ(fire.Assign(&plain), 0);
    EXPECT_EQ(fire.User(), QStringLiteral("Никитин"));
    EXPECT_EQ(fire.SuccessorId(), 2);
    EXPECT_TRUE(fire.IsBonuses());

    fire.SetDocumentFileName(QStringLiteral("/tmp/statement.pdf"));
    TRequestUserFire copy;
    ASSERT_EQ(copy.Assign(&fire), 0);
    EXPECT_EQ(copy.DocumentFileName(), QStringLiteral("/tmp/statement.pdf"));
    EXPECT_EQ(copy.Reason(), QStringLiteral("Переезд"));
    EXPECT_EQ(RequestPayloadJson(copy), RequestPayloadJson(fire));
    copy.Clear();
    EXPECT_EQ(copy.DocumentFileName(), QString());
    EXPECT_EQ(copy.SuccessorId(), -1);
}

} // namespace
