#pragma once
// The filter of the work procedure list: the tenant, the name search
// (trimmed), visible procedures only and the sort by name. The list always pages.
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterWorkProcedures : public TFilterOf<TFilterWorkProcedures>
{
public:
    static constexpr char ClassName[] = "TFilterWorkProcedures";

    // -1: sent as "client_system_id=" without a value.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, Visible, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
