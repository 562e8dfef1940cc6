#include "models/templates/Model.DocumentTemplate.h"

#include "core/Core.Common.Json.h"

const TJsonFields<TDocumentTemplate> &TDocumentTemplate::Fields()
{
    using F = TJsonFields<TDocumentTemplate>;
    using T = TDocumentTemplate;
    // Only written: what the service answers is its URL.
    auto file = F::Stored(&T::FDocumentFileName);
    file.Key = QStringLiteral("file");
    file.Write = [](const T &AModel, TJsonValue &AObject) {
        if (const QString data = ReadableFileDataUrl(AModel.FDocumentFileName); !data.isEmpty())
            AObject.Add(QStringLiteral("file"), TJsonValue::String(data));
    };
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Field(u"name", &T::FTitle, TJsonRead::Text),
        file,
        F::Field(u"file_url", &T::FDocumentUrl, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"visible", &T::FVisible, TJsonRead::TextBoolean),
    };
    return fields;
}
