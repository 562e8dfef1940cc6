#include "controllers/typedicts/Controller.TypeDicts.Query.h"

#include "filters/Filter.ListBase.h"

namespace TypeDictQuery {

QString ClientSystem(std::int64_t AId, bool AIsAlwaysSent)
{
    if (AId >= 0)
        return QStringLiteral("&filter_client_system=") + QString::number(AId);
    return AIsAlwaysSent ? QStringLiteral("&filter_client_system=") : QString();
}

QString TenantPage(std::int64_t AClientSystemId, const TFilterListBase &AFilter)
{
    return ClientSystem(AClientSystemId, true) + QStringLiteral("&page=%1&count=%2").arg(AFilter.Page()).arg(AFilter.Count());
}

QString HeldOpening(std::int64_t AClientSystemId, const TFilterListBase &AFilter)
{
    return u'?' + TenantPage(AClientSystemId, AFilter).mid(1);
}

} // namespace TypeDictQuery
