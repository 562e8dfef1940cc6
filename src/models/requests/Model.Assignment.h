#pragma once
// An assignment (a request seen from its executor) and a list of them with page counters.
#include "core/Model.RemoteData.h"

class TAssignment : public TRemoteData
{
    CORVANTA_DATA_CLASS(TAssignment)
};

class TAssignments : public TRemoteData
{
    CORVANTA_DATA_CLASS(TAssignments)
};
