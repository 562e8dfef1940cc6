#pragma once
// An estimate and a page of the server's list of estimates.
#include "core/Model.BaseList.h"

class TEstimate : public TRemoteData
{
    CORVANTA_DATA_CLASS(TEstimate)
};

class TEstimates : public TBaseList
{
    CORVANTA_DATA_CLASS(TEstimates)
};
