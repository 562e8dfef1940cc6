#pragma once
// The register of the tenant's lead ways: the ways clients contact the company: titles edited in place, the "show" flag, adding
// and deleting (refused while an entry is used).
#include "controllers/workdicts/Controller.Leadway.h"
#include "views/base/View.Base.Register.Of.h"

class TViewLeadways : public TViewRegisterOf<TLeadwayEntity>
{
    CORVANTA_VIEW_CLASS(TViewLeadways)

public:
    explicit TViewLeadways(TBroker *ABroker);

    void RegisterHelp() override;
};
