#pragma once
// A page of the server's list of taxation types.
#include "Model.BaseList.h"

class TTypeTaxations : public TBaseList
{
    CORVANTA_DATA_CLASS(TTypeTaxations)
};
