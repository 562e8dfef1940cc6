#include "controllers/user/Controller.User.Json.h"

#include "core/Core.Common.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "models/users/Model.User.h"

namespace {

void AddId(TJsonValue &AObject, const QString &AKey, std::int64_t AId)
{
    AddJsonInteger(AObject, AKey, AId, AId < 0);
}

void AddText(TJsonValue &AObject, const QString &AKey, const QString &AValue)
{
    AddJsonString(AObject, AKey, AValue, AValue.isEmpty());
}

// "yyyy-mm-dd", or null before 1900-01-01 (the unset date included).
void AddDate(TJsonValue &AObject, const QString &AKey, TDateTime AValue)
{
    const bool isSet = AValue >= 2.0;
    AddJsonString(AObject, AKey, isSet ? DateToText(AValue) : QString(), !isSet);
}

// The chosen local file as a data URL.
void AddFile(TJsonValue &AObject, const QString &AKey, const QString &AFileName)
{
    AddJsonString(AObject, AKey, FileToBase64(AFileName, true));
}

QByteArray Wrapped(const QString &AKey, TJsonValue AInner)
{
    TJsonValue body = TJsonValue::Object();
    body.Add(AKey, std::move(AInner));
    return body.ToJson();
}

void LogFailure(const char *ARoutine, const std::exception &AError)
{
    TLogger::Send(u'[' + QLatin1StringView(ARoutine) + QStringLiteral("] exception: ") + ExceptionDetail(AError),
                  TLogLevel::Error);
}

} // namespace

bool ParseUser(const TJsonValue &AJson, TUser *AUser)
{
    if (!AUser)
        return false;
    AUser->Clear();
    TUser::Fields().Read(*AUser, AJson);
    return true;
}

bool ParseUsers(const TJsonValue &AJson, TUsers *AUsers)
{
    if (!AUsers)
        return false;
    AUsers->Clear();
    if (!AJson.IsArray())
        return true;
    AUsers->SetCapacity(static_cast<int>(AJson.Count()));
    TUser user;
    for (const TJsonValue &element : AJson.Items()) {
        if (!element.IsObject())
            continue;
        ParseUser(element, &user);
        AUsers->Add(&user);
    }
    return true;
}

TJsonValue MakeUserJson(const TUser *AUser, const QString &AMask)
{
    if (!AUser)
        return TJsonValue::Object();
    return AMask.isEmpty() ? TUser::Fields().WriteEvery(*AUser) : TUser::Fields().Write(*AUser, AMask);
}

QByteArray MakeUserRequestBody(const TUser *AUser, bool AIsNew)
{
    try {
        if (!AUser)
            throw EArgumentException(QStringLiteral("Empty user"));
        TUser user;
        user.Assign(AUser); // one consistent copy
        TJsonValue inner = TJsonValue::Object();
        if (AIsNew)
            AddId(inner, QStringLiteral("client_system_id"), user.ClientSystemId());
        AddJsonString(inner, QStringLiteral("locale"), user.LocaleId());
        AddJsonString(inner, QStringLiteral("phone"), user.Login());
        if (AIsNew) {
            AddJsonBoolean(inner, QStringLiteral("tmp_pass"), true);
        } else if (!user.Password().isEmpty()) {
            AddJsonBoolean(inner, QStringLiteral("tmp_pass"), false);
            AddJsonString(inner, QStringLiteral("password"), user.Password());
        }
        AddId(inner, QStringLiteral("town_id"), user.CityId());
        AddId(inner, QStringLiteral("structure_id"), user.StructureId());
        AddId(inner, QStringLiteral("company_id"), user.CompanyId());
        AddId(inner, QStringLiteral("department_id"), user.DepartmentId());
        AddJsonString(inner, QStringLiteral("email"), user.Email());
        AddDate(inner, QStringLiteral("date_employment"), user.Signed());
        AddJsonString(inner, QStringLiteral("surname"), user.LastName());
        AddJsonString(inner, QStringLiteral("name"), user.FirstName());
        AddJsonString(inner, QStringLiteral("patronymic"), user.MiddleName());
        AddId(inner, QStringLiteral("role_id"), user.RoleId());
        AddId(inner, QStringLiteral("job_id"), user.JobId());
        AddId(inner, QStringLiteral("leader_id"), user.LeaderId());
        AddId(inner, QStringLiteral("type_contract_id"), user.TypeContractId());
        AddJsonInteger(inner, QStringLiteral("grade_id"), user.GradeId(), user.GradeId() < 0);
        AddJsonNumber(inner, QStringLiteral("salary"), user.Salary());
        AddJsonNumber(inner, QStringLiteral("staff_salary"), user.SalaryShedule());
        AddId(inner, QStringLiteral("type_motivation_id"), user.TypeMotivationId());
        AddText(inner, QStringLiteral("home_address"), user.HomeAddress());
        AddText(inner, QStringLiteral("education"), user.Education());
        if (!Trim(user.CVFileName()).isEmpty())
            AddFile(inner, QStringLiteral("cv"), user.CVFileName());
        if (!Trim(user.CharacteristicsFileName()).isEmpty())
            AddFile(inner, QStringLiteral("characteristics"), user.CharacteristicsFileName());
        if (!Trim(user.CertificateFileName()).isEmpty())
            AddFile(inner, QStringLiteral("certificate"), user.CertificateFileName());
        AddText(inner, QStringLiteral("languages"), user.Languages());
        AddDate(inner, QStringLiteral("birthday"), user.Birthday());
        AddJsonString(inner, QStringLiteral("days_off_vacation"), QString::number(user.Vacation()));
        if (!user.PhotoFileName().isEmpty())
            AddFile(inner, QStringLiteral("avatar"), user.PhotoFileName());
        return Wrapped(QStringLiteral("user"), std::move(inner));
    } catch (const std::exception &e) {
        LogFailure("MakeUserRequestBody", e);
        return {};
    }
}

QByteArray MakeAddBody(const TUsers *AUsers)
{
    try {
        if (!AUsers)
            throw EArgumentException(QStringLiteral("Empty users"));
        TUsers users;
        users.Assign(AUsers);
        TJsonValue items = TJsonValue::Array();
        for (const TUser *user : users.ToArray()) {
            TJsonValue item = TJsonValue::Object();
            AddText(item, QStringLiteral("surname"), user->LastName());
            AddText(item, QStringLiteral("name"), user->FirstName());
            AddText(item, QStringLiteral("phone"), user->Phone());
            AddText(item, QStringLiteral("email"), user->Email());
            items.Append(std::move(item));
        }
        return Wrapped(QStringLiteral("users"), std::move(items));
    } catch (const std::exception &e) {
        LogFailure("MakeAddBody", e);
        return {};
    }
}
