#pragma once
// The register of the tenant's grades: level, title, salary and travel
// allowance edited in place, each with its filter and sort, the "show" flag,
// adding and deleting (refused while a grade is used).
#include "controllers/workdicts/Controller.Grade.h"
#include "views/base/View.Base.Register.Of.h"

class TViewGrades : public TViewRegisterOf<TGradeEntity>
{
    CORVANTA_VIEW_CLASS(TViewGrades)

public:
    explicit TViewGrades(TBroker *ABroker);

    void RegisterHelp() override;
};
