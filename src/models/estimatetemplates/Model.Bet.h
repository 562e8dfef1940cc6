#pragma once
// A rate and a list of rates with page counters.
#include "core/Model.RemoteData.h"

class TBet : public TRemoteData
{
    CORVANTA_DATA_CLASS(TBet)
};

class TBets : public TRemoteData
{
    CORVANTA_DATA_CLASS(TBets)
};
