#pragma once
// Lead sources on the service ("/leadsources", wrapper "leadsource"), as the
// small dictionaries go (Controller.WorkDicts.h).
#include "controllers/workdicts/Controller.WorkDicts.h"
#include "models/workdicts/Model.Leadsource.h"

struct TLeadsourceEntity : TWorkDictEntity<TLeadsource, TLeadsources>
{
    static constexpr char Name[] = "Leadsource";
    static constexpr char Names[] = "Leadsources";
    static constexpr char Path[] = "/leadsources";
    static constexpr char Wrapper[] = "leadsource";
    static constexpr char HeldListError[] = "Add new entity to list failed.";

    static TLeadsources &HeldList(TBroker &ABroker) { return ABroker.Leadsources(); }
    static TStatusLeadsourceAdd &HeldAdd(TBroker &ABroker) { return ABroker.StatusLeadsourceAdd(); }
    static TStatusLeadsourceUpdate &HeldUpdate(TBroker &ABroker) { return ABroker.StatusLeadsourceUpdate(); }
    static TStatusLeadsourceDelete &HeldDelete(TBroker &ABroker) { return ABroker.StatusLeadsourceDelete(); }
    static TStatusLeadsourceCheck &HeldCheck(TBroker &ABroker) { return ABroker.StatusLeadsourceCheck(); }
};

using TBrokerTaskLeadsourcesRetrieve = TBrokerTaskHeldEntitiesRetrieve<TLeadsourceEntity>;
using TBrokerTaskLeadsourceAdd = TBrokerTaskHeldEntityAdd<TLeadsourceEntity>;
using TBrokerTaskLeadsourceUpdate = TBrokerTaskHeldEntityUpdate<TLeadsourceEntity>;
using TBrokerTaskLeadsourceDelete = TBrokerTaskHeldEntityDelete<TLeadsourceEntity>;
using TBrokerTaskLeadsourceCheck = TBrokerTaskHeldEntityCheck<TLeadsourceEntity>;
