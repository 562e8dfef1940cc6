#include "models/clientrequests/Model.ClientRequest.h"

const TJsonFields<TClientRequest> &TClientRequest::Fields()
{
    using F = TJsonFields<TClientRequest>;
    static const F fields{
        F::Field(u"id", &TClientRequest::FId, TJsonRead::Int64Id, TJsonWrite::Never),
    };
    return fields;
}
