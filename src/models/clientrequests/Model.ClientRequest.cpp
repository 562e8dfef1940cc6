#include "models/clientrequests/Model.ClientRequest.h"

TClientRequest::TClientRequest() : FClientPeople(std::make_unique<TClientPeople>()) {}

TClientRequest::~TClientRequest() = default;

const TJsonFields<TClientRequest> &TClientRequest::Fields()
{
    using F = TJsonFields<TClientRequest>;
    static const F fields{
        F::Field(u"id", &TClientRequest::FId, TJsonRead::Int64Id, TJsonWrite::Never),
        F::Stored(&TClientRequest::FProjectStarted),
        F::Stored(&TClientRequest::FProjectFinished),
        F::Owned(&TClientRequest::FClientPeople),
    };
    return fields;
}
