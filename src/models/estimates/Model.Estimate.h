#pragma once
// An estimate and a page of the server's list of estimates.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <cstdint>

class TEstimate : public TRecordOf<TEstimate>
{
    CORVANTA_DATA_CLASS(TEstimate)
    CORVANTA_FIELD(std::int64_t, Id, -1)

public:
    static const TJsonFields<TEstimate> &Fields();
};

CORVANTA_DECLARE_EXCEPTION(EEstimatesError, Exception)
CORVANTA_DECLARE_EXCEPTION(EEstimateError, Exception)
class TEstimates : public TBaseListOf<TEstimate, EEstimatesError, EEstimateError>
{
    CORVANTA_DATA_CLASS(TEstimates)
};
