#include "controllers/user/Controller.User.Legacy.h"

#include "controllers/Controller.Broker.Status.h"
#include "controllers/user/Controller.User.Json.h"
#include "core/Core.Common.h"

namespace {

void DownloadPhotos(TBroker &ABroker, const QStringList &AUrls)
{
    for (const QString &url : AUrls)
        if (!url.isEmpty())
            ABroker.StartDownloadFile(url);
}

} // namespace

bool TUserHeldEntity::Read(TUser &AUser, const TJsonValue &AJson)
{
    return ParseUser(AJson, &AUser);
}

QByteArray TUserHeldEntity::Body(const TUser &AUser, const QString &AMask)
{
    return MakeUserRequestBody(&AUser, AMask == HeldAddMask());
}

QString TUserHeldEntity::HeldListQuery(const TUsersRetrieveFilter_OLD &AFilter)
{
    QString query = QStringLiteral("?page=%1&count=%2").arg(AFilter.Page).arg(AFilter.Count);
    if (AFilter.ClientSystemId >= 0)
        query += QStringLiteral("&filter_client_system=") + QString::number(AFilter.ClientSystemId);
    if (AFilter.IsDismissFilter)
        query += QStringLiteral("&filter_dismiss=true");
    if (AFilter.IsUnaccreditedFilter)
        query += QStringLiteral("&is_contractor_status=true");
    const std::pair<const char *, const QString *> texts[] = {
        {"&filter_fio=", &AFilter.FioFilter},         {"&filter_role=", &AFilter.RoleFilter},
        {"&filter_job=", &AFilter.JobFilter},         {"&filter_structure=", &AFilter.StructureFilter},
        {"&filter_company=", &AFilter.CompanyFilter},
    };
    for (const auto &[name, value] : texts)
        if (!value->isEmpty())
            query += QLatin1StringView(name) + PercentEncode(*value);
    if (!AFilter.SortDbField.isEmpty())
        query += QStringLiteral("&order_by=") + PercentEncode(AFilter.SortDbField) +
                 QStringLiteral("&sort_direction=") + (AFilter.IsSortAsc ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    return query;
}

TUsers &TUserHeldEntity::HeldList(TBroker &ABroker)
{
    return ABroker.Users();
}

TStatusUserAdd_OLD &TUserHeldEntity::HeldAdd(TBroker &ABroker)
{
    return ABroker.StatusUserAdd();
}

TStatusUserUpdate_OLD &TUserHeldEntity::HeldUpdate(TBroker &ABroker)
{
    return ABroker.StatusUserUpdate();
}

void TUserHeldEntity::AfterHeld(TBroker &ABroker, const TUser &AUser)
{
    DownloadPhotos(ABroker, {AUser.PhotoUrl(), AUser.PreviewPhotoUrl()});
}

void TUserHeldEntity::AfterHeld(TBroker &ABroker, const TUsers &APage)
{
    QStringList urls;
    for (const TUser *user : APage.ToArray())
        urls << user->PreviewPhotoUrl();
    DownloadPhotos(ABroker, urls);
}

QString TBrokerTaskRetrieveUsers_OLD::ListUrl(const QString &AUrlBase, const TUsersRetrieveFilter_OLD &AFilter)
{
    return AUrlBase + QLatin1StringView(TUserHeldEntity::Path) + TUserHeldEntity::HeldListQuery(AFilter);
}

// --- Start routines ---------------------------------------------------------------------

void TBroker::StartUserAdd(const TUser &AUser, bool AIsRegistration)
{
    if (AIsRegistration)
        StartHeldEntityAdd<TUserRegistrationHeldEntity>(*this, AUser);
    else
        StartHeldEntityAdd<TUserHeldEntity>(*this, AUser);
}

void TBroker::StartUserUpdate(const TUser &AUser)
{
    StartHeldEntityUpdate<TUserHeldEntity>(*this, AUser);
}

void TBroker::StartUsersRetrieve(const TUsersRetrieveFilter_OLD &AFilter)
{
    StartHeldEntitiesRetrieve<TUserHeldEntity>(*this, AFilter);
}
