#pragma once
// What the two kinds of balance records share: the sort key that makes two
// moments (or amounts) equal when they agree to the millisecond of a day.
#include <cmath>
#include <cstdint>

inline std::int64_t OperationSortKey(double AValue)
{
    return std::llround(AValue * 86400000.0);
}
