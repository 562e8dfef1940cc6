#pragma once
// Lead ways on the service ("/leadways", wrapper "leadway"), as the
// small dictionaries go (Controller.WorkDicts.h).
#include "controllers/workdicts/Controller.WorkDicts.h"
#include "models/workdicts/Model.Leadway.h"

struct TLeadwayEntity : TWorkDictEntity<TLeadway, TLeadways>
{
    static constexpr char Name[] = "Leadway";
    static constexpr char Names[] = "Leadways";
    static constexpr char Path[] = "/leadways";
    static constexpr char Wrapper[] = "leadway";
    static constexpr char HeldListError[] = "Add new entity to list failed.";

    static TLeadways &HeldList(TBroker &ABroker) { return ABroker.Leadways(); }
    static TStatusLeadwayAdd &HeldAdd(TBroker &ABroker) { return ABroker.StatusLeadwayAdd(); }
    static TStatusLeadwayUpdate &HeldUpdate(TBroker &ABroker) { return ABroker.StatusLeadwayUpdate(); }
    static TStatusLeadwayDelete &HeldDelete(TBroker &ABroker) { return ABroker.StatusLeadwayDelete(); }
    static TStatusLeadwayCheck &HeldCheck(TBroker &ABroker) { return ABroker.StatusLeadwayCheck(); }
};

using TBrokerTaskLeadwaysRetrieve = TBrokerTaskHeldEntitiesRetrieve<TLeadwayEntity>;
using TBrokerTaskLeadwayAdd = TBrokerTaskHeldEntityAdd<TLeadwayEntity>;
using TBrokerTaskLeadwayUpdate = TBrokerTaskHeldEntityUpdate<TLeadwayEntity>;
using TBrokerTaskLeadwayDelete = TBrokerTaskHeldEntityDelete<TLeadwayEntity>;
using TBrokerTaskLeadwayCheck = TBrokerTaskHeldEntityCheck<TLeadwayEntity>;
