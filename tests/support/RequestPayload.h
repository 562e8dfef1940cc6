#pragma once
// A request's "data" member as the service would receive it.
#include "models/requests/Model.Request.h"

#include <QString>

inline QString RequestPayloadJson(const TRequest &ARequest)
{
    return QString::fromUtf8(ARequest.Data().ToJson());
}
