#pragma once
// A contract.
#include "Model.RemoteData.h"

class TContract : public TRemoteData
{
    CORVANTA_DATA_CLASS(TContract)
};
