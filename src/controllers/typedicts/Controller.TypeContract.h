#pragma once
// Contract types on the service, all through the broker-held generation:
// the list screen and the picker clear the broker's TypeContracts and merge
// pages into it; the rest report into its StatusTypeContract* objects.
//
//   list      GET    /type_contracts?filter_client_system=[..]&page=..&count=..[&filter_visible=true]
//                    [&filter_name=..][&order_by=name&sort_direction=..]
//   add       POST   /type_contracts        {"type_contract": {...}}
//   update    PUT    /type_contracts/<id>   the same body
//   delete    DELETE /type_contracts/<id>?id=<id>
//   check     GET    /type_contracts/entity_link_check?id=<id>
//
// The JSON is the record's field table (Model.TypeContract.h).
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.TypeContracts.h"
#include "models/typedicts/Model.TypeContract.h"

struct TTypeContractEntity : TBrokerEntity<TTypeContract, TTypeContracts, TFilterTypeContracts>
{
    static constexpr char Name[] = "TypeContract";
    static constexpr char Names[] = "TypeContracts";
    static constexpr char Path[] = "/type_contracts";
    static constexpr char Wrapper[] = "type_contract";
    static const TJsonFields<TTypeContract> &Fields() { return TTypeContract::Fields(); }

    // Always paged; the visible switch comes before the name.
    static QString HeldListQuery(const TFilterTypeContracts &AFilter);
    static TTypeContracts &HeldList(TBroker &ABroker) { return ABroker.TypeContracts(); }
    static TStatusTypeContractAdd &HeldAdd(TBroker &ABroker) { return ABroker.StatusTypeContractAdd(); }
    static TStatusTypeContractUpdate &HeldUpdate(TBroker &ABroker) { return ABroker.StatusTypeContractUpdate(); }
    static TStatusTypeContractDelete &HeldDelete(TBroker &ABroker) { return ABroker.StatusTypeContractDelete(); }
    static TStatusTypeContractCheck &HeldCheck(TBroker &ABroker) { return ABroker.StatusTypeContractCheck(); }
};

using TBrokerTaskTypeContractsRetrieve = TBrokerTaskHeldEntitiesRetrieve<TTypeContractEntity>;
using TBrokerTaskTypeContractAdd = TBrokerTaskHeldEntityAdd<TTypeContractEntity>;
using TBrokerTaskTypeContractUpdate = TBrokerTaskHeldEntityUpdate<TTypeContractEntity>;
using TBrokerTaskTypeContractDelete = TBrokerTaskHeldEntityDelete<TTypeContractEntity>;
using TBrokerTaskTypeContractCheck = TBrokerTaskHeldEntityCheck<TTypeContractEntity>;
