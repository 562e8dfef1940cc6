#include "controllers/clientpeople/Controller.ClientPeople.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

QString TClientPeopleEntity::Query(const TFilterClientPeoples &AFilter)
{
    QString query = TypeDictQuery::ClientSystem(AFilter.ClientSystemId()) + AFilter.PagingToHttpsParams();
    if (AFilter.ClientCompanyId() >= 0)
        query += QStringLiteral("&filter_client_company=") + QString::number(AFilter.ClientCompanyId());
    return query + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_full_fio"))
           + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByTitle(), "fio"}}, AFilter.IsSortAsc());
}
