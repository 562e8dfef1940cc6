#pragma once
// A grade of the work dictionaries and a list of grades with page counters.
#include "core/Model.RemoteData.h"

class TGrade : public TRemoteData
{
    CORVANTA_DATA_CLASS(TGrade)
};

class TGrades : public TRemoteData
{
    CORVANTA_DATA_CLASS(TGrades)
};
