#include "controllers/workdicts/Controller.Job.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

QString TJobEntity::HeldListQuery(const TFilterJobs &AFilter)
{
    return TypeDictQuery::HeldOpening(AFilter.ClientSystemId(), AFilter)
           + TypeDictQuery::HeldVisibleSearch(AFilter.Visible(), AFilter.Title(), AFilter.IsSortByTitle(),
                                              AFilter.IsSortAsc());
}
