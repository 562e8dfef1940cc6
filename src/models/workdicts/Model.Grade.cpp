#include "models/workdicts/Model.Grade.h"

const TJsonFields<TGrade> &TGrade::Fields()
{
    using F = TJsonFields<TGrade>;
    using T = TGrade;
    static const F fields{
        F::Field(u"id", &T::Id, &T::SetId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"client_system_id", &T::ClientSystemId, &T::SetClientSystemId, TJsonRead::Int32Id),
        F::Nested(
            u"lvl", &T::FLevel,
            [](const TJsonValue *AValue) {
                return static_cast<std::int32_t>(JsonFieldDetail::ReadInteger(TJsonRead::Int32Id, AValue));
            },
            [](TJsonValue &AObject, const QString &AKey, const std::int32_t &AValue) {
                JsonFieldDetail::WriteInteger(AObject, AKey, AValue < 0 ? 0 : AValue, TJsonWrite::Always);
            },
            u"#amounts#"),
        F::Field(u"name", &T::Title, &T::SetTitle, TJsonRead::Text),
        F::Field(u"salary", &T::FSalary, TJsonRead::Number, TJsonWrite::Always, u"#amounts#"),
        F::Field(u"travel_sum", &T::FTravelSum, TJsonRead::Number, TJsonWrite::Always, u"#amounts#"),
        F::Field(u"visible", &T::Visible, &T::SetVisible, TJsonRead::TextBoolean),
    };
    return fields;
}
