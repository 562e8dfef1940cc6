#include "models/workprocedures/Model.WorkProcedure.h"

#include "core/Core.Common.Json.h"

const TJsonFields<TWorkProcedure> &TWorkProcedure::Fields()
{
    using F = TJsonFields<TWorkProcedure>;
    using T = TWorkProcedure;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Field(u"name", &T::FTitle, TJsonRead::Text),
        F::Nested(
            u"description", &T::FDocument,
            [](const TJsonValue *AValue) { return Base64ToString(JsonFieldDetail::ReadText(AValue)); },
            // Encoded here rather than through the logging helper: a document
            // that cannot be encoded must fail the request, not go out empty
            // and erase the stored one.
            [](TJsonValue &AObject, const QString &AKey, const QString &AValue) {
                AddJsonString(AObject, AKey, QString::fromLatin1(AValue.toUtf8().toBase64()));
            }),
        F::Field(u"visible", &T::FVisible, TJsonRead::TextBoolean),
    };
    return fields;
}
