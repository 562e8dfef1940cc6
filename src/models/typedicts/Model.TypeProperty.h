#pragma once
// A property type and a list of property types with page counters.
#include "core/Model.RemoteData.h"

class TTypeProperty : public TRemoteData
{
    CORVANTA_DATA_CLASS(TTypeProperty)
};

class TTypeProperties : public TRemoteData
{
    CORVANTA_DATA_CLASS(TTypeProperties)
};
