#pragma once
// A list of org structure units with page counters.
#include "core/Model.RemoteData.h"

class TStructures : public TRemoteData
{
    CORVANTA_DATA_CLASS(TStructures)
};
