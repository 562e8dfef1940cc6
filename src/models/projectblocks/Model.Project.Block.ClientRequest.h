#pragma once
// The project card's client-request block: the client request the project
// was made from, with its contact person.
#include "models/clientrequests/Model.ClientRequest.h"
#include "models/projectblocks/Model.Project.Block.Base.h"

#include <memory>

class TProjectBlockClientRequest
    : public TRecordOf<TProjectBlockClientRequest, TProjectBlockOf<TProjectBlockType::ClientRequest>>
{
    CORVANTA_DATA_CLASS(TProjectBlockClientRequest)

public:
    TProjectBlockClientRequest();
    ~TProjectBlockClientRequest() override;
    static const TJsonFields<TProjectBlockClientRequest> &Fields();

    // Created with the block and never replaced; the setter copies into it.
    TClientRequest &Request() const { return *FRequest; }
    void SetRequest(const TClientRequest *AValue) { FRequest->Assign(AValue); }

private:
    const std::unique_ptr<TClientRequest> FRequest;
};
