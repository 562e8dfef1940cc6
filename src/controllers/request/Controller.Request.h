#pragma once
// Requests on the service, in two generations.
//
// Current: the list, one request with its steps, the deletion and a new
// signer, each reporting into a status object the screen owns (the engine's
// tasks, declared by TRequestEntity). A single request is read with the
// signed-in user's id (so that user's own step shows as theirs), the
// author's and executor's names the reply left out are fetched
// ("/users/<id>"), and its files and the photos of its steps are prefetched
// into the download cache; the list prefetches the people's photos.
//
// Older: create, update, sign, reject, resend and fetch, started by TBroker's
// StartRequest... methods. Every start reports into a status object of its
// own, which the method returns and the card keeps and reads; the broker's
// object of the operation (StatusRequestAdd, ..., Request) follows the
// latest start. They send no locale, read the base URL when they run, and
// turn the service's workflow refusals ("data":[10], [11], [12]) into
// "PROCESS_DISABLED", "PROCESS_UNCONFIGURED" and "PROCESS_ACCESS_DENIED".
//   POST "/requests"                  {"request": ...}   create
//   PUT  "/requests/<id>"             {"request": ...}   update
//   POST "/requests/<id>/resend"      {"request": ...}   resend
//   GET  "/signatures/<id>/agreed?comment=..."           sign
//   GET  "/signatures/<id>/rejected?comment=..."         reject
//   GET  "/requests/<id>"                                fetch
// The comment given to a create or a resend is not sent: neither call has a
// place for it.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.Request.Activities.h"
#include "filters/Filter.Requests.h"
#include "models/requests/Model.Request.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class TBrokerHttpTask;

struct TRequestEntity : TBrokerEntity<TRequest, TRequests, TFilterRequests>
{
    static constexpr char Name[] = "Request";
    static constexpr char Names[] = "Requests";
    static constexpr char Path[] = "/requests";
    static constexpr char Wrapper[] = "request";
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr bool IsListWithIdsOnly = true;

    // The filter sends the tenant and the paging itself, in the service's order.
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterRequests &AFilter) { return AFilter.Query(); }
    // A list element, read as nobody's (no step is the signed-in user's).
    static bool Read(TRequest &ARequest, const TJsonValue &AData);
    static TJsonValue Write(const TRequest &ARequest, const QString &AMask);
    static QStringList DownloadUrls(const TRequest &ARequest);
    // One request: read with the signed-in user's id, then completed (above).
    static bool ReadItem(const TBrokerHttpTask &ATask, TRequest &ARequest, const TJsonValue &AData);
};

using TRequestStatusPtr = std::shared_ptr<TBrokerTaskStatus<TRequest>>;
using TRequestsStatusPtr = std::shared_ptr<TBrokerTaskStatus<TRequests>>;

// --- Current generation: start routines (UI thread; they clear the status
// object, mark it Waiting and queue the task) ----------------------------------

// A page of the list. Raises "Empty broker", "Empty status", "Empty filter".
void StartRequestsRetrieve(TBroker *ABroker, const TRequestsStatusPtr &AStatus, const TFilterRequests *AFilter);
// One request with the steps the filter asks for (null: all of them).
// Raises "Empty broker", "Empty status", "Empty request id" (below 0).
void StartRequestRetrieve(TBroker *ABroker, const TRequestStatusPtr &AStatus, std::int64_t ARequestId,
                          const TFilterRequestActivities *AFilter);
// The same for the request's id; raises "Empty data" without a request.
void StartRequestRetrieve(TBroker *ABroker, const TRequestStatusPtr &AStatus, const TRequest *ARequest,
                          const TFilterRequestActivities *AFilter);
// Deletes the request in the tenant (below 0: the tenant parameter is sent
// empty). Raises "Empty broker", "Empty status", "Empty request id".
void StartRequestDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                        std::int64_t AClientSystemId, std::int64_t ARequestId);
// Adds the user as a signer of the request; the status gets the request as
// the service holds it then. Raises "Empty broker", "Empty status", "Empty
// data", "Empty signer" (below 0).
void StartRequestSignerAdd(TBroker *ABroker, const TRequestStatusPtr &AStatus, const TRequest *ARequest,
                           std::int64_t ASignerId);

// The error text of a refused workflow operation: the first of the codes
// "data":[10], [11], [12] found in the reply text (from its second
// character, written exactly so) as its word; empty when none is there.
QString RequestRefusalWord(const QString &AReplyText);
