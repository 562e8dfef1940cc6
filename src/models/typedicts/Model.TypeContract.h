#pragma once
// A contract type and a page of the server's list of contract types.
#include "core/Model.BaseList.h"

class TTypeContract : public TRemoteData
{
    CORVANTA_DATA_CLASS(TTypeContract)
};

class TTypeContracts : public TBaseList
{
    CORVANTA_DATA_CLASS(TTypeContracts)
};
