#pragma once
// A request of a client.
#include "core/Model.RemoteData.h"

class TClientRequest : public TRemoteData
{
    CORVANTA_DATA_CLASS(TClientRequest)
};
