#include "models/changelogs/Model.Changelog.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Json.h"
#include "core/Core.Strings.h"

#include <cmath>

namespace {

TLocaleValue ReadChangelogBody(const TJsonValue *AValue)
{
    TLocaleValue body;
    if (!AValue || !AValue->IsObject())
        return body;
    for (const TJsonMember &member : AValue->Members())
        body.SetValue(member.Key.ToString(), SafeJsonString(&member.Value));
    return body;
}

void WriteChangelogBody(TJsonValue &AObject, const QString &AKey, const TLocaleValue &ABody)
{
    // In a fixed order, so that one note always makes the same body.
    QStringList codes = ABody.LocaleCodesToArray();
    codes.sort();
    if (codes.isEmpty())
        return;
    TJsonValue body = TJsonValue::Object();
    for (const QString &code : codes) {
        const QString text = Trim(ABody.GetValue(code));
        AddJsonString(body, code, text, text.isEmpty());
    }
    AObject.Add(AKey, std::move(body));
}

} // namespace

const TJsonFields<TChangelog> &TChangelog::Fields()
{
    using F = TJsonFields<TChangelog>;
    using C = TChangelog;
    static const F fields{
        F::Field(u"id", &C::FId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative, u"#id#"),
        F::Field(u"created_at", &C::FCreated, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Field(u"updated_at", &C::FUpdated, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Field(u"version", &C::FVersion, TJsonRead::Text, TJsonWrite::NullWhenEmpty, u"#version#"),
        F::Field(u"released_at", &C::FPublication, TJsonRead::Date, TJsonWrite::NullWhenEmpty, u"#released_at#"),
        F::Field(u"visible", &C::FVisible, TJsonRead::JsonBoolean, TJsonWrite::Always, u"#visible#"),
        F::Nested(u"body", &C::FDescription, &ReadChangelogBody, &WriteChangelogBody, u"#body#"),
    };
    return fields;
}

void TChangelogs::SortByCreated(bool AIsByAsc)
{
    SortByKey(AIsByAsc, [](const TChangelog &AItem) { return std::llround(AItem.Created() * MSecsPerDay); });
}
