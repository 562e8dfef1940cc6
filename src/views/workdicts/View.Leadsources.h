#pragma once
// The register of the tenant's lead sources: the advertising platforms clients come through: titles edited in place, the "show" flag, adding
// and deleting (refused while an entry is used).
#include "controllers/workdicts/Controller.Leadsource.h"
#include "views/base/View.Base.Register.Of.h"

class TViewLeadsources : public TViewRegisterOf<TLeadsourceEntity>
{
    CORVANTA_VIEW_CLASS(TViewLeadsources)

public:
    explicit TViewLeadsources(TBroker *ABroker);

    void RegisterHelp() override;
};
