#pragma once
// Jobs on the service ("/jobs", wrapper "job"), through the broker-held
// generation with JSON bodies (Model.Job.h: the brief in Base64):
//
//   list      GET    /jobs?filter_client_system=[..]&page=..&count=..[&filter_visible=true]
//                    [&filter_name=<trimmed>][&order_by=name&sort_direction=..]
//   add       POST   /jobs          {"job": {...}}   the broker's StatusJobAdd keeps the new job
//   update    PUT    /jobs/<id>     the same body
//   delete    DELETE /jobs/<id>?id=<id>
//   check     GET    /jobs/entity_link_check?id=<id>
//
// The list runs in the generic generation too (the same query, into a
// status object of the caller's own), for screens that page it themselves.
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.Jobs.h"
#include "models/workdicts/Model.Job.h"

struct TJobEntity : TBrokerEntity<TJob, TJobs, TFilterJobs>
{
    static constexpr char Name[] = "Job";
    static constexpr char Names[] = "Jobs";
    static constexpr char Path[] = "/jobs";
    static constexpr char Wrapper[] = "job";
    static const TJsonFields<TJob> &Fields() { return TJob::Fields(); }

    static QString HeldListQuery(const TFilterJobs &AFilter);
    static QString ListTemplate() { return {}; }
    static QString Query(const TFilterJobs &AFilter) { return HeldListQuery(AFilter); }
    static TJobs &HeldList(TBroker &ABroker) { return ABroker.Jobs(); }
    static TStatusJobAdd &HeldAdd(TBroker &ABroker) { return ABroker.StatusJobAdd(); }
    static TStatusJobUpdate &HeldUpdate(TBroker &ABroker) { return ABroker.StatusJobUpdate(); }
    static TStatusJobDelete &HeldDelete(TBroker &ABroker) { return ABroker.StatusJobDelete(); }
    static TStatusJobCheck &HeldCheck(TBroker &ABroker) { return ABroker.StatusJobCheck(); }
};

using TBrokerTaskJobsRetrieve = TBrokerTaskHeldEntitiesRetrieve<TJobEntity>;
using TBrokerTaskJobAdd = TBrokerTaskHeldEntityAdd<TJobEntity>;
using TBrokerTaskJobUpdate = TBrokerTaskHeldEntityUpdate<TJobEntity>;
using TBrokerTaskJobDelete = TBrokerTaskHeldEntityDelete<TJobEntity>;
using TBrokerTaskJobCheck = TBrokerTaskHeldEntityCheck<TJobEntity>;
