#include "models/templates/Model.EmailTemplate.h"

#include "core/Core.Common.Json.h"

namespace {

// Recipients with an id, in array order; anything but an array is nobody.
void ReadEmailRecipients(TSimpleItems &AList, const TJsonValue *AValue)
{
    AList.Clear();
    if (!AValue || !AValue->IsArray())
        return;
    for (const TJsonValue &element : AValue->Items()) {
        if (!element.IsObject())
            continue;
        const std::int64_t id = SafeJsonInteger(element.Find(u"id"), -1);
        if (id >= 0)
            AList.Add(id, JsonNestedPersonName(element.Find(u"user")));
    }
}

// [{"id": n}] of the recipients with an id; nothing at all for an empty list.
void WriteEmailRecipients(const TSimpleItems &AList, TJsonValue &AObject, const QString &AKey)
{
    TObjectLock lock(AList);
    if (!lock || AList.Count() == 0)
        return;
    TJsonValue items = TJsonValue::Array();
    for (int i = 0; i < AList.Count(); ++i)
        if (const std::int64_t id = AList.GetItem(i).Id(); id >= 0) {
            TJsonValue item = TJsonValue::Object();
            item.Add(QStringLiteral("id"), TJsonValue::Integer(id));
            items.Append(std::move(item));
        }
    AObject.Add(AKey, std::move(items));
}

// A member every body carries with the same value, whatever the template holds.
template <class TRow>
TRow ConstantMember(TRow ARow, const QString &AKey, const TJsonValue &AValue)
{
    ARow.Write = [AKey, AValue](const TEmailTemplate &, TJsonValue &AObject) { AObject.Add(AKey, AValue); };
    return ARow;
}

} // namespace

TEmailTemplate::TEmailTemplate() : FCC(std::make_unique<TSimpleItems>()), FBCC(std::make_unique<TSimpleItems>()) {}

TEmailTemplate::~TEmailTemplate() = default;

void TEmailTemplate::SetCC(const TSimpleItems *AValue)
{
    if (AValue)
        FCC->Assign(AValue);
    else
        FCC->Clear();
}

void TEmailTemplate::SetBCC(const TSimpleItems *AValue)
{
    if (AValue)
        FBCC->Assign(AValue);
    else
        FBCC->Clear();
}

const TJsonFields<TEmailTemplate> &TEmailTemplate::Fields()
{
    using F = TJsonFields<TEmailTemplate>;
    using T = TEmailTemplate;
    const auto recipients = [](const char16_t *AKey, const std::unique_ptr<TSimpleItems> T::*AMember) {
        F::TRow row = F::Owned(AMember);
        row.Key = QString::fromUtf16(AKey);
        row.Read = [AMember](T &ATemplate, const TJsonValue *AValue) { ReadEmailRecipients(*(ATemplate.*AMember), AValue); };
        row.Write = [AMember, key = row.Key](const T &ATemplate, TJsonValue &AObject) {
            WriteEmailRecipients(*(ATemplate.*AMember), AObject, key);
        };
        return row;
    };
    F::TRow isTemplate;
    isTemplate.Key = QStringLiteral("template");
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative),
        F::Stored(&T::FCreated),
        F::Stored(&T::FUpdated),
        ConstantMember(isTemplate, isTemplate.Key, TJsonValue::Boolean(true)),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        ConstantMember(F::Nested(u"kind", &T::FEmailType,
                                 [](const TJsonValue *AValue) { return TEmailTypeHelper::Parse(SafeJsonString(AValue)); }),
                       QStringLiteral("kind"), TJsonValue::String(TEmailTypeHelper::ToString(TEmailType::Test))),
        ConstantMember(F::Nested(u"lang", &T::FLocale, [](const TJsonValue *AValue) { return SafeJsonString(AValue); }),
                       QStringLiteral("lang"), TJsonValue::String(QStringLiteral("ru"))),
        F::Field(u"name", &T::FTitle, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"subject", &T::FSubject, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"body", &T::FBody, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"visible", &T::FVisible, TJsonRead::TextBoolean),
        recipients(u"cc", &T::FCC),
        recipients(u"bcc", &T::FBCC),
    };
    return fields;
}
