#include "controllers/role/Controller.Role.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Strings.h"

namespace {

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
    TRole::Fields().Read(*ARole, AValue);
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
    if (!ARole)
        return TJsonValue::Object();
    TObjectLock lock(*ARole);
    if (!lock)
        throw ELockError(QStringLiteral("Role lock not entered."));
    TJsonValue result = TRole::Fields().Write(*ARole, {});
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
