#pragma once
// The filter of the tariff plan catalogue: which kind of plan to list. Its
// page and count never reach the request: the catalogue comes whole.
#include "filters/Filter.ListBase.h"
#include "models/clientsystems/Model.TariffPlan.h"

class TFilterTariffPlans : public TFilterOf<TFilterTariffPlans>
{
public:
    static constexpr char ClassName[] = "TFilterTariffPlans";

    CORVANTA_FILTER_FIELD(TTariffPlanType, TariffPlanType, TTariffPlanType::Unknow)
};
