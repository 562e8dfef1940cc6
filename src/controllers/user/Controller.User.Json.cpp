#include "controllers/user/Controller.User.Json.h"

#include "controllers/Controller.Broker.Entity.Fields.h"
#include "core/Core.Common.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "models/users/Model.User.h"

namespace {

using F = TJsonFields<TUser>;

// The "name" of a nested title object ("role": {"name": ...}); empty when the member is no object.
template <class TSet>
F::TRow Title(QStringView AKey, TSet ASet)
{
    return F::Custom(AKey, [ASet](TUser &AUser, const TJsonValue *AValue) {
        std::invoke(ASet, AUser, RetrieveEntityTitle(AValue, QStringLiteral("name")));
    });
}

// A date ("yyyy-mm-dd" or "dd.mm.yyyy", a time may follow) as the service wrote it.
template <class TSet>
F::TRow Date(QStringView AKey, TSet ASet)
{
    return F::Custom(AKey, [ASet](TUser &AUser, const TJsonValue *AValue) {
        std::invoke(ASet, AUser, RetrieveDateTime(SafeJsonString(AValue)));
    });
}

const F &UserReadFields()
{
    static const F fields{
        F::Field(u"id", &TUser::Id, &TUser::SetId),
        F::Custom(u"client_system_id",
                  [](TUser &AUser, const TJsonValue *AValue) {
                      AUser.SetBaseClientSystemId(SafeJsonInteger(AValue, std::int64_t(-1)));
                      AUser.SetClientSystemId(AUser.BaseClientSystemId());
                  }),
        F::Field(u"locale", &TUser::LocaleId, &TUser::SetLocaleId),
        F::Field(u"phone", &TUser::Phone, &TUser::SetPhone),
        F::Field(u"email", &TUser::Email, &TUser::SetEmail),
        F::Field(u"tmp_pass", &TUser::IsPasswordTemporarily, &TUser::SetIsPasswordTemporarily),
        F::Field(u"role_id", &TUser::RoleId, &TUser::SetRoleId),
        Title(u"role", &TUser::SetRole),
        F::Field(u"online", &TUser::IsOnline, &TUser::SetIsOnline),
        // The service keeps the moment in UTC; the empty date stays empty.
        F::Custom(u"last_seen",
                  [](TUser &AUser, const TJsonValue *AValue) {
                      const TDateTime utc = RetrieveDateTime(SafeJsonString(AValue));
                      AUser.SetActived(IsEmptyDate(utc) ? utc : UtcToLocal(utc));
                  }),
        F::Field(u"town_id", &TUser::CityId, &TUser::SetCityId),
        F::Custom(u"town",
                  [](TUser &AUser, const TJsonValue *AValue) {
                      const QString russian = RetrieveEntityTitle(AValue, QStringLiteral("name_ru"));
                      AUser.SetCity(!russian.isEmpty() ? russian
                                                       : RetrieveEntityTitle(AValue, QStringLiteral("name_en")));
                  }),
        F::Field(u"structure_id", &TUser::StructureId, &TUser::SetStructureId),
        Title(u"structure", &TUser::SetStructure),
        F::Field(u"company_id", &TUser::CompanyId, &TUser::SetCompanyId),
        Title(u"company", &TUser::SetCompany),
        F::Field(u"department_id", &TUser::DepartmentId, &TUser::SetDepartmentId),
        Title(u"department", &TUser::SetDepartment),
        Date(u"date_employment", &TUser::SetSigned),
        F::Field(u"super_admin", &TUser::IsAdmin, &TUser::SetIsAdmin),
        F::Field(u"surname", &TUser::LastName, &TUser::SetLastName),
        F::Field(u"name", &TUser::FirstName, &TUser::SetFirstName),
        F::Field(u"patronymic", &TUser::MiddleName, &TUser::SetMiddleName),
        F::Field(u"job_id", &TUser::JobId, &TUser::SetJobId),
        Title(u"job", &TUser::SetJob),
        F::Field(u"leader_id", &TUser::LeaderId, &TUser::SetLeaderId),
        F::Custom(u"leader",
                  [](TUser &AUser, const TJsonValue *AValue) {
                      AUser.SetLeader(Trim(RetrieveEntityTitle(AValue, QStringLiteral("surname")) + u' ' +
                                           RetrieveEntityTitle(AValue, QStringLiteral("name")) + u' ' +
                                           RetrieveEntityTitle(AValue, QStringLiteral("patronymic"))));
                  }),
        F::Field(u"is_leader", &TUser::IsLeaderForMe, &TUser::SetIsLeaderForMe),
        F::Field(u"is_subordinate", &TUser::IsSubordinateForMe, &TUser::SetIsSubordinateForMe),
        F::Field(u"type_contract_id", &TUser::TypeContractId, &TUser::SetTypeContractId),
        Title(u"type_contract", &TUser::SetTypeContract),
        F::Field(u"grade_id", &TUser::GradeId, &TUser::SetGradeId),
        Title(u"grade", &TUser::SetGrade),
        F::Field(u"salary", &TUser::Salary, &TUser::SetSalary),
        F::Field(u"staff_salary", &TUser::SalaryShedule, &TUser::SetSalaryShedule),
        F::Field(u"type_motivation_id", &TUser::TypeMotivationId, &TUser::SetTypeMotivationId),
        Title(u"type_motivation", &TUser::SetTypeMotivation),
        F::Field(u"home_address", &TUser::HomeAddress, &TUser::SetHomeAddress),
        F::Field(u"education", &TUser::Education, &TUser::SetEducation),
        F::Field(u"cv_url", &TUser::CVUrl, &TUser::SetCVUrl),
        F::Field(u"characteristics_url", &TUser::CharacteristicsUrl, &TUser::SetCharacteristicsUrl),
        F::Field(u"certificate_url", &TUser::CertificateUrl, &TUser::SetCertificateUrl),
        F::Field(u"languages", &TUser::Languages, &TUser::SetLanguages),
        Date(u"birthday", &TUser::SetBirthday),
        Date(u"dismiss", &TUser::SetDissmised),
        F::Custom(u"days_off_vacation",
                  [](TUser &AUser, const TJsonValue *AValue) {
                      AUser.SetVacation(SafeJsonInteger(AValue, std::int32_t(0)));
                  }),
        F::Field(u"debt_to_company", &TUser::Debt, &TUser::SetDebt),
        F::Field(u"avatar_url", &TUser::PhotoUrl, &TUser::SetPhotoUrl),
        F::Field(u"avatar_small_url", &TUser::PreviewPhotoUrl, &TUser::SetPreviewPhotoUrl),
    };
    return fields;
}

void AddId(TJsonValue &AObject, const QString &AKey, std::int64_t AId)
{
    AddJsonInteger(AObject, AKey, AId, AId < 0);
}

void AddText(TJsonValue &AObject, const QString &AKey, const QString &AValue)
{
    AddJsonString(AObject, AKey, AValue, AValue.isEmpty());
}

// {"name": <text or null>}
void AddTitle(TJsonValue &AObject, const QString &AKey, const QString &ATitle)
{
    TJsonValue title = TJsonValue::Object();
    AddText(title, QStringLiteral("name"), ATitle);
    AObject.Add(AKey, std::move(title));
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
    UserReadFields().Read(*AUser, AJson);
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
    TJsonValue object = TJsonValue::Object();
    if (!AUser)
        return object;
    const auto wanted = [&AMask](QStringView ATag) { return AMask.isEmpty() || AMask.contains(ATag); };
    if (wanted(u"#Id#") && AUser->Id() >= 0)
        AddJsonInteger(object, QStringLiteral("id"), AUser->Id());
    if (wanted(u"#ClientSystemId#") && AUser->ClientSystemId() >= 0)
        AddJsonInteger(object, QStringLiteral("client_system_id"), AUser->ClientSystemId());
    if (wanted(u"#LocaleId#"))
        AddText(object, QStringLiteral("locale"), AUser->LocaleId());
    if (wanted(u"#Phone#"))
        AddText(object, QStringLiteral("phone"), AUser->Phone());
    if (wanted(u"#Email#"))
        AddText(object, QStringLiteral("email"), AUser->Email());
    if (wanted(u"#Role#")) {
        AddId(object, QStringLiteral("role_id"), AUser->RoleId());
        AddTitle(object, QStringLiteral("role"), AUser->Role());
    }
    if (wanted(u"#IsOnline#"))
        AddJsonBoolean(object, QStringLiteral("online"), AUser->IsOnline());
    if (wanted(u"#LastName#"))
        AddText(object, QStringLiteral("surname"), AUser->LastName());
    if (wanted(u"#FirstName#"))
        AddText(object, QStringLiteral("name"), AUser->FirstName());
    if (wanted(u"#MiddleName#"))
        AddText(object, QStringLiteral("patronymic"), AUser->MiddleName());
    if (wanted(u"#Job#")) {
        AddId(object, QStringLiteral("job_id"), AUser->JobId());
        AddTitle(object, QStringLiteral("job"), AUser->Job());
    }
    if (wanted(u"#PhotoUrl#"))
        AddText(object, QStringLiteral("avatar_url"), AUser->PhotoUrl());
    if (wanted(u"#PreviewPhotoUrl#"))
        AddText(object, QStringLiteral("avatar_small_url"), AUser->PreviewPhotoUrl());
    return object;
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
