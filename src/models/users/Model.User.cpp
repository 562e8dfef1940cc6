#include "models/users/Model.User.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Strings.h"

// --- TUser -------------------------------------------------------------------------

QString TUser::Title() const
{
    TObjectLock lock(*this);
    if (!lock)
        return {};
    return Trim(Trim(FLastName) + u' ' + Trim(FFirstName) + u' ' + FMiddleName);
}

std::int32_t TUser::ExperienceWork() const
{
    return ExperienceWorkAt(Now());
}

std::int32_t TUser::ExperienceWorkAt(TDateTime ANow) const
{
    TDateTime start = 0;
    TDateTime end = 0;
    {
        TObjectLock lock(*this);
        if (!lock)
            return 0;
        start = FSigned;
        end = FDissmised;
    }
    if (end <= 1.0)
        end = ANow;
    if (start <= 1.0 || DateOf(end) < DateOf(start))
        return 0;
    int startYear = 0, startMonth = 0, startDay = 0;
    int endYear = 0, endMonth = 0, endDay = 0;
    DecodeDate(start, startYear, startMonth, startDay);
    DecodeDate(end, endYear, endMonth, endDay);
    int months = (endYear * 12 + endMonth) - (startYear * 12 + startMonth);
    if (months > 0 && endDay < startDay)
        --months;
    return months;
}

const TJsonFields<TUser> &TUser::Fields()
{
    using F = TJsonFields<TUser>;
    using U = TUser;
    using enum TJsonRead;
    static const F fields{
        F::Field(u"id", &U::FId, Int64Id, TJsonWrite::OmitWhenNegative, u"#Id#"),
        F::Field(u"client_system_id", &U::FBaseClientSystemId, Int64Id, TJsonWrite::Never),
        F::Field(u"client_system_id", &U::FClientSystemId, Int64Id, TJsonWrite::OmitWhenNegative, u"#ClientSystemId#"),
        F::Field(u"locale", &U::FLocaleId, Text, TJsonWrite::NullWhenEmpty, u"#LocaleId#"),
        F::Field(u"phone", &U::FPhone, Text, TJsonWrite::NullWhenEmpty, u"#Phone#"),
        F::Field(u"email", &U::FEmail, Text, TJsonWrite::NullWhenEmpty, u"#Email#"),
        F::Field(u"tmp_pass", &U::FIsPasswordTemporarily, JsonBoolean, TJsonWrite::Never),
        F::Field(u"role_id", &U::FRoleId, Int64Id, TJsonWrite::NullWhenNegative, u"#Role#"),
        F::Nested(u"role", &U::FRole, &JsonNestedTitle, &AddJsonNestedTitle, u"#Role#"),
        F::Field(u"online", &U::FIsOnline, JsonBoolean, TJsonWrite::Always, u"#IsOnline#"),
        F::Field(u"last_seen", &U::FActived, UtcDateTime, TJsonWrite::Never),
        F::Field(u"town_id", &U::FCityId, Int64Id, TJsonWrite::Never),
        F::Nested(u"town", &U::FCity,
                  [](const TJsonValue *AValue) { return JsonNestedName(AValue, {"name_ru", "name_en"}); }),
        F::Field(u"structure_id", &U::FStructureId, Int64Id, TJsonWrite::Never),
        F::Nested(u"structure", &U::FStructure, &JsonNestedTitle),
        F::Field(u"company_id", &U::FCompanyId, Int64Id, TJsonWrite::Never),
        F::Nested(u"company", &U::FCompany, &JsonNestedTitle),
        F::Field(u"department_id", &U::FDepartmentId, Int64Id, TJsonWrite::Never),
        F::Nested(u"department", &U::FDepartment, &JsonNestedTitle),
        F::Field(u"date_employment", &U::FSigned, Date, TJsonWrite::Never),
        F::Field(u"super_admin", &U::FIsAdmin, JsonBoolean, TJsonWrite::Never),
        F::Field(u"surname", &U::FLastName, Text, TJsonWrite::NullWhenEmpty, u"#LastName#"),
        F::Field(u"name", &U::FFirstName, Text, TJsonWrite::NullWhenEmpty, u"#FirstName#"),
        F::Field(u"patronymic", &U::FMiddleName, Text, TJsonWrite::NullWhenEmpty, u"#MiddleName#"),
        F::Field(u"job_id", &U::FJobId, Int64Id, TJsonWrite::NullWhenNegative, u"#Job#"),
        F::Nested(u"job", &U::FJob, &JsonNestedTitle, &AddJsonNestedTitle, u"#Job#"),
        F::Field(u"leader_id", &U::FLeaderId, Int64Id, TJsonWrite::Never),
        F::Nested(u"leader", &U::FLeader, &JsonNestedPersonName),
        F::Field(u"is_leader", &U::FIsLeaderForMe, JsonBoolean, TJsonWrite::Never),
        F::Field(u"is_subordinate", &U::FIsSubordinateForMe, JsonBoolean, TJsonWrite::Never),
        F::Field(u"type_contract_id", &U::FTypeContractId, Int64Id, TJsonWrite::Never),
        F::Nested(u"type_contract", &U::FTypeContract, &JsonNestedTitle),
        F::Field(u"grade_id", &U::FGradeId, Int32Id, TJsonWrite::Never),
        F::Nested(u"grade", &U::FGrade, &JsonNestedTitle),
        F::Field(u"salary", &U::FSalary, Number, TJsonWrite::Never),
        F::Field(u"staff_salary", &U::FSalaryShedule, Number, TJsonWrite::Never),
        F::Field(u"type_motivation_id", &U::FTypeMotivationId, Int64Id, TJsonWrite::Never),
        F::Nested(u"type_motivation", &U::FTypeMotivation, &JsonNestedTitle),
        F::Field(u"home_address", &U::FHomeAddress, Text, TJsonWrite::Never),
        F::Field(u"education", &U::FEducation, Text, TJsonWrite::Never),
        F::Field(u"cv_url", &U::FCVUrl, Text, TJsonWrite::Never),
        F::Field(u"characteristics_url", &U::FCharacteristicsUrl, Text, TJsonWrite::Never),
        F::Field(u"certificate_url", &U::FCertificateUrl, Text, TJsonWrite::Never),
        F::Field(u"languages", &U::FLanguages, Text, TJsonWrite::Never),
        F::Field(u"birthday", &U::FBirthday, Date, TJsonWrite::Never),
        F::Field(u"dismiss", &U::FDissmised, Date, TJsonWrite::Never),
        // A count of days: 0, not -1, when missing.
        F::Nested(u"days_off_vacation", &U::FVacation,
                                [](const TJsonValue *AValue) { return SafeJsonInteger(AValue, std::int32_t{0}); }),
        F::Field(u"debt_to_company", &U::FDebt, Number, TJsonWrite::Never),
        F::Field(u"avatar_url", &U::FPhotoUrl, Text, TJsonWrite::NullWhenEmpty, u"#PhotoUrl#"),
        F::Field(u"avatar_small_url", &U::FPreviewPhotoUrl, Text, TJsonWrite::NullWhenEmpty, u"#PreviewPhotoUrl#"),
        // Kept on the client only.
        F::Stored(&U::FTimePlanId),
        F::Stored(&U::FIsSupport),
        F::Stored(&U::FPassword),
        F::Stored(&U::FLocale),
        F::Stored(&U::FGradeSalary),
        F::Stored(&U::FPhotoFileName),
        F::Stored(&U::FCVFileName),
        F::Stored(&U::FCharacteristicsFileName),
        F::Stored(&U::FCertificateFileName),
    };
    return fields;
}

// --- TUsers ------------------------------------------------------------------------

void TUsers::SortByLogin(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Login); }
void TUsers::SortByRoleId(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::RoleId); }
void TUsers::SortByRole(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Role); }
void TUsers::SortByIsOnline(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::IsOnline); }
void TUsers::SortByActived(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Actived); }
void TUsers::SortBySigned(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Signed); }
void TUsers::SortByDissmised(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Dissmised); }
void TUsers::SortByJob(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Job); }
void TUsers::SortByStructure(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Structure); }
void TUsers::SortByCompany(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Company); }

