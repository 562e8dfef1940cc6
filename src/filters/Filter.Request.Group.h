#pragma once
// The filter of the kinds of one request group: the tenant, the group and a
// part of the kind's name. Paging and the sort flags are not sent (the
// service answers the whole group in its own order).
#include "filters/Filter.ListBase.h"
#include "models/requests/Model.Request.Group.h"

#include <cstdint>

class TFilterRequestGroup : public TFilterOf<TFilterRequestGroup>
{
public:
    static constexpr char ClassName[] = "TFilterRequestGroup";

    // -1: sent empty.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(TRequestGroupType, GroupType, TRequestGroupType::Unknow)
    // Stored as typed; sent trimmed, and only when something is left.
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)
};
