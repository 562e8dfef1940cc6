#pragma once
// A request of a client.
#include "core/Model.Record.h"

#include <cstdint>

class TClientRequest : public TRecordOf<TClientRequest>
{
    CORVANTA_DATA_CLASS(TClientRequest)
    CORVANTA_FIELD(std::int64_t, Id, -1)

public:
    static const TJsonFields<TClientRequest> &Fields();
};
