#pragma once
// The service's catalogue of tariff plans, one kind at a time:
//
//   GET "/tariff_plans?locale=<locale>&filter_plan_type=<flexible|fixed|>"
//
// No page or count is sent (the catalogue comes whole); the paging headers
// are still read into the list. "data" that is missing or no array is an
// empty catalogue; plans are merged by id, so plans that share an id (or
// have none) collapse into one.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.TariffPlans.h"
#include "models/clientsystems/Model.TariffPlan.h"

#include <memory>

struct TTariffPlanEntity : TBrokerEntity<TTariffPlan, TTariffPlans, TFilterTariffPlans>
{
    static constexpr char Name[] = "TariffPlan";
    static constexpr char Names[] = "TariffPlans";
    static constexpr char Path[] = "/tariff_plans";
    static constexpr char Wrapper[] = "tariff_plan";
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    // "&filter_plan_type=<wire text>", empty after "=" for Unknow.
    static QString Query(const TFilterTariffPlans &AFilter);
    static const TJsonFields<TTariffPlan> &Fields() { return TTariffPlan::Fields(); }
};

using TTariffPlansStatusPtr = std::shared_ptr<TBrokerTaskStatus<TTariffPlans>>;
using TBrokerTaskTariffPlansRetrieve = TBrokerTaskEntitiesRetrieve<TTariffPlanEntity>;

// EAssertionFailed "Empty broker", "Empty status", "Empty filter"; clears the
// status object and queues the retrieval with a copy of the filter.
void StartTariffPlansRetrieve(TBroker *ABroker, const TTariffPlansStatusPtr &AStatus,
                              const TFilterTariffPlans *AFilter);
