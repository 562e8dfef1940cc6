// The employee request base: its members of "data", the full name, and
// copying from a plain request or another employee request.
#include "models/requests/Model.Request.Employee.h"
#include "support/JsonHelpers.h"

#include "support/RequestPayload.h"

#include <gtest/gtest.h>

namespace {

// An employee kind as the staff kinds declare theirs.
class TRequestLeave : public TRequestKindOf<TRequestLeave, TRequestEmployee>
{
    CORVANTA_DATA_CLASS(TRequestLeave)
    CORVANTA_FIELD(std::int64_t, Days, -1)

public:
    static constexpr QStringView KindCode = u"leave";
    static const TJsonFields<TRequestLeave> &Fields()
    {
        using F = TJsonFields<TRequestLeave>;
        static const F fields{F::Field(u"days", &TRequestLeave::FDays, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative)};
        return fields;
    }
};

TEST(RequestEmployeeTest, ThePayloadIsNullUntilAnEmployeeIsChosenAndTheKindsMembersFollow)
{
    TRequestLeave leave;
    EXPECT_EQ(RequestPayloadJson(leave),
              QStringLiteral(R"({"user_id":null,"user_surname":null,"user_name":null,"user_patronymic":null,"days":null})"));
    leave.SetUserLastName(QStringLiteral("Петров"));
    EXPECT_EQ(RequestPayloadJson(leave),
              QStringLiteral(R"({"user_id":null,"user_surname":null,"user_name":null,"user_patronymic":null,"days":null})"));
    leave.SetUserId(15);
    leave.SetDays(3);
    EXPECT_EQ(RequestPayloadJson(leave),
              QStringLiteral(R"({"user_id":15,"user_surname":"Петров","user_name":"","user_patronymic":"","days":3})"));

    const struct
    {
        const char *Json;
        std::int64_t UserId;
        const char *LastName;
    } cases[] = {
        {R"({"user_id": null, "user_surname": "Петров"})", -1, "Петров"},
        {R"({"user_id": "42"})", 42, ""},
        {R"({"user_id": "abc", "user_surname": 5})", -1, "5"},
        {R"({"user_id": 4294967296})", -1, ""},
        {R"({"user_id": 7.5})", -1, ""},
    };
    for (const auto &c : cases) {
        const TJsonValue data = Json(c.Json);
        leave.SetData(&data);
        EXPECT_EQ(leave.UserId(), c.UserId) << c.Json;
        EXPECT_EQ(leave.UserLastName(), QString::fromUtf8(c.LastName)) << c.Json;
        EXPECT_EQ(leave.Days(), -1) << c.Json;
    }
}

TEST(RequestEmployeeTest, TheFullNameJoinsAndSplitsAtBlanks)
{
    const struct
    {
        const char *Last;
        const char *First;
        const char *Middle;
        const char *Full;
    } joins[] = {
        {"Петров", "Иван", "Сергеевич", "Петров Иван Сергеевич"},
        {"Петров", "", "Сергеевич", "Петров  Сергеевич"},
        {" Петров ", " Иван", "", "Петров Иван"},
        {"", "", "", ""},
    };
    TRequestEmployee employee;
    for (const auto &j : joins) {
        employee.SetUserLastName(QString::fromUtf8(j.Last));
        employee.SetUserFirstName(QString::fromUtf8(j.First));
        employee.SetUserMiddleName(QString::fromUtf8(j.Middle));
        EXPECT_EQ(employee.User(), QString::fromUtf8(j.Full)) << j.Full;
    }
    employee.SetUser(QStringLiteral("  Петров  Сергеевич Младший "));
    EXPECT_EQ(employee.UserLastName(), QStringLiteral("Петров"));
    EXPECT_EQ(employee.UserFirstName(), QString());
    EXPECT_EQ(employee.UserMiddleName(), QStringLiteral("Сергеевич"));
    employee.SetUser(QStringLiteral("Петров"));
    EXPECT_EQ(employee.UserFirstName(), QString());
    EXPECT_EQ(employee.UserMiddleName(), QString());
}

TEST(RequestEmployeeTest, AssignReadsAPlainRequestsPayloadAndCopiesAnEmployeeRequest)
{
    TRequest plain;
    plain.SetRequestType(QStringLiteral("dismiss"));
    const TJsonValue data = Json(R"({"user_id": "42", "user_surname": "Петров", "days": 5})");
    plain.SetData(&data);
    TRequestLeave leave;
    ASSERT_EQ(leave.Assign(&plain), 0);
    EXPECT_EQ(leave.UserId(), 42);
    EXPECT_EQ(leave.UserLastName(), QStringLiteral("Петров"));
    EXPECT_EQ(leave.Days(), 5);
    EXPECT_EQ(leave.RequestType(), QStringLiteral("leave"));

    // A plain employee base takes the code it is given.
    TRequestEmployee employee;
    ASSERT_EQ(employee.Assign(&plain), 0);
    EXPECT_EQ(employee.RequestType(), QStringLiteral("dismiss"));
    EXPECT_EQ(employee.UserId(), 42);

    leave.SetUserFirstName(QStringLiteral("Иван"));
    ASSERT_EQ(employee.Assign(&leave), 0);
    EXPECT_EQ(employee.User(), QStringLiteral("Петров Иван"));
    EXPECT_EQ(employee.RequestType(), QStringLiteral("leave"));

    ASSERT_EQ(employee.Assign(nullptr), 0);
    EXPECT_EQ(employee.UserId(), -1);
    EXPECT_EQ(employee.User(), QString());
    EXPECT_EQ(employee.RequestType(), QString());
}

} // namespace
