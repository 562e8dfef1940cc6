#include "controllers/typedicts/Controller.TypeExpense.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

QString TTypeExpenseEntity::Query(const TFilterTypeExpenses &AFilter)
{
    QString query = TypeDictQuery::ClientSystem(AFilter.ClientSystemId()) + TypeDictQuery::Paging(AFilter)
                    + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"));
    if (AFilter.IsProject())
        query += QStringLiteral("&filter_project=true");
    if (AFilter.IsOfficeMonth())
        query += QStringLiteral("&filter_office=true");
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query + TypeDictQuery::Sort(AFilter.IsSortByTitle() ? QStringLiteral("name") : QString(), AFilter.IsSortAsc());
}
