#include "models/subordinate/Model.Subordinate.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Strings.h"

#include <cmath>

namespace {

// "lvl" of the nested grade; -1 when the grade is no object or has none.
std::int32_t SubordinateGradeLevel(const TJsonValue *AValue)
{
    if (!AValue || !AValue->IsObject())
        return -1;
    return SafeJsonInteger(AValue->Find(u"lvl"), std::int32_t(-1));
}

std::int32_t SubordinateCount(const TJsonValue *AValue) { return SafeJsonInteger(AValue, std::int32_t(0)); }

} // namespace

QString TSubordinate::Title() const
{
    return Trim(Trim(LastName()) + u' ' + Trim(FirstName()) + u' ' + MiddleName());
}

const TJsonFields<TSubordinate> &TSubordinate::Fields()
{
    using F = TJsonFields<TSubordinate>;
    using S = TSubordinate;
    static const F fields{
        F::Field(u"id", &S::FId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"surname", &S::FLastName, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"name", &S::FFirstName, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"patronymic", &S::FMiddleName, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"avatar_small_url", &S::FPreviewPhotoUrl, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"last_seen", &S::FActived, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Nested(u"job", &S::FJob, JsonNestedTitle),
        F::Field(u"birthday", &S::FBirthday, TJsonRead::Date, TJsonWrite::Never),
        F::Nested(u"grade", &S::FGradeLevel, SubordinateGradeLevel),
        F::Nested(u"grade", &S::FGrade, JsonNestedTitle),
        F::Nested(u"structure", &S::FStructure, JsonNestedTitle),
        F::Nested(u"company", &S::FCompany, JsonNestedTitle),
        F::Nested(u"leader", &S::FLeader, JsonNestedPersonName),
        F::Nested(u"count_requests_active", &S::FActiveAssignments, SubordinateCount),
        F::Nested(u"count_requests_overdue", &S::FExpiredAssignments, SubordinateCount),
        F::Field(u"is_power", &S::FIsDelegate, TJsonRead::TextBoolean, TJsonWrite::Never),
    };
    return fields;
}

void TSubordinates::SortByBirthday(bool AIgnoreYears, bool AIsByAsc)
{
    if (AIgnoreYears) {
        SortByKey(AIsByAsc, [](const TSubordinate &AItem) {
            int year = 0;
            int month = 0;
            int day = 0;
            DecodeDate(AItem.Birthday(), year, month, day);
            return month * 1000 + day;
        });
        return;
    }
    SortByKey(AIsByAsc, [](const TSubordinate &AItem) { return static_cast<std::int64_t>(std::trunc(AItem.Birthday())); });
}
