#pragma once
// Estimates on the service, as the broker holds them for every screen: the
// estimates of one project merged into TBroker::Estimates.
//
//   list      GET    /estimates?project_id=<id>
#include "controllers/Controller.Broker.Entity.Held.h"
#include "filters/Filter.Estimates.h"
#include "models/estimates/Model.Estimate.h"

struct TEstimateEntity : TBrokerEntity<TEstimate, TEstimates, TFilterEstimates>
{
    static constexpr char Name[] = "Estimate";
    static constexpr char Names[] = "Estimates";
    static constexpr char Path[] = "/estimates";
    static constexpr char Wrapper[] = "estimate";
    static const TJsonFields<TEstimate> &Fields() { return TEstimate::Fields(); }
    static QString HeldListQuery(const TFilterEstimates &AFilter);
    static TEstimates &HeldList(TBroker &ABroker) { return ABroker.Estimates(); }
};

using TBrokerTaskEstimatesRetrieve_OLD = TBrokerTaskHeldEntitiesRetrieve<TEstimateEntity>;
