#pragma once
// The filter of a tenant's write-offs: the same choices as the operations'.
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterClientSystemWriteOffs : public TFilterOf<TFilterClientSystemWriteOffs>
{
public:
    static constexpr char ClassName[] = "TFilterClientSystemWriteOffs";

    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(bool, IsSortByDateTime, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)
};
