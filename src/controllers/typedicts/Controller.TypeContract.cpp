#include "controllers/typedicts/Controller.TypeContract.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

QString TTypeContractEntity::HeldListQuery(const TFilterTypeContracts &AFilter)
{
    QString query = TypeDictQuery::HeldOpening(AFilter.ClientSystemId(), AFilter);
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"))
           + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByTitle(), "name"}}, AFilter.IsSortAsc());
}
