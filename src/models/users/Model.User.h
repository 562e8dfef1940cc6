#pragma once
// A user and a list of users with page counters.
#include "Model.RemoteData.h"

class TUser : public TRemoteData
{
    CORVANTA_DATA_CLASS(TUser)
};

class TUsers : public TRemoteData
{
    CORVANTA_DATA_CLASS(TUsers)
};
