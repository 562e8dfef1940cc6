#include "models/projectblocks/Model.Project.Block.ClientRequest.h"

TProjectBlockClientRequest::TProjectBlockClientRequest() : FRequest(std::make_unique<TClientRequest>()) {}

TProjectBlockClientRequest::~TProjectBlockClientRequest() = default;

const TJsonFields<TProjectBlockClientRequest> &TProjectBlockClientRequest::Fields()
{
    using F = TJsonFields<TProjectBlockClientRequest>;
    static const F fields{F::Owned(&TProjectBlockClientRequest::FRequest)};
    return fields;
}
