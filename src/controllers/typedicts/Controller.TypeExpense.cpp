#include "controllers/typedicts/Controller.TypeExpense.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"
#include "core/Core.Common.h"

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

QString TTypeExpenseEntity::HeldListQuery(const TFilterTypeExpenses &AFilter)
{
    QString query = QStringLiteral("?") + TypeDictQuery::ClientSystem(AFilter.ClientSystemId(), true).mid(1)
                    + TypeDictQuery::Paging(AFilter, true);
    if (!AFilter.Title().isEmpty())
        query += QStringLiteral("&filter_name=") + PercentEncode(AFilter.Title());
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    const QString order = AFilter.IsSortById()      ? QStringLiteral("id")
                          : AFilter.IsSortByTitle() ? QStringLiteral("name")
                                                    : QString();
    return query + TypeDictQuery::Sort(order, AFilter.IsSortAsc());
}
