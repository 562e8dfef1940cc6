#pragma once
// The register of a tenant's expense types: names, the project, office and
// visibility flags edited in place. The service's standard types keep their
// names and cannot be deleted, but their flags change like any other's.
// Errors stand in the header bar until the next action.
#include "controllers/typedicts/Controller.TypeExpense.h"
#include "views/base/View.Base.Register.Of.h"

class TViewTypeExpenses : public TViewRegisterOf<TTypeExpenseEntity>
{
    CORVANTA_VIEW_CLASS(TViewTypeExpenses)

public:
    explicit TViewTypeExpenses(TBroker *ABroker);

protected:
    void RegisterHelp() override;
    bool IsFixed(const TTypeExpense &AEntity) const override { return AEntity.IsMandatory(); }
};
