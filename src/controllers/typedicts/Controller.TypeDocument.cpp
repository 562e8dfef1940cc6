#include "controllers/typedicts/Controller.TypeDocument.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

QString TTypeDocumentEntity::Query(const TFilterTypeDocuments &AFilter)
{
    QString query = TypeDictQuery::TenantPage(AFilter.ClientSystemId(), AFilter)
                    + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"));
    if (AFilter.Mandatory())
        query += QStringLiteral("&filter_mandatory=true");
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByTitle(), "name"}}, AFilter.IsSortAsc());
}

QString TTypeDocumentEntity::HeldListQuery(const TFilterTypeDocuments &AFilter)
{
    return TypeDictQuery::HeldOpening(AFilter.ClientSystemId(), AFilter)
           + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"))
           + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByTitle(), "name"}}, AFilter.IsSortAsc());
}
