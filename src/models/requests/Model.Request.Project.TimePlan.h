#pragma once
// A project's time-plan request: filed from the project card's time-plan
// block, which is also where it opens (the project card with the request).
#include "core/Model.Record.h"
#include "models/requests/Model.Request.h"

class TRequestProjectTimePlan : public TRequestKindOf<TRequestProjectTimePlan>
{
    CORVANTA_DATA_CLASS(TRequestProjectTimePlan)

public:
    static constexpr QStringView KindCode = u"time_plan_request";
    static const TJsonFields<TRequestProjectTimePlan> &Fields()
    {
        static const TJsonFields<TRequestProjectTimePlan> fields{};
        return fields;
    }
};
