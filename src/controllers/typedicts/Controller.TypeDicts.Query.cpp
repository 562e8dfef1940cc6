#include "controllers/typedicts/Controller.TypeDicts.Query.h"

#include "filters/Filter.ListBase.h"

namespace TypeDictQuery {

QString ClientSystem(std::int64_t AId, bool AIsAlwaysSent)
{
    if (AId >= 0)
        return QStringLiteral("&filter_client_system=") + QString::number(AId);
    return AIsAlwaysSent ? QStringLiteral("&filter_client_system=") : QString();
}

QString Paging(const TFilterListBase &AFilter, bool AIsAlwaysPaged)
{
    return AFilter.IsPages() || AIsAlwaysPaged ? QStringLiteral("&page=%1&count=%2").arg(AFilter.Page()).arg(AFilter.Count())
                             : QStringLiteral("&skip_pagination=true");
}

QString Sort(const QString &AKey, bool AIsAsc)
{
    if (AKey.isEmpty())
        return {};
    return QStringLiteral("&order_by=") + AKey + QStringLiteral("&sort_direction=")
           + (AIsAsc ? QStringLiteral("ASC") : QStringLiteral("DESC"));
}

} // namespace TypeDictQuery
