#include "models/requests/Model.Request.Activity.h"

#include "core/Core.Common.Json.h"

namespace {

QString AvatarUrl(const TJsonValue *AUser)
{
    return RetrieveEntityTitle(AUser, QStringLiteral("avatar_small_url"));
}

} // namespace

const TJsonFields<TRequestActivity> &TRequestActivity::Fields()
{
    using F = TJsonFields<TRequestActivity>;
    using T = TRequestActivity;
    const auto id = [](QStringView AKey, std::int64_t T::*AMember) {
        return F::Field(AKey, AMember, TJsonRead::Int32Id, TJsonWrite::Never);
    };
    const auto moment = [](QStringView AKey, TDateTime T::*AMember) {
        return F::Field(AKey, AMember, TJsonRead::UtcDateTime, TJsonWrite::Never);
    };
    static const F fields{
        id(u"id", &T::FId),
        F::Nested(u"kind", &T::FActivityType,
                  [](const TJsonValue *AValue) { return TRequestActivityTypeHelper::Parse(SafeJsonString(AValue)); }),
        id(u"user_id", &T::FPlannedSignerId),
        F::Nested(u"user", &T::FPlannedSignerTitle, &JsonNestedPersonName),
        F::Nested(u"user", &T::FPlannedSignerPhoto, &AvatarUrl),
        id(u"sign_id", &T::FSignerId),
        F::Nested(u"sign", &T::FSignerTitle, &JsonNestedPersonName),
        F::Nested(u"sign", &T::FSignerPhoto, &AvatarUrl),
        F::Nested(u"status_state", &T::FStatus,
                  [](const TJsonValue *AValue) { return TRequestActivityStatusHelper::Parse(SafeJsonString(AValue)); }),
        moment(u"date_agreement", &T::FStatusChanged),
        moment(u"date_dead_line", &T::FDeadline),
        F::Field(u"description", &T::FComment, TJsonRead::Text, TJsonWrite::Never),
    };
    return fields;
}

int TRequestActivities::Add(std::int64_t AId, TRequestActivityType AActivityType)
{
    return AddNew([&](TRequestActivity &AItem) {
        AItem.SetId(AId);
        AItem.SetActivityType(AActivityType);
    });
}
