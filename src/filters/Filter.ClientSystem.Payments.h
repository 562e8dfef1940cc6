#pragma once
// The filters of a tenant's balance lists (operations and write-offs): the
// tenant and the order by the operation's moment.
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterClientSystemPayments : public TFilterOf<TFilterClientSystemPayments>
{
public:
    static constexpr char ClassName[] = "TFilterClientSystemPayments";

    // Below 0: no tenant is named (the service takes the user's).
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    // Without it the direction is not sent.
    CORVANTA_FILTER_FIELD(bool, IsSortByDateTime, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)
};
