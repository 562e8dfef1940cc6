#pragma once
// The register of the tenant's industries: the lines of business client companies are classified by: titles edited in place, the "show" flag, adding
// and deleting (refused while an entry is used).
#include "controllers/workdicts/Controller.Industry.h"
#include "views/base/View.Base.Register.Of.h"

class TViewIndustries : public TViewRegisterOf<TIndustryEntity>
{
    CORVANTA_VIEW_CLASS(TViewIndustries)

public:
    explicit TViewIndustries(TBroker *ABroker);

    void RegisterHelp() override;
};
