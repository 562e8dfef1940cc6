#pragma once
// Structures on the service, in three generations that share one record, one
// JSON form (Model.Structure.h) and one reply envelope:
//
// The structure picker lists through the generic task (a status object the
// caller owns, TBrokerTaskStatus<TStructures>):
//   list    GET    /structures?locale=..[&filter_client_system=..]&page=..&count=..|&skip_pagination=true
//                  [&filter_name=..][&filter_visible=true][&order_by=name&sort_direction=..]
//
// The structures screen lists, adds, changes and deletes through the "OldV2"
// tasks: no locale, the tenant and the paging always sent, the JSON body
// {"structure": {...}}, results in TStatusStructuresOldV2 / TStatusStructureOldV2
// that the screen owns (a page merges by id into the cleared list, so a later
// record with the same id replaces the earlier one in its place):
//   list    GET    /structures?filter_client_system=[..]&page=..&count=..[&filter_name=..]...
//   add     POST   /structures
//   update  PUT    /structures/<id>
//   delete  DELETE /structures/<id>
//   one     GET    /structures/<id>
//
// The oldest tasks (StartStructureAdd_OLD, ...) send the fields in the
// query and report into the broker's Structures and StatusStructure* objects:
//   list    GET    /structures?filter_client_system=[..]&page=..&count=..[&filter_name=<as typed>]
//                  [&filter_visible=true][&order_by=id|name&sort_direction=..]
//   add     POST   /structures?structure[client_system_id]=..&structure[name]=..&structure[visible]=..
//   update  PUT    /structures/<id>?structure[...]=.. (the same three fields)
//   delete  DELETE /structures/<id>?id=<id>
//   check   GET    /structures/entity_link_check?id=<id>
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Entity.h"
#include "controllers/typedicts/Controller.TypeDicts.Query.h"
#include "filters/Filter.Structures.h"
#include "models/structure/Model.Structure.h"

#include <QString>
#include <cstdint>
#include <memory>

// The status object of one "OldV2" operation on a structure; the screen owns it.
class TStatusStructureOldV2 : public TBrokerTaskStatus<TStructure>
{
    CORVANTA_DATA_CLASS(TStatusStructureOldV2)

public:
    // The structure the service returned (after an add, with its new id).
    TStructure &Structure() const { return Entity(); }
    void SetStructure(const TStructure *AValue) { SetEntity(AValue); }
};

// The status object of the "OldV2" list; its Structures holds the page.
class TStatusStructuresOldV2 : public TBrokerTaskStatus<TStructures>
{
    CORVANTA_DATA_CLASS(TStatusStructuresOldV2)

public:
    TStructures &Structures() const { return Entity(); }
    void SetStructures(const TStructures *AValue) { SetEntity(AValue); }
};

// The values of an oldest-generation list request.
using TStructuresRetrieveArgs_OLD = TTenantSearchArgs_OLD;

// The generic list and the oldest generation.
struct TStructureEntity : TBrokerEntity<TStructure, TStructures, TFilterStructures>
{
    static constexpr char Name[] = "Structure";
    static constexpr char Names[] = "Structures";
    static constexpr char Path[] = "/structures";
    static constexpr char Wrapper[] = "structure";
    static const TJsonFields<TStructure> &Fields() { return TStructure::Fields(); }
    // A reply without an array of records is an empty page.
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr char ListError[] = "Add items to list failed.";
    // The tenant comes before the paging, so the query states both.
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterStructures &AFilter);

    static constexpr TBrokerHeldForm HeldForm = TBrokerHeldForm::Query;
    // A failed run leaves the results of the last good one.
    static constexpr bool IsHeldClearedAtRun = false;
    static constexpr char HeldListError[] = "Add new structure to list failed.";
    using THeldFilter = TStructuresRetrieveArgs_OLD;
    static QString HeldListQuery(const TStructuresRetrieveArgs_OLD &AArgs);
    // The tenant, the name and the flag, negative tenants and empty names included.
    static QString HeldQueryFields(const TStructure &AStructure, const QString &AMask);
    static TStructures &HeldList(TBroker &ABroker) { return ABroker.Structures(); }
    static TStatusStructureAdd_OLD &HeldAdd(TBroker &ABroker) { return ABroker.StatusStructureAdd(); }
    static TStatusStructureUpdate_OLD &HeldUpdate(TBroker &ABroker) { return ABroker.StatusStructureUpdate(); }
    static TStatusStructureDelete_OLD &HeldDelete(TBroker &ABroker) { return ABroker.StatusStructureDelete(); }
    static TStatusStructureCheck_OLD &HeldCheck(TBroker &ABroker) { return ABroker.StatusStructureCheck(); }
};

// The "OldV2" generation: the same resource without a locale.
struct TStructureEntityOldV2 : TStructureEntity
{
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static constexpr bool IsListWithIdsOnly = true;
    static constexpr char ListError[] = "Add new item to list failed.";
    static QString ListTemplate() { return {}; }
    static QString ItemTemplate() { return QStringLiteral("/#id#"); }
    static QString AddTemplate() { return {}; }
    static QString Query(const TFilterStructures &AFilter);
};

using TBrokerTaskStructuresRetrieve = TBrokerTaskEntitiesRetrieve<TStructureEntity>;
using TBrokerTaskStructuresRetrieveOldV2 = TBrokerTaskEntitiesRetrieve<TStructureEntityOldV2>;
using TBrokerTaskStructureAddOldV2 = TBrokerTaskEntityAdd<TStructureEntityOldV2>;
using TBrokerTaskStructureUpdateOldV2 = TBrokerTaskEntityUpdate<TStructureEntityOldV2>;
using TBrokerTaskStructureDeleteOldV2 = TBrokerTaskEntityDelete<TStructureEntityOldV2>;
using TBrokerTaskStructureRetrieveOldV2 = TBrokerTaskEntityRetrieve<TStructureEntityOldV2>;
using TBrokerTaskStructuresRetrieve_OLD = TBrokerTaskHeldEntitiesRetrieve<TStructureEntity>;
using TBrokerTaskStructureAdd_OLD = TBrokerTaskHeldEntityAdd<TStructureEntity>;
using TBrokerTaskStructureUpdate_OLD = TBrokerTaskHeldEntityUpdate<TStructureEntity>;
using TBrokerTaskStructureDelete_OLD = TBrokerTaskHeldEntityDelete<TStructureEntity>;
using TBrokerTaskStructureCheck_OLD = TBrokerTaskHeldEntityCheck<TStructureEntity>;

// Start routines (UI thread): each checks its arguments ("Empty broker",
// "Empty status", "Empty filter" / "Empty data" / "Empty id"), clears the
// status object and queues the task; the task keeps its own copy of the payload.
void StartStructuresRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TStructures>> &AStatus,
                             const TFilterStructures *AFilter);
void StartStructuresRetrieveOldV2(TBroker *ABroker, const std::shared_ptr<TStatusStructuresOldV2> &AStatus,
                                  const TFilterStructures *AFilter);
void StartStructureAddOldV2(TBroker *ABroker, const std::shared_ptr<TStatusStructureOldV2> &AStatus,
                            const TStructure *AStructure);
void StartStructureUpdateOldV2(TBroker *ABroker, const std::shared_ptr<TStatusStructureOldV2> &AStatus,
                               const TStructure *AStructure);
// A delete reports only its outcome.
void StartStructureDeleteOldV2(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                               std::int64_t AId);

// The oldest tasks: each marks the broker's object Waiting without clearing
// it and queues the task that fills it (StatusStructureAdd, StatusStructureUpdate,
// StatusStructureDelete, StatusStructureCheck, Structures); pages of the list
// accumulate in Structures.
void StartStructureAdd_OLD(TBroker &ABroker, const TStructure &AStructure);
void StartStructureUpdate_OLD(TBroker &ABroker, const TStructure &AStructure);
void StartStructureDelete_OLD(TBroker &ABroker, std::int64_t AId);
void StartStructureCheck_OLD(TBroker &ABroker, std::int64_t AId);
void StartStructuresRetrieve_OLD(TBroker &ABroker, const TStructuresRetrieveArgs_OLD &AArgs);
