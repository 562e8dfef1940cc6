#pragma once
// The estimates of one project.
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterEstimates : public TFilterOf<TFilterEstimates>
{
public:
    static constexpr char ClassName[] = "TFilterEstimates";
    CORVANTA_FILTER_FIELD(std::int64_t, ProjectId, -1)
};
