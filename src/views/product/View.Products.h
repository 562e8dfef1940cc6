#pragma once
// The register of a tenant's goods and services: titles edited in place,
// the "show" flag, adding and deleting (refused while the product is used).
#include "controllers/product/Controller.Product.h"
#include "views/base/View.Base.Register.Of.h"

class TViewProducts : public TViewRegisterOf<TProductEntity>
{
    CORVANTA_VIEW_CLASS(TViewProducts)

public:
    explicit TViewProducts(TBroker *ABroker);
};
