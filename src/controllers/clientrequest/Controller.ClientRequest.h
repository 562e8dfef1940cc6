#pragma once
// Client requests on the service, as the broker holds them for every screen:
// one client request into TBroker::ClientRequest.
//
//   one       GET    /client_requests/<id>
// LoadClientRequest fetches one the same way for tasks already running on the
// HTTP worker (a read project's client request).
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/project/Controller.Project.h"
#include "models/clientrequests/Model.ClientRequest.h"

#include <memory>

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

// On the HTTP worker, inside another task: GET /client_requests/<id>. The
// request, or null for a negative id, another thread, a refusal or an
// unreadable reply (failures logged as "[LoadClientRequest] exception: ...").
std::unique_ptr<TClientRequest> LoadClientRequest(TBrokerHttpThread *AThread, const QString &ALocale,
                                                  std::int64_t AId);
