#include "controllers/clientcompany/Controller.ClientCompany.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

QString TClientCompanyEntity::Query(const TFilterClientCompanies &AFilter)
{
    return TypeDictQuery::ClientSystem(AFilter.ClientSystemId()) + AFilter.PagingToHttpsParams()
           + TFilterListBase::TextToHttpsParam(AFilter.ClientStructure(), QStringLiteral("filter_client_structure_name"))
           + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByClientStructure(), "client_structure_name"}},
                                                AFilter.IsSortAsc());
}
