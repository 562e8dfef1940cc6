#pragma once
// The project card's finish block: the request that closes the project, by
// id and workflow state.
#include "models/projectblocks/Model.Project.Block.Base.h"
#include "models/requests/Model.Request.h"

#include <cstdint>

class TProjectBlockFinish : public TRecordOf<TProjectBlockFinish, TProjectBlockOf<TProjectBlockType::Finish>>
{
    CORVANTA_DATA_CLASS(TProjectBlockFinish)
    // -1: the project has no finish request.
    CORVANTA_FIELD(std::int64_t, RequestId, -1)
    CORVANTA_FIELD(TRequestStatus, RequestStatus, TRequestStatus::Unknow)

public:
    static const TJsonFields<TProjectBlockFinish> &Fields()
    {
        using F = TJsonFields<TProjectBlockFinish>;
        static const F fields{F::Stored(&TProjectBlockFinish::FRequestId),
                              F::Stored(&TProjectBlockFinish::FRequestStatus)};
        return fields;
    }
};
