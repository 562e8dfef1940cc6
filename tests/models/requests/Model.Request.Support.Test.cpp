// The support ticket's type codes and its members of "data": the client
// writes type, description and consent; the tenant and tariff are only read.
#include "models/requests/Model.Request.Support.h"
#include "support/JsonHelpers.h"

#include <gtest/gtest.h>

namespace {

using TType = TRequestSupportType;
using THelper = TRequestSupportTypeHelper;

TEST(RequestSupportTest, TypesByCodeAndOrdinal)
{
    const std::pair<QString, TType> codes[] = {
        {"consultation", TType::Consultation}, {"CONSULTATION", TType::Consultation},
        {"modification", TType::AppModification}, {"", TType::Unknow}, {"bug report", TType::Unknow},
    };
    for (const auto &[code, type] : codes)
        EXPECT_EQ(THelper::Parse(code), type) << code.toStdString();
    EXPECT_EQ(THelper::Parse(2), TType::BugReport);
    EXPECT_EQ(THelper::Parse(5), TType::Unknow);
    EXPECT_EQ(THelper::ToString(TType::DataCorrecting), QStringLiteral("data_correcting"));
    EXPECT_EQ(THelper::ToTitle(TType::BugReport), QStringLiteral("Информирование об ошибке программы"));
    EXPECT_EQ(THelper::ToTitle(TType::Unknow), QString());
}

TEST(RequestSupportTest, ThePayloadBothWays)
{
    TRequestSupport support;
    support.SetClientSystem(QStringLiteral("Корванта"));
    EXPECT_EQ(support.Data().ToJson(), R"({"type":null,"description":null,"agree":false})");
    support.SetSupportType(TType::BugReport);
    support.SetDescription(QStringLiteral("a<br>b"));
    support.SetIsRemoteConnectionAgree(true);
    EXPECT_EQ(support.Data().ToJson(), R"({"type":"bug_report","description":"a<br>b","agree":true})");

    const TJsonValue data = Json(R"({"type":"Consultation","agree":true,"client_system_name":"Корванта",)"
                                 R"("tariff_plan_name":"Бизнес"})");
    support.SetData(&data);
    EXPECT_EQ(support.SupportType(), TType::Consultation);
    EXPECT_EQ(support.Description(), QString());
    EXPECT_TRUE(support.IsRemoteConnectionAgree());
    EXPECT_EQ(support.TariffPlan(), QStringLiteral("Бизнес"));

    TRequestSupport copy;
    ASSERT_EQ(copy.Assign(&support), 0);
    EXPECT_EQ(copy.ClientSystem(), QStringLiteral("Корванта"));
    EXPECT_EQ(copy.RequestType(), QStringLiteral("technical_support"));
}

} // namespace
