#pragma once
// The register of a tenant's types of legal status: names and the
// visibility flag edited in place; errors stand in the header bar until the
// next action.
#include "controllers/typedicts/Controller.TypeProperty.h"
#include "views/base/View.Base.Register.Of.h"

class TViewTypeProperties : public TViewRegisterOf<TTypePropertyEntity>
{
    CORVANTA_VIEW_CLASS(TViewTypeProperties)

public:
    explicit TViewTypeProperties(TBroker *ABroker);

protected:
    void RegisterHelp() override;
};
