#pragma once
// Client requests on the service, as the broker holds them for every screen:
// one client request into TBroker::ClientRequest.
//
//   one       GET    /client_requests/<id>
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/project/Controller.Project.h"
#include "models/clientrequests/Model.ClientRequest.h"

struct TClientRequestEntity : TBrokerEntity<TClientRequest, TBaseList, TFilterProjects>
{
    static constexpr char Name[] = "ClientRequest";
    static constexpr char Names[] = "ClientRequests";
    static constexpr char Path[] = "/client_requests";
    static constexpr char Wrapper[] = "client_request";
    static const TJsonFields<TClientRequest> &Fields() { return TClientRequest::Fields(); }
    static TClientRequest &HeldEntity(TBroker &ABroker) { return ABroker.ClientRequest(); }
};

using TBrokerTaskClientRequestRetrieve = TBrokerTaskHeldEntityRetrieve<TClientRequestEntity>;
