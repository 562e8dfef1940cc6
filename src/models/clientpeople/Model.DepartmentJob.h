#pragma once
// A client department with a position, and a list of them with page counters.
#include "core/Model.RemoteData.h"

class TDepartmentJob : public TRemoteData
{
    CORVANTA_DATA_CLASS(TDepartmentJob)
};

class TDepartmentJobs : public TRemoteData
{
    CORVANTA_DATA_CLASS(TDepartmentJobs)
};
