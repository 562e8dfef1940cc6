#pragma once
// The expense-type picker: one expense type or several, visible ones of the
// caller's tenant (and project or office switches), searched by title and
// always listed by title ascending. Its form is TFormTypeExpensesFind
// (forms/typedicts/Form.TypeDicts.Find.h).
#include "controllers/typedicts/Controller.TypeExpense.h"
#include "views/base/View.Base.FindV2.Entity.h"
#include "views/base/View.Base.FindV2.Of.h"

// OK may return an empty choice unless the caller says otherwise.
struct TTypeExpensesFindOptions : TFindV2Options<TFilterTypeExpenses>
{
    TTypeExpensesFindOptions() { FIsUnselect = true; }
};

struct TTypeExpensesFindDecl : TFindV2EntityDecl<TTypeExpenseEntity>
{
    using TOptions = TTypeExpensesFindOptions;
    static QString ItemTitle(const TTypeExpense &AItem) { return AItem.Title(); }
    static void PrepareFilter(TFilterTypeExpenses &AFilter, const TOptions &AOptions)
    {
        Q_UNUSED(AOptions)
        AFilter.SetIsSortByTitle(true);
        AFilter.SetIsSortAsc(true);
    }
};

class TViewTypeExpensesFind : public TViewFindV2Of<TTypeExpensesFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewTypeExpensesFind)
public:
    using TViewFindV2Of::TViewFindV2Of;
};
