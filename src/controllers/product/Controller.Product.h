#pragma once
// Products on the service. The product picker reads them through the generic
// list task into a status object it owns ("success" read as a JSON boolean):
//
//   list      GET    /products?locale=..[&filter_client_system=..]&page=..&count=..|&skip_pagination=true
//                    [&filter_name=..][&filter_visible=true]&order_by=name|id&sort_direction=ASC|DESC
//
// The products register works through the older generation: the list merges
// each page into the broker's Products, the rest report into its
// StatusProduct* objects, and the fields travel in the query
// ("product[name]=A%26B%3dC"):
//
//   list      GET    /products?filter_client_system=[..]&page=..&count=..[&filter_name=..]
//                    [&filter_visible=true][&order_by=id|name&sort_direction=..]
//   add       POST   /products?product[client_system_id]=..&product[name]=..&product[visible]=..
//   update    PUT    /products/<id>?product[client_system_id]=..&product[name]=..&product[visible]=..
//   delete    DELETE /products/<id>?id=<id>
//   check     GET    /products/entity_link_check?id=<id>
//
// TBroker::StartProductAdd and its siblings start the older tasks.
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.Dictionaries.h"
#include "filters/Filter.Products.h"
#include "models/workdicts/Model.Product.h"

#include <cstdint>

struct TProductEntity : TBrokerEntity<TProduct, TProducts, TFilterProducts>
{
    static constexpr char Name[] = "Product";
    static constexpr char Names[] = "Products";
    static constexpr char Path[] = "/products";
    static constexpr char Wrapper[] = "product";
    // A reply without a list of records is an empty page.
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr TBrokerSuccessTest SuccessTest = TBrokerSuccessTest::Boolean;
    static const TJsonFields<TProduct> &Fields() { return TProduct::Fields(); }
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterProducts &AFilter);

    static constexpr TBrokerHeldForm HeldForm = TBrokerHeldForm::Query;
    // The older list takes the small dictionaries' parameters (no country).
    using THeldFilter = TFilterDictionaries;
    static QString HeldListQuery(const TFilterDictionaries &AArgs);
    static TProducts &HeldList(TBroker &ABroker) { return ABroker.Products(); }
    static TStatusProductAdd_OLD &HeldAdd(TBroker &ABroker) { return ABroker.StatusProductAdd(); }
    static TStatusProductUpdate_OLD &HeldUpdate(TBroker &ABroker) { return ABroker.StatusProductUpdate(); }
    static TStatusProductDelete_OLD &HeldDelete(TBroker &ABroker) { return ABroker.StatusProductDelete(); }
    static TStatusProductCheck_OLD &HeldCheck(TBroker &ABroker) { return ABroker.StatusProductCheck(); }
};

using TBrokerTaskProductsRetrieve = TBrokerTaskEntitiesRetrieve<TProductEntity>;
using TBrokerTaskProductsRetrieve_OLD = TBrokerTaskHeldEntitiesRetrieve<TProductEntity>;
using TBrokerTaskProductAdd_OLD = TBrokerTaskHeldEntityAdd<TProductEntity>;
using TBrokerTaskProductUpdate_OLD = TBrokerTaskHeldEntityUpdate<TProductEntity>;
using TBrokerTaskProductDelete_OLD = TBrokerTaskHeldEntityDelete<TProductEntity>;
using TBrokerTaskProductCheck_OLD = TBrokerTaskHeldEntityCheck<TProductEntity>;

// A page of products into AStatus, which the caller owns (the picker's road).
inline void StartProductsRetrieve(TBroker *ABroker, const TEntitiesStatusPtr<TProductEntity> &AStatus,
                                  const TFilterProducts *AFilter)
{
    StartEntitiesRetrieve<TProductEntity>(ABroker, AStatus, AFilter);
}

// The readers of products embedded in other replies (contractors, tenders).
inline bool ParseProduct(const TJsonValue &AJson, TProduct *AProduct)
{
    return ParseRecord<TProductEntity>(AJson, AProduct);
}
inline bool ParseProducts(const TJsonValue &AJson, TProducts *AProducts)
{
    return ParseRecords<TProductEntity>(AJson, AProducts);
}
