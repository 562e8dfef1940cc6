#pragma once
// A job title and a page of the server's list of jobs.
#include "core/Model.BaseList.h"

class TJob : public TRemoteData
{
    CORVANTA_DATA_CLASS(TJob)
};

class TJobs : public TBaseList
{
    CORVANTA_DATA_CLASS(TJobs)
};
