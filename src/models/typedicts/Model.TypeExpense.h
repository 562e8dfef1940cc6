#pragma once
// Expense types: a tenant's dictionary of what money is spent on, each for
// project expenses, office expenses or both. The charges blocks, the cash-box
// and fund registers, the payments register and the payment approval cards
// pick one or filter by several.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(ETypeExpenseError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETypeExpensesError, Exception)

class TTypeExpense : public TRecordOf<TTypeExpense>
{
    CORVANTA_DATA_CLASS(TTypeExpense)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // The dictionary screen offers neither renaming nor deleting a mandatory type.
    CORVANTA_FIELD(bool, IsMandatory, false)
    // Pickers of project charges ask for project types, of office charges for office types.
    CORVANTA_FIELD(bool, IsProject, false)
    CORVANTA_FIELD(bool, IsOffice, false)
    CORVANTA_FIELD(bool, Visible, false)

public:
    QString Title() const { return LockedRead(FTitle, QString()); }
    // Kept without leading and trailing blanks, however it arrives.
    void SetTitle(const QString &AValue);

    // The fields as the service sends them (ids as 64-bit numbers or numeric
    // text, "name", the flags as JSON booleans) and takes them, in the order
    // it takes them: "client_system_id" (-1 too), "mandatory", "name",
    // "project", "office", "visible".
    static const TJsonFields<TTypeExpense> &Fields();

private:
    QString FTitle;
};

class TTypeExpenses : public TBaseListOf<TTypeExpense, ETypeExpensesError>
{
    CORVANTA_DATA_CLASS(TTypeExpenses)
};
