#pragma once
// A work procedure and a list of work procedures with page counters.
#include "core/Model.RemoteData.h"

class TWorkProcedure : public TRemoteData
{
    CORVANTA_DATA_CLASS(TWorkProcedure)
};

class TWorkProcedures : public TRemoteData
{
    CORVANTA_DATA_CLASS(TWorkProcedures)
};
