#pragma once
// Work procedures on the service ("/work_procedures", wrapper
// "work_procedure"), without a locale anywhere:
//
//   list      GET    /work_procedures?client_system_id=[..]&page=..&count=..[&filter_visible=true]
//                    [&filter_name=<trimmed>][&order_by=name&sort_direction=ASC|DESC]
//   add       POST   /work_procedures          {"work_procedure": {...}}
//   update    PUT    /work_procedures/<id>     the same body
//   delete    DELETE /work_procedures/<id>?id=<id>
//   check     GET    /work_procedures/entity_link_check?id=<id>   "success" "false": still used
//
// Both generations run on this one declaration: the screens start the
// generic tasks, each reporting into a status object of its own; the
// broker-held ones report into the broker's WorkProcedures list (which the
// pickers read) and its StatusWorkProcedure* objects. An update, delete or
// check of a procedure without an id fails unsent, and an add or update
// answered without an id is a failure.
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Entity.h"
#include "controllers/Controller.Broker.Status.h"
#include "filters/Filter.WorkProcedures.h"
#include "models/workprocedures/Model.WorkProcedure.h"

struct TWorkProcedureEntity : TBrokerEntity<TWorkProcedure, TWorkProcedures, TFilterWorkProcedures>
{
    static constexpr char Name[] = "WorkProcedure";
    static constexpr char Names[] = "WorkProcedures";
    static constexpr char Path[] = "/work_procedures";
    static constexpr char Wrapper[] = "work_procedure";
    static const TJsonFields<TWorkProcedure> &Fields() { return TWorkProcedure::Fields(); }

    static constexpr bool IsIdRequired = true;
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr bool IsListWithIdsOnly = true;
    // The query carries the tenant and the paging itself.
    static QString ListTemplate() { return {}; }
    static QString ItemTemplate() { return QStringLiteral("/#id#"); }
    static QString AddTemplate() { return {}; }
    static QString CheckTemplate() { return QStringLiteral("/entity_link_check?id=#id#"); }
    // "?client_system_id=..&page=..&count=.." and the search, after the path.
    static QString Query(const TFilterWorkProcedures &AFilter);
    static QString DeleteQuery(const TWorkProcedure &AEntity);

    static QString HeldListQuery(const TFilterWorkProcedures &AFilter) { return Query(AFilter); }
    static TWorkProcedures &HeldList(TBroker &ABroker) { return ABroker.WorkProcedures(); }
    static TStatusWorkProcedureAdd &HeldAdd(TBroker &ABroker) { return ABroker.StatusWorkProcedureAdd(); }
    static TStatusWorkProcedureUpdate &HeldUpdate(TBroker &ABroker) { return ABroker.StatusWorkProcedureUpdate(); }
    static TStatusWorkProcedureDelete &HeldDelete(TBroker &ABroker) { return ABroker.StatusWorkProcedureDelete(); }
    static TStatusWorkProcedureCheck &HeldCheck(TBroker &ABroker) { return ABroker.StatusWorkProcedureCheck(); }
};

using TBrokerTaskWorkProceduresRetrieve = TBrokerTaskHeldEntitiesRetrieve<TWorkProcedureEntity>;
using TBrokerTaskWorkProcedureAdd = TBrokerTaskHeldEntityAdd<TWorkProcedureEntity>;
using TBrokerTaskWorkProcedureUpdate = TBrokerTaskHeldEntityUpdate<TWorkProcedureEntity>;
using TBrokerTaskWorkProcedureDelete = TBrokerTaskHeldEntityDelete<TWorkProcedureEntity>;
using TBrokerTaskWorkProcedureCheck = TBrokerTaskHeldEntityCheck<TWorkProcedureEntity>;
