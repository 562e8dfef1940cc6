#include "support/JsonHelpers.h"
#include "controllers/user/Controller.User.Json.h"
#include "core/Core.Common.h"
#include "core/Core.Json.h"
#include "models/users/Model.User.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TUser> Parsed(const char *AText)
{
    auto user = std::make_unique<TUser>();
    EXPECT_TRUE(ParseUser(Json(AText), user.get()));
    return user;
}

} // namespace

TEST(UserJson, ReadsEveryMember)
{
    const auto user = Parsed(R"({
        "id": 4000000001, "client_system_id": 7, "locale": "ru", "phone": "+79001234567",
        "email": "anna@firm.test", "password": "never-read", "tmp_pass": true,
        "role_id": 3, "role": {"name": "Бухгалтер"}, "online": true,
        "last_seen": "2024-05-01T10:20:30.000Z", "town_id": 11, "town": {"name_ru": "Казань", "name_en": "Kazan"},
        "structure_id": 12, "structure": {"name": "Север"}, "company_id": 13, "company": {"name": "ООО Ромашка"},
        "department_id": 14, "department": {"name": "Продажи"}, "date_employment": "2020-01-15",
        "super_admin": true, "surname": "Иванова", "name": "Анна", "patronymic": "Сергеевна",
        "job_id": 15, "job": {"name": "Менеджер"}, "leader_id": 16,
        "leader": {"surname": "Петров", "name": "Пётр", "patronymic": "Петрович"},
        "is_leader": true, "is_subordinate": true, "type_contract_id": 17, "type_contract": {"name": "ТД"},
        "grade_id": 18, "grade": {"name": "G1"}, "salary": "1234,50", "staff_salary": 2000,
        "type_motivation_id": 19, "type_motivation": {"name": "Бонус"}, "home_address": "ул. Ленина, 1",
        "education": "МГУ", "cv_url": "/files/cv.pdf", "characteristics_url": "/files/ch.pdf",
        "certificate_url": "/files/cert.pdf", "languages": "en, de", "birthday": "01.02.1990",
        "dismiss": "2024-03-31", "days_off_vacation": "14", "debt_to_company": 10.5,
        "avatar_url": "/files/a.png", "avatar_small_url": "/files/a_s.png"})");
    EXPECT_EQ(user->Id(), 4000000001LL);
    EXPECT_EQ(user->BaseClientSystemId(), 7);
    EXPECT_EQ(user->ClientSystemId(), 7);
    EXPECT_EQ(user->LocaleId(), "ru");
    EXPECT_EQ(user->Locale(), "English");
    EXPECT_EQ(user->Phone(), "+79001234567");
    EXPECT_EQ(user->Email(), "anna@firm.test");
    EXPECT_EQ(user->Password(), "");
    EXPECT_TRUE(user->IsPasswordTemporarily());
    EXPECT_EQ(user->RoleId(), 3);
    EXPECT_EQ(user->Role(), "Бухгалтер");
    EXPECT_TRUE(user->IsOnline());
    EXPECT_DOUBLE_EQ(user->Actived(), UtcToLocal(EncodeDateTime(2024, 5, 1, 10, 20, 30, 0)));
    EXPECT_EQ(user->CityId(), 11);
    EXPECT_EQ(user->City(), "Казань");
    EXPECT_EQ(user->StructureId(), 12);
    EXPECT_EQ(user->Structure(), "Север");
    EXPECT_EQ(user->CompanyId(), 13);
    EXPECT_EQ(user->Company(), "ООО Ромашка");
    EXPECT_EQ(user->DepartmentId(), 14);
    EXPECT_EQ(user->Department(), "Продажи");
    EXPECT_EQ(user->Signed(), EncodeDate(2020, 1, 15));
    EXPECT_TRUE(user->IsAdmin());
    EXPECT_EQ(user->Title(), "Иванова Анна Сергеевна");
    EXPECT_EQ(user->JobId(), 15);
    EXPECT_EQ(user->Job(), "Менеджер");
    EXPECT_EQ(user->LeaderId(), 16);
    EXPECT_EQ(user->Leader(), "Петров Пётр Петрович");
    EXPECT_TRUE(user->IsLeaderForMe());
    EXPECT_TRUE(user->IsSubordinateForMe());
    EXPECT_EQ(user->TypeContractId(), 17);
    EXPECT_EQ(user->TypeContract(), "ТД");
    EXPECT_EQ(user->GradeId(), 18);
    EXPECT_EQ(user->Grade(), "G1");
    EXPECT_EQ(user->Salary(), 1234.5);
    EXPECT_EQ(user->SalaryShedule(), 2000);
    EXPECT_EQ(user->TypeMotivationId(), 19);
    EXPECT_EQ(user->TypeMotivation(), "Бонус");
    EXPECT_EQ(user->HomeAddress(), "ул. Ленина, 1");
    EXPECT_EQ(user->Education(), "МГУ");
    EXPECT_EQ(user->CVUrl(), "/files/cv.pdf");
    EXPECT_EQ(user->CharacteristicsUrl(), "/files/ch.pdf");
    EXPECT_EQ(user->CertificateUrl(), "/files/cert.pdf");
    EXPECT_EQ(user->Languages(), "en, de");
    EXPECT_EQ(user->Birthday(), EncodeDate(1990, 2, 1));
    EXPECT_EQ(user->Dissmised(), EncodeDate(2024, 3, 31));
    EXPECT_EQ(user->Vacation(), 14);
    EXPECT_EQ(user->Debt(), 10.5);
    EXPECT_EQ(user->PhotoUrl(), "/files/a.png");
    EXPECT_EQ(user->PreviewPhotoUrl(), "/files/a_s.png");
}

TEST(UserJson, MissingOddAndOutOfRangeMembers)
{
    // Nothing but what the reader is told to keep: every other value is the cleared one.
    const auto empty = Parsed("{}");
    EXPECT_EQ(empty->Id(), -1);
    EXPECT_EQ(empty->ClientSystemId(), -1);
    EXPECT_EQ(empty->LocaleId(), ""); // absent reads as empty, not as "en"
    EXPECT_EQ(empty->Locale(), "English");
    EXPECT_EQ(empty->Actived(), 0);
    EXPECT_EQ(empty->Signed(), 0);
    EXPECT_EQ(empty->Vacation(), 0);
    EXPECT_EQ(empty->Leader(), "");

    struct TCase
    {
        const char *Json;
        std::int64_t Id;
        std::int32_t GradeId;
        QString City, Leader, Role;
    } cases[] = {
        {R"({"id":"42","grade_id":"7"})", 42, 7, "", "", ""},
        {R"({"id":4.5,"grade_id":3000000000})", -1, -1, "", "", ""},
        {R"({"id":9223372036854775807})", 9223372036854775807LL, -1, "", "", ""},
        {R"({"id":null,"town":{"name_ru":"","name_en":"X"}})", -1, -1, "X", "", ""},
        {R"({"leader":{"surname":"S","name":"N"},"role":"admin"})", -1, -1, "", "S N", ""},
        {R"({"leader":{"name":"N"},"town":"Kazan","role":{"title":"x"}})", -1, -1, "", "N", ""},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Json);
        const auto user = Parsed(c.Json);
        EXPECT_EQ(user->Id(), c.Id);
        EXPECT_EQ(user->GradeId(), c.GradeId);
        EXPECT_EQ(user->City(), c.City);
        EXPECT_EQ(user->Leader(), c.Leader);
        EXPECT_EQ(user->Role(), c.Role);
    }

    TUser user;
    user.SetLastName("old");
    EXPECT_TRUE(ParseUser(Json(R"([{"id":1}])"), &user));
    EXPECT_EQ(user.LastName(), "");
    EXPECT_EQ(user.Id(), -1);
    EXPECT_FALSE(ParseUser(Json("{}"), nullptr));
}

TEST(UserJson, ParseUsersKeepsObjectsOnly)
{
    TUsers users;
    users.Add(std::int64_t(99));
    ASSERT_TRUE(ParseUsers(Json(R"([1, {"id": 5}, null, "x", {"id": -3, "surname": "Без id"}])"), &users));
    EXPECT_EQ(users.Count(), 2);
    EXPECT_EQ(users.GetItem(0).Id(), 5);
    EXPECT_EQ(users.GetItem(1).LastName(), "Без id");
    ASSERT_TRUE(ParseUsers(Json(R"({"id": 5})"), &users));
    EXPECT_EQ(users.Count(), 0);
    EXPECT_FALSE(ParseUsers(Json("[]"), nullptr));
}

TEST(UserJson, EmbeddedUserFollowsTheMask)
{
    TUser user;
    user.SetLastName("Иванов");
    user.SetPhone("+7900");
    user.SetJobId(4);
    user.SetJob("Инженер");
    user.SetClientSystemId(7);
    struct TCase
    {
        const char *Name;
        std::int64_t Id;
        QString Mask;
        QByteArray Expected;
    } cases[] = {
        {"all parts, no id", -1, "",
         R"({"client_system_id":7,"locale":"en","phone":"+7900","email":null,"role_id":null,"role":{"name":null},)"
         R"("online":false,"surname":"Иванов","name":null,"patronymic":null,"job_id":4,"job":{"name":"Инженер"},)"
         R"("avatar_url":null,"avatar_small_url":null})"},
        {"job only", 12, "#Job#", R"({"job_id":4,"job":{"name":"Инженер"}})"},
        {"quality-control request", 12, "#Id#|#LastName#|#FirstName#|#MiddleName#|#PhotoUrl#|#PreviewPhotoUrl#|#Job#",
         R"({"id":12,"surname":"Иванов","name":null,"patronymic":null,"job_id":4,"job":{"name":"Инженер"},)"
         R"("avatar_url":null,"avatar_small_url":null})"},
        {"tags are case-sensitive", 12, "#job#", "{}"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        user.SetId(c.Id);
        EXPECT_EQ(MakeUserJson(&user, c.Mask).ToJson(), c.Expected);
    }
    EXPECT_EQ(MakeUserJson(nullptr, {}).ToJson(), "{}");
}

TEST(UserJson, CreateAndUpdateBodies)
{
    TUser user;
    user.SetId(12);
    user.SetClientSystemId(-1);
    user.SetLocaleId("ru");
    user.SetPhone("+79001234567");
    user.SetEmail("a@b.test");
    user.SetLastName("Иванов");
    user.SetRoleId(3);
    user.SetGradeId(2);
    user.SetSalary(50000);
    user.SetVacation(14);
    user.SetSigned(EncodeDate(1900, 1, 1));
    const QByteArray tail =
        R"("town_id":null,"structure_id":null,"company_id":null,"department_id":null,"email":"a@b.test",)"
        R"("date_employment":"1900-01-01","surname":"Иванов","name":"","patronymic":"","role_id":3,"job_id":null,)"
        R"("leader_id":null,"type_contract_id":null,"grade_id":2,"salary":50000.0,"staff_salary":0.0,)"
        R"("type_motivation_id":null,"home_address":null,"education":null,"languages":null,"birthday":null,)"
        R"("days_off_vacation":"14"}})";
    EXPECT_EQ(MakeUserRequestBody(&user, true),
              R"({"user":{"client_system_id":null,"locale":"ru","phone":"+79001234567","tmp_pass":true,)" + tail);
    EXPECT_EQ(MakeUserRequestBody(&user, false), R"({"user":{"locale":"ru","phone":"+79001234567",)" + tail);
    user.SetPassword("n3w&pw");
    user.SetSigned(0);
    const QByteArray withPassword = MakeUserRequestBody(&user, false);
    EXPECT_TRUE(withPassword.contains(R"("phone":"+79001234567","tmp_pass":false,"password":"n3w&pw","town_id")"));
    EXPECT_TRUE(withPassword.contains(R"("date_employment":null)"));
    user.SetClientSystemId(7);
    EXPECT_TRUE(MakeUserRequestBody(&user, true).contains(R"({"user":{"client_system_id":7,"locale")"));
    EXPECT_FALSE(MakeUserRequestBody(&user, true).contains("password"));

    TLogCapture log;
    EXPECT_EQ(MakeUserRequestBody(nullptr, true), "");
    ASSERT_EQ(log.Lines().size(), 1);
    EXPECT_TRUE(log.Lines().first().startsWith("[MakeUserRequestBody] exception: "));
}

TEST(UserJson, BodyCarriesChosenFilesAsDataUrls)
{
    QTemporaryDir dir;
    const QString photo = dir.filePath("me.png");
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PNG");
    file.close();
    TUser user;
    user.SetPhotoFileName(photo);
    user.SetCVFileName(" ");
    const TJsonValue body = TJsonValue::Parse(MakeUserRequestBody(&user, false));
    const TJsonValue &inner = body[u"user"];
    EXPECT_EQ(inner[u"avatar"].Text(), "data:image/png;base64,UE5H");
    EXPECT_FALSE(inner.Contains(u"cv"));
    EXPECT_FALSE(inner.Contains(u"certificate"));
}

TEST(UserJson, InvitationBody)
{
    TUsers users;
    users.Add(std::int64_t(-1));
    users.GetItem(0).SetLastName("Иванов");
    users.GetItem(0).SetEmail("i@firm.test");
    users.GetItem(0).SetRole("never sent");
    users.Add(std::int64_t(-1));
    users.GetItem(1).SetPhone("+7900");
    EXPECT_EQ(MakeAddBody(&users),
              R"({"users":[{"surname":"Иванов","name":null,"phone":null,"email":"i@firm.test"},)"
              R"({"surname":null,"name":null,"phone":"+7900","email":null}]})");
    users.Clear();
    EXPECT_EQ(MakeAddBody(&users), R"({"users":[]})");
}
