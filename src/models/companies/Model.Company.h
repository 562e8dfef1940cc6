#pragma once
// A page of the server's list of own companies.
#include "core/Model.BaseList.h"

class TCompanies : public TBaseList
{
    CORVANTA_DATA_CLASS(TCompanies)
};
