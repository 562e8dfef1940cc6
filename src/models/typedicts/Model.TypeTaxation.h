#pragma once
// A page of the server's list of taxation types.
#include "core/Model.BaseList.h"

class TTypeTaxations : public TBaseList
{
    CORVANTA_DATA_CLASS(TTypeTaxations)
};
