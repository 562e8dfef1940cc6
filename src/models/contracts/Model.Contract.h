#pragma once
// A contract.
#include "core/Model.RemoteData.h"

class TContract : public TRemoteData
{
    CORVANTA_DATA_CLASS(TContract)
};
