#pragma once
// A page of the server's list of tenants.
#include "Model.BaseList.h"

class TClientSystems : public TBaseList
{
    CORVANTA_DATA_CLASS(TClientSystems)
};
