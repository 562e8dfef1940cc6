#pragma once
// Assignments on the service: requests in their compact register shape
// ("/requests", Model.Assignment.h).
//
//   list      GET    /requests?filter_client_system=[..]&page=..&count=..&type_task=project|system
//                    &filter_display_task=start_date|date_execution&filter_start_date=yyyy-mm-dd
//                    &filter_end_date=yyyy-mm-dd[&filter_structure=..][&filter_company=..]
//                    [&filter_user=..[&filter_expired=true|&filter_today=true|&filter_other=true]]
//                    [&filter_kind=..][&filter_tender_id=..][&filter_number=..][&filter_name=..]
//                    [&filter_status%5b%5d=..]...[&filter_structure_contractor=..]
//                    [&filter_company_contractor=..][&filter_project=..][&filter_author_fio=..]
//                    [&filter_current_signer_fio=..][&order_by=..&sort_direction=ASC|DESC]
//   retrieve  GET    /requests/<id>
//   add       POST   /requests          body {}
//   update    PUT    /requests/<id>     body {}
//   delete    DELETE /requests/<id>?id=<id>
//   check     GET    /requests/entity_link_check?id=<id>
//
// Two list generations: the generic task (TBrokerTaskAssignmentsRetrieve)
// merges pages into a status object of its caller and sends no date as end
// date as today; the broker-held one (StartAssignmentsRetrieve) merges into
// TBroker::Assignments, sends the end date as it is and the kinds as an
// array ("filter_kinds%5b%5d=" per kind). Both skip rows without an id and
// fetch the photos of the people on every row into the download cache.
// Retrieve, add, update, delete and check report into the broker's
// Assignment and StatusAssignment* objects.
//
// The add and update bodies carry none of the row's fields: nothing in the
// program adds or changes an assignment; a request is changed through its
// own operations.
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Status.h"
#include "filters/Filter.Assignments.h"
#include "models/requests/Model.Assignment.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>

// Fills AAssignment from one register object; the current signer only for a
// request waiting for approval, execution or confirmation. False only without
// a row (the row is cleared first; anything but an object leaves it cleared).
bool ParseAssignment(const TJsonValue &AJson, TAssignment *AAssignment);
// The body of an assignment add or update: "{}".
QByteArray MakeAssignmentRequestBody(const TAssignment &AAssignment);

struct TAssignmentEntity : TBrokerEntity<TAssignment, TAssignments, TFilterAssignments>
{
    static constexpr char Name[] = "Assignment";
    static constexpr char Names[] = "Assignments";
    static constexpr char Path[] = "/requests";
    static constexpr char Wrapper[] = "request";
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static constexpr bool IsListWithIdsOnly = true;

    static bool Read(TAssignment &AAssignment, const TJsonValue &AData) { return ParseAssignment(AData, &AAssignment); }
    static QByteArray Body(const TAssignment &AAssignment, const QString &) { return MakeAssignmentRequestBody(AAssignment); }

    // The tenant goes first, even when there is none ("filter_client_system=").
    static QString ListPath(const TFilterAssignments &AFilter);
    static QString ListTemplate() { return QStringLiteral("&#page#&#count#"); }
    static QString Query(const TFilterAssignments &AFilter);
    static QStringList DownloadUrls(const TAssignment &AItem);

    static QString HeldListQuery(const TFilterAssignments &AFilter);
    static TAssignments &HeldList(TBroker &ABroker) { return ABroker.Assignments(); }
    static TAssignment &HeldEntity(TBroker &ABroker) { return ABroker.Assignment(); }
    static TStatusAssignmentAdd &HeldAdd(TBroker &ABroker) { return ABroker.StatusAssignmentAdd(); }
    static TStatusAssignmentUpdate &HeldUpdate(TBroker &ABroker) { return ABroker.StatusAssignmentUpdate(); }
    static TStatusAssignmentDelete &HeldDelete(TBroker &ABroker) { return ABroker.StatusAssignmentDelete(); }
    static TStatusAssignmentCheck &HeldCheck(TBroker &ABroker) { return ABroker.StatusAssignmentCheck(); }
    // The photos of a page merged into the broker's list.
    static void AfterHeld(TBroker &ABroker, const TAssignments &APage);
};

using TBrokerTaskAssignmentsRetrieve = TBrokerTaskEntitiesRetrieve<TAssignmentEntity>;
using TBrokerTaskAssignmentsRetrieve_OLD = TBrokerTaskHeldEntitiesRetrieve<TAssignmentEntity>;
using TBrokerTaskAssignmentRetrieve = TBrokerTaskHeldEntityRetrieve<TAssignmentEntity>;
using TBrokerTaskAssignmentAdd = TBrokerTaskHeldEntityAdd<TAssignmentEntity>;
using TBrokerTaskAssignmentUpdate = TBrokerTaskHeldEntityUpdate<TAssignmentEntity>;
using TBrokerTaskAssignmentDelete = TBrokerTaskHeldEntityDelete<TAssignmentEntity>;
using TBrokerTaskAssignmentCheck = TBrokerTaskHeldEntityCheck<TAssignmentEntity>;

// Start routines (UI thread): each marks its broker object Waiting and queues
// the task; nothing once the broker has let its worker go.
void StartAssignmentsRetrieve(TBroker &ABroker, const TFilterAssignments &AFilter);
void StartAssignmentRetrieve(TBroker &ABroker, std::int64_t AId);
void StartAssignmentAdd(TBroker &ABroker, const TAssignment &AAssignment);
void StartAssignmentUpdate(TBroker &ABroker, const TAssignment &AAssignment);
void StartAssignmentDelete(TBroker &ABroker, std::int64_t AId);
void StartAssignmentCheck(TBroker &ABroker, std::int64_t AId);
