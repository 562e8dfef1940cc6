#include "controllers/role/Controller.Role.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Strings.h"

namespace {

std::int64_t ReadId(const TJsonValue &AObject, QAnyStringView AKey)
{
    return SafeJsonInteger(AObject, AKey, std::int32_t{-1});
}

// "surname name patronymic" of the creator, trimmed; a missing part is empty.
QString CreatorName(const TJsonValue &ACreator)
{
    if (!ACreator.IsObject())
        return {};
    return Trim(SafeJsonString(ACreator, u"surname") + u' ' + SafeJsonString(ACreator, u"name") + u' '
                + SafeJsonString(ACreator, u"patronymic"));
}

TJsonValue RightJson(const TRoleRight &ARight)
{
    TJsonValue result = TJsonValue::Object();
    AddJsonString(result, QStringLiteral("name"), ARight.Id(), ARight.Id().isEmpty());
    AddJsonBoolean(result, QStringLiteral("standart"), ARight.IsDataAccess());
    AddJsonBoolean(result, QStringLiteral("visible"), ARight.IsView());
    AddJsonBoolean(result, QStringLiteral("full_view"), ARight.IsFullView());
    AddJsonBoolean(result, QStringLiteral("extended"), ARight.IsExtended());
    AddJsonBoolean(result, QStringLiteral("admin"), ARight.IsAdmin());
    return result;
}

} // namespace

bool ParseRole(const TJsonValue &AValue, TRole *ARole)
{
    if (!ARole)
        return false;
    ARole->Clear();
    if (!AValue.IsObject())
        return true;
    ARole->SetId(ReadId(AValue, u"id"));
    ARole->SetClientSystemId(ReadId(AValue, u"client_system_id"));
    ARole->SetNumber(ReadId(AValue, u"number"));
    ARole->SetTitle(SafeJsonString(AValue, u"name"));
    ARole->SetIsDefault(SafeJsonBoolean(AValue, u"is_default", false));
    ARole->SetVisible(SafeJsonBoolean(AValue, u"visible", false));
    ARole->SetIsAdmin(SafeJsonBoolean(AValue, u"is_admin", false));
    ARole->SetAuthorId(ReadId(AValue, u"creator_id"));
    ARole->SetAuthor(CreatorName(AValue[u"creator"]));
    ParseRoleRights(AValue[u"screen"], &ARole->Rights());
    return true;
}

void ParseRoleRights(const TJsonValue &AScreen, TRoleRights *ARights)
{
    if (!ARights)
        return;
    TObjectLock lock(*ARights);
    if (!lock)
        return;
    ARights->Assign(TRoleRightsManager::GetRights());
    const TJsonValue &accesses = AScreen[u"accesses"];
    if (!accesses.IsArray())
        return;
    for (const TJsonValue &access : accesses.Items()) {
        if (!access.IsObject())
            continue;
        const QString key = Trim(SafeJsonString(access, u"name"));
        TRoleRight *right = key.isEmpty() ? nullptr : ARights->GetItemById(key);
        if (!right)
            continue;
        right->SetIsDataAccess(SafeJsonBoolean(access, u"standart", false));
        right->SetIsView(SafeJsonBoolean(access, u"visible", false));
        right->SetIsFullView(SafeJsonBoolean(access, u"full_view", false));
        right->SetIsExtended(SafeJsonBoolean(access, u"extended", false));
        right->SetIsAdmin(SafeJsonBoolean(access, u"admin", false));
        right->NormalizeLevels();
    }
}

TJsonValue MakeRoleJson(TRole *ARole)
{
    TJsonValue result = TJsonValue::Object();
    if (!ARole)
        return result;
    TObjectLock lock(*ARole);
    if (!lock)
        throw ELockError(QStringLiteral("Role lock not entered."));
    const std::int64_t clientSystemId = ARole->ClientSystemId();
    const QString title = ARole->Title();
    AddJsonInteger(result, QStringLiteral("client_system_id"), clientSystemId, clientSystemId < 0);
    AddJsonString(result, QStringLiteral("name"), title, title.isEmpty());
    AddJsonBoolean(result, QStringLiteral("is_default"), ARole->IsDefault());
    AddJsonBoolean(result, QStringLiteral("visible"), ARole->Visible());

    TRoleRights &rights = ARole->Rights();
    TObjectLock rightsLock(rights);
    if (!rightsLock)
        throw ELockError(QStringLiteral("Rights lock not entered."));
    if (rights.Count() == 0)
        return result;
    TJsonValue accesses = TJsonValue::Array();
    for (TRoleRight *right : rights.ToArray()) {
        right->NormalizeLevels();
        accesses.Append(RightJson(*right));
    }
    TJsonValue screen = TJsonValue::Object();
    screen.Add(QStringLiteral("accesses"), std::move(accesses));
    result.Add(QStringLiteral("screen"), std::move(screen));
    return result;
}

void MakeRoleBody(TRole *ARole, QBuffer &AStream)
{
    try {
        TJsonValue body = TJsonValue::Object();
        body.Add(QStringLiteral("role"), MakeRoleJson(ARole));
        const QByteArray text = body.ToJson();
        // The buffer is replaced only while closed.
        AStream.close();
        AStream.setData(text);
        AStream.open(QIODevice::ReadWrite);
    } catch (const std::exception &e) {
        CoreRelease::LogFailure("[MakeRoleBody] exception: ", &e);
    }
}
