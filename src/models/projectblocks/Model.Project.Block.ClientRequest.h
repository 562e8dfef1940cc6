#pragma once
// The project card's client-request block: the client request the project
// was made from.
#include "models/clientrequests/Model.ClientRequest.h"
#include "models/projectblocks/Model.Project.Block.Teams.h"

#include <memory>

class TProjectBlockClientRequest : public TRecordOf<TProjectBlockClientRequest, TProjectBlockBase>
{
    CORVANTA_DATA_CLASS(TProjectBlockClientRequest)

public:
    TProjectBlockClientRequest();
    ~TProjectBlockClientRequest() override;
    static const TJsonFields<TProjectBlockClientRequest> &Fields();

    // Created with the block and never replaced.
    TClientRequest &Request() const { return *FRequest; }

private:
    const std::unique_ptr<TClientRequest> FRequest;
};
