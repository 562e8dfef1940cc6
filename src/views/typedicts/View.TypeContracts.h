#pragma once
// The register of a tenant's types of contracts with employees: names edited
// in place, one default type per page and the visibility flag, for users
// whose role may edit "type_contracts"; the others only look.
#include "controllers/typedicts/Controller.TypeContract.h"
#include "views/base/View.Base.Register.Of.h"

class TViewTypeContracts : public TViewRegisterOf<TTypeContractEntity>
{
    CORVANTA_VIEW_CLASS(TViewTypeContracts)

public:
    explicit TViewTypeContracts(TBroker *ABroker);

protected:
    // A new type is neither visible nor the default until the user ticks it.
    void PrepareNewItem(TTypeContract &AEntity) const override { Q_UNUSED(AEntity) }
};
