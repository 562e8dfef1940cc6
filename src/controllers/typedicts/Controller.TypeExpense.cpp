#include "controllers/typedicts/Controller.TypeExpense.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

QString TTypeExpenseEntity::Query(const TFilterTypeExpenses &AFilter)
{
    QString query = TypeDictQuery::ClientSystem(AFilter.ClientSystemId()) + AFilter.PagingToHttpsParams()
                    + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"));
    if (AFilter.IsProject())
        query += QStringLiteral("&filter_project=true");
    if (AFilter.IsOfficeMonth())
        query += QStringLiteral("&filter_office=true");
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByTitle(), "name"}}, AFilter.IsSortAsc());
}

QString TTypeExpenseEntity::HeldListQuery(const TFilterTypeExpenses &AFilter)
{
    return TypeDictQuery::HeldSearch(AFilter.ClientSystemId(), AFilter, AFilter.Title(), AFilter.Visible(),
                                     AFilter.IsSortById(), AFilter.IsSortByTitle(), AFilter.IsSortAsc());
}
