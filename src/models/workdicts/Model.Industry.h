#pragma once
// An industry and a list of industries with page counters.
#include "core/Model.RemoteData.h"

class TIndustry : public TRemoteData
{
    CORVANTA_DATA_CLASS(TIndustry)
};

class TIndustries : public TRemoteData
{
    CORVANTA_DATA_CLASS(TIndustries)
};
