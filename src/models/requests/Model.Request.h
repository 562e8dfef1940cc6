#pragma once
// A request with its signature route.
#include "core/Model.RemoteData.h"

class TRequest : public TRemoteData
{
    CORVANTA_DATA_CLASS(TRequest)
};
