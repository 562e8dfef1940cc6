#include "models/workdicts/Model.Job.h"

#include "core/Core.Common.Json.h"

const TJsonFields<TJob> &TJob::Fields()
{
    using F = TJsonFields<TJob>;
    using T = TJob;
    static const F fields{
        F::Field(u"id", &T::Id, &T::SetId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative),
        F::Field(u"client_system_id", &T::ClientSystemId, &T::SetClientSystemId, TJsonRead::Int32Id,
                 TJsonWrite::NullWhenNegative),
        F::Field(u"name", &T::Title, &T::SetTitle, TJsonRead::Text),
        F::Nested(
            u"brief", &T::FBrief,
            [](const TJsonValue *AValue) { return Base64ToString(JsonFieldDetail::ReadText(AValue)); },
            [](TJsonValue &AObject, const QString &AKey, const QString &AValue) {
                AddJsonString(AObject, AKey, StringToBase64(AValue));
            }),
        F::Field(u"brief_visible", &T::FBriefVisible, TJsonRead::JsonBoolean),
        F::Field(u"is_default", &T::FIsDefault, TJsonRead::JsonBoolean),
        F::Field(u"visible", &T::Visible, &T::SetVisible, TJsonRead::JsonBoolean),
    };
    return fields;
}
