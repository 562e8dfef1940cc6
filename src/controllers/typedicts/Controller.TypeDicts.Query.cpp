#include "controllers/typedicts/Controller.TypeDicts.Query.h"

#include "core/Core.Common.h"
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

QString HeldSearch(std::int64_t AClientSystemId, const TFilterListBase &APaging, const QString &ATitle, bool AVisible,
                   bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc)
{
    return HeldOpening(AClientSystemId, APaging) + HeldSearchParams(ATitle, AVisible, AIsSortById, AIsSortByTitle, AIsSortAsc);
}

QString HeldSearch(const TTenantSearchArgs_OLD &AArgs)
{
    TFilterListBase paging;
    paging.SetPage(AArgs.Page);
    paging.SetCount(AArgs.Count);
    return HeldSearch(AArgs.ClientSystemId, paging, AArgs.TitleFilter, AArgs.VisibleFilter, AArgs.IsSortById,
                      AArgs.IsSortByTitle, AArgs.IsSortAsc);
}

QString HeldSearchParams(const QString &ATitle, bool AVisible, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc)
{
    QString query;
    if (!ATitle.isEmpty())
        query += QStringLiteral("&filter_name=") + PercentEncode(ATitle);
    if (AVisible)
        query += QStringLiteral("&filter_visible=true");
    return query + TFilterListBase::SortToHttpsParams({{AIsSortById, "id"}, {AIsSortByTitle, "name"}}, AIsSortAsc);
}

QString HeldVisibleSearch(bool AVisible, const QString &ATitle, bool AIsSortByTitle, bool AIsSortAsc)
{
    return (AVisible ? QStringLiteral("&filter_visible=true") : QString())
           + TFilterListBase::TextToHttpsParam(ATitle, QStringLiteral("filter_name"))
           + TFilterListBase::SortToHttpsParams({{AIsSortByTitle, "name"}}, AIsSortAsc);
}

} // namespace TypeDictQuery
