#pragma once
// A lead source and a list of lead sources with page counters.
#include "core/Model.RemoteData.h"

class TLeadsource : public TRemoteData
{
    CORVANTA_DATA_CLASS(TLeadsource)
};

class TLeadsources : public TRemoteData
{
    CORVANTA_DATA_CLASS(TLeadsources)
};
