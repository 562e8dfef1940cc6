#pragma once
// The filter of a tenant's motivation type list: the tenant, the name
// search, the visible-only switch and the order by name.
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterTypeMotivations : public TFilterOf<TFilterTypeMotivations>
{
public:
    static constexpr char ClassName[] = "TFilterTypeMotivations";

    // Sent empty when below 0: the service decides what that lists.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    // Searched trimmed; blanks only search nothing.
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, Visible, false)
    // Without it the service's own order applies.
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
