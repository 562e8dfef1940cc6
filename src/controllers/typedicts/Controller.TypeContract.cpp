#include "controllers/typedicts/Controller.TypeContract.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

QString TTypeContractEntity::HeldListQuery(const TFilterTypeContracts &AFilter)
{
    QString query = QStringLiteral("?") + TypeDictQuery::ClientSystem(AFilter.ClientSystemId(), true).mid(1)
                    + TypeDictQuery::Paging(AFilter, true);
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"))
           + TypeDictQuery::Sort(AFilter.IsSortByTitle() ? QStringLiteral("name") : QString(), AFilter.IsSortAsc());
}
