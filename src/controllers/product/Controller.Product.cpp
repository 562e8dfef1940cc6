#include "controllers/product/Controller.Product.h"

#include "controllers/Controller.Broker.Status.h"
#include "controllers/typedicts/Controller.TypeDicts.Query.h"

QString TProductEntity::Query(const TFilterProducts &AFilter)
{
    QString query = TypeDictQuery::ClientSystem(AFilter.ClientSystemId()) + AFilter.PagingToHttpsParams()
                    + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"));
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query
           + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByTitle(), "name"}, {true, "id"}}, AFilter.IsSortAsc());
}

QString TProductEntity::HeldListQuery(const TFilterDictionaries &AArgs)
{
    return TypeDictQuery::HeldSearch(AArgs.ClientSystemId(), AArgs, AArgs.Title(), AArgs.Visible(),
                                     AArgs.IsSortById(), AArgs.IsSortByTitle(), AArgs.IsSortAsc());
}

void TBroker::StartProductAdd(const TProduct &AProduct)
{
    StartHeldEntityAdd<TProductEntity>(*this, AProduct);
}

void TBroker::StartProductCheck(std::int64_t AProductId)
{
    StartHeldEntityCheck<TProductEntity>(*this, AProductId);
}

void TBroker::StartProductDelete(std::int64_t AProductId)
{
    StartHeldEntityDelete<TProductEntity>(*this, AProductId);
}

void TBroker::StartProductUpdate(const TProduct &AProduct)
{
    StartHeldEntityUpdate<TProductEntity>(*this, AProduct);
}

void TBroker::StartProductsRetrieve(std::int64_t AClientSystemId, std::int32_t APage, std::int32_t ACount,
                                    const QString &ATitleFilter, bool AVisibleFilter, bool AIsSortById,
                                    bool AIsSortByTitle, bool AIsSortAsc)
{
    TFilterDictionaries args;
    args.SetClientSystemId(AClientSystemId);
    args.SetPage(APage);
    args.SetCount(ACount);
    args.SetTitle(ATitleFilter);
    args.SetVisible(AVisibleFilter);
    args.SetIsSortById(AIsSortById);
    args.SetIsSortByTitle(AIsSortByTitle);
    args.SetIsSortAsc(AIsSortAsc);
    StartHeldEntitiesRetrieve<TProductEntity>(*this, args);
}
