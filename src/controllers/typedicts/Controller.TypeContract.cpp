#include "controllers/typedicts/Controller.TypeContract.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

QString TTypeContractEntity::HeldListQuery(const TFilterTypeContracts &AFilter)
{
    return TypeDictQuery::HeldOpening(AFilter.ClientSystemId(), AFilter)
           + TypeDictQuery::HeldVisibleSearch(AFilter.Visible(), AFilter.Title(), AFilter.IsSortByTitle(),
                                              AFilter.IsSortAsc());
}
