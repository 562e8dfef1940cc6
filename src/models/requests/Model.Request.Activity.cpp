#include "models/requests/Model.Request.Activity.h"

const TJsonFields<TRequestActivity> &TRequestActivity::Fields()
{
    using F = TJsonFields<TRequestActivity>;
    using T = TRequestActivity;
    constexpr TJsonWrite never = TJsonWrite::Never;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, never),
        F::Nested(u"kind", &T::FActivityType, &JsonEnumText<TRequestActivityTypeHelper>),
        F::Field(u"user_id", &T::FPlannedSignerId, TJsonRead::Int32Id, never),
        F::Nested(u"user", &T::FPlannedSignerTitle, &JsonNestedPersonName),
        F::Nested(u"user", &T::FPlannedSignerPhoto, &JsonNestedAvatarUrl),
        F::Field(u"sign_id", &T::FSignerId, TJsonRead::Int32Id, never),
        F::Nested(u"sign", &T::FSignerTitle, &JsonNestedPersonName),
        F::Nested(u"sign", &T::FSignerPhoto, &JsonNestedAvatarUrl),
        F::Nested(u"status_state", &T::FStatus, &JsonEnumText<TRequestActivityStatusHelper>),
        F::Field(u"date_agreement", &T::FStatusChanged, TJsonRead::UtcDateTime, never),
        F::Field(u"date_dead_line", &T::FDeadline, TJsonRead::UtcDateTime, never),
        F::Field(u"description", &T::FComment, TJsonRead::Text, never),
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
