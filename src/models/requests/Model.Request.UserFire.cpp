#include "models/requests/Model.Request.UserFire.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"

namespace {

using F = TJsonFields<TRequestUserFire>;

// An id the service takes as decimal text; read from a number or its text.
F::TRow IdAsText(QStringView AKey, std::int64_t TRequestUserFire::*AMember)
{
    return F::Nested(
        AKey, AMember, [](const TJsonValue *AValue) -> std::int64_t { return SafeJsonInteger(AValue, std::int32_t{-1}); },
        [](TJsonValue &AObject, const QString &AKey, const std::int64_t &AValue) {
            AddJsonString(AObject, AKey, QString::number(AValue), AValue < 0);
        });
}

} // namespace

const TJsonFields<TRequestUserFire> &TRequestUserFire::Fields()
{
    using T = TRequestUserFire;
    static const F fields{
        IdAsText(u"user_id", &T::FUserId),
        F::TextOfId(u"user", &T::FUser, &T::FUserId),
        IdAsText(u"job_id", &T::FJobId),
        F::TextOfId(u"job", &T::FJob, &T::FJobId),
        // A day, never a time; the first day of the calendar counts as none.
        F::Nested(
            u"dismissed", &T::FDismissed,
            [](const TJsonValue *AValue) -> TDateTime { return RetrieveDate(SafeJsonString(AValue)); },
            [](TJsonValue &AObject, const QString &AKey, const TDateTime &AValue) {
                AddJsonString(AObject, AKey, AValue > 1.0 ? DateToText(AValue) : QString(), !(AValue > 1.0));
            }),
        IdAsText(u"successor_id", &T::FSuccessorId),
        F::TextOfId(u"successor", &T::FSuccessor, &T::FSuccessorId),
        F::Field(u"reason", &T::FReason, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Stored(&T::FDocumentFileName),
        F::Field(u"is_vacation", &T::FIsVacation, TJsonRead::TextBoolean),
        F::Field(u"is_bonuses", &T::FIsBonuses, TJsonRead::TextBoolean),
    };
    return fields;
}
