#pragma once
// An office month: a tenant's month of office costs, handed between the
// screens that open its card.
#include "core/Model.RemoteData.h"

class TOfficeMonth : public TRemoteData
{
    CORVANTA_DATA_CLASS(TOfficeMonth)
};
