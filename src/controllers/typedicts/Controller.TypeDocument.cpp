#include "controllers/typedicts/Controller.TypeDocument.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

QString TTypeDocumentEntity::Query(const TFilterTypeDocuments &AFilter)
{
    QString query = TypeDictQuery::ClientSystem(AFilter.ClientSystemId(), true) + TypeDictQuery::Paging(AFilter, true)
                    + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"));
    if (AFilter.Mandatory())
        query += QStringLiteral("&filter_mandatory=true");
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query + TypeDictQuery::Sort(AFilter.IsSortByTitle() ? QStringLiteral("name") : QString(), AFilter.IsSortAsc());
}

QString TTypeDocumentEntity::HeldListQuery(const TFilterTypeDocuments &AFilter)
{
    return QStringLiteral("?") + TypeDictQuery::ClientSystem(AFilter.ClientSystemId(), true).mid(1)
           + TypeDictQuery::Paging(AFilter, true)
           + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"))
           + TypeDictQuery::Sort(AFilter.IsSortByTitle() ? QStringLiteral("name") : QString(), AFilter.IsSortAsc());
}
