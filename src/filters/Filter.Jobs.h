#pragma once
// The filter of the job list: the tenant, the name search (trimmed), visible
// jobs only and the sort by name. The list always pages.
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterJobs : public TFilterOf<TFilterJobs>
{
public:
    static constexpr char ClassName[] = "TFilterJobs";

    // -1: any tenant.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, Visible, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
