#include "core/Model.Record.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "core/Core.Strings.h"

namespace JsonFieldDetail {

bool IsInMask(const QString &ATag, const QString &AMask)
{
    return ATag.isEmpty() || AMask.contains(ATag);
}

void RequireFits(QStringView AKey, TValueKind AType, TJsonRead ARead, TJsonWrite AWrite)
{
    bool isReadFit = false;
    switch (ARead) {
    case TJsonRead::Int32Id:
        isReadFit = AType == TValueKind::Int32 || AType == TValueKind::Int64;
        break;
    case TJsonRead::Int64Id:
        isReadFit = AType == TValueKind::Int64;
        break;
    case TJsonRead::Text:
        isReadFit = AType == TValueKind::Text;
        break;
    case TJsonRead::TextBoolean:
    case TJsonRead::JsonBoolean:
        isReadFit = AType == TValueKind::Boolean;
        break;
    case TJsonRead::Number:
    case TJsonRead::Date:
        isReadFit = AType == TValueKind::Number;
        break;
    case TJsonRead::UtcDateTime:
        isReadFit = AType == TValueKind::Number && AWrite == TJsonWrite::Never;
        break;
    }
    const bool isInteger = AType == TValueKind::Int32 || AType == TValueKind::Int64;
    bool isWriteFit = true;
    switch (AWrite) {
    case TJsonWrite::Always:
    case TJsonWrite::Never:
        break;
    case TJsonWrite::OmitWhenNegative:
    case TJsonWrite::NullWhenNegative:
        isWriteFit = isInteger;
        break;
    case TJsonWrite::NullWhenEmpty:
        isWriteFit = AType == TValueKind::Text || ARead == TJsonRead::Date;
        break;
    }
    if (!isReadFit || !isWriteFit)
        throw EArgumentException(QStringLiteral("The rules of field \"%1\" do not fit its type.").arg(AKey));
}

std::int64_t ReadInteger(TJsonRead ARule, const TJsonValue *AValue)
{
    return ARule == TJsonRead::Int32Id ? SafeJsonInteger(AValue, std::int32_t{-1})
                                       : SafeJsonInteger(AValue, std::int64_t{-1});
}

QString ReadText(const TJsonValue *AValue)
{
    return SafeJsonString(AValue);
}

bool ReadBoolean(TJsonRead ARule, const TJsonValue *AValue)
{
    return ARule == TJsonRead::TextBoolean ? TextToBoolean(SafeJsonString(AValue)) : SafeJsonBoolean(AValue, false);
}

double ReadNumber(TJsonRead ARule, const TJsonValue *AValue)
{
    switch (ARule) {
    case TJsonRead::Date:
        return RetrieveDateTime(SafeJsonString(AValue));
    case TJsonRead::UtcDateTime: {
        // The empty date stays empty.
        const TDateTime utc = RetrieveDateTime(SafeJsonString(AValue));
        return IsEmptyDate(utc) ? utc : UtcToLocal(utc);
    }
    default:
        return SafeJsonNumber(AValue, 0.0);
    }
}

void WriteInteger(TJsonValue &AObject, const QString &AKey, std::int64_t AValue, TJsonWrite ARule)
{
    if (ARule == TJsonWrite::OmitWhenNegative && AValue < 0)
        return;
    AddJsonInteger(AObject, AKey, AValue, ARule == TJsonWrite::NullWhenNegative && AValue < 0);
}

void WriteText(TJsonValue &AObject, const QString &AKey, const QString &AValue, TJsonWrite ARule)
{
    AddJsonString(AObject, AKey, AValue, ARule == TJsonWrite::NullWhenEmpty && AValue.isEmpty());
}

void WriteBoolean(TJsonValue &AObject, const QString &AKey, bool AValue)
{
    AddJsonBoolean(AObject, AKey, AValue);
}

void WriteNumber(TJsonValue &AObject, const QString &AKey, double AValue, TJsonRead ARead, TJsonWrite AWrite)
{
    if (ARead != TJsonRead::Date) {
        AddJsonNumber(AObject, AKey, AValue);
        return;
    }
    const bool isNull = AWrite == TJsonWrite::NullWhenEmpty && IsEmptyDate(AValue);
    AddJsonString(AObject, AKey, isNull ? QString() : DateToText(AValue), isNull);
}

void WriteNameOfId(TJsonValue &AObject, const QString &AKey, const QString &AValue, std::int64_t AId)
{
    AddJsonString(AObject, AKey, AValue, AId < 0);
}

} // namespace JsonFieldDetail

QString JsonFirstText(const TJsonValue *AValue, const QStringList &AKeys)
{
    if (!AValue || !AValue->IsObject())
        return {};
    for (const QString &key : AKeys)
        if (QString text = Trim(SafeJsonString(AValue->Find(key))); !text.isEmpty())
            return text;
    return {};
}

QString JsonNestedTitle(const TJsonValue *AValue)
{
    return RetrieveEntityTitle(AValue, QStringLiteral("name"));
}

QString JsonNestedName(const TJsonValue *AValue, std::initializer_list<const char *> AKeys)
{
    for (const char *key : AKeys)
        if (QString name = RetrieveEntityTitle(AValue, QString::fromLatin1(key)); !name.isEmpty())
            return name;
    return {};
}

QString JsonNestedPersonName(const TJsonValue *AValue)
{
    return Trim(RetrieveEntityTitle(AValue, QStringLiteral("surname")) + u' ' +
                RetrieveEntityTitle(AValue, QStringLiteral("name")) + u' ' +
                RetrieveEntityTitle(AValue, QStringLiteral("patronymic")));
}

QString JsonNestedAvatarUrl(const TJsonValue *AValue)
{
    return RetrieveEntityTitle(AValue, QStringLiteral("avatar_small_url"));
}

void AddJsonNestedTitle(TJsonValue &AObject, const QString &AKey, const QString &ATitle)
{
    TJsonValue title = TJsonValue::Object();
    AddJsonString(title, QStringLiteral("name"), ATitle, ATitle.isEmpty());
    AObject.Add(AKey, std::move(title));
}
