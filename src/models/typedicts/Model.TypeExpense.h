#pragma once
// An expense type and a page of the server's list of expense types.
#include "core/Model.BaseList.h"

class TTypeExpense : public TRemoteData
{
    CORVANTA_DATA_CLASS(TTypeExpense)
};

class TTypeExpenses : public TBaseList
{
    CORVANTA_DATA_CLASS(TTypeExpenses)
};
