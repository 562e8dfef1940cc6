#pragma once
// A lead way and a list of lead ways with page counters.
#include "core/Model.RemoteData.h"

class TLeadway : public TRemoteData
{
    CORVANTA_DATA_CLASS(TLeadway)
};

class TLeadways : public TRemoteData
{
    CORVANTA_DATA_CLASS(TLeadways)
};
